/*
 * Builds the list of lines to report: lines the import did not understand and lines whose
 * coordinates failed, each paired with the sector text line that shows it. lignes_du_texte scans
 * lignes_source once to find, for each line that was not understood, the first text line written
 * from it. lignes_signalees then adds the coordinate errors and sorts everything by the user's
 * file numbering.
 */
#include "editor/lignes_signalees.h"

#include "sctfile/import_secteur.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The first text line written from each of the user's lines `numeros`.
std::unordered_map<std::int32_t, std::int32_t> lignes_du_texte(const t_lignes_non_comprises& numeros,
                                                               const std::vector<std::int32_t>& lignes_source)
{
    // 0 means "not found yet"; found lines are stored 1-based (i + 1), so 0 never clashes with a
    // real line.
    std::unordered_map<std::int32_t, std::int32_t> trouvees;
    for (const t_ligne_non_comprise& l : numeros)
        trouvees.emplace(l.numero, 0);
    for (std::size_t i = 0; i < lignes_source.size(); ++i)
        if (const auto t = trouvees.find(lignes_source[i]); t != trouvees.end() && t->second == 0)
            t->second = static_cast<std::int32_t>(i + 1);
    return trouvees;
}

} // namespace

std::vector<t_ligne_signalee> lignes_signalees(const std::vector<std::int32_t>& lignes_erreur,
                                               const t_source_import& source)
{
    std::vector<t_ligne_signalee> r;
    r.reserve(source.non_comprises.size() + lignes_erreur.size());
    const auto texte = lignes_du_texte(source.non_comprises, source.lignes_source);
    for (const t_ligne_non_comprise& l : source.non_comprises) {
        // A line the text does not show (none should be) is shown where it
        // would stand had nothing moved.
        const std::int32_t dans_le_texte = texte.at(l.numero);
        r.push_back({dans_le_texte != 0 ? dans_le_texte : l.numero, l.numero, std::string(l.raison)});
    }
    for (const std::int32_t n : lignes_erreur)
        r.push_back({n, ligne_de_la_source(source.lignes_source, n), {}});
    // The stable sort keeps, for equal file numbers, lines that were not understood ahead of
    // coordinate errors, the order in which they were pushed.
    std::ranges::stable_sort(r, {}, &t_ligne_signalee::ligne_fichier);
    return r;
}

std::string texte_ligne_signalee(const t_ligne_signalee& l)
{
    std::string t = std::to_string(l.ligne_fichier);
    if (!l.raison.empty())
        t += " : " + l.raison;
    return t;
}
