#include "editor/ajout_carte.h"

#include "model/chaines.h"
#include "sctfile/format_sct.h"
#include "sctfile/import_encodage.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The lines of `carte` by the header they stand under ("" before the first).
struct t_sections_carte {
    std::vector<std::string> definitions;
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;
};

t_sections_carte sections_de(const t_texte& carte)
{
    t_sections_carte r;
    std::vector<std::string>* courante = &r.definitions;
    for (std::size_t i = 0; i < carte.size(); ++i) {
        const std::string_view l = carte[i];
        if (commence_une_section(l)) {
            courante = &r.sections.emplace_back(std::string(rogner(l)), std::vector<std::string>{}).second;
            continue;
        }
        // Blank lines and the import's note of the source's form carry
        // nothing the sector needs.
        if (est_vide_apres_rognage(l) || est_ligne_forme_source(l))
            continue;
        if (courante != &r.definitions || contient_define(l))
            courante->emplace_back(l);
    }
    return r;
}

} // namespace

t_ajout_carte preparer_ajout_carte(const t_texte& texte, const t_texte& carte)
{
    const t_sections_carte c = sections_de(carte);
    std::set<std::string> definis;
    std::size_t apres_defines = 0;
    bool avant_sections = true;
    // The last line of each header's last section, and the text's end.
    std::map<std::string, std::size_t, std::less<>> fins;
    std::string entete;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const std::string_view l = texte[i];
        if (commence_une_section(l)) {
            avant_sections = false;
            entete = majuscules(rogner(l));
            fins[entete] = i + 1;
            continue;
        }
        if (contient_define(l)) {
            definis.insert(lire_define(l, 0).nom);
            if (avant_sections)
                apres_defines = i + 1;
        }
        if (!entete.empty() && !est_vide_apres_rognage(l))
            fins[entete] = i + 1;
    }
    std::map<std::size_t, std::vector<std::string>> par_ligne;
    for (const std::string& d : c.definitions)
        if (!definis.contains(lire_define(d, 0).nom))
            par_ligne[apres_defines].push_back(d);
    // The sections the text has first: a section the text lacks goes after
    // all of them, even after lines that end its last section.
    std::vector<std::string> nouvelles;
    for (const auto& [nom, lignes] : c.sections) {
        if (egal_sans_casse(nom, "[INFO]") || lignes.empty())
            continue;
        const auto fin = fins.find(majuscules(nom));
        std::vector<std::string>& destination = fin == fins.end() ? nouvelles : par_ligne[fin->second];
        if (fin == fins.end())
            destination.push_back(nom);
        destination.insert(destination.end(), lignes.begin(), lignes.end());
    }
    std::vector<std::string>& fin_du_texte = par_ligne[texte.size()];
    fin_du_texte.insert(fin_du_texte.end(), nouvelles.begin(), nouvelles.end());
    t_ajout_carte r;
    for (auto& [ligne, lignes] : par_ligne)
        if (!lignes.empty())
            r.insertions.emplace_back(ligne, std::move(lignes));
    return r;
}

void appliquer_ajout_carte(t_texte& texte, const t_ajout_carte& ajout)
{
    // From the bottom, so that each point stays where it was found.
    for (auto it = ajout.insertions.rbegin(); it != ajout.insertions.rend(); ++it)
        texte.inserer(it->first, it->second);
}
