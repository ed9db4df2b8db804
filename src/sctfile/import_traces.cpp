#include "sctfile/import_traces.h"

#include "model/chaines.h"
#include "model/cp1252.h"
#include "sctfile/couleurs_geo.h"
#include "sctfile/format_sct.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

// Two tokens read as a point: coordinates, or a name written twice.
struct t_point_lu {
    // `nom_veltaro`: a name written once in a point field of Veltaro's own
    // columns, which Veltaro's rules resolve.
    enum { absent, hors_limites, coordonnees, nom, nom_veltaro } genre = absent;
    std::string_view nom_ou_jeton; // the name, or the token out of range
    std::array<char, largeur_coordonnee> lat{};
    std::array<char, largeur_coordonnee> lon{};
    int corrigees = 0; // coordinates written with 60 seconds or minutes

    std::string_view vue_lat() const { return {lat.data(), lat.size()}; }
    std::string_view vue_lon() const { return {lon.data(), lon.size()}; }
};

// Where a route or [GEO] line's two points stand: the last two tokens that
// read as points, or the last two before a colour.
struct t_decoupe {
    std::size_t fin_nom = 0; // tokens before it are the name or description
    t_point_lu p1;
    t_point_lu p2;
    std::optional<std::size_t> couleur; // the token of the colour
};

namespace {

t_point_lu lire_point_libre(const std::vector<t_jeton>& j, std::size_t i, bool noms_permis)
{
    t_point_lu p;
    const std::string_view a = j[i].texte;
    const std::string_view b = j[i + 1].texte;
    t_coord_libre lat = lire_coord_libre(a, true);
    t_coord_libre lon = lire_coord_libre(b, false);
    if (lat.etat == t_etat_coord::valide && lon.etat == t_etat_coord::valide) {
        p.genre = t_point_lu::coordonnees;
        p.lat = lat.texte;
        p.lon = lon.texte;
        p.corrigees = int{lat.corrigee} + int{lon.corrigee};
        return p;
    }
    if (lat.etat == t_etat_coord::hors_limites || lon.etat == t_etat_coord::hors_limites) {
        p.genre = t_point_lu::hors_limites;
        p.nom_ou_jeton = lat.etat == t_etat_coord::hors_limites ? a : b;
        return p;
    }
    if (ressemble_a_une_coord(a) || ressemble_a_une_coord(b))
        return p;
    if (noms_permis && a == b) {
        p.genre = t_point_lu::nom;
        p.nom_ou_jeton = a;
    }
    return p;
}

std::optional<t_decoupe> decouper_points(const std::vector<t_jeton>& j, bool couleur_d_abord)
{
    const std::size_t n = j.size();
    for (int essai = 0; essai < 2; ++essai) {
        const bool avec_couleur = (essai == 0) == couleur_d_abord;
        const std::size_t k = avec_couleur ? n - 1 : n;
        if (n == 0 || k < 4)
            continue;
        t_decoupe d;
        d.p2 = lire_point_libre(j, k - 2, true);
        d.p1 = lire_point_libre(j, k - 4, true);
        if (d.p1.genre == t_point_lu::absent || d.p2.genre == t_point_lu::absent)
            continue;
        d.fin_nom = k - 4;
        if (avec_couleur)
            d.couleur = n - 1;
        return d;
    }
    return std::nullopt;
}

} // namespace

t_import_traces::t_import_traces(t_contexte_import& x, const t_import_points& points)
    : x_(x), points_(points), index_veltaro_(x.r.elements), routes_courantes_(x.r.rapport.sections.size())
{
}

void t_import_traces::ecrire(std::size_t i)
{
    if (table_routes(x_.r.elements, x_.sections[i]) != nullptr)
        ecrire_route(i);
    else
        ecrire_geo(i);
}

// Appends to `l` a whole point field; `position` := the position Veltaro
// reads from it (for coordinates, only when the elements are asked for). A
// name stays a name when Veltaro's own rules find the same position as the
// whole name does; otherwise its coordinates are written. False, with the
// line reported, when the point cannot be.
bool t_import_traces::ajouter_point(std::size_t i, const t_point_lu& p, const t_point_connu* choisi, t_coord& position,
                                    std::string& l)
{
    switch (p.genre) {
    case t_point_lu::coordonnees:
        x_.bilan(i).coordonnees_corrigees += static_cast<std::size_t>(p.corrigees);
        if (x_.avec_elements)
            position = lire_coord(p.vue_lat(), p.vue_lon()).value_or(t_coord{});
        l += p.vue_lat();
        l += ' ';
        l += p.vue_lon();
        return true;
    case t_point_lu::nom_veltaro:
        if (const auto trouve = index_veltaro_.chercher(p.nom_ou_jeton)) {
            position = *trouve;
            completer(l, p.nom_ou_jeton, largeur_point);
            return true;
        }
        break;
    case t_point_lu::nom:
        if (const t_point_connu* connu = choisi ? choisi : points_.chercher_nom(p.nom_ou_jeton)) {
            position = connu->position;
            const std::string champ = colonne(p.nom_ou_jeton, largeur_point);
            if (p.nom_ou_jeton.size() < largeur_point && lire_point(champ, index_veltaro_) == connu->position) {
                l += champ;
            } else {
                l += connu->lat;
                l += ' ';
                l += connu->lon;
            }
            return true;
        }
        break;
    default: x_.signaler(i, "coordonnée hors limites "_cp1252 + cite_source(p.nom_ou_jeton)); return false;
    }
    x_.signaler(i, "point inconnu " + cite_source(p.nom_ou_jeton));
    return false;
}

namespace {

// A distance good enough to tell the nearer of two places apart: degrees of
// latitude, and of longitude shrunk by the cosine of the latitude.
double ecart(t_coord a, t_coord b)
{
    const double dlat = static_cast<double>(a.lat) - b.lat;
    const double dlon = (static_cast<double>(a.lon) - b.lon) * std::cos((a.lat + b.lat) * std::numbers::pi / 360.0);
    return dlat * dlat + dlon * dlon;
}

bool places_differentes(const std::vector<const t_point_connu*>& c)
{
    return std::ranges::any_of(c, [&](const t_point_connu* p) { return !(p->position == c.front()->position); });
}

} // namespace

// The places a point may stand for: one for coordinates or a name Veltaro
// resolves, every entry of a name written twice.
void t_import_traces::places(const t_point_lu& p, std::vector<const t_point_connu*>& sortie, t_point_connu& seul) const
{
    sortie.clear();
    if (p.genre == t_point_lu::nom) {
        points_.candidats(p.nom_ou_jeton, sortie);
        return;
    }
    if (p.genre == t_point_lu::coordonnees)
        seul.position = lire_coord(p.vue_lat(), p.vue_lon()).value_or(t_coord{});
    else if (p.genre == t_point_lu::nom_veltaro)
        seul.position = index_veltaro_.chercher(p.nom_ou_jeton).value_or(t_coord{});
    else
        return;
    sortie.push_back(&seul);
}

// The two point fields of a line into `champs_`. A name that entries hold
// at several places is taken as the one nearest the other end: routes join
// neighbouring points.
bool t_import_traces::preparer_champs(std::size_t i, const t_decoupe& d, t_coord& point1, t_coord& point2)
{
    std::array<const t_point_connu*, 2> choisis{};
    places(d.p1, candidats_[0], seuls_[0]);
    places(d.p2, candidats_[1], seuls_[1]);
    const bool ambigu1 = d.p1.genre == t_point_lu::nom && places_differentes(candidats_[0]);
    const bool ambigu2 = d.p2.genre == t_point_lu::nom && places_differentes(candidats_[1]);
    if ((ambigu1 || ambigu2) && !candidats_[0].empty() && !candidats_[1].empty()) {
        double meilleur = std::numeric_limits<double>::infinity();
        for (const t_point_connu* a : candidats_[0])
            for (const t_point_connu* b : candidats_[1])
                if (const double e = ecart(a->position, b->position); e < meilleur) {
                    meilleur = e;
                    choisis = {a, b};
                }
        x_.bilan(i).noms_ambigus += std::size_t{ambigu1} + std::size_t{ambigu2};
        if (!ambigu1)
            choisis[0] = nullptr;
        if (!ambigu2)
            choisis[1] = nullptr;
    }
    champs_.clear();
    if (!ajouter_point(i, d.p1, choisis[0], point1, champs_))
        return false;
    champs_ += ' ';
    return ajouter_point(i, d.p2, choisis[1], point2, champs_);
}

// Veltaro's own form of a route or [GEO] line: the point fields where its
// columns put them, each coordinates or one name, blanks around them, no
// tab. Files written by Veltaro name points once. After the second field
// a route line holds nothing but a comment; a [GEO] line its colour,
// without comment.
std::optional<t_decoupe> t_import_traces::lire_colonnes(std::string_view ligne, const t_champ& p1, const t_champ& p2,
                                                        bool geo)
{
    if (ligne.find('\t') != std::string_view::npos || ligne.size() < p2.premiere)
        return std::nullopt;
    if ((p1.premiere > 1 && ligne[p1.premiere - 2] != ' ') || ligne[p2.premiere - 2] != ' ')
        return std::nullopt;
    const std::string_view reste = rogner(colonnes_jusqu_a_la_fin(ligne, p2.derniere + 1));
    if (geo ? reste.find(';') != std::string_view::npos : !reste.empty() && reste.front() != ';')
        return std::nullopt;
    t_decoupe d;
    for (auto [colonnes_champ, p] : {std::pair{p1, &d.p1}, std::pair{p2, &d.p2}}) {
        const std::string_view champ = colonnes_champ.dans(ligne);
        const std::string_view rogne = rogner(champ);
        if (rogne.empty())
            return std::nullopt;
        if (rogne.size() >= largeur_point) {
            // The blank between the latitude and the longitude.
            if (champ[colonnes_point.latitude.derniere] != ' ')
                return std::nullopt;
            t_coord_libre lat = lire_coord_libre(rogner(colonnes_point.latitude.dans(champ)), true);
            t_coord_libre lon = lire_coord_libre(rogner(colonnes_point.longitude.dans(champ)), false);
            if (lat.etat != t_etat_coord::valide || lon.etat != t_etat_coord::valide)
                return std::nullopt;
            p->genre = t_point_lu::coordonnees;
            p->lat = lat.texte;
            p->lon = lon.texte;
            p->corrigees = int{lat.corrigee} + int{lon.corrigee};
            continue;
        }
        for (char c : rogne)
            if (est_separateur(c))
                return std::nullopt;
        p->genre = t_point_lu::nom_veltaro;
        p->nom_ou_jeton = rogne;
    }
    return d;
}

// A free-form line may happen to put its tokens where Veltaro's columns
// are: read so, a name that Veltaro's rules do not find tells it was not
// written in them, unless the line cannot be read another way.
std::optional<t_decoupe> t_import_traces::resolue(std::optional<t_decoupe> d, std::string_view& inconnu) const
{
    inconnu = {};
    if (!d)
        return d;
    for (const t_point_lu* p : {&d->p1, &d->p2})
        if (p->genre == t_point_lu::nom_veltaro && !index_veltaro_.chercher(p->nom_ou_jeton)) {
            inconnu = p->nom_ou_jeton;
            return std::nullopt;
        }
    return d;
}

void t_import_traces::signaler_illisible(std::size_t i, std::string_view inconnu, std::string_view forme)
{
    if (inconnu.empty())
        x_.signaler(i, "ligne non comprise : attendu " + std::string(forme));
    else
        x_.signaler(i, "point inconnu " + cite_source(inconnu));
    x_.sortir_en_commentaire(i);
}

void t_import_traces::ecrire_route(std::size_t i)
{
    const std::string_view ligne = x_.source[i];
    const t_section s = x_.sections[i];
    const t_colonnes_route& colonnes_ligne = colonnes_de_route(s);
    const std::size_t largeur = colonnes_ligne.nom.largeur();
    t_bilan_section& b = x_.bilan(i);
    std::string_view inconnu;
    std::optional<t_decoupe> d =
        resolue(lire_colonnes(ligne, colonnes_ligne.point1, colonnes_ligne.point2, false), inconnu);
    std::string& nom = nom_;
    if (d) {
        nom = rogner(colonnes_ligne.nom.dans(ligne));
    } else if ((d = decouper_points(x_.libre.jetons, false))) {
        texte_des_jetons(nom, ligne, x_.libre.jetons, 0, d->fin_nom);
        nom = rogner(nom);
    } else {
        signaler_illisible(i, inconnu, "[NOM] POINT1 POINT2 [COULEUR]");
        return;
    }
    if (!x_.verifier_nom(i, nom)) {
        x_.sortir_en_commentaire(i);
        return;
    }
    t_segment segment;
    if (!preparer_champs(i, *d, segment.point1, segment.point2)) {
        x_.sortir_en_commentaire(i);
        return;
    }
    t_route_courante& courante = routes_courantes_[static_cast<std::size_t>(x_.bilans[i])];
    t_commentaire c;
    const bool nouvelle = !courante.existe || (!nom.empty() && nom != courante.nom_complet);
    std::string& l = ligne_;
    l.clear();
    if (nouvelle) {
        std::string colonne_nom = colonne(nom, largeur);
        bool coupe = nom.size() > largeur;
        // Veltaro continues a route on a line bearing the same name
        // column: a route whose cut name is the same as the one above
        // gets a mark at the end of its column.
        for (int k = 2; courante.existe && colonne_nom == courante.colonne; ++k) {
            const std::string marque = "~" + std::to_string(k);
            const std::size_t reste = largeur - marque.size();
            colonne_nom = colonne(std::string_view(nom).substr(0, reste), reste) + marque;
            coupe = true;
        }
        if (coupe) {
            c.ajouter(etiquette_nom, nom);
            ++b.noms_coupes;
        }
        courante.existe = true;
        courante.nom_complet = nom;
        courante.colonne = colonne_nom;
        l = colonne_nom;
    } else {
        l.append(largeur, ' ');
    }
    if (d->couleur) {
        c.ajouter(etiquette_couleur, x_.libre.jetons[*d->couleur].texte);
        ++b.couleurs_deplacees;
    }
    l += ' ';
    l += champs_;
    c.source(x_.libre);
    if (!c.vide()) {
        l += " ;";
        l += c.texte();
    }
    segment.ligne = x_.sortir(l);
    ++b.elements_ecrits;
    if (x_.avec_elements) {
        std::vector<ROUTE>& table = *table_routes(x_.r.elements, s);
        if (nouvelle) {
            table.push_back({});
            table.back().nom = courante.colonne;
            table.back().ligne = segment.ligne;
        }
        table.back().points.push_back(segment);
    }
}

void t_import_traces::ecrire_geo(std::size_t i)
{
    const std::string_view ligne = x_.source[i];
    t_bilan_section& b = x_.bilan(i);
    std::string_view inconnu;
    std::optional<t_decoupe> d = resolue(lire_colonnes(ligne, colonnes_geo.point1, colonnes_geo.point2, true), inconnu);
    std::string description;
    std::string_view couleur;
    if (d) {
        couleur = rogner(colonnes_jusqu_a_la_fin(ligne, colonnes_geo.couleur));
    } else if ((d = decouper_points(x_.libre.jetons, true))) {
        texte_des_jetons(description, ligne, x_.libre.jetons, 0, d->fin_nom);
        if (d->couleur)
            couleur = x_.libre.jetons[*d->couleur].texte;
    } else {
        signaler_illisible(i, inconnu, "[DESCRIPTION] POINT1 POINT2 COULEUR");
        return;
    }
    GEO g;
    if (!preparer_champs(i, *d, g.point1, g.point2)) {
        x_.sortir_en_commentaire(i);
        return;
    }
    // The colour runs to the end of a [GEO] line: what it cannot hold
    // goes on a comment line just above it.
    t_commentaire c;
    if (!description.empty())
        c.ajouter(etiquette_description, description);
    c.source(x_.libre);
    if (!c.vide())
        x_.sortir(";" + c.texte());
    std::string& l = champs_;
    if (lire_entier(couleur))
        couleurs_en_nombre_.emplace(couleur);
    if (!couleur.empty()) {
        l += ' ';
        l += couleur;
    }
    g.ligne = x_.sortir(l);
    ++b.elements_ecrits;
    if (x_.avec_elements) {
        x_.r.elements.liste_geo.push_back(g);
        couleurs_geo_.emplace_back(couleur);
    }
}

void t_import_traces::definir_couleurs_en_nombre()
{
    for (std::size_t i = 0; i < x_.r.texte.size() && !couleurs_en_nombre_.empty(); ++i)
        if (contient_define(x_.r.texte[i]))
            couleurs_en_nombre_.erase(lire_define(x_.r.texte[i], 0).nom);
    if (couleurs_en_nombre_.empty())
        return;
    x_.sortir(entete_couleurs_en_nombre);
    for (const std::string& n : couleurs_en_nombre_)
        x_.sortir("#define " + n + " " + n);
}

void t_import_traces::resoudre_couleurs_geo()
{
    t_secteur& e = x_.r.elements;
    for (std::size_t i = 0; i < x_.r.texte.size(); ++i)
        if (contient_define(x_.r.texte[i]))
            e.liste_define.push_back(lire_define(x_.r.texte[i], t_contexte_import::numero(i)));
    const t_couleurs_geo couleurs(e.liste_detail, e.liste_define);
    for (std::size_t k = 0; k < e.liste_geo.size(); ++k) {
        const t_couleur_geo c = couleurs.resoudre(couleurs_geo_[k]);
        e.liste_geo[k].couleur = c.couleur;
        e.liste_geo[k].index_detail = c.index_detail;
        e.liste_geo[k].nom_couleur = c.nom;
    }
}
