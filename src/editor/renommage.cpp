#include "editor/renommage.h"

#include "editor/lignes_edition.h"
#include "model/chaines.h"
#include "sctfile/colonnes_sct.h"

#include <algorithm>
#include <array>
#include <variant>

namespace {

// The characters the reader compares when it looks a point field's name up
// in each table.
std::size_t largeur_comparee(t_section section)
{
    switch (section) {
    case t_section::vor: return 3;
    case t_section::airport: return 4;
    default: return 5;
    }
}

bool est_point_nomme(t_section section)
{
    return section == t_section::vor || section == t_section::ndb || section == t_section::fixes ||
           section == t_section::airport;
}

bool nomme(std::string_view champ, t_section section, std::string_view nom)
{
    const std::string_view rogne = rogner(champ);
    // Coordinates, not a name.
    if (rogne.size() >= largeur_point || nom.empty())
        return false;
    const std::vector<std::string_view> m = mots(rogne);
    return !m.empty() && m.front() == nom && rogner(rogne.substr(0, largeur_comparee(section))) == nom;
}

// The two point fields of a route or [GEO] line.
std::array<t_champ, 2> champs_points(t_section section_ligne)
{
    if (section_ligne == t_section::geo)
        return {colonnes_geo.point1, colonnes_geo.point2};
    const t_colonnes_route& c = colonnes_de_route(section_ligne);
    return {c.point1, c.point2};
}

// The route sections, then [GEO], close the order of the sections.
bool porte_des_points(t_section section)
{
    return section >= t_section::sid && section <= t_section::geo;
}

// A field naming the old name, naming the new one: the name in the latitude
// column and, where it was repeated, in the longitude column, as the editor
// writes a named point.
std::string champ_renomme(std::string_view champ, const t_renommage& r)
{
    std::vector<std::string_view> m = mots(champ);
    for (std::size_t i = 0; i < m.size() && i < 2; ++i)
        if (m[i] == r.ancien)
            m[i] = r.nouveau;
    if (m.size() == 2)
        return coordonnee_ecrite(m[0]) + " " + coordonnee_ecrite(m[1]);
    std::string texte;
    for (const std::string_view mot : m)
        texte += (texte.empty() ? "" : " ") + std::string(mot);
    return champ_fixe(texte, largeur_point);
}

std::string_view nom_de(const t_element_modifie& e)
{
    if (const auto* v = std::get_if<VOR>(&e))
        return v->nom;
    if (const auto* f = std::get_if<FIXE>(&e))
        return f->nom;
    if (const auto* a = std::get_if<Airport>(&e))
        return a->nom;
    return {};
}

std::optional<std::string_view> ancien_nom(const t_secteur& s, t_section section, const t_selection& etat)
{
    const auto nom = [](const auto* e) -> std::optional<std::string_view> {
        if (!e)
            return std::nullopt;
        return std::string_view(e->nom);
    };
    switch (section) {
    case t_section::vor: return nom(element_designe(s.liste_vor, etat));
    case t_section::ndb: return nom(element_designe(s.liste_ndb, etat));
    case t_section::fixes: return nom(element_designe(s.liste_fixes, etat));
    case t_section::airport: return nom(element_designe(s.liste_airport, etat));
    default: return std::nullopt;
    }
}

} // namespace

std::vector<std::size_t> lignes_nommant(const t_secteur& s, t_section section, std::string_view nom)
{
    std::vector<std::size_t> lignes;
    const std::string_view nom_rogne = rogner(nom);
    const std::size_t n = std::min(s.texte_secteur.size(), s.lignes_secteur.size());
    for (std::size_t i = 0; i < n; ++i) {
        const t_section section_ligne = s.lignes_secteur[i].section;
        if (!porte_des_points(section_ligne))
            continue;
        const std::string_view ligne = s.texte_secteur[i];
        for (const t_champ& champ : champs_points(section_ligne))
            if (nomme(champ.dans(ligne), section, nom_rogne)) {
                lignes.push_back(i);
                break;
            }
    }
    return lignes;
}

std::optional<t_renommage> renommage_de(const t_secteur& s, const t_selection& etat, const t_modification& m)
{
    const t_section section = etat.section_courante;
    if (m.refuse || !est_point_nomme(section))
        return std::nullopt;
    const auto ancien = ancien_nom(s, section, etat);
    if (!ancien)
        return std::nullopt;
    t_renommage r{std::string(rogner(*ancien)), std::string(rogner(nom_de(m.element))), section, {}};
    if (r.ancien == r.nouveau || r.nouveau.empty())
        return std::nullopt;
    r.lignes = lignes_nommant(s, section, r.ancien);
    if (r.lignes.empty())
        return std::nullopt;
    return r;
}

std::string ligne_renommee(std::string_view ligne, t_section section_ligne, const t_renommage& r)
{
    std::string nouvelle(ligne);
    // From the last field to the first, so that the first one's columns
    // still hold when the second is rewritten.
    const std::array<t_champ, 2> champs = champs_points(section_ligne);
    for (auto it = champs.rbegin(); it != champs.rend(); ++it) {
        const std::string_view champ = it->dans(ligne);
        if (!nomme(champ, r.section, r.ancien))
            continue;
        std::string remplacant = champ_renomme(champ, r);
        const std::size_t debut = it->premiere - 1;
        // A field the line ends in gets no trailing blanks.
        if (debut + champ.size() >= ligne.size())
            remplacant.erase(remplacant.find_last_not_of(' ') + 1);
        nouvelle.replace(debut, champ.size(), remplacant);
    }
    return nouvelle;
}

void renommer_lignes(t_secteur& s, const t_renommage& r)
{
    for (const std::size_t i : r.lignes)
        s.texte_secteur.remplacer(i, ligne_renommee(s.texte_secteur[i], s.lignes_secteur[i].section, r));
}
