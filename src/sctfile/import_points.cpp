/*
 * Reads the free-form lines of the VOR, NDB, fixes, airport and runway sections into the sector
 * model and into text in Veltaro's columns, in two passes over the shared t_contexte_import.
 * lire_tout first reads every such line, keeping its output text in lignes_ and its position there
 * in places_. ecrire, called per source line afterwards, appends that text and stores the output
 * line's number in the element it made. Points read here are also filed by their full name in one
 * table per kind, which chercher_nom and candidats search. A line that cannot be read is reported
 * and written out behind a ";".
 */
#include "sctfile/import_points.h"

#include "model/chaines.h"
#include "model/cp1252.h"
#include "sctfile/colonnes_sct.h"

namespace {

// A name or other text cut to its column: the full text goes to the comment.
std::string couper(std::string_view texte, std::size_t largeur, std::string_view etiquette, t_commentaire& commentaire,
                   t_bilan_section* b)
{
    // Only names are counted as cut: the frequency and runway fields pass no report.
    if (texte.size() > largeur) {
        commentaire.ajouter(etiquette, texte);
        if (b)
            ++b->noms_coupes;
    }
    return colonne(texte, largeur);
}

void ajouter_coordonnees(std::string& l, const std::array<std::string, 2>& c)
{
    l += c[0];
    l += ' ';
    l += c[1];
}

// The line always ends with " ;", and the source's own comment comes after any gathered text.
void finir(std::string& l, t_commentaire& c, const t_ligne_libre& libre)
{
    c.source(libre);
    l += " ;";
    l += c.texte();
}

} // namespace

bool est_section_de_points(t_section s)
{
    return s == t_section::vor || s == t_section::ndb || s == t_section::fixes || s == t_section::airport ||
           s == t_section::runway;
}

void t_import_points::lire_tout()
{
    // -1 marks source lines that are not point elements; ecrire returns false for them.
    places_.assign(x_.source.size(), -1);
    for (std::size_t i = 0; i < x_.source.size(); ++i)
        if (x_.categories[i] == t_categorie::element && est_section_de_points(x_.sections[i]))
            lire(i);
}

void t_import_points::lire(std::size_t i)
{
    t_ligne_de_points p;
    // The place is taken before any branch, so comments, elements and unread lines alike keep
    // their place in the output.
    places_[i] = static_cast<std::int32_t>(lignes_.size());
    // Comments, blank lines and the like keep their text; otherwise texte_sans_element has split
    // the line into x_.libre, which lire_ligne then reads.
    if (std::optional<std::string> texte = x_.texte_sans_element(i)) {
        p.texte = std::move(*texte);
    } else if (auto ligne = lire_ligne(i, x_.source[i])) {
        p.texte = std::move(*ligne);
        p.element = true;
        // lire_ligne has just set index_courant_ to the element's place in its list; it is copied
        // here because the next line overwrites it.
        p.index = index_courant_;
        ++x_.bilan(i).elements_ecrits;
    } else {
        p.texte = ";" + std::string(x_.source[i]);
    }
    lignes_.push_back(std::move(p));
}

bool t_import_points::ecrire(std::size_t i)
{
    if (places_[i] < 0)
        return false;
    const t_ligne_de_points& p = lignes_[static_cast<std::size_t>(places_[i])];
    // The output number goes into the element, so the model knows where it was written.
    const std::int32_t n = x_.sortir(p.texte);
    if (p.element)
        numeroter(x_.sections[i], p.index, n);
    return true;
}

const t_point_connu* t_import_points::chercher_nom(std::string_view nom) const
{
    // Fixes, then NDBs, VORs and airports: the first table holding the name wins, and within it
    // the last point of that name.
    for (const t_noms_complets* table : {&fixes_, &ndb_, &vor_, &airports_})
        if (const auto it = table->find(nom); it != table->end())
            return &it->second.back();
    return nullptr;
}

void t_import_points::candidats(std::string_view nom, std::vector<const t_point_connu*>& sortie) const
{
    sortie.clear();
    // Every point of that name from all four tables, in the same order, duplicates included.
    for (const t_noms_complets* table : {&fixes_, &ndb_, &vor_, &airports_})
        if (const auto it = table->find(nom); it != table->end())
            for (const t_point_connu& p : it->second)
                sortie.push_back(&p);
}

void t_import_points::numeroter(t_section s, std::size_t index, std::int32_t ligne)
{
    t_secteur& e = x_.r.elements;
    switch (s) {
    case t_section::vor: e.liste_vor[index].ligne = ligne; break;
    case t_section::ndb: e.liste_ndb[index].ligne = ligne; break;
    case t_section::fixes: e.liste_fixes[index].ligne = ligne; break;
    case t_section::airport: e.liste_airport[index].ligne = ligne; break;
    // Runway is the only other section that est_section_de_points admits.
    default: e.liste_runway[index].ligne = ligne; break;
    }
}

void t_import_points::connaitre(t_noms_complets& table, std::string_view nom, const std::array<std::string, 2>& c,
                                t_coord& position)
{
    // When lire_coord gives nothing, the point is still filed, at a default t_coord.
    position = lire_coord(c[0], c[1]).value_or(t_coord{});
    const auto it = table.find(nom);
    // The string_view lookup comes first, so a key string is built only for a new name.
    auto& entrees = it != table.end() ? it->second : table[std::string(nom)];
    entrees.push_back(t_point_connu{position, c[0], c[1]});
}

// The coordinates of tokens k and k+1, or nothing with the line reported.
std::optional<std::array<std::string, 2>> t_import_points::coordonnees(std::size_t i, std::size_t k)
{
    const auto& j = x_.libre.jetons;
    // Both tokens must exist; nothing is reported when they do not.
    if (k + 1 >= j.size())
        return std::nullopt;
    t_coord_libre lat = lire_coord_libre(j[k].texte, true);
    t_coord_libre lon = lire_coord_libre(j[k + 1].texte, false);
    // A latitude fault stops the read before the longitude is looked at, and a correction counted
    // on the latitude stays counted even when the longitude then fails.
    for (const auto& [c, jeton] : {std::pair{&lat, j[k].texte}, std::pair{&lon, j[k + 1].texte}}) {
        if (c->corrigee)
            ++x_.bilan(i).coordonnees_corrigees;
        if (c->etat == t_etat_coord::hors_limites) {
            x_.signaler(i, "coordonnée hors limites "_cp1252 + cite_source(jeton));
            return std::nullopt;
        }
        if (c->etat == t_etat_coord::pas_une_coord) {
            x_.signaler(i, "coordonnée illisible "_cp1252 + cite_source(jeton));
            return std::nullopt;
        }
    }
    return std::array<std::string, 2>{std::string(lat.vue()), std::string(lon.vue())};
}

// The first token from `debut` that, with the next one, reads as a
// latitude then a longitude (in range or not): where a point line's
// position stands, whatever comes before it; `habituelle` when none does.
std::optional<std::size_t> t_import_points::premiere_position(std::size_t debut, std::size_t habituelle) const
{
    const auto& j = x_.libre.jetons;
    // Out-of-range tokens still match, so a wrong position is reported as out of range rather than
    // passed over: in "ABC 115.00 N43.37.16 W083.21.99" k is 2.
    for (std::size_t k = debut; k + 1 < j.size(); ++k)
        if (lire_coord_libre(j[k].texte, true).etat != t_etat_coord::pas_une_coord &&
            lire_coord_libre(j[k + 1].texte, false).etat != t_etat_coord::pas_une_coord)
            return k;
    // None: the tokens where the position usually stands, for the report
    // to say what is wrong with them.
    if (habituelle + 1 < j.size())
        return habituelle;
    return std::nullopt;
}

// Tokens after those the section reads go to the comment.
void t_import_points::suite(std::size_t debut, t_commentaire& c, std::string_view ligne)
{
    if (debut < x_.libre.jetons.size()) {
        std::string t;
        texte_des_jetons(t, ligne, x_.libre.jetons, debut, x_.libre.jetons.size());
        c.ajouter(etiquette_suite, t);
    }
}

std::optional<std::string> t_import_points::lire_ligne(std::size_t i, std::string_view ligne)
{
    const auto& j = x_.libre.jetons;
    const t_section s = x_.sections[i];
    t_bilan_section& b = x_.bilan(i);
    t_commentaire c;
    std::string l;
    auto attendu = [&](std::string_view forme) {
        x_.signaler(i, "ligne non comprise : attendu " + std::string(forme));
        return std::nullopt;
    };
    // A name too long to be sector data ends the read before anything is parsed.
    if (!x_.verifier_nom(i, j[0].texte))
        return std::nullopt;
    switch (s) {
    case t_section::vor:
    case t_section::ndb: {
        // The frequency may be missing, or "." for none.
        const auto k = premiere_position(1, 2);
        if (!k)
            return attendu("NOM [FRÉQUENCE] LATITUDE LONGITUDE"_cp1252);
        const auto coord = coordonnees(i, *k);
        if (!coord)
            return std::nullopt;
        const t_colonnes_balise& colonnes_ligne = s == t_section::vor ? colonnes_vor : colonnes_ndb;
        VOR v;
        std::string frequence;
        texte_des_jetons(frequence, ligne, j, 1, *k);
        v.nom = couper(j[0].texte, colonnes_ligne.nom.largeur(), etiquette_nom, c, &b);
        v.frequence = couper(frequence, colonnes_ligne.frequence.largeur(), etiquette_frequence, c, nullptr);
        // Tokens after the longitude go to the comment.
        suite(*k + 2, c, ligne);
        l = v.nom + " " + v.frequence + " ";
        ajouter_coordonnees(l, *coord);
        finir(l, c, x_.libre);
        v.commentaire = c.texte();
        // Filed under the uncut name, so later lookups by full name find it.
        connaitre(s == t_section::vor ? vor_ : ndb_, j[0].texte, *coord, v.position);
        auto& table = s == t_section::vor ? x_.r.elements.liste_vor : x_.r.elements.liste_ndb;
        // Taken before the push: the new element's index.
        index_courant_ = table.size();
        table.push_back(std::move(v));
        return l;
    }
    case t_section::fixes: {
        const auto k = premiere_position(1, 1);
        if (!k)
            return attendu("NOM LATITUDE LONGITUDE");
        const auto coord = coordonnees(i, *k);
        if (!coord)
            return std::nullopt;
        FIXE f;
        f.nom = couper(j[0].texte, colonnes_fixes.nom.largeur(), etiquette_nom, c, &b);
        f.visible = true;
        // Tokens between the name and the position are kept too.
        std::string entre;
        texte_des_jetons(entre, ligne, j, 1, *k);
        if (!entre.empty())
            c.ajouter(etiquette_avant, entre);
        suite(*k + 2, c, ligne);
        l = f.nom + " ";
        ajouter_coordonnees(l, *coord);
        finir(l, c, x_.libre);
        f.commentaire = c.texte();
        connaitre(fixes_, j[0].texte, *coord, f.position);
        index_courant_ = x_.r.elements.liste_fixes.size();
        x_.r.elements.liste_fixes.push_back(std::move(f));
        return l;
    }
    case t_section::airport: {
        const auto k = premiere_position(1, 2);
        if (!k)
            return attendu("NOM [FRÉQUENCE] LATITUDE LONGITUDE [CLASSE]"_cp1252);
        const auto coord = coordonnees(i, *k);
        if (!coord)
            return std::nullopt;
        Airport a;
        std::string frequence;
        texte_des_jetons(frequence, ligne, j, 1, *k);
        a.nom = couper(j[0].texte, colonnes_airport.nom.largeur(), etiquette_nom, c, &b);
        a.frequence = couper(frequence, colonnes_airport.frequence.largeur(), etiquette_frequence, c, nullptr);
        const std::size_t largeur_classe = colonnes_airport.classe.largeur();
        const std::size_t apres = *k + 2;
        // A token after the position is the class only when its length equals the column's
        // exactly; otherwise the class is blank and that token goes to the comment.
        const bool classe = j.size() > apres && j[apres].texte.size() == largeur_classe;
        a.classe = colonne(classe ? j[apres].texte : std::string_view(), largeur_classe);
        suite(classe ? apres + 1 : apres, c, ligne);
        l = a.nom + " " + a.frequence + " ";
        ajouter_coordonnees(l, *coord);
        l += " " + a.classe;
        finir(l, c, x_.libre);
        a.commentaire = c.texte();
        connaitre(airports_, j[0].texte, *coord, a.position);
        index_courant_ = x_.r.elements.liste_airport.size();
        x_.r.elements.liste_airport.push_back(std::move(a));
        return l;
    }
    default: {
        // Runways have fixed token places: two designations and two headings at 0 to 3, the ends'
        // positions at 4 and 5, then 6 and 7.
        if (j.size() < 8)
            return attendu("PISTE1 PISTE2 CAP1 CAP2 LAT1 LON1 LAT2 LON2");
        const auto bout1 = coordonnees(i, 4);
        if (!bout1)
            return std::nullopt;
        const auto bout2 = coordonnees(i, 6);
        if (!bout2)
            return std::nullopt;
        RUNWAY p;
        const t_colonnes_runway& colonnes_ligne = colonnes_runway;
        p.numero1 = couper(j[0].texte, colonnes_ligne.designation1.largeur(), etiquette_piste, c, nullptr);
        p.numero2 = couper(j[1].texte, colonnes_ligne.designation2.largeur(), etiquette_piste, c, nullptr);
        p.cap1 = couper(j[2].texte, colonnes_ligne.cap1.largeur(), etiquette_cap, c, nullptr);
        p.cap2 = couper(j[3].texte, colonnes_ligne.cap2.largeur(), etiquette_cap, c, nullptr);
        suite(8, c, ligne);
        l = p.numero1 + " " + p.numero2 + " " + p.cap1 + " " + p.cap2 + " ";
        ajouter_coordonnees(l, *bout1);
        l += ' ';
        ajouter_coordonnees(l, *bout2);
        finir(l, c, x_.libre);
        p.commentaire = c.texte();
        // The ends are read from the already normalized 14-character texts.
        p.extremite1 = lire_coord((*bout1)[0], (*bout1)[1]).value_or(t_coord{});
        p.extremite2 = lire_coord((*bout2)[0], (*bout2)[1]).value_or(t_coord{});
        index_courant_ = x_.r.elements.liste_runway.size();
        x_.r.elements.liste_runway.push_back(std::move(p));
        return l;
    }
    }
}
