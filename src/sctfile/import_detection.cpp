#include "sctfile/import_detection.h"

#include "model/chaines.h"
#include "sctfile/format_sct.h"
#include "sctfile/import_jetons.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <span>

namespace {

// The columns where each section's coordinates begin.
std::span<const std::size_t> colonnes_des_coordonnees(t_section s)
{
    static constexpr std::size_t vor[] = {14, 29}, ndb[] = {15, 30}, fixes[] = {7, 22}, runway[] = {17, 32, 47, 62},
                                 route[] = {27, 42, 57, 72}, artcc[] = {12, 27, 42, 57}, geo[] = {1, 16, 31, 46};
    switch (s) {
    case t_section::vor:
    case t_section::airport: return vor;
    case t_section::ndb: return ndb;
    case t_section::fixes: return fixes;
    case t_section::runway: return runway;
    case t_section::artcc:
    case t_section::artcc_low:
    case t_section::artcc_high: return artcc;
    case t_section::geo: return geo;
    default: return route;
    }
}

// In a section Veltaro does not read ([REGIONS], [LABELS], ...) no column
// is fixed: only a tab or a coordinate of another length than Veltaro's tells.
bool ligne_libre(std::string_view ligne, t_section s, t_ligne_libre& l)
{
    if (ligne.find('\t') != std::string_view::npos)
        return true;
    decouper_libre(ligne, l);
    const auto colonnes = colonnes_des_coordonnees(s);
    for (const t_jeton& j : l.jetons)
        if (ressemble_a_une_coord(j.texte) &&
            (j.texte.size() != 14 ||
             (s != t_section::aucune && std::ranges::find(colonnes, j.colonne) == colonnes.end())))
            return true;
    return false;
}

} // namespace

bool semble_format_libre(const t_texte& lignes)
{
    std::size_t donnees = 0;
    std::size_t libres = 0;
    t_section section = t_section::aucune;
    bool entete_lue = false;
    t_ligne_libre l;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string_view ligne = lignes[i];
        if (commence_une_section(ligne)) {
            section = section_de_l_entete(ligne);
            entete_lue = true;
            continue;
        }
        if (!entete_lue || section == t_section::info || !porte_un_element(ligne) || est_vide_apres_rognage(ligne))
            continue;
        ++donnees;
        if (ligne_libre(ligne, section, l))
            ++libres;
    }
    return donnees > 0 && libres * 10 >= donnees;
}

bool a_un_entete_de_section(std::string_view octets)
{
    if (octets.starts_with("\xFF\xFE") || octets.starts_with("\xFE\xFF"))
        return true;
    std::size_t debut = 0;
    while (debut < octets.size()) {
        std::size_t fin = octets.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos)
            fin = octets.size();
        const std::string_view ligne = rogner(octets.substr(debut, fin - debut));
        if (ligne.size() > 2 && ligne.front() == '[' && ligne.back() == ']' &&
            std::all_of(ligne.begin() + 1, ligne.end() - 1,
                        [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '\t'; }))
            return true;
        debut = fin + 1;
    }
    return false;
}
