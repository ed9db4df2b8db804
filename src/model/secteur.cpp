/*
 * Maps sections to their header names and to the sector's route lists; the non-const lookup reuses
 * the const one.
 */
#include "model/secteur.h"

std::string_view texte_section(t_section s)
{
    switch (s) {
    // A line outside any section has no header name.
    case t_section::aucune: return "";
    case t_section::info: return "INFO";
    case t_section::define: return "DEFINE";
    case t_section::vor: return "VOR";
    case t_section::ndb: return "NDB";
    case t_section::fixes: return "FIXES";
    case t_section::airport: return "AIRPORT";
    case t_section::runway: return "RUNWAY";
    case t_section::sid: return "SID";
    case t_section::star: return "STAR";
    case t_section::low_airway: return "LOW AIRWAY";
    case t_section::high_airway: return "HIGH AIRWAY";
    case t_section::artcc: return "ARTCC";
    case t_section::artcc_low: return "ARTCC LOW";
    case t_section::artcc_high: return "ARTCC HIGH";
    case t_section::geo: return "GEO";
    case t_section::regions: return "REGIONS";
    case t_section::labels: return "LABELS";
    }
    // Reached only for a value outside the enumerators, which gets the empty name like aucune.
    return "";
}

// Only the seven route-shaped sections have a list; every other section gives nullptr, so callers
// must check.
const std::vector<ROUTE>* table_routes(const t_secteur& s, t_section section)
{
    switch (section) {
    case t_section::sid: return &s.liste_sid;
    case t_section::star: return &s.liste_star;
    case t_section::low_airway: return &s.liste_low_airway;
    case t_section::high_airway: return &s.liste_high_airway;
    case t_section::artcc: return &s.liste_artcc;
    case t_section::artcc_low: return &s.liste_artcc_low;
    case t_section::artcc_high: return &s.liste_artcc_high;
    default: return nullptr;
    }
}

std::vector<ROUTE>* table_routes(t_secteur& s, t_section section)
{
    // Casting away const is sound here because s itself is non-const, and the lookup stays in one
    // place.
    return const_cast<std::vector<ROUTE>*>(table_routes(static_cast<const t_secteur&>(s), section));
}
