/*
 * Keeps a searchable index of a sector's element names. suivre rebuilds it only when the sector or
 * its generation changes. lire walks VORs, NDBs, fixes, airports, runways, each route table and
 * then the defines, and ajouter appends each trimmed, capitalised name and a line feed to one
 * buffer while recording where it starts. chercher scans that buffer and maps each hit back to its
 * name by a binary search over those starts.
 */
#include "editor/recherche_noms.h"

#include "editor/selection_courante.h"
#include "model/chaines.h"

#include <algorithm>

std::string_view section_trouvee(int code)
{
    if (const auto section = section_du_code(code))
        return texte_section(*section);
    // The "#define" code has no section of its own, so its menu name is given here; any other code
    // without a section gives an empty name.
    return code == code_define ? "DEFINE" : "";
}

void t_index_noms::suivre(const t_secteur& s)
{
    // Same address and same generation means the tables are unchanged, and the index is kept.
    if (secteur_ == &s && generation_ == s.generation.valeur)
        return;
    lire(s);
    secteur_ = &s;
    generation_ = s.generation.valeur;
}

void t_index_noms::ajouter(int code, std::size_t index, std::string_view nom, std::int32_t ligne)
{
    const std::string_view rogne = rogner(nom);
    // Blank names are skipped before anything is pushed, so noms_ and debuts_ stay the same
    // length; index stays the element's table index.
    if (rogne.empty())
        return;
    noms_.push_back({code, static_cast<std::int32_t>(index), std::string(nom), ligne});
    debuts_.push_back(majuscules_.size());
    for (const char c : rogne)
        majuscules_ += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    majuscules_ += '\n';
}

void t_index_noms::lire(const t_secteur& s)
{
    noms_.clear();
    majuscules_.clear();
    debuts_.clear();
    const auto points = [&](int code, const auto& table) {
        for (std::size_t i = 0; i < table.size(); ++i)
            ajouter(code, i, table[i].nom, table[i].ligne);
    };
    points(1, s.liste_vor);
    points(2, s.liste_ndb);
    points(3, s.liste_fixes);
    points(4, s.liste_airport);
    for (std::size_t i = 0; i < s.liste_runway.size(); ++i) {
        const RUNWAY& p = s.liste_runway[i];
        // A runway is named by both its numbers joined by a dash, for example "09-27".
        ajouter(code_runway, i, p.numero1 + "-" + p.numero2, p.ligne);
    }
    for (int code = premier_code_route; code <= dernier_code_route; ++code)
        points(code, *table_routes(s, *section_du_code(code)));
    points(code_define, s.liste_define);
}

t_resultat_recherche t_index_noms::chercher(std::string_view texte, std::size_t maximum) const
{
    t_resultat_recherche r;
    const std::string cherche = majuscules(rogner(texte));
    if (cherche.empty())
        return r;
    // Every name is searched at once in the one buffer; a match that runs
    // over a line feed spans two names and does not count.
    std::vector<std::size_t> au_debut;
    std::vector<std::size_t> dedans;
    std::size_t p = majuscules_.find(cherche);
    while (p != std::string::npos) {
        // upper_bound finds the first start past p, and the name before it holds p: with starts
        // {0, 4, 9} and p 6, rang is 1 and fin is 9.
        const auto suivant = std::upper_bound(debuts_.begin(), debuts_.end(), p);
        const auto rang = static_cast<std::size_t>(suivant - debuts_.begin()) - 1;
        const std::size_t fin = suivant == debuts_.end() ? majuscules_.size() : *suivant;
        // fin-1 is the name's line feed, so a match ending at or past it takes in the line feed
        // and is skipped.
        if (p + cherche.size() >= fin) {
            p = majuscules_.find(cherche, p + 1);
            continue;
        }
        (p == debuts_[rang] ? au_debut : dedans).push_back(rang);
        // A name counts once: the search goes on from the next one.
        p = majuscules_.find(cherche, fin);
    }
    // total counts every matching name before the list is cut to maximum; a maximum of 0 returns
    // no names but keeps the total.
    r.total = au_debut.size() + dedans.size();
    for (const auto* groupe : {&au_debut, &dedans})
        for (const std::size_t rang : *groupe) {
            if (r.noms.size() == maximum)
                return r;
            r.noms.push_back(noms_[rang]);
        }
    return r;
}
