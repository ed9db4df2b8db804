#include "sctfile/export_libre.h"

#include "model/chaines.h"
#include "model/coord.h"
#include "sctfile/colonnes_sct.h"
#include "sctfile/commentaire_import.h"
#include "sctfile/format_sct.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_jetons.h"
#include "sctfile/noms_complets.h"
#include "sctfile/trace_import.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace {

struct t_hachage {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::uint64_t cle(t_coord c)
{
    return (std::uint64_t{std::bit_cast<std::uint32_t>(c.lat)} << 32) | std::bit_cast<std::uint32_t>(c.lon);
}

// The text of a name or a frequency: the full one the import kept, when it
// still belongs to the column, otherwise the column without its blanks.
std::string plein(const std::optional<std::string_view>& complet, std::string_view colonne, std::size_t largeur)
{
    if (complet && nom_complet_appartient(*complet, colonne, largeur))
        return std::string(*complet);
    return std::string(rogner(colonne));
}

void ajouter_mot(std::string& l, std::string_view mot)
{
    if (mot.empty())
        return;
    if (!l.empty())
        l += ' ';
    l += mot;
}

void ajouter_commentaire(std::string& l, std::string_view source)
{
    if (source.empty())
        return;
    l += " ;";
    l += source;
}

class t_exportateur {
  public:
    t_exportateur(const t_secteur& s, const t_retraits& retraits) : s_(s), retraits_(retraits) {}

    t_lignes_libres executer(const std::vector<char>* a_ecrire)
    {
        preparer_points();
        preparer_routes();
        t_lignes_libres r;
        t_texte& sortie = r.lignes;
        sortie.reserve(s_.texte_secteur.size(), s_.texte_secteur.size() * 48);
        r.origines.reserve(s_.texte_secteur.size());
        const t_texte& t = s_.texte_secteur;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (a_ecrire && (i >= a_ecrire->size() || !(*a_ecrire)[i]))
                continue;
            const std::string_view ligne = t[i];
            const t_lignesecteur m = i < s_.lignes_secteur.size() ? s_.lignes_secteur[i] : t_lignesecteur{};
            const auto origine = static_cast<std::uint32_t>(i);
            if (m.section == t_section::aucune || m.section == t_section::info || m.section == t_section::define) {
                i = ecrire_sans_element(i, sortie);
            } else {
                std::optional<std::string> libre = ligne_element(i, m);
                sortie.push_back(libre ? std::string_view(*libre) : ligne);
            }
            r.origines.resize(sortie.size(), origine);
        }
        return r;
    }

  private:
    // A line that carries no element; the index of the last line it took.
    std::size_t ecrire_sans_element(std::size_t i, t_texte& sortie)
    {
        const t_texte& t = s_.texte_secteur;
        const std::string_view ligne = t[i];
        if (est_ligne_forme_source(ligne) || est_ligne_trace_import(ligne))
            return i;
        if (ligne == entete_couleurs_en_nombre) {
            // The definitions the import added for colours given as numbers:
            // the free form reads the numbers themselves.
            while (i + 1 < t.size() && est_couleur_en_nombre(t[i + 1]))
                ++i;
            return i;
        }
        // The description the import put above a [GEO] line goes back into it.
        if (const GEO* g = geo_suivant(i); g && ligne.starts_with(';')) {
            const t_commentaire_import c = lire_commentaire_import(ligne.substr(1));
            if (const auto description = c.texte(etiquette_description)) {
                if (auto libre = ligne_geo(*g, t[i + 1], *description, c.source)) {
                    sortie.push_back(*libre);
                    return i + 1;
                }
            }
        }
        sortie.push_back(ligne);
        return i;
    }

    // The [GEO] element of the line after line `i`, if it holds one.
    const GEO* geo_suivant(std::size_t i) const
    {
        if (i + 1 >= s_.texte_secteur.size() || i + 1 >= s_.lignes_secteur.size())
            return nullptr;
        const t_lignesecteur& m = s_.lignes_secteur[i + 1];
        const auto index = static_cast<std::size_t>(m.index);
        if (m.section != t_section::geo || index >= s_.liste_geo.size() ||
            s_.liste_geo[index].ligne != static_cast<std::int32_t>(i + 2))
            return nullptr;
        return &s_.liste_geo[index];
    }

    static bool est_couleur_en_nombre(std::string_view ligne)
    {
        if (!ligne.starts_with("#define "))
            return false;
        const t_define d = lire_define(ligne, 0);
        return d.nom == d.valeur && lire_entier(d.valeur).has_value();
    }

    std::optional<std::string> ligne_element(std::size_t i, const t_lignesecteur& m)
    {
        const auto index = static_cast<std::size_t>(m.index);
        const auto numero = static_cast<std::int32_t>(i + 1);
        const std::string_view ligne = s_.texte_secteur[i];
        auto point = [&](const std::vector<std::optional<std::string>>& lignes,
                         auto const& table) -> std::optional<std::string> {
            if (index < table.size() && table[index].ligne == numero)
                return lignes[index];
            return std::nullopt;
        };
        switch (m.section) {
        case t_section::vor: return point(lignes_vor_, s_.liste_vor);
        case t_section::ndb: return point(lignes_ndb_, s_.liste_ndb);
        case t_section::fixes: return point(lignes_fixes_, s_.liste_fixes);
        case t_section::airport: return point(lignes_airport_, s_.liste_airport);
        case t_section::runway:
            return index < s_.liste_runway.size() ? ligne_runway(s_.liste_runway[index], ligne) : std::nullopt;
        case t_section::geo:
            return index < s_.liste_geo.size() ? ligne_geo(s_.liste_geo[index], ligne, {}, {}) : std::nullopt;
        default: break;
        }
        const std::vector<ROUTE>* routes = table_routes(s_, m.section);
        if (!routes || index >= routes->size())
            return std::nullopt;
        const ROUTE& route = (*routes)[index];
        const auto segment = static_cast<std::size_t>(m.index_point);
        if (segment >= route.points.size())
            return std::nullopt;
        return ligne_route(m.section, route, segment, ligne);
    }

    // The positions of a point line: the pairs of tokens, before its
    // comment, that read as a latitude then a longitude.
    std::vector<std::string> positions(std::string_view ligne, std::size_t debut)
    {
        decouper_libre(ligne, libre_);
        std::vector<std::string> r;
        const auto& j = libre_.jetons;
        for (std::size_t k = debut; k + 1 < j.size(); ++k) {
            const t_coord_libre lat = lire_coord_libre(j[k].texte, true);
            const t_coord_libre lon = lire_coord_libre(j[k + 1].texte, false);
            if (lat.etat == t_etat_coord::valide && lon.etat == t_etat_coord::valide) {
                r.emplace_back(std::string(lat.vue()) + " " + std::string(lon.vue()));
                ++k;
            }
        }
        return r;
    }

    // VOR, NDB, fixes and airports: name, frequency, position, class, the
    // tokens that followed, the comment. The names they are exported under
    // are what route and [GEO] points may name.
    template <typename T>
    std::optional<std::string> ligne_point(const T& e, std::string_view ligne, std::size_t largeur_nom,
                                           std::size_t largeur_frequence)
    {
        const std::vector<std::string> p = positions(ligne, 1);
        if (p.empty())
            return std::nullopt;
        const t_commentaire_import c = lire_commentaire_import(e.commentaire);
        std::string l = plein(c.texte(etiquette_nom), e.nom, largeur_nom);
        noms_[l].push_back({rang_, e.position});
        if constexpr (requires { e.frequence; })
            ajouter_mot(l, plein(c.texte(etiquette_frequence), e.frequence, largeur_frequence));
        for (std::string_view avant : c.textes(etiquette_avant))
            ajouter_mot(l, avant);
        ajouter_mot(l, p.front());
        textes_.try_emplace(cle(e.position), p.front());
        if constexpr (requires { e.classe; })
            ajouter_mot(l, rogner(e.classe));
        for (std::string_view suite : c.textes(etiquette_suite))
            ajouter_mot(l, suite);
        ajouter_commentaire(l, c.source);
        return l;
    }

    template <typename T>
    void preparer(const std::vector<T>& table, std::vector<std::optional<std::string>>& lignes, std::size_t largeur_nom,
                  std::size_t largeur_frequence)
    {
        ++rang_;
        lignes.reserve(table.size());
        for (const T& e : table) {
            const auto i = static_cast<std::size_t>(e.ligne - 1);
            lignes.push_back(i < s_.texte_secteur.size()
                                 ? ligne_point(e, s_.texte_secteur[i], largeur_nom, largeur_frequence)
                                 : std::nullopt);
        }
    }

    void preparer_points()
    {
        preparer(s_.liste_fixes, lignes_fixes_, colonnes_fixes.nom.largeur(), 0);
        preparer(s_.liste_ndb, lignes_ndb_, colonnes_ndb.nom.largeur(), colonnes_ndb.frequence.largeur());
        preparer(s_.liste_vor, lignes_vor_, colonnes_vor.nom.largeur(), colonnes_vor.frequence.largeur());
        preparer(s_.liste_airport, lignes_airport_, colonnes_airport.nom.largeur(),
                 colonnes_airport.frequence.largeur());
    }

    std::optional<std::string> ligne_runway(const RUNWAY& p, std::string_view ligne)
    {
        const std::vector<std::string> bouts = positions(ligne, 4);
        if (bouts.size() < 2)
            return std::nullopt;
        const t_commentaire_import c = lire_commentaire_import(p.commentaire);
        // A designator or heading cut to its column: each full text goes to
        // the first of the two it still belongs to.
        auto deux = [&](std::string_view etiquette, const std::string& a, const std::string& b) {
            std::optional<std::string_view> pour_a, pour_b;
            for (std::string_view t : c.textes(etiquette)) {
                if (!pour_a && nom_complet_appartient(t, a, 3))
                    pour_a = t;
                else if (!pour_b && nom_complet_appartient(t, b, 3))
                    pour_b = t;
            }
            return std::pair{plein(pour_a, a, 3), plein(pour_b, b, 3)};
        };
        const auto [n1, n2] = deux(etiquette_piste, p.numero1, p.numero2);
        const auto [c1, c2] = deux(etiquette_cap, p.cap1, p.cap2);
        std::string l;
        for (std::string_view mot : {std::string_view(n1), std::string_view(n2), std::string_view(c1),
                                     std::string_view(c2), std::string_view(bouts[0]), std::string_view(bouts[1])})
            ajouter_mot(l, mot);
        for (std::string_view suite : c.textes(etiquette_suite))
            ajouter_mot(l, suite);
        ajouter_commentaire(l, c.source);
        return l;
    }

    // Whether a client finds `position` under the name `nom`: the first of
    // the fixes, NDBs, VORs and airports that holds the name, compared whole,
    // holds it there (of two places named alike a route means its own).
    bool nomme(std::string_view nom, t_coord position) const
    {
        const auto it = noms_.find(nom);
        if (it == noms_.end())
            return false;
        const int premier = std::ranges::min(it->second, {}, &t_point_exporte::rang).rang;
        return std::ranges::any_of(
            it->second, [&](const t_point_exporte& p) { return p.rang == premier && p.position == position; });
    }

    // A point field of a route or [GEO] line whose point read as `position`:
    // its coordinates, or a name written twice when the field names a point
    // that a client finds there, so that the line follows the point when it
    // moves.
    std::optional<std::string> point(std::string_view champ, t_coord position)
    {
        const std::string_view r = rogner(champ);
        if (r.empty())
            return std::nullopt;
        if (r.size() >= largeur_point) {
            const t_coord_libre lat = lire_coord_libre(rogner(colonnes_point.latitude.dans(champ)), true);
            const t_coord_libre lon = lire_coord_libre(rogner(colonnes_point.longitude.dans(champ)), false);
            if (lat.etat != t_etat_coord::valide || lon.etat != t_etat_coord::valide)
                return std::nullopt;
            return std::string(lat.vue()) + " " + std::string(lon.vue());
        }
        if (nomme(r, position))
            return std::string(r) + " " + std::string(r);
        if (const auto it = textes_.find(cle(position)); it != textes_.end())
            return it->second;
        const t_texte_coord t = ecrire_coord(position);
        return t.lat + " " + t.lon;
    }

    // The full names of each route section's routes, and the blanks that
    // start its continuation lines: past the longest name, at least as far
    // as the usual 26 columns.
    void preparer_routes()
    {
        for (auto section = static_cast<std::size_t>(t_section::sid);
             section <= static_cast<std::size_t>(t_section::artcc_high); ++section) {
            const auto s = static_cast<t_section>(section);
            const std::vector<ROUTE>* table = table_routes(s_, s);
            if (!table)
                continue;
            t_noms_routes& n = routes_[section];
            std::size_t largeur = 0;
            n.noms.reserve(table->size());
            for (const ROUTE& route : *table) {
                const auto i = static_cast<std::size_t>(route.ligne - 1);
                const t_commentaire_import c = lire_commentaire_import(
                    commentaire_de_route(s, i < s_.texte_secteur.size() ? s_.texte_secteur[i] : std::string_view()));
                n.noms.push_back(plein(c.texte(etiquette_nom), route.nom, colonnes_de_route(s).nom.largeur()));
                largeur = std::max(largeur, n.noms.back().size());
            }
            n.retrait = std::max(largeur + 1, retrait_minimal);
            n.retrait_source = retraits_[section];
        }
    }

    // In [SID], [STAR] and the ARTCC sections the name stands on a route's
    // first line and the later lines start with blanks where it stands: a
    // client reads the first token of any other line as a name. Airway lines
    // each carry their airway's name.
    std::optional<std::string> ligne_route(t_section section, const ROUTE& route, std::size_t segment,
                                           std::string_view ligne)
    {
        const t_colonnes_route& colonnes = colonnes_de_route(section);
        const t_segment& g = route.points[segment];
        const auto p1 = point(colonnes.point1.dans(ligne), g.point1);
        const auto p2 = point(colonnes.point2.dans(ligne), g.point2);
        if (!p1 || !p2)
            return std::nullopt;
        const t_commentaire_import c = lire_commentaire_import(commentaire_de_route(section, ligne));
        const t_noms_routes& n = routes_[static_cast<std::size_t>(section)];
        const auto index = static_cast<std::size_t>(&route - table_routes(s_, section)->data());
        std::string l;
        if (section == t_section::low_airway || section == t_section::high_airway) {
            l = n.noms[index] + ' ';
        } else if (!n.retrait_source.empty()) {
            // The file's own continuations: its blanks, and a name padded to
            // them when they are spaces.
            l = segment == 0 ? n.noms[index] : n.retrait_source;
            if (segment == 0 && n.retrait_source.find('\t') == std::string::npos && l.size() < n.retrait_source.size())
                l.resize(n.retrait_source.size(), ' ');
            else if (segment == 0)
                l += ' ';
        } else {
            if (segment == 0)
                l = n.noms[index];
            l.resize(n.retrait, ' ');
        }
        l += *p1;
        ajouter_mot(l, *p2);
        if (const auto couleur = c.texte(etiquette_couleur))
            ajouter_mot(l, *couleur);
        ajouter_commentaire(l, c.source);
        return l;
    }

    std::optional<std::string> ligne_geo(const GEO& g, std::string_view ligne, std::string_view description,
                                         std::string_view source)
    {
        const auto p1 = point(colonnes_geo.point1.dans(ligne), g.point1);
        const auto p2 = point(colonnes_geo.point2.dans(ligne), g.point2);
        if (!p1 || !p2)
            return std::nullopt;
        std::string l(description);
        ajouter_mot(l, *p1);
        ajouter_mot(l, *p2);
        ajouter_mot(l, rogner(colonnes_jusqu_a_la_fin(ligne, colonnes_geo.couleur)));
        ajouter_commentaire(l, source);
        return l;
    }

    static constexpr std::size_t retrait_minimal = 26;
    struct t_noms_routes {
        std::vector<std::string> noms;
        std::size_t retrait = retrait_minimal;
        std::string retrait_source;
    };

    const t_secteur& s_;
    const t_retraits& retraits_;
    std::array<t_noms_routes, nombre_sections> routes_;
    std::vector<std::optional<std::string>> lignes_vor_, lignes_ndb_, lignes_fixes_, lignes_airport_;
    // The exported names of the fixes, NDBs, VORs and airports, each with
    // the positions of its entries and the rank of their table.
    struct t_point_exporte {
        int rang;
        t_coord position;
    };
    int rang_ = 0;
    std::unordered_map<std::string, std::vector<t_point_exporte>, t_hachage, std::equal_to<>> noms_;
    // A point line's coordinate texts by its position, the first line's.
    std::unordered_map<std::uint64_t, std::string> textes_;
    t_ligne_libre libre_;
};

} // namespace

t_lignes_libres lignes_format_libre(const t_secteur& s, const t_retraits& retraits, const std::vector<char>& a_ecrire)
{
    return t_exportateur(s, retraits).executer(&a_ecrire);
}

t_texte lignes_format_libre(const t_secteur& s)
{
    return t_exportateur(s, t_retraits{}).executer(nullptr).lignes;
}

std::string exporter_format_libre(const t_secteur& s)
{
    const t_forme_source forme = lire_forme_source(s.texte_secteur);
    const std::string_view fin = forme.fins == t_fins_de_ligne::lf   ? "\n"
                                 : forme.fins == t_fins_de_ligne::cr ? "\r"
                                                                     : "\r\n";
    const t_texte lignes = lignes_format_libre(s);
    std::string octets;
    std::size_t taille = 0;
    for (std::size_t i = 0; i < lignes.size(); ++i)
        taille += lignes[i].size() + fin.size();
    octets.reserve(taille);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        octets += lignes[i];
        octets += fin;
    }
    return depuis_cp1252(octets, forme.codage, forme.marque);
}
