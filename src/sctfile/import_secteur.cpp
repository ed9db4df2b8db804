#include "sctfile/import_secteur.h"

#include "model/chaines.h"
#include "model/coord.h"
#include "sctfile/colonnes_sct.h"
#include "sctfile/couleurs_geo.h"
#include "sctfile/decodage.h"
#include "sctfile/format_sct.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_jetons.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <unordered_map>

namespace {

// Beyond these a line or a name is no sector data: it is reported and kept
// as a comment.
constexpr std::size_t longueur_maximale_ligne = 65536;
constexpr std::size_t longueur_maximale_nom = 255;

// Windows-1252: 0xE9 is "é", 0xAB and 0xBB the French quotes.
const std::string guillemet_ouvrant = "\xAB ";
const std::string guillemet_fermant = " \xBB";

std::string cite(std::string_view texte)
{
    return guillemet_ouvrant + std::string(texte.substr(0, 60)) + (texte.size() > 60 ? "..." : "") + guillemet_fermant;
}

std::int32_t numero(std::size_t i)
{
    return static_cast<std::int32_t>(i + 1);
}

bool est_section_de_points(t_section s)
{
    return s == t_section::vor || s == t_section::ndb || s == t_section::fixes || s == t_section::airport ||
           s == t_section::runway;
}

void completer(std::string& ligne, std::string_view texte, std::size_t largeur)
{
    ligne.append(texte.substr(0, largeur));
    if (texte.size() < largeur)
        ligne.append(largeur - texte.size(), ' ');
}

std::string colonne(std::string_view texte, std::size_t largeur)
{
    std::string c;
    completer(c, texte, largeur);
    return c;
}

// `t` := the text from the first to the last of `jetons[debut, fin)`, tabs
// made blanks.
void texte_des_jetons(std::string& t, std::string_view ligne, const std::vector<t_jeton>& jetons, std::size_t debut,
                      std::size_t fin)
{
    t.clear();
    if (debut >= fin)
        return;
    const std::size_t a = jetons[debut].colonne - 1;
    const std::size_t b = jetons[fin - 1].colonne - 1 + jetons[fin - 1].texte.size();
    t.assign(ligne.substr(a, b - a));
    for (char& c : t)
        if (est_separateur(c))
            c = ' ';
}

// What the columns cannot hold, gathered for the line's comment.
class t_commentaire {
  public:
    void ajouter(std::string_view etiquette, std::string_view texte)
    {
        if (!texte_.empty())
            texte_ += " ; ";
        texte_ += etiquette;
        texte_ += ": ";
        texte_ += texte;
    }
    // The source's own comment comes last, as written after its ";".
    void source(const t_ligne_libre& l)
    {
        if (!l.a_commentaire)
            return;
        if (!texte_.empty())
            texte_ += " ;";
        texte_ += l.commentaire;
    }
    bool vide() const { return texte_.empty(); }
    const std::string& texte() const { return texte_; }

  private:
    std::string texte_;
};

// A named point as the whole name finds it.
struct t_point_connu {
    t_coord position;
    std::string lat;
    std::string lon;
};

struct t_hachage {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using t_noms_complets = std::unordered_map<std::string, t_point_connu, t_hachage, std::equal_to<>>;

// Two tokens read as a point: coordinates, or a name written twice.
struct t_point_lu {
    // `nom_veltaro`: a name written once in a point field of Veltaro's own
    // columns, which Veltaro's rules resolve.
    enum { absent, hors_limites, coordonnees, nom, nom_veltaro } genre = absent;
    std::string_view nom_ou_jeton; // the name, or the token out of range
    std::array<char, largeur_coordonnee> lat{};
    std::array<char, largeur_coordonnee> lon{};

    std::string_view vue_lat() const { return {lat.data(), lat.size()}; }
    std::string_view vue_lon() const { return {lon.data(), lon.size()}; }
};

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

// Where a route or [GEO] line's two points stand: the last two tokens that
// read as points, or the last two before a colour.
struct t_decoupe {
    std::size_t fin_nom = 0; // tokens before it are the name or description
    t_point_lu p1;
    t_point_lu p2;
    std::optional<std::size_t> couleur; // the token of the colour
};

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

enum class t_categorie : std::uint8_t {
    gardee,    // before any header, [INFO], or a section Veltaro does not read
    entete,    // a header of the thirteen sections or [INFO], written as Veltaro writes it
    element,   // a line of one of the thirteen sections
    etiquette, // a line of [LABELS]: carried unchanged, but checked
};

class t_importateur {
  public:
    t_importateur(t_texte source, std::size_t octets, bool avec_elements)
        : source_(std::move(source)), octets_source_(octets), avec_elements_(avec_elements)
    {
    }

    t_import executer()
    {
        classer();
        for (std::size_t i = 0; i < source_.size(); ++i)
            if (categories_[i] == t_categorie::element && est_section_de_points(sections_[i]))
                lire_ligne_de_points(i);
        r_.texte.reserve(source_.size() + source_.size() / 8, octets_source_ + octets_source_ / 2);
        index_veltaro_ = t_index_points(r_.elements);
        routes_courantes_.resize(r_.rapport.sections.size());
        for (std::size_t i = 0; i < source_.size(); ++i)
            ecrire_ligne(i);
        definir_couleurs_en_nombre();
        std::ranges::stable_sort(r_.rapport.lignes, {}, &t_ligne_non_comprise::numero);
        if (avec_elements_)
            resoudre_couleurs_geo();
        else
            r_.elements = {};
        return std::move(r_);
    }

  private:
    // Every line's section, from the headers; a section met a second time is
    // carried unchanged, as Veltaro reads only the first.
    void classer()
    {
        const std::size_t n = source_.size();
        categories_.assign(n, t_categorie::gardee);
        sections_.assign(n, t_section::aucune);
        bilans_.assign(n, -1);
        places_points_.assign(n, -1);
        std::array<bool, 16> vues{};
        t_categorie courante = t_categorie::gardee;
        t_section section = t_section::aucune;
        std::int32_t bilan = -1;
        bool une_section = false;
        for (std::size_t i = 0; i < n; ++i) {
            const std::string_view ligne = rogner(source_[i]);
            // Veltaro ends a section at any line beginning with "[".
            if (!ligne.empty() && ligne.front() == '[') {
                une_section = true;
                const std::size_t fin = ligne.find(']');
                const std::string_view entete = fin == std::string_view::npos ? ligne : ligne.substr(0, fin + 1);
                section = section_de_l_entete(entete);
                const auto rang = static_cast<std::size_t>(section);
                const bool repetee = section != t_section::aucune && vues[rang];
                r_.rapport.sections.push_back({});
                t_bilan_section& b = r_.rapport.sections.back();
                b.entete = section == t_section::aucune || repetee ? std::string(entete)
                                                                   : std::string(entete_section(section));
                bilan = static_cast<std::int32_t>(r_.rapport.sections.size() - 1);
                if (section == t_section::aucune || repetee || section == t_section::info)
                    b.gardee_telle_quelle = true;
                if (section == t_section::aucune || repetee) {
                    if (repetee)
                        signaler(i, "section " + b.entete +
                                        " d\xE9j\xE0 lue plus haut : ses lignes sont gard\xE9"
                                        "es telles quelles, sans \xEAtre lues");
                    section = t_section::aucune;
                    courante = egal_sans_casse(entete, "[LABELS]") ? t_categorie::etiquette : t_categorie::gardee;
                } else {
                    vues[rang] = true;
                    categories_[i] = t_categorie::entete;
                    courante = section == t_section::info ? t_categorie::gardee : t_categorie::element;
                }
                sections_[i] = section;
                bilans_[i] = bilan;
                continue;
            }
            categories_[i] = courante;
            sections_[i] = section;
            bilans_[i] = bilan;
            if (bilan >= 0)
                ++r_.rapport.sections[static_cast<std::size_t>(bilan)].lignes_lues;
        }
        r_.rapport.sans_section = !une_section;
    }

    t_bilan_section& bilan(std::size_t i) { return r_.rapport.sections[static_cast<std::size_t>(bilans_[i])]; }

    void signaler(std::size_t i, std::string raison) { r_.rapport.lignes.push_back({numero(i), std::move(raison)}); }

    // --- Output ---------------------------------------------------------

    std::int32_t sortir(std::string_view ligne)
    {
        r_.texte.push_back(ligne);
        return static_cast<std::int32_t>(r_.texte.size());
    }

    // A line that could not be understood is kept as a comment.
    void sortir_en_commentaire(std::size_t i) { sortir(";" + std::string(source_[i])); }

    // A line whose first token begins with "#": a "#define NAME VALUE" with
    // single blanks, as Veltaro splits it, or the line from its "#".
    static std::string texte_diese(std::string_view ligne, const t_ligne_libre& l)
    {
        if (l.jetons.size() != 3 || l.jetons[0].texte != "#define")
            return std::string(ligne.substr(l.jetons[0].colonne - 1));
        std::string d = "#define " + std::string(l.jetons[1].texte) + " " + std::string(l.jetons[2].texte);
        if (l.a_commentaire)
            d += " ;" + std::string(l.commentaire);
        return d;
    }

    void ecrire_ligne(std::size_t i)
    {
        const std::string_view ligne = source_[i];
        switch (categories_[i]) {
        case t_categorie::gardee: {
            // Headers lose their leading blanks, so that Veltaro ends the
            // section before them; "#define" lines are brought to single blanks.
            const std::string_view sans_blancs = ligne.substr(ligne.size() - rogner_gauche(ligne).size());
            if (!sans_blancs.empty() && sans_blancs.front() == '[') {
                sortir(sans_blancs);
            } else if (sans_blancs.starts_with("#define")) {
                decouper_libre(ligne, libre_);
                sortir(texte_diese(ligne, libre_));
            } else {
                sortir(ligne);
            }
            return;
        }
        case t_categorie::entete: {
            sortir(entete_section(sections_[i]));
            const std::string_view reste = rogner(ligne.substr(ligne.find(']') + 1));
            if (!reste.empty())
                sortir(";" + std::string(reste));
            return;
        }
        case t_categorie::etiquette:
            verifier_etiquette(i);
            sortir(ligne);
            return;
        case t_categorie::element: break;
        }
        if (places_points_[i] >= 0) {
            const t_ligne_de_points& p = lignes_de_points_[static_cast<std::size_t>(places_points_[i])];
            const std::int32_t n = sortir(p.texte);
            if (p.element)
                numeroter_point(sections_[i], p.index, n);
            return;
        }
        if (!preparer(i))
            return;
        if (table_routes(r_.elements, sections_[i]) != nullptr)
            ecrire_route(i);
        else
            ecrire_geo(i);
    }

    // A label: a text in double quotes, a latitude, a longitude, a colour.
    void verifier_etiquette(std::size_t i)
    {
        decouper_libre(source_[i], libre_, true);
        const auto& j = libre_.jetons;
        if (j.empty() || j.front().texte.front() == '#')
            return;
        if (libre_.guillemet_ouvert) {
            signaler(i, "guillemet non ferm\xE9 : l'\xE9tiquette est gard\xE9"
                        "e telle quelle");
            return;
        }
        if (j.size() < 3 || j[0].texte.front() != '"') {
            signaler(i, "ligne non comprise : attendu \"TEXTE\" LATITUDE LONGITUDE COULEUR");
            return;
        }
        for (auto [k, latitude] : {std::pair{std::size_t{1}, true}, std::pair{std::size_t{2}, false}}) {
            const t_etat_coord etat = lire_coord_libre(j[k].texte, latitude).etat;
            if (etat != t_etat_coord::valide) {
                signaler(i, std::string(etat == t_etat_coord::hors_limites ? "coordonn\xE9"
                                                                             "e hors limites "
                                                                           : "coordonn\xE9"
                                                                             "e illisible ") +
                                cite(j[k].texte));
                return;
            }
        }
    }

    static std::string_view rogner_gauche(std::string_view s)
    {
        std::size_t k = 0;
        while (k < s.size() && est_blanc(s[k]))
            ++k;
        return s.substr(k);
    }

    // Comment, blank, "#" and overlong lines of the thirteen sections; false
    // when the line is written already.
    bool preparer(std::size_t i)
    {
        const std::string_view ligne = source_[i];
        if (ligne.size() > longueur_maximale_ligne) {
            signaler(i, "ligne trop longue (" + std::to_string(ligne.size()) + " caract\xE8res)");
            sortir_en_commentaire(i);
            return false;
        }
        decouper_libre(ligne, libre_);
        if (libre_.jetons.empty()) {
            // Leading blanks would make a data line of a comment.
            sortir(libre_.a_commentaire ? rogner_gauche(ligne) : std::string_view());
            return false;
        }
        if (libre_.jetons.front().texte.front() == '#') {
            sortir(texte_diese(ligne, libre_));
            return false;
        }
        return true;
    }

    // --- Point sections -----------------------------------------------------

    struct t_ligne_de_points {
        std::string texte;
        bool element = false;
        std::size_t index = 0;
    };

    void numeroter_point(t_section s, std::size_t index, std::int32_t ligne)
    {
        t_secteur& e = r_.elements;
        switch (s) {
        case t_section::vor: e.liste_vor[index].ligne = ligne; break;
        case t_section::ndb: e.liste_ndb[index].ligne = ligne; break;
        case t_section::fixes: e.liste_fixes[index].ligne = ligne; break;
        case t_section::airport: e.liste_airport[index].ligne = ligne; break;
        default: e.liste_runway[index].ligne = ligne; break;
        }
    }

    // A name or other text cut to its column: the full text goes to the comment.
    std::string couper(std::string_view texte, std::size_t largeur, std::string_view etiquette,
                       t_commentaire& commentaire, t_bilan_section* b)
    {
        if (texte.size() > largeur) {
            commentaire.ajouter(etiquette, texte);
            if (b)
                ++b->noms_coupes;
        }
        return colonne(texte, largeur);
    }

    void lire_ligne_de_points(std::size_t i)
    {
        t_ligne_de_points p;
        places_points_[i] = static_cast<std::int32_t>(lignes_de_points_.size());
        const std::string_view ligne = source_[i];
        if (ligne.size() > longueur_maximale_ligne) {
            signaler(i, "ligne trop longue (" + std::to_string(ligne.size()) + " caract\xE8res)");
            p.texte = ";" + std::string(ligne);
            lignes_de_points_.push_back(std::move(p));
            return;
        }
        decouper_libre(ligne, libre_);
        if (libre_.jetons.empty()) {
            p.texte = libre_.a_commentaire ? std::string(rogner_gauche(ligne)) : std::string();
        } else if (libre_.jetons.front().texte.front() == '#') {
            p.texte = texte_diese(ligne, libre_);
        } else if (auto texte = lire_point_de_section(i, ligne)) {
            p.texte = std::move(*texte);
            p.element = true;
            p.index = index_courant_;
            ++bilan(i).elements_ecrits;
        } else {
            p.texte = ";" + std::string(ligne);
        }
        lignes_de_points_.push_back(std::move(p));
    }

    // The coordinates of tokens k and k+1, or nothing with the line reported.
    std::optional<std::array<std::string, 2>> coordonnees(std::size_t i, std::size_t k)
    {
        const auto& j = libre_.jetons;
        if (k + 1 >= j.size())
            return std::nullopt;
        t_coord_libre lat = lire_coord_libre(j[k].texte, true);
        t_coord_libre lon = lire_coord_libre(j[k + 1].texte, false);
        for (const auto& [c, jeton] : {std::pair{&lat, j[k].texte}, std::pair{&lon, j[k + 1].texte}}) {
            if (c->etat == t_etat_coord::hors_limites) {
                signaler(i, "coordonn\xE9"
                            "e hors limites " +
                                cite(jeton));
                return std::nullopt;
            }
            if (c->etat == t_etat_coord::pas_une_coord) {
                signaler(i, "coordonn\xE9"
                            "e illisible " +
                                cite(jeton));
                return std::nullopt;
            }
        }
        return std::array<std::string, 2>{std::string(lat.vue()), std::string(lon.vue())};
    }

    bool verifier_nom(std::size_t i, std::string_view nom)
    {
        if (nom.size() <= longueur_maximale_nom)
            return true;
        signaler(i, "nom trop long (" + std::to_string(nom.size()) + " caract\xE8res)");
        return false;
    }

    // Tokens after those the section reads go to the comment.
    void suite(std::size_t debut, t_commentaire& c, std::string_view ligne)
    {
        if (debut < libre_.jetons.size()) {
            std::string t;
            texte_des_jetons(t, ligne, libre_.jetons, debut, libre_.jetons.size());
            c.ajouter("suite", t);
        }
    }

    static void ajouter_coordonnees(std::string& l, const std::array<std::string, 2>& c)
    {
        l += c[0];
        l += ' ';
        l += c[1];
    }

    static void finir(std::string& l, t_commentaire& c, const t_ligne_libre& libre)
    {
        c.source(libre);
        l += " ;";
        l += c.texte();
    }

    void connaitre(t_noms_complets& table, std::string_view nom, const std::array<std::string, 2>& c, t_coord& position)
    {
        position = lire_coord(c[0], c[1]).value_or(t_coord{});
        table.insert_or_assign(std::string(nom), t_point_connu{position, c[0], c[1]});
    }

    std::optional<std::string> lire_point_de_section(std::size_t i, std::string_view ligne)
    {
        const auto& j = libre_.jetons;
        const t_section s = sections_[i];
        t_bilan_section& b = bilan(i);
        t_commentaire c;
        std::string l;
        auto attendu = [&](std::string_view forme) {
            signaler(i, "ligne non comprise : attendu " + std::string(forme));
            return std::nullopt;
        };
        if (!verifier_nom(i, j[0].texte))
            return std::nullopt;
        switch (s) {
        case t_section::vor:
        case t_section::ndb: {
            if (j.size() < 4)
                return attendu("NOM FR\xC9QUENCE LATITUDE LONGITUDE");
            const auto coord = coordonnees(i, 2);
            if (!coord)
                return std::nullopt;
            const t_colonnes_balise& colonnes_ligne = s == t_section::vor ? colonnes_vor : colonnes_ndb;
            VOR v;
            v.nom = couper(j[0].texte, colonnes_ligne.nom.largeur(), "nom", c, &b);
            v.frequence = couper(j[1].texte, colonnes_ligne.frequence.largeur(), "fr\xE9quence", c, nullptr);
            suite(4, c, ligne);
            l = v.nom + " " + v.frequence + " ";
            ajouter_coordonnees(l, *coord);
            finir(l, c, libre_);
            v.commentaire = c.texte();
            connaitre(s == t_section::vor ? vor_ : ndb_, j[0].texte, *coord, v.position);
            auto& table = s == t_section::vor ? r_.elements.liste_vor : r_.elements.liste_ndb;
            index_courant_ = table.size();
            table.push_back(std::move(v));
            return l;
        }
        case t_section::fixes: {
            if (j.size() < 3)
                return attendu("NOM LATITUDE LONGITUDE");
            const auto coord = coordonnees(i, 1);
            if (!coord)
                return std::nullopt;
            FIXE f;
            f.nom = couper(j[0].texte, colonnes_fixes.nom.largeur(), "nom", c, &b);
            f.visible = true;
            suite(3, c, ligne);
            l = f.nom + " ";
            ajouter_coordonnees(l, *coord);
            finir(l, c, libre_);
            f.commentaire = c.texte();
            connaitre(fixes_, j[0].texte, *coord, f.position);
            index_courant_ = r_.elements.liste_fixes.size();
            r_.elements.liste_fixes.push_back(std::move(f));
            return l;
        }
        case t_section::airport: {
            if (j.size() < 4)
                return attendu("NOM FR\xC9QUENCE LATITUDE LONGITUDE [CLASSE]");
            const auto coord = coordonnees(i, 2);
            if (!coord)
                return std::nullopt;
            Airport a;
            a.nom = couper(j[0].texte, colonnes_airport.nom.largeur(), "nom", c, &b);
            a.frequence = couper(j[1].texte, colonnes_airport.frequence.largeur(), "fr\xE9quence", c, nullptr);
            const std::size_t largeur_classe = colonnes_airport.classe.largeur();
            const bool classe = j.size() > 4 && j[4].texte.size() == largeur_classe;
            a.classe = colonne(classe ? j[4].texte : std::string_view(), largeur_classe);
            suite(classe ? 5 : 4, c, ligne);
            l = a.nom + " " + a.frequence + " ";
            ajouter_coordonnees(l, *coord);
            l += " " + a.classe;
            finir(l, c, libre_);
            a.commentaire = c.texte();
            connaitre(airports_, j[0].texte, *coord, a.position);
            index_courant_ = r_.elements.liste_airport.size();
            r_.elements.liste_airport.push_back(std::move(a));
            return l;
        }
        default: {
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
            p.numero1 = couper(j[0].texte, colonnes_ligne.designation1.largeur(), "piste", c, nullptr);
            p.numero2 = couper(j[1].texte, colonnes_ligne.designation2.largeur(), "piste", c, nullptr);
            p.cap1 = couper(j[2].texte, colonnes_ligne.cap1.largeur(), "cap", c, nullptr);
            p.cap2 = couper(j[3].texte, colonnes_ligne.cap2.largeur(), "cap", c, nullptr);
            suite(8, c, ligne);
            l = p.numero1 + " " + p.numero2 + " " + p.cap1 + " " + p.cap2 + " ";
            ajouter_coordonnees(l, *bout1);
            l += ' ';
            ajouter_coordonnees(l, *bout2);
            finir(l, c, libre_);
            p.commentaire = c.texte();
            p.extremite1 = lire_coord((*bout1)[0], (*bout1)[1]).value_or(t_coord{});
            p.extremite2 = lire_coord((*bout2)[0], (*bout2)[1]).value_or(t_coord{});
            index_courant_ = r_.elements.liste_runway.size();
            r_.elements.liste_runway.push_back(std::move(p));
            return l;
        }
        }
    }

    // --- Routes and [GEO] -----------------------------------------------------

    // Appends to `l` a point field of 29 characters; `position` := the
    // position Veltaro reads from it (for coordinates, only when the elements
    // are asked for). A name stays a name when Veltaro's own rules find the
    // same position as the whole name does; otherwise its coordinates are
    // written. False, with the line reported, when the point cannot be.
    bool ajouter_point(std::size_t i, const t_point_lu& p, t_coord& position, std::string& l)
    {
        switch (p.genre) {
        case t_point_lu::coordonnees:
            if (avec_elements_)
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
            if (const t_point_connu* connu = chercher_nom(p.nom_ou_jeton)) {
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
        default:
            signaler(i, "coordonn\xE9"
                        "e hors limites " +
                            cite(p.nom_ou_jeton));
            return false;
        }
        signaler(i, "point inconnu " + cite(p.nom_ou_jeton));
        return false;
    }

    // The two point fields of a line into `champs_`.
    bool preparer_champs(std::size_t i, const t_decoupe& d, t_coord& point1, t_coord& point2)
    {
        champs_.clear();
        if (!ajouter_point(i, d.p1, point1, champs_))
            return false;
        champs_ += ' ';
        return ajouter_point(i, d.p2, point2, champs_);
    }

    const t_point_connu* chercher_nom(std::string_view nom) const
    {
        for (const t_noms_complets* table : {&fixes_, &ndb_, &vor_, &airports_})
            if (const auto it = table->find(nom); it != table->end())
                return &it->second;
        return nullptr;
    }

    // Veltaro's own form of a route or [GEO] line: the point fields where its
    // columns put them, each coordinates or one name, blanks around them, no
    // tab. Files written by Veltaro name points once. After the second field
    // a route line holds nothing but a comment; a [GEO] line its colour,
    // without comment.
    std::optional<t_decoupe> lire_colonnes(std::string_view ligne, const t_champ& p1, const t_champ& p2, bool geo)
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

    void ecrire_route(std::size_t i)
    {
        const std::string_view ligne = source_[i];
        const t_section s = sections_[i];
        const t_colonnes_route& colonnes_ligne = colonnes_de_route(s);
        const std::size_t largeur = colonnes_ligne.nom.largeur();
        t_bilan_section& b = bilan(i);
        std::optional<t_decoupe> d = lire_colonnes(ligne, colonnes_ligne.point1, colonnes_ligne.point2, false);
        std::string& nom = nom_;
        if (d) {
            nom = rogner(colonnes_ligne.nom.dans(ligne));
        } else if ((d = decouper_points(libre_.jetons, false))) {
            texte_des_jetons(nom, ligne, libre_.jetons, 0, d->fin_nom);
            nom = rogner(nom);
        } else {
            signaler(i, "ligne non comprise : attendu [NOM] POINT1 POINT2 [COULEUR]");
            sortir_en_commentaire(i);
            return;
        }
        if (!verifier_nom(i, nom)) {
            sortir_en_commentaire(i);
            return;
        }
        t_segment segment;
        if (!preparer_champs(i, *d, segment.point1, segment.point2)) {
            sortir_en_commentaire(i);
            return;
        }
        t_route_courante& courante = routes_courantes_[static_cast<std::size_t>(bilans_[i])];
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
                c.ajouter("nom", nom);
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
            c.ajouter("couleur", libre_.jetons[*d->couleur].texte);
            ++b.couleurs_deplacees;
        }
        l += ' ';
        l += champs_;
        c.source(libre_);
        if (!c.vide()) {
            l += " ;";
            l += c.texte();
        }
        segment.ligne = sortir(l);
        ++b.elements_ecrits;
        if (avec_elements_) {
            std::vector<ROUTE>& table = *table_routes(r_.elements, s);
            if (nouvelle) {
                table.push_back({});
                table.back().nom = courante.colonne;
                table.back().ligne = segment.ligne;
            }
            table.back().points.push_back(segment);
        }
    }

    void ecrire_geo(std::size_t i)
    {
        const std::string_view ligne = source_[i];
        t_bilan_section& b = bilan(i);
        std::optional<t_decoupe> d = lire_colonnes(ligne, colonnes_geo.point1, colonnes_geo.point2, true);
        std::string description;
        std::string_view couleur;
        if (d) {
            couleur = rogner(colonnes_jusqu_a_la_fin(ligne, colonnes_geo.couleur));
        } else if ((d = decouper_points(libre_.jetons, true))) {
            texte_des_jetons(description, ligne, libre_.jetons, 0, d->fin_nom);
            if (d->couleur)
                couleur = libre_.jetons[*d->couleur].texte;
        } else {
            signaler(i, "ligne non comprise : attendu [DESCRIPTION] POINT1 POINT2 COULEUR");
            sortir_en_commentaire(i);
            return;
        }
        GEO g;
        if (!preparer_champs(i, *d, g.point1, g.point2)) {
            sortir_en_commentaire(i);
            return;
        }
        // The colour runs to the end of a [GEO] line: what it cannot hold
        // goes on a comment line just above it.
        t_commentaire c;
        if (!description.empty())
            c.ajouter("description", description);
        c.source(libre_);
        if (!c.vide())
            sortir(";" + c.texte());
        std::string& l = champs_;
        if (lire_entier(couleur))
            couleurs_en_nombre_.emplace(couleur);
        if (!couleur.empty()) {
            l += ' ';
            l += couleur;
        }
        g.ligne = sortir(l);
        ++b.elements_ecrits;
        if (avec_elements_) {
            r_.elements.liste_geo.push_back(g);
            couleurs_geo_.emplace_back(couleur);
        }
    }

    // A [GEO] colour given as a number finds no name in Veltaro, which would
    // draw the line black: each such number not defined is defined as itself
    // at the end of the text.
    void definir_couleurs_en_nombre()
    {
        for (std::size_t i = 0; i < r_.texte.size() && !couleurs_en_nombre_.empty(); ++i)
            if (contient_define(r_.texte[i]))
                couleurs_en_nombre_.erase(lire_define(r_.texte[i], 0).nom);
        if (couleurs_en_nombre_.empty())
            return;
        sortir("; couleurs des lignes [GEO] donn\xE9"
               "es par leur valeur");
        for (const std::string& n : couleurs_en_nombre_)
            sortir("#define " + n + " " + n);
    }

    // [GEO] colours resolve against the "#define" lines of the text written.
    void resoudre_couleurs_geo()
    {
        t_secteur& e = r_.elements;
        for (std::size_t i = 0; i < r_.texte.size(); ++i)
            if (contient_define(r_.texte[i]))
                e.liste_define.push_back(lire_define(r_.texte[i], numero(i)));
        const t_couleurs_geo couleurs(e.liste_detail, e.liste_define);
        for (std::size_t k = 0; k < e.liste_geo.size(); ++k) {
            const t_couleur_geo c = couleurs.resoudre(couleurs_geo_[k]);
            e.liste_geo[k].couleur = c.couleur;
            e.liste_geo[k].index_detail = c.index_detail;
            e.liste_geo[k].nom_couleur = c.nom;
        }
    }

    struct t_route_courante {
        bool existe = false;
        std::string nom_complet;
        std::string colonne;
    };

    t_texte source_;
    std::size_t octets_source_;
    bool avec_elements_;
    t_import r_;
    std::vector<t_categorie> categories_;
    std::vector<t_section> sections_;
    std::vector<std::int32_t> bilans_;
    t_ligne_libre libre_;
    std::vector<std::int32_t> places_points_; // per line: its entry in `lignes_de_points_`, or -1
    std::vector<t_ligne_de_points> lignes_de_points_;
    std::size_t index_courant_ = 0;
    t_noms_complets fixes_, ndb_, vor_, airports_;
    t_index_points index_veltaro_;
    std::vector<t_route_courante> routes_courantes_; // per section of the report
    std::vector<std::string> couleurs_geo_;
    std::set<std::string, std::less<>> couleurs_en_nombre_;
    // Reused from one line to the next.
    std::string champs_, ligne_, nom_;
};

} // namespace

t_import importer_secteur(std::string octets, bool avec_elements)
{
    t_conversion_cp1252 conversion = vers_cp1252(std::move(octets));
    const std::size_t octets_source = conversion.octets.size();
    t_importateur importateur(t_texte::depuis_octets(std::move(conversion.octets)), octets_source, avec_elements);
    t_import r = importateur.executer();
    r.rapport.utf8 = conversion.utf8;
    r.rapport.caracteres_remplaces = conversion.remplaces;
    return r;
}

std::string texte_rapport_import(const t_rapport_import& rapport)
{
    std::vector<std::string> lignes;
    if (!rapport.lignes.empty()) {
        lignes.emplace_back("lignes non comprises :");
        for (const t_ligne_non_comprise& l : rapport.lignes)
            lignes.push_back(std::to_string(l.numero) + ": " + l.raison);
    }
    if (rapport.sans_section)
        lignes.emplace_back("aucune section : le secteur import\xE9 est vide");
    if (rapport.caracteres_remplaces > 0)
        lignes.push_back(std::to_string(rapport.caracteres_remplaces) +
                         " caract\xE8re(s) absent(s) de Windows-1252 remplac\xE9(s) par \xAB ? \xBB");
    for (const t_bilan_section& b : rapport.sections) {
        std::string l = b.entete + " : " + std::to_string(b.lignes_lues) + " ligne(s) lue(s), ";
        if (b.gardee_telle_quelle)
            l += "gard\xE9"
                 "e(s) telle(s) quelle(s)";
        else
            l += std::to_string(b.elements_ecrits) +
                 " \xE9l\xE9ment(s) \xE9"
                 "crit(s), " +
                 std::to_string(b.noms_coupes) + " nom(s) coup\xE9(s), " + std::to_string(b.couleurs_deplacees) +
                 " couleur(s) mise(s) en commentaire";
        lignes.push_back(std::move(l));
    }
    std::string texte;
    for (const std::string& l : lignes) {
        if (!texte.empty())
            texte += '\r';
        texte += l;
    }
    return texte;
}
