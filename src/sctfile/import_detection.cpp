#include "sctfile/import_detection.h"

#include "model/chaines.h"
#include "model/parallele.h"
#include "sctfile/format_sct.h"
#include "sctfile/import_jetons.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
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
    // Where the token stands is cheaper to tell than what it is: most
    // tokens of a file in columns are coordinates in their place.
    for (const t_jeton& j : l.jetons)
        if ((j.texte.size() != 14 ||
             (s != t_section::aucune && std::ranges::find(colonnes, j.colonne) == colonnes.end())) &&
            ressemble_a_une_coord(j.texte))
            return true;
    return false;
}

// The data lines of `lignes[debut, fin)` and how many of them are free-form.
struct t_compte {
    std::size_t donnees = 0;
    std::size_t libres = 0;
};

// The section a line stands in: the last header before it, if any.
std::optional<t_section> section_avant(const t_texte& lignes, std::size_t i)
{
    while (i-- > 0)
        if (commence_une_section(lignes[i]))
            return section_de_l_entete(lignes[i]);
    return std::nullopt;
}

t_compte compter(const t_texte& lignes, std::size_t debut, std::size_t fin)
{
    t_compte compte;
    std::optional<t_section> section = section_avant(lignes, debut);
    t_ligne_libre l;
    for (std::size_t i = debut; i < fin; ++i) {
        const std::string_view ligne = lignes[i];
        if (commence_une_section(ligne)) {
            section = section_de_l_entete(ligne);
            continue;
        }
        if (!section || *section == t_section::info || !porte_un_element(ligne) || est_vide_apres_rognage(ligne))
            continue;
        ++compte.donnees;
        if (ligne_libre(ligne, *section, l))
            ++compte.libres;
    }
    return compte;
}

} // namespace

bool semble_format_libre(const t_texte& lignes, t_coeurs coeurs)
{
    // Every line is judged on its own, once its section is known: with two
    // cores each half of the file is counted on one.
    t_compte compte;
    if (coeurs == t_coeurs::deux) {
        const std::size_t milieu = lignes.size() / 2;
        t_compte seconde;
        en_parallele([&] { compte = compter(lignes, 0, milieu); },
                     [&] { seconde = compter(lignes, milieu, lignes.size()); });
        compte.donnees += seconde.donnees;
        compte.libres += seconde.libres;
    } else {
        compte = compter(lignes, 0, lignes.size());
    }
    return compte.donnees > 0 && compte.libres * 10 >= compte.donnees;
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
