/*
 * Keeps the regions that `lire_regions` read from a sector and returns them unchanged until the
 * sector's address, generation, line count or colour details differ from those stored with them.
 */
#include "radar/cache_regions.h"

bool t_cache_regions::a_jour(const t_secteur& s) const
{
    return lu_ && secteur_ == &s && generation_ == s.generation.valeur && lignes_ == s.texte_secteur.size() &&
           detail_ == s.liste_detail;
}

const t_regions& t_cache_regions::regions(const t_secteur& s)
{
    if (a_jour(s))
        return regions_;
    regions_ = lire_regions(s);
    lu_ = true;
    secteur_ = &s;
    generation_ = s.generation.valeur;
    lignes_ = s.texte_secteur.size();
    detail_ = s.liste_detail;
    return regions_;
}
