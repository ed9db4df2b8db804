/*
 * Converts between params.ini and the program's settings. lire_parametres and lire_police_ecran
 * copy what the file holds into a t_parametres, leaving any value that is missing or fails to
 * convert untouched. ecrire_parametres writes every value back through t_fichier_ini::ecrire,
 * which keeps the file's layout. Colour entries are matched by their position in [couleur], while
 * their switches are looked up in [afich] under the same name, compared without case.
 */
#include "reglages/parametres.h"

#include "model/chaines.h"
#include "reglages/texte_couleur.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

void lire_police(const t_fichier_ini& ini, std::string_view cle_style, std::string_view cle_taille, std::string& police,
                 std::int32_t& taille)
{
    // An empty style value counts as missing, so a blank "liststyle=" keeps the current font.
    if (const auto style = ini.valeur("caract", cle_style); style && !style->empty())
        police = *style;
    if (const auto texte = ini.valeur("caract", cle_taille))
        if (const t_saisie_taille saisie = lire_taille_police(*texte); saisie.erreur == t_erreur_taille::aucune)
            taille = saisie.taille;
}

std::string fixe_16_8(long double valeur)
{
    // Room for the widest long double written without an exponent.
    char texte[std::numeric_limits<long double>::max_exponent10 + 32];
    const auto r = std::to_chars(texte, texte + sizeof texte, valeur, std::chars_format::fixed, 8);
    std::string resultat(texte, r.ptr);
    // Left padding to 16: 3.5 gives "3.50000000", ten characters, so six spaces go in front;
    // longer results stay as they are.
    if (resultat.size() < 16)
        resultat.insert(0, 16 - resultat.size(), ' ');
    return resultat;
}

} // namespace

t_table_couleurs couleurs_par_defaut()
{
    // Colours are 0x00BBGGRR.
    t_table_couleurs table{{
        {"fond", 0x000000, true},     {"", 0xFFFF00, true}, // VOR: cyan
        {"", 0x0080FF, true},                               // NDB: orange
        {"", 0x00FFFF, true},                               // FIXES: yellow
        {"", 0xFFFFFF, true},                               // AIRPORT: white
        {"", 0xC0C0C0, true},                               // RUNWAY: silver
        {"", 0x00FF00, true},                               // SID: green
        {"", 0x6060FF, true},                               // STAR: light red
        {"", 0xED9564, true},                               // LOW AIRWAY: cornflower blue
        {"", 0xD670DA, true},                               // HIGH AIRWAY: orchid
        {"", 0x00D7FF, true},                               // ARTCC: gold
        {"", 0x8CC800, true},                               // ARTCC LOW: sea green
        {"", 0xFF8C00, true},                               // ARTCC HIGH: azure
        {"", 0x008000, true},                               // GEO: each line carries its own colour
        {"cercles", 0x464646, true},  {"selection", 0xFF00FF, false}, {"libre16", 0x808080, false},
        {"libre17", 0x808080, false}, {"libre18", 0x808080, false},   {"libre19", 0x808080, false},
    }};
    const t_noms_sections noms = noms_sections_par_defaut();
    // Only entries 1 to 13 are renamed; entry 0 and entries 14 to 19 keep the names written above.
    for (std::size_t k = 1; k < noms.size(); ++k)
        table[k].nom = noms[k];
    return table;
}

t_noms_sections noms_sections_par_defaut()
{
    t_noms_sections noms;
    for (std::size_t k = 0; k < std::size(sections_dans_l_ordre); ++k)
        noms[k + 1] = texte_section(sections_dans_l_ordre[k]);
    return noms;
}

void lire_parametres(const t_fichier_ini& ini, t_parametres& parametres, std::vector<t_define>& liste_detail)
{
    lire_police(ini, "liststyle", "listsize", parametres.police_liste, parametres.taille_liste);

    // The position of a key in [couleur] gives its role; keys after the
    // twentieth are ignored.
    const auto cles = ini.entrees("couleur");
    // With 25 keys only the first 20 are read; with 5, entries 5 to 19 stay as they were.
    const std::size_t nombre = std::min<std::size_t>(cles.size(), nombre_couleurs);
    for (std::size_t i = 0; i < nombre; ++i) {
        t_couleur& entree = parametres.couleurs[i];
        entree.nom = cles[i].cle;
        if (const auto valeur = lire_couleur(cles[i].valeur))
            entree.couleur = *valeur;
        // Exactly "true": "True" hides the entry.
        entree.visible = ini.valeur("afich", entree.nom) == "true";
        // Entry 0 is the background and has no section name; the size check keeps entries 14 and
        // up out of the 14-slot name array.
        if (i >= 1 && i < parametres.noms_sections.size())
            parametres.noms_sections[i] = entree.nom;
    }

    for (const auto& [cle, visible] :
         {std::pair{cle_regions, &parametres.regions_visibles}, std::pair{cle_labels, &parametres.labels_visibles},
          std::pair{cle_noms_sans_chevauchement, &parametres.noms_sans_chevauchement}})
        if (const auto valeur = ini.valeur("afich", cle))
            *visible = *valeur == "true";

    liste_detail.clear();
    // Repeated [detail] keys are all kept in file order, each with 0 as its third field.
    for (auto& [nom, valeur] : ini.entrees("detail"))
        liste_detail.push_back({std::move(nom), std::move(valeur), 0});
}

void lire_police_ecran(const t_fichier_ini& ini, t_parametres& parametres)
{
    lire_police(ini, "style", "size", parametres.police_ecran, parametres.taille_ecran);
}

void ecrire_parametres(t_fichier_ini& ini, const t_parametres& parametres, const std::vector<t_define>& liste_detail)
{
    ini.ecrire("caract", "style", parametres.police_ecran);
    ini.ecrire("caract", "size", std::to_string(parametres.taille_ecran));
    ini.ecrire("caract", "liststyle", parametres.police_liste);
    ini.ecrire("caract", "listsize", std::to_string(parametres.taille_liste));
    // A name already in [couleur] keeps its line in place, and only a new name is appended at the
    // section's end.
    for (const t_couleur& entree : parametres.couleurs) {
        ini.ecrire("couleur", entree.nom, ecrire_couleur(entree.couleur));
        ini.ecrire("afich", entree.nom, entree.visible ? "true" : "false");
    }
    ini.ecrire("afich", cle_regions, parametres.regions_visibles ? "true" : "false");
    ini.ecrire("afich", cle_labels, parametres.labels_visibles ? "true" : "false");
    ini.ecrire("afich", cle_noms_sans_chevauchement, parametres.noms_sans_chevauchement ? "true" : "false");
    for (const t_define& detail : liste_detail)
        ini.ecrire("detail", detail.nom, detail.valeur);
}

void noter_erreur_angle(t_fichier_ini& ini, t_fonction_arc fonction, long double module, long double difference)
{
    ini.ecrire("erreur", "module", fixe_16_8(module));
    // The keys are fixed, so each call overwrites the values of the previous one.
    ini.ecrire("erreur", fonction == t_fonction_arc::arcsin ? "y2-y1" : "x2-x1", fixe_16_8(difference));
}

t_saisie_taille lire_taille_police(std::string_view texte)
{
    const auto valeur = lire_entier(texte);
    // Text that lire_entier rejects gives non_entiere; 0 or 201 give hors_limites.
    if (!valeur)
        return {.taille = 0, .erreur = t_erreur_taille::non_entiere};
    if (*valeur < taille_police_minimale || *valeur > taille_police_maximale)
        return {.taille = 0, .erreur = t_erreur_taille::hors_limites};
    return {.taille = *valeur, .erreur = t_erreur_taille::aucune};
}
