// libFuzzer target: any bytes, as a file's content, through the line split
// and the reader, on one core and on two, which must agree, then the second half of the bytes merged into what was read
// and the text rewritten, as "ajouter secteur" does; the sector check runs
// after the read and after the rewrite. The colour details make [GEO] lines
// search both lists. The same bytes are imported as a free-form file: the
// reader must find in the text written the elements the import read. The
// ground maps of the text are read, and the sector as read is compared with
// itself (no difference) and with the sector merged and rewritten (every
// difference names a line of its side). The sector as read, and the
// imported one, are exported to the free form: the same bytes each time,
// one line of the free form per line of the text, readable again.

#include "model/texte.h"
#include "sctfile/comparaison.h"
#include "sctfile/ecrivain.h"
#include "sctfile/export_libre.h"
#include "sctfile/fusion.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_secteur.h"
#include "sctfile/lecteur.h"
#include "sctfile/regions.h"
#include "sctfile/verification.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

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

// After the writer every element's line names it in the line map.
bool lignes_renumerotees(const t_secteur& s)
{
    auto nomme = [&](std::int32_t ligne, t_section section, std::size_t index) {
        if (ligne < 1 || static_cast<std::size_t>(ligne) > s.lignes_secteur.size())
            return false;
        const t_lignesecteur& e = s.lignes_secteur[static_cast<std::size_t>(ligne - 1)];
        return e.section == section && e.index == static_cast<std::int32_t>(index);
    };
    for (std::size_t i = 0; i < s.liste_vor.size(); ++i)
        if (!nomme(s.liste_vor[i].ligne, t_section::vor, i))
            return false;
    for (std::size_t i = 0; i < s.liste_geo.size(); ++i)
        if (!nomme(s.liste_geo[i].ligne, t_section::geo, i))
            return false;
    // A definition the merge took from the other text, whatever stood
    // before its "#define" there, has the line the writer gave it.
    for (std::size_t i = 0; i < s.liste_define.size(); ++i)
        if (!nomme(s.liste_define[i].ligne, t_section::define, i))
            return false;
    for (t_section section : sections_dans_l_ordre)
        if (const std::vector<ROUTE>* table = table_routes(s, section))
            for (std::size_t i = 0; i < table->size(); ++i)
                for (const t_segment& segment : (*table)[i].points)
                    if (!nomme(segment.ligne, section, i))
                        return false;
    return s.lignes_secteur.size() == s.texte_secteur.size();
}

// Every finding names a line of the text (an empty text is told on its line
// 1), errors first, then warnings, then information, by line within a
// level; grouped, each finding stands for lines in order, and together they
// stand for every finding.
bool constats_en_ordre(const t_secteur& s)
{
    const std::vector<t_constat> constats = verifier_secteur(s);
    const auto fin = static_cast<std::int32_t>(std::max<std::size_t>(s.texte_secteur.size(), 1));
    const auto rang = [](const t_constat& c) { return std::pair(c.gravite, c.ligne); };
    const std::vector<t_constat> groupes = grouper_constats(constats);
    std::size_t lignes = 0;
    for (const t_constat& g : groupes) {
        lignes += 1 + g.autres_lignes.size();
        if (!std::ranges::is_sorted(g.autres_lignes) || (!g.autres_lignes.empty() && g.autres_lignes[0] < g.ligne))
            return false;
    }
    return std::ranges::all_of(constats, [&](const t_constat& c) { return c.ligne >= 1 && c.ligne <= fin; }) &&
           std::ranges::is_sorted(constats, {}, rang) && std::ranges::is_sorted(groupes, {}, rang) &&
           lignes == constats.size();
}

bool memes_tables(const t_secteur& a, const t_secteur& b)
{
    for (t_section section : sections_dans_l_ordre)
        if (const std::vector<ROUTE>* table = table_routes(a, section))
            if (*table != *table_routes(b, section))
                return false;
    return a.liste_vor == b.liste_vor && a.liste_ndb == b.liste_ndb && a.liste_fixes == b.liste_fixes &&
           a.liste_airport == b.liste_airport && a.liste_runway == b.liste_runway && a.liste_geo == b.liste_geo;
}

// Every polygon's corners lie in the table of corners, each polygon has at
// least three, and every polygon and label names a line of the text.
bool regions_coherentes(const t_secteur& s)
{
    const t_regions r = lire_regions(s);
    const std::size_t lignes = s.texte_secteur.size();
    return std::ranges::all_of(r.polygones,
                               [&](const t_polygone_region& p) {
                                   return p.nombre_sommets >= 3 &&
                                          std::size_t{p.premier_sommet} + p.nombre_sommets <= r.sommets.size() &&
                                          p.ligne < lignes;
                               }) &&
           std::ranges::all_of(r.labels, [&](const t_label& l) { return l.ligne < lignes; });
}

// A difference names a line on each side where the element is.
bool differences_nommees(const t_secteur& a, const t_secteur& b)
{
    const auto dans = [](std::int32_t ligne, const t_secteur& s) {
        return ligne >= 0 && static_cast<std::size_t>(ligne) <= s.texte_secteur.size();
    };
    return std::ranges::all_of(comparer_secteurs(a, b), [&](const t_difference& d) {
        return dans(d.ligne_a, a) && dans(d.ligne_b, b) && (d.ligne_a > 0 || d.ligne_b > 0);
    });
}

// The export writes each line of the text once (a [GEO] description and
// its line as one, definitions and records of the import left out), and
// decodes back to as many lines as it wrote.
bool export_coherent(const t_secteur& s)
{
    const std::string octets = exporter_format_libre(s);
    const t_texte lignes = lignes_format_libre(s);
    if (octets != exporter_format_libre(s) || lignes.size() > s.texte_secteur.size())
        return false;
    // A Windows-1252 text may open with the bytes of UTF-16's mark: it then
    // reads as UTF-16.
    const t_codage codage = lire_forme_source(s.texte_secteur).codage;
    if (codage != t_codage::utf16le && codage != t_codage::utf16be &&
        (octets.starts_with("\xFF\xFE") || octets.starts_with("\xFE\xFF")))
        return true;
    return t_texte::depuis_octets(vers_cp1252(octets).octets).size() == lignes.size();
}

void importer(std::string_view octets)
{
    const t_import import = importer_secteur(std::string(octets), true);
    t_secteur relu;
    relu.texte_secteur = import.texte;
    t_progression_muette progression;
    lire_secteur(relu, progression);
    if (!memes_tables(relu, import.elements) || texte_rapport_import(import.rapport).empty() ||
        import.lignes_source.size() != import.texte.size() || !export_coherent(relu))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    t_secteur s;
    s.liste_detail = {{"coast", "clRed", 0}, {"RIVER", "$00FF0000", 0}, {"", "12", 0}, {"lake", "rouge", 0}};
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    s.texte_secteur = t_texte::depuis_octets(std::string(octets), t_coeurs::un);
    const t_texte lignes_deux = t_texte::depuis_octets(std::string(octets), t_coeurs::deux);
    if (!(lignes_deux == s.texte_secteur) || lignes_deux.octets_morts() != s.texte_secteur.octets_morts())
        __builtin_trap();
    t_secteur deux = s;
    t_progression_muette progression;
    lire_secteur(s, progression, t_coeurs::un);
    lire_secteur(deux, progression, t_coeurs::deux);
    if (!(deux == s) || s.lignes_secteur.size() != s.texte_secteur.size() || !routes_completes(s) ||
        !s.info[9].empty() || s.erreur_lecture == s.message_erreurs.empty() || !constats_en_ordre(s) ||
        !regions_coherentes(s) || !comparer_secteurs(s, s).empty() || !export_coherent(s))
        __builtin_trap();
    const t_secteur lu = s;

    t_texte autre = t_texte::depuis_octets(std::string(octets.substr(taille / 2)));
    ajouter_secteur(s, autre, progression);
    t_textes_info boites;
    std::copy_n(s.info.begin(), boites.size(), boites.begin());
    ecrire_secteur(s, boites, progression);
    if (!lignes_renumerotees(s) || s.erreur_lecture == s.message_erreurs.empty() || !constats_en_ordre(s) ||
        !differences_nommees(lu, s))
        __builtin_trap();
    importer(octets);
    return 0;
}
