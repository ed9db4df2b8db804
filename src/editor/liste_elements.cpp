/*
 * Fills and orders the element list of the section being listed. entrer_section resets the choice,
 * switches the route and GEO layers on, and fills liste_affichage through ajouter_noms with one
 * text per table element, or with the distinct GEO colour names. Apart from GEO, it appends
 * without clearing, so quitter_section must run first or the old names stay. entrees_liste returns
 * a copy sorted with ASCII case ignored whenever liste_triee accepts the section.
 */
#include "editor/liste_elements.h"

#include "model/chaines.h"
#include "sctfile/noms_complets.h"

#include <algorithm>
#include <unordered_set>

namespace {

template <typename T, typename F>
void ajouter_noms(const std::vector<T>& table, std::vector<std::string>& sortie, F nom)
{
    sortie.reserve(table.size());
    for (const T& e : table)
        sortie.push_back(nom(e));
}

std::vector<std::string> natures_geo(const std::vector<GEO>& geo)
{
    std::vector<std::string> natures;
    std::unordered_set<std::string> vues;
    // insert(...).second is true only the first time a colour appears, compared in its majuscules
    // form; the first spelling met is the one listed, so "Red" then "RED" gives only "Red".
    for (const GEO& g : geo)
        if (vues.insert(majuscules(g.nom_couleur)).second)
            natures.push_back(g.nom_couleur);
    return natures;
}

std::size_t taille_table(const t_secteur& s, int code)
{
    switch (code) {
    case 1: return s.liste_vor.size();
    case 2: return s.liste_ndb.size();
    case 3: return s.liste_fixes.size();
    case 4: return s.liste_airport.size();
    case code_runway: return s.liste_runway.size();
    case code_geo: return s.liste_geo.size();
    case code_define: return s.liste_define.size();
    // Route codes are counted through their section's route table; a code with no section or no
    // route table counts 0.
    default: {
        const auto section = section_du_code(code);
        const std::vector<ROUTE>* routes = section ? table_routes(s, *section) : nullptr;
        return routes ? routes->size() : 0;
    }
    }
}

bool inferieur_sans_casse(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Only ASCII a to z are folded, by subtracting 32; other Windows-1252 bytes compare by
        // unsigned value, so "é" (0xE9) sorts after "Z".
        const auto ux = static_cast<unsigned char>(x >= 'a' && x <= 'z' ? x - 32 : x);
        const auto uy = static_cast<unsigned char>(y >= 'a' && y <= 'z' ? y - 32 : y);
        return ux < uy;
    });
}

} // namespace

void quitter_section(t_selection& sel)
{
    sel.liste_affichage.clear();
    // The highlight and the lines shown go with the section.
    sel.element_choisi = false;
    sel.segment_choisi = false;
    sel.lignes_geo_affichees.vider();
}

void entrer_section(const t_secteur& s, t_parametres& parametres, t_selection& sel, int code)
{
    sel.section_courante = section_de(code);
    sel.element_choisi = false;
    sel.segment_choisi = false;
    // code_aucune leaves nothing to select and no list to fill.
    if (code == code_aucune) {
        sel.selection_en_cours = false;
        return;
    }
    // Codes from premier_code_route up to code_geo index the colour table directly and are made
    // visible.
    if (code >= premier_code_route && code <= code_geo)
        parametres.couleurs[static_cast<std::size_t>(code)].visible = true;
    // selection_en_cours is true only when the section holds at least one element.
    sel.selection_en_cours = taille_table(s, code) > 0;
    std::vector<std::string>& l = sel.liste_affichage;
    switch (code) {
    case 1:
        ajouter_noms(s.liste_vor, l, [](const VOR& e) { return std::string(nom_montre(e, t_section::vor)); });
        break;
    case 2:
        ajouter_noms(s.liste_ndb, l, [](const VOR& e) { return std::string(nom_montre(e, t_section::ndb)); });
        break;
    case 3:
        ajouter_noms(s.liste_fixes, l, [](const FIXE& e) { return std::string(nom_montre(e, t_section::fixes)); });
        break;
    case 4:
        ajouter_noms(s.liste_airport, l,
                     [](const Airport& e) { return std::string(nom_montre(e, t_section::airport)); });
        break;
    case code_runway:
        // A runway shows both numbers joined by a dash: "09" and "27" give "09-27".
        ajouter_noms(s.liste_runway, l, [](const RUNWAY& e) { return e.numero1 + "-" + e.numero2; });
        break;
    case code_geo: l = natures_geo(s.liste_geo); break;
    case code_define: ajouter_noms(s.liste_define, l, [](const t_define& e) { return e.nom; }); break;
    default:
        // A code that is neither named above nor a route code leaves the list unfilled.
        if (est_code_route(code))
            ajouter_noms(*table_routes(s, *section_du_code(code)), l,
                         [&](const ROUTE& e) { return std::string(nom_montre(s, *section_du_code(code), e)); });
    }
}

bool liste_triee(int code)
{
    return code != code_runway && code != code_define;
}

std::vector<std::string> entrees_liste(const t_selection& sel)
{
    std::vector<std::string> entrees = sel.liste_affichage;
    if (liste_triee(code_de(sel.section_courante)))
        std::stable_sort(entrees.begin(), entrees.end(), inferieur_sans_casse);
    return entrees;
}
