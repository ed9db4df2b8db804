/*
 * Maps sections to their bracketed headers and back, and finds headers in a whole text.
 * `section_de_l_entete` reads one line, while the two `ligne_de_l_entete` search a text for an
 * exact header. `noms_des_sections` lists every bracketed name, and `sections_non_lues` keeps
 * unread sections verbatim by calling `section_de_l_entete` at each line that starts with "[".
 */
#include "sctfile/format_sct.h"

#include "model/chaines.h"
#include "model/coord.h"

std::string_view entete_section(t_section s)
{
    switch (s) {
    case t_section::aucune:
    case t_section::define: return "";
    case t_section::info: return "[INFO]";
    case t_section::vor: return "[VOR]";
    case t_section::ndb: return "[NDB]";
    case t_section::fixes: return "[FIXES]";
    case t_section::airport: return "[AIRPORT]";
    case t_section::runway: return "[RUNWAY]";
    case t_section::sid: return "[SID]";
    case t_section::star: return "[STAR]";
    case t_section::low_airway: return "[LOW AIRWAY]";
    case t_section::high_airway: return "[HIGH AIRWAY]";
    case t_section::artcc: return "[ARTCC]";
    case t_section::artcc_low: return "[ARTCC LOW]";
    case t_section::artcc_high: return "[ARTCC HIGH]";
    case t_section::geo: return "[GEO]";
    case t_section::regions: return "[REGIONS]";
    case t_section::labels: return "[LABELS]";
    }
    return "";
}

t_section section_de_l_entete(std::string_view ligne)
{
    if (!commence_une_section(ligne))
        return t_section::aucune;
    // The line starts with "[": trimming it only removes its trailing blanks.
    ligne = rogner(ligne);
    // [INFO] is tried on its own, before the loop over `sections_dans_l_ordre`.
    if (egal_sans_casse(ligne, entete_section(t_section::info)))
        return t_section::info;
    for (t_section s : sections_dans_l_ordre)
        if (egal_sans_casse(ligne, entete_section(s)))
            return s;
    return t_section::aucune;
}

std::optional<std::size_t> ligne_de_l_entete(const t_texte& lignes, std::string_view nom)
{
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string_view ligne = lignes[i];
        // The length test makes the match exact: for "VOR", "[vor]" (5 characters) matches but
        // "[VOR] " (6) does not.
        if (ligne.size() == nom.size() + 2 && ligne.front() == '[' && ligne.back() == ']' &&
            egal_sans_casse(ligne.substr(1, nom.size()), nom))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> ligne_de_l_entete(const t_texte& lignes, t_section s)
{
    const std::string_view entete = entete_section(s);
    if (entete.empty())
        return std::nullopt;
    // Strips the brackets, so "[LOW AIRWAY]" is searched as the name "LOW AIRWAY".
    return ligne_de_l_entete(lignes, entete.substr(1, entete.size() - 2));
}

t_define lire_define(std::string_view ligne, std::int32_t numero)
{
    const t_tranches morceaux = decouper(' ', ligne);
    t_define d;
    if (morceaux.size() > 1)
        d.nom = majuscules(morceaux[1]);
    if (morceaux.size() > 2)
        d.valeur = morceaux[2];
    d.ligne = numero;
    return d;
}

std::vector<std::string> noms_des_sections(const t_texte& lignes)
{
    std::vector<std::string> noms;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string_view ligne = lignes[i];
        std::size_t debut = 0;
        while (debut < ligne.size() && est_blanc(ligne[debut]))
            ++debut;
        if (debut == ligne.size() || ligne[debut] != '[')
            continue;
        const std::size_t fin = ligne.rfind(']');
        // `fin > debut` skips a line whose last "]" comes before its "[". For "  [VOR] ; x]" the
        // name is "VOR] ; x", running up to the last "]".
        if (fin != std::string_view::npos && fin > debut)
            noms.emplace_back(ligne.substr(debut + 1, fin - debut - 1));
    }
    return noms;
}

t_texte sections_non_lues(const t_texte& lignes)
{
    t_texte gardees;
    bool dedans = false;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (commence_une_section(lignes[i]))
            dedans = section_de_l_entete(lignes[i]) == t_section::aucune;
        if (dedans)
            gardees.push_back(lignes[i]);
    }
    return gardees;
}
