/*
 * Checks the names of fixes, NDBs, VORs and airports the way route and [GEO] point fields resolve
 * them. Each list becomes a t_table_noms of trimmed names, plus a map from each name to its last
 * element. chercher walks the four tables in the order fixes, NDBs, VORs, airports and compares
 * only the first `largeur` characters of the name. verifier_noms reports, table by table, repeated
 * names, then names that lookup sends elsewhere or never reaches. verifier_couleurs separately
 * reports [GEO] lines left with an empty colour name.
 */
#include "model/chaines.h"
#include "model/cp1252.h"
#include "sctfile/colonnes_sct.h"
#include "sctfile/regles.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace {

struct t_nomme {
    std::string_view nom; // trimmed
    t_coord position;
    std::int32_t ligne;
};

// One table of named points as a point field searches it: only the first
// `largeur` characters of the field are compared.
struct t_table_noms {
    std::string_view sorte; // "le fixe"
    std::size_t largeur;
    std::vector<t_nomme> elements;
    // insert_or_assign in `table` overwrites earlier entries, so a repeated name maps to its last
    // element, the one a lookup returns.
    std::unordered_map<std::string_view, std::size_t> dernier; // the last element of each name
};

template <class T> t_table_noms table(std::string_view sorte, std::size_t largeur, const std::vector<T>& liste)
{
    t_table_noms t{sorte, largeur, {}, {}};
    t.elements.reserve(liste.size());
    t.dernier.reserve(liste.size());
    for (const T& e : liste) {
        t.elements.push_back({rogner(e.nom), e.position, e.ligne});
        t.dernier.insert_or_assign(t.elements.back().nom, t.elements.size() - 1);
    }
    return t;
}

struct t_trouve {
    std::size_t table;
    std::size_t index;
};

// Where a point field holding `nom` leads: fixes, NDBs, VORs, airports.
std::optional<t_trouve> chercher(const std::array<t_table_noms, 4>& tables, std::string_view nom)
{
    for (std::size_t k = 0; k < tables.size(); ++k) {
        // The name is cut to this table's width and then trimmed: with the fix width of 5,
        // "ABCDEF" becomes "ABCDE". The first table with a hit wins, so an earlier table hides
        // later ones holding the same lookup key.
        const auto i = tables[k].dernier.find(rogner(nom.substr(0, tables[k].largeur)));
        if (i != tables[k].dernier.end())
            return t_trouve{k, i->second};
    }
    return std::nullopt;
}

std::string ligne_de(std::int32_t ligne)
{
    return "ligne " + std::to_string(ligne);
}

void verifier_doubles(const t_table_noms& t, t_constats& c)
{
    std::unordered_map<std::string_view, std::size_t> premiers;
    premiers.reserve(t.elements.size());
    for (std::size_t i = 0; i < t.elements.size(); ++i) {
        const t_nomme& e = t.elements[i];
        if (e.nom.empty())
            continue;
        // The first element of each name is kept. A later one at the same position is a repeated
        // line; one at another position is a conflicting definition.
        const auto [p, nouveau] = premiers.try_emplace(e.nom, i);
        if (nouveau)
            continue;
        const t_nomme& premier = t.elements[p->second];
        const std::string quoi = std::string(t.sorte) + " " + cite(e.nom);
        if (premier.position == e.position)
            c.ajouter(e.ligne, t_id_regle::ligne_double, quoi + " déjà donné "_cp1252 + ligne_de(premier.ligne));
        else
            c.ajouter(e.ligne, t_id_regle::nom_double,
                      quoi + " déjà défini "_cp1252 + ligne_de(premier.ligne) +
                          " à une autre position : les points de route prennent le dernier"_cp1252);
    }
}

void verifier_masques(const std::array<t_table_noms, 4>& tables, std::size_t k, t_constats& c)
{
    const t_table_noms& t = tables[k];
    for (std::size_t i = 0; i < t.elements.size(); ++i) {
        const t_nomme& e = t.elements[i];
        // Only the element each name resolves to is checked, since verifier_doubles has already
        // reported the earlier duplicates. Empty names are skipped in both checks.
        if (e.nom.empty() || t.dernier.at(e.nom) != i)
            continue;
        const std::string quoi = std::string(t.sorte) + " " + cite(e.nom);
        const auto trouve = chercher(tables, e.nom);
        // No hit means the stored name is longer than the width compared. A fix "ABCDEF" is looked
        // up as "ABCDE", and no table is keyed that way unless another element bears it.
        if (!trouve) {
            c.ajouter(e.ligne, t_id_regle::nom_masque,
                      quoi + " : un point de route ne compare que " + std::to_string(t.largeur) +
                          " caractères, ce nom n'est jamais trouvé"_cp1252);
            continue;
        }
        // A lookup that lands on this very element means the name resolves to it, so there is
        // nothing to report.
        if (trouve->table == k && trouve->index == i)
            continue;
        const t_nomme& autre = tables[trouve->table].elements[trouve->index];
        c.ajouter(e.ligne, t_id_regle::nom_masque,
                  quoi + " masqué par "_cp1252 + std::string(tables[trouve->table].sorte) + " " + cite(autre.nom) +
                      " (" + ligne_de(autre.ligne) + ") : un point de route de ce nom désigne celui-ci"_cp1252);
    }
}

} // namespace

void verifier_noms(const t_secteur& s, t_constats& c)
{
    // The widths are 5 for fixes and NDBs, 3 for VORs and 4 for airports, and the array order is
    // also the search order.
    const std::array<t_table_noms, 4> tables = {
        table("le fixe", 5, s.liste_fixes),
        table("le NDB", 5, s.liste_ndb),
        table("le VOR", 3, s.liste_vor),
        table("l'aéroport"_cp1252, 4, s.liste_airport),
    };
    for (std::size_t k = 0; k < tables.size(); ++k) {
        verifier_doubles(tables[k], c);
        verifier_masques(tables, k, c);
    }
}

void verifier_couleurs(const t_secteur& s, t_constats& c)
{
    const t_texte& texte = s.texte_secteur;
    for (const GEO& g : s.liste_geo) {
        // Only lines with an empty colour name and a line number inside the text are reported. The
        // raw colour column is read again to tell a missing name from an unknown one.
        if (!g.nom_couleur.empty() || g.ligne < 1 || static_cast<std::size_t>(g.ligne) > texte.size())
            continue;
        const std::string_view nom =
            rogner(colonnes_jusqu_a_la_fin(texte[static_cast<std::size_t>(g.ligne - 1)], colonnes_geo.couleur));
        c.ajouter(g.ligne, t_id_regle::couleur_inconnue,
                  nom.empty() ? std::string("couleur absente : la ligne est tracée en noir"_cp1252)
                              : "couleur " + cite(nom) + " absente des détails et des #define : tracée en noir"_cp1252);
    }
}
