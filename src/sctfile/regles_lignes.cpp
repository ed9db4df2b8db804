#include "model/chaines.h"
#include "model/coord.h"
#include "reglages/texte_couleur.h"
#include "sctfile/format_sct.h"
#include "sctfile/regles.h"

#include <array>
#include <span>

namespace {

std::int32_t numero(std::size_t i)
{
    return static_cast<std::int32_t>(i + 1);
}

// A fixed column of a data line, 1-based and inclusive.
struct t_champ {
    std::string_view nom;
    std::size_t premiere;
    std::size_t derniere;
};

// clang-format off
constexpr t_champ champs_vor[] = {{"nom", 1, 4}, {"fr\xE9quence", 6, 12}, {"latitude", 14, 27}, {"longitude", 29, 42}};
constexpr t_champ champs_ndb[] = {{"nom", 1, 5}, {"fr\xE9quence", 7, 13}, {"latitude", 15, 28}, {"longitude", 30, 43}};
constexpr t_champ champs_fixes[] = {{"nom", 1, 5}, {"latitude", 7, 20}, {"longitude", 22, 35}};
constexpr t_champ champs_airport[] = {{"nom", 1, 4}, {"fr\xE9quence", 6, 12}, {"latitude", 14, 27},
                                      {"longitude", 29, 42}, {"classe", 44, 44}};
constexpr t_champ champs_runway[] = {{"d\xE9signation 1", 1, 3}, {"d\xE9signation 2", 5, 7}, {"cap 1", 9, 11},
                                     {"cap 2", 13, 15}, {"latitude 1", 17, 30}, {"longitude 1", 32, 45},
                                     {"latitude 2", 47, 60}, {"longitude 2", 62, 75}};
constexpr t_champ champs_route[] = {{"nom", 1, 25}, {"point 1", 27, 55}, {"point 2", 57, 85}};
constexpr t_champ champs_artcc[] = {{"nom", 1, 10}, {"point 1", 12, 40}, {"point 2", 42, 70}};
constexpr t_champ champs_geo[] = {{"point 1", 1, 29}, {"point 2", 31, 59}};
// clang-format on

struct t_disposition {
    std::span<const t_champ> champs;
    // After the last field a comment may follow at once; a [GEO] line's
    // colour name needs a blank before it.
    bool commentaire_apres;
};

t_disposition disposition(t_section section)
{
    switch (section) {
    case t_section::vor: return {champs_vor, true};
    case t_section::ndb: return {champs_ndb, true};
    case t_section::fixes: return {champs_fixes, true};
    case t_section::airport: return {champs_airport, true};
    case t_section::runway: return {champs_runway, true};
    case t_section::artcc:
    case t_section::artcc_low:
    case t_section::artcc_high: return {champs_artcc, true};
    case t_section::geo: return {champs_geo, false};
    default: return {champs_route, true};
    }
}

// The blank after each field; only the first overflow of a line is told.
void verifier_colonnes(std::string_view ligne, std::int32_t n, t_section section, t_constats& c)
{
    const t_disposition d = disposition(section);
    for (std::size_t k = 0; k < d.champs.size(); ++k) {
        const t_champ& champ = d.champs[k];
        const std::size_t colonne = champ.derniere + 1;
        if (ligne.size() < colonne)
            return;
        const char x = ligne[colonne - 1];
        const bool dernier = k + 1 == d.champs.size();
        if (est_blanc(x) || (dernier && d.commentaire_apres && x == ';'))
            continue;
        c.ajouter(n, t_id_regle::colonnes,
                  "colonne " + std::to_string(colonne) + " : " + cite(std::string_view(&x, 1)) +
                      " au lieu d'un blanc, le champ " + std::string(champ.nom) + " (colonnes " +
                      std::to_string(champ.premiere) + "-" + std::to_string(champ.derniere) +
                      ") d\xE9"
                      "borde");
        return;
    }
}

bool ressemble_a_des_coordonnees(std::string_view rogne)
{
    return rogne.size() >= 14 && std::string_view("NSns").find(rogne[0]) != std::string_view::npos &&
           rogne.find('.') != std::string_view::npos;
}

void verifier_point(std::string_view champ, std::int32_t n, std::string_view quoi, const t_index_points& points,
                    t_constats& c)
{
    const std::string_view rogne = rogner(champ);
    if (rogne.size() >= 29) {
        verifier_coordonnees(colonnes(champ, 1, 14), colonnes(champ, 16, 14), n, quoi, c);
        return;
    }
    if (rogne.empty()) {
        c.ajouter(n, t_id_regle::point_inconnu, std::string(quoi) + " vide : lu 0, 0");
        return;
    }
    if (points.chercher(rogne))
        return;
    std::string message =
        std::string(quoi) + " " + cite(rogne) + " ne nomme aucun fixe, NDB, VOR ou a\xE9roport : lu 0, 0";
    if (ressemble_a_des_coordonnees(rogne))
        message += " (des coordonn\xE9"
                   "es remplissent 29 colonnes)";
    c.ajouter(n, t_id_regle::point_inconnu, std::move(message));
}

bool est_section_artcc(t_section s)
{
    return s == t_section::artcc || s == t_section::artcc_low || s == t_section::artcc_high;
}

void verifier_une_ligne(std::string_view ligne, std::int32_t n, t_section section, const t_index_points& points,
                        t_constats& c)
{
    verifier_colonnes(ligne, n, section, c);
    switch (section) {
    case t_section::vor:
    case t_section::airport:
        verifier_coordonnees(colonnes(ligne, 14, 14), colonnes(ligne, 29, 14), n, "position", c);
        return;
    case t_section::ndb:
        verifier_coordonnees(colonnes(ligne, 15, 14), colonnes(ligne, 30, 14), n, "position", c);
        return;
    case t_section::fixes:
        verifier_coordonnees(colonnes(ligne, 7, 14), colonnes(ligne, 22, 14), n, "position", c);
        return;
    case t_section::runway:
        verifier_coordonnees(colonnes(ligne, 17, 14), colonnes(ligne, 32, 14), n, "extr\xE9mit\xE9 1", c);
        verifier_coordonnees(colonnes(ligne, 47, 14), colonnes(ligne, 62, 14), n, "extr\xE9mit\xE9 2", c);
        return;
    case t_section::geo:
        verifier_point(colonnes(ligne, 1, 29), n, "point 1", points, c);
        verifier_point(colonnes(ligne, 31, 29), n, "point 2", points, c);
        return;
    default: {
        const bool artcc = est_section_artcc(section);
        verifier_point(colonnes(ligne, artcc ? 12 : 27, 29), n, "point 1", points, c);
        verifier_point(colonnes(ligne, artcc ? 42 : 57, 29), n, "point 2", points, c);
    }
    }
}

constexpr std::string_view noms_info[] = {
    "nom du secteur",
    "indicatif",
    "a\xE9roport",
    "latitude du contr\xF4leur",
    "longitude du contr\xF4leur",
    "NM par degr\xE9 de latitude",
    "NM par degr\xE9 de longitude",
    "d\xE9"
    "clinaison magn\xE9tique",
    "\xE9"
    "chelle",
};

// A definition whose value is no colour. The text is read rather than the
// table: after a merge the rewritten text has moved the definitions.
void verifier_define(std::string_view ligne, std::int32_t n, t_constats& c)
{
    const t_define d = lire_define(ligne, n);
    if (!lire_couleur(d.valeur))
        c.ajouter(n, t_id_regle::define_invalide,
                  "#define " + d.nom + " : la valeur " + cite(d.valeur) +
                      " n'est ni un nom de couleur ni un entier, la couleur est noire");
}

} // namespace

void verifier_texte(const t_secteur& s, t_constats& c)
{
    const t_texte& texte = s.texte_secteur;
    std::array<std::int32_t, static_cast<std::size_t>(t_section::geo) + 1> premiers{};
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const std::string_view ligne = texte[i];
        if (ligne.empty())
            continue;
        if (contient_define(ligne))
            verifier_define(ligne, numero(i), c);
        if (commence_une_section(ligne)) {
            const t_section section = section_de_l_entete(ligne);
            std::int32_t& premier = premiers[static_cast<std::size_t>(section)];
            if (section == t_section::aucune)
                c.ajouter(numero(i), t_id_regle::section_inconnue,
                          "en-t\xEAte " + cite(rogner(ligne)) +
                              " inconnu : ses lignes sont ignor\xE9"
                              "es");
            else if (premier != 0)
                c.ajouter(numero(i), t_id_regle::section_ignoree,
                          "second en-t\xEAte " + std::string(entete_section(section)) +
                              " : ses lignes sont ignor\xE9"
                              "es (le premier est ligne " +
                              std::to_string(premier) + ")");
            else
                premier = numero(i);
        } else if (est_blanc(ligne.front())) {
            const std::string_view rogne = rogner(ligne);
            if (section_de_l_entete(rogne) != t_section::aucune)
                c.ajouter(numero(i), t_id_regle::section_ignoree,
                          "en-t\xEAte " + cite(rogne) +
                              " pr\xE9"
                              "c\xE9"
                              "d\xE9 d'un blanc : non reconnu, la ligne est lue comme une donn\xE9"
                              "e");
        }
    }
}

void verifier_info(const t_secteur& s, t_constats& c)
{
    if (s.liste_info.empty()) {
        c.ajouter(1, t_id_regle::info, "pas de section [INFO] : ni nom de secteur ni position du contr\xF4leur");
        return;
    }
    const t_texte& texte = s.texte_secteur;
    auto valeur = [&](std::size_t k) -> std::string_view {
        const std::int32_t l = s.info_lignes[k];
        return l >= 1 && static_cast<std::size_t>(l) <= texte.size() ? texte[static_cast<std::size_t>(l - 1)]
                                                                     : std::string_view(s.info[k]);
    };
    std::int32_t derniere = 1;
    for (std::size_t k = 0; k < 9; ++k) {
        const std::int32_t l = s.info_lignes[k];
        if (l == 0) {
            c.ajouter(derniere, t_id_regle::info,
                      "la section [INFO] s'arr\xEAte apr\xE8s " + std::to_string(k) + " valeurs sur 9");
            return;
        }
        derniere = l;
        const std::string_view v = valeur(k);
        if (commence_une_section(v))
            c.ajouter(l, t_id_regle::info,
                      "l'en-t\xEAte " + cite(rogner(v)) + " est pris pour la valeur [INFO] " +
                          std::string(noms_info[k]) + " : il manque des valeurs");
        else if (k >= 5 && !lire_nombre(rogner(v)))
            c.ajouter(l, t_id_regle::info,
                      "la valeur [INFO] " + std::string(noms_info[k]) + " " + cite(v) + " n'est pas un nombre : lue 0");
    }
    verifier_coordonnees(valeur(3), valeur(4), s.info_lignes[3], "position du contr\xF4leur", c);
}

void verifier_lignes(const t_secteur& s, t_constats& c)
{
    const t_index_points points(s);
    const t_texte& texte = s.texte_secteur;
    const std::size_t n = std::min(texte.size(), s.lignes_secteur.size());
    for (std::size_t i = 0; i < n; ++i) {
        const t_section section = s.lignes_secteur[i].section;
        if (section != t_section::aucune && section != t_section::info && section != t_section::define)
            verifier_une_ligne(texte[i], numero(i), section, points, c);
    }
}
