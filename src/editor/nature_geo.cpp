/*
 * Recolours every GEO line that carries one colour name under a newly picked name. The pick is
 * first resolved to its definition, either a "#define" of the file or a settings detail, and its
 * colour text is converted once. Each matching record is then patched and its text line rewritten,
 * and the progress bar is moved as the table is walked. The count returned tells the caller how
 * many records took the new name.
 */
#include "editor/nature_geo.h"

#include "reglages/texte_couleur.h"

namespace {

// Columns kept from each line before the name; with the blank added after them, the name starts in
// column 61.
constexpr std::size_t colonnes_des_points = 59;
// The bar moves by steps: one call per line would cost more than the line.
constexpr std::size_t pas_de_progression = 1024;

// index_detail -1 selects the file's "#define" list and any other value the settings' details; an
// index_choix outside the list, negative included, gives null.
const t_define* definition_choisie(const t_secteur& s, const t_choix_nature& choix)
{
    const std::vector<t_define>& liste = choix.index_detail == -1 ? s.liste_define : s.liste_detail;
    if (choix.index_choix < 0 || static_cast<std::size_t>(choix.index_choix) >= liste.size())
        return nullptr;
    return &liste[static_cast<std::size_t>(choix.index_choix)];
}

} // namespace

std::optional<std::size_t> changer_nature_geo(t_secteur& s, std::string_view ancienne, const t_choix_nature& choix,
                                              t_progression& progression)
{
    const t_define* definition = definition_choisie(s, choix);
    if (!definition)
        return std::nullopt;
    // A colour text that does not convert draws black, as when the file is read.
    const std::int32_t couleur = lire_couleur(definition->valeur).value_or(0);
    // Without the copy, patching that record's nom_couleur would change the name the later records
    // are compared with.
    const std::string ancienne_copie(ancienne); // `ancienne` may be a record's own name
    // Positions run from 0 to size-1, so an empty table gives a maximum of -1.
    progression.maximum(static_cast<int>(s.liste_geo.size()) - 1);
    std::size_t changees = 0;
    std::string ligne;
    for (std::size_t k = 0; k < s.liste_geo.size(); ++k) {
        // Positions are set at 0, 1024, 2048 and so on; the last one is set after the loop.
        if (k % pas_de_progression == 0)
            progression.position(static_cast<int>(k));
        GEO& g = s.liste_geo[k];
        if (g.nom_couleur != ancienne_copie)
            continue;
        g.nom_couleur = choix.choix;
        g.couleur = couleur;
        g.index_detail = choix.index_detail;
        ++changees;
        // The record is counted and patched even when its line number falls outside the text; only
        // the text is then left alone.
        if (g.ligne < 1 || static_cast<std::size_t>(g.ligne) > s.texte_secteur.size())
            continue;
        const std::size_t i = static_cast<std::size_t>(g.ligne) - 1;
        // A 40-character line is padded with blanks to 59 characters before " name"; a longer line
        // loses everything past column 59, the old name with it.
        ligne.assign(s.texte_secteur[i].substr(0, colonnes_des_points));
        ligne.resize(colonnes_des_points, ' ');
        ligne += ' ';
        ligne += choix.choix;
        s.texte_secteur.remplacer(i, ligne);
    }
    if (!s.liste_geo.empty())
        progression.position(static_cast<int>(s.liste_geo.size()) - 1);
    return changees;
}
