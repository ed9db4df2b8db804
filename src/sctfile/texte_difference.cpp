/*
 * Builds a one-line French description of one `t_difference`: the section, the element's name, a
 * phrase for the kind of change, then in parentheses its line numbers in sectors A and B.
 * `changement_en_texte` picks the phrase from `d.changement`. It reads `trace_b` for an addition
 * and `trace_a` for a removal. `lignes_en_texte` names only the lines that are nonzero.
 */
#include "sctfile/texte_difference.h"

#include "model/coord.h"
#include "model/cp1252.h"

#include <charconv>

namespace {

// Fixed notation with `decimales` digits after the point, so 152.3 with 2 gives "152.30".
std::string en_texte(double valeur, int decimales)
{
    char chiffres[400];
    const auto r = std::to_chars(chiffres, chiffres + sizeof chiffres, valeur, std::chars_format::fixed, decimales);
    return std::string(chiffres, r.ptr);
}

// `#define` is written bare, and every other section is written as its name in brackets.
std::string section_en_texte(t_section section)
{
    return section == t_section::define ? "#define" : "[" + std::string(texte_section(section)) + "]";
}

std::string position_en_texte(t_coord c)
{
    const t_texte_coord t = ecrire_coord_dm(c);
    return t.lat + " " + t.lon;
}

// The plural ending goes on both words: 1 gives "1 segment ajouté" and 3 gives "3 segments
// ajoutés".
std::string segments_en_texte(std::size_t nombre, const char* genre)
{
    return std::to_string(nombre) + (nombre > 1 ? " segments " : " segment ") + genre + (nombre > 1 ? "s" : "");
}

// What the change is, in a few French words.
std::string changement_en_texte(const t_difference& d)
{
    switch (d.changement) {
    case t_changement::ajoute:
    case t_changement::supprime: {
        std::string r = d.changement == t_changement::ajoute ? "ajouté"_cp1252 : "supprimé"_cp1252;
        const t_trace& trace = d.changement == t_changement::ajoute ? d.trace_b : d.trace_a;
        // For [GEO], only the two ends of the first trait are shown, and only when the trace has
        // at least one trait.
        if (d.section == t_section::geo && !trace.traits.empty())
            r += ", de " + position_en_texte(trace.traits[0].point1) + " " + "à"_cp1252 + " " +
                 position_en_texte(trace.traits[0].point2);
        // A region's traits are counted as its vertices.
        if (d.section == t_section::regions)
            r += ", " + std::to_string(trace.traits.size()) + " sommets";
        return r;
    }
    case t_changement::deplace: return "déplacé de "_cp1252 + en_texte(d.distance_m, 2) + " m";
    case t_changement::renomme: return "renommé en "_cp1252 + d.nouveau_nom;
    case t_changement::modifie:
        // For a route, the traits of B count as added segments and those of A as removed ones.
        if (est_une_route(d.section))
            return "modifié, "_cp1252 + segments_en_texte(d.trace_b.traits.size(), "ajouté"_cp1252) + ", " +
                   segments_en_texte(d.trace_a.traits.size(), "supprimé"_cp1252);
        return "modifié, "_cp1252 + d.champ + " « "_cp1252 + d.avant + " » devient « "_cp1252 + d.apres + " »"_cp1252;
    }
    return "";
}

std::string lignes_en_texte(const t_difference& d)
{
    std::string r;
    // When both lines are 0 this stays empty, and the result ends with "()".
    if (d.ligne_a != 0)
        r = "ligne " + std::to_string(d.ligne_a) + " de A";
    if (d.ligne_b != 0)
        r += (r.empty() ? "" : ", ") + ("ligne " + std::to_string(d.ligne_b) + " de B");
    return r;
}

} // namespace

std::string texte_difference(const t_difference& d)
{
    return section_en_texte(d.section) + " " + d.nom + " : " + changement_en_texte(d) + " (" + lignes_en_texte(d) + ")";
}
