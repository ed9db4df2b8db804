/*
 * Lists the names of one table and finds a name's position, for the table the centring dialog
 * picked. Both operations go through one generic helper that hands the chosen list to a lambda.
 */
#include "radar/centrage.h"

namespace {

// Calls `f` with the table chosen, whatever its record type.
template <typename F> auto selon_table(const t_secteur& s, t_table_centrage table, F&& f)
{
    switch (table) {
    case t_table_centrage::vor: return f(s.liste_vor);
    case t_table_centrage::ndb: return f(s.liste_ndb);
    case t_table_centrage::fixes: return f(s.liste_fixes);
    // Airports leave the switch so that every path, an unlisted enum value included, reaches a
    // return.
    case t_table_centrage::airports: break;
    }
    return f(s.liste_airport);
}

} // namespace

std::vector<std::string> noms_a_centrer(const t_secteur& secteur, t_table_centrage table)
{
    return selon_table(secteur, table, [](const auto& liste) {
        std::vector<std::string> noms;
        noms.reserve(liste.size());
        for (const auto& element : liste)
            noms.push_back(element.nom);
        return noms;
    });
}

std::optional<t_coord> position_du_nom(const t_secteur& secteur, t_table_centrage table, std::string_view nom)
{
    return selon_table(secteur, table, [nom](const auto& liste) -> std::optional<t_coord> {
        // Searched from the end, so when names are duplicated the last one wins.
        for (auto it = liste.rbegin(); it != liste.rend(); ++it)
            if (it->nom == nom)
                return it->position;
        return std::nullopt;
    });
}
