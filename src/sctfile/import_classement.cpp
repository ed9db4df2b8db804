/*
 * Walks the source once, carrying the current category, section and report index from each header
 * to the lines below it. Each header line opens a new entry in the report's section list. `vues`
 * remembers which sections were already read, so a repeat is demoted to an unread one.
 */
#include "sctfile/import_classement.h"

#include "model/chaines.h"
#include "model/cp1252.h"
#include "sctfile/format_sct.h"

#include <array>

void classer_lignes(t_contexte_import& x)
{
    const std::size_t n = x.source.size();
    x.categories.assign(n, t_categorie::gardee);
    x.sections.assign(n, t_section::aucune);
    x.bilans.assign(n, -1);
    std::array<bool, 16> vues{};
    t_categorie courante = t_categorie::gardee;
    t_section section = t_section::aucune;
    std::int32_t bilan = -1;
    bool une_section = false;
    for (std::size_t i = 0; i < n; ++i) {
        // Lines are trimmed first, so an indented header is still taken as one.
        const std::string_view ligne = rogner(x.source[i]);
        // Veltaro ends a section at any line beginning with "[".
        if (!ligne.empty() && ligne.front() == '[') {
            une_section = true;
            const std::size_t fin = ligne.find(']');
            // Only the text up to the first "]" is matched, so "[VOR] ; navaids" is read as [VOR].
            const std::string_view entete = fin == std::string_view::npos ? ligne : ligne.substr(0, fin + 1);
            section = section_de_l_entete(entete);
            const auto rang = static_cast<std::size_t>(section);
            const bool repetee = section != t_section::aucune && vues[rang];
            x.r.rapport.sections.push_back({});
            t_bilan_section& b = x.r.rapport.sections.back();
            // A section read for the first time is reported under its canonical header, and an
            // unknown or repeated one under the text as written.
            b.entete =
                section == t_section::aucune || repetee ? std::string(entete) : std::string(entete_section(section));
            bilan = static_cast<std::int32_t>(x.r.rapport.sections.size() - 1);
            if (section == t_section::aucune || repetee || section == t_section::info)
                b.gardee_telle_quelle = true;
            if (section == t_section::aucune || repetee) {
                if (repetee)
                    x.signaler(
                        i, "section " + b.entete +
                               " déjà lue plus haut : ses lignes sont gardées telles quelles, sans être lues"_cp1252);
                section = t_section::aucune;
                // Lines of an unread [LABELS] section become labels, and those of any other unread
                // section are kept.
                courante = egal_sans_casse(entete, "[LABELS]") ? t_categorie::etiquette : t_categorie::gardee;
            } else {
                vues[rang] = true;
                x.categories[i] = t_categorie::entete;
                courante = section == t_section::info ? t_categorie::gardee : t_categorie::element;
            }
            x.sections[i] = section;
            x.bilans[i] = bilan;
            continue;
        }
        x.categories[i] = courante;
        x.sections[i] = section;
        x.bilans[i] = bilan;
        // Lines before the first header have index -1 and are counted in no report. Header lines
        // are not counted either.
        if (bilan >= 0)
            ++x.r.rapport.sections[static_cast<std::size_t>(bilan)].lignes_lues;
    }
    x.r.rapport.sans_section = !une_section;
}
