// libFuzzer target: any bytes, as a file's content, through the line split
// and the reader. The colour details make [GEO] lines search both lists.

#include "model/texte.h"
#include "sctfile/lecteur.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool routes_completes(const t_secteur& s)
{
    for (t_section section : sections_dans_l_ordre)
        if (const std::vector<ROUTE>* table = table_routes(s, section))
            for (const ROUTE& r : *table)
                if (r.points.empty() || r.ligne != r.points.front().ligne)
                    return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    t_secteur s;
    s.liste_detail = {{"coast", "clRed", 0}, {"RIVER", "$00FF0000", 0}, {"", "12", 0}, {"lake", "rouge", 0}};
    s.texte_secteur = t_texte::depuis_octets(std::string(reinterpret_cast<const char*>(donnees), taille));
    t_vue vue;
    t_progression_muette progression;
    lire_secteur(s, vue, progression);
    if (s.lignes_secteur.size() != s.texte_secteur.size() || !routes_completes(s) || !s.info[9].empty() ||
        s.erreur_lecture == s.message_erreurs.empty())
        __builtin_trap();
    return 0;
}
