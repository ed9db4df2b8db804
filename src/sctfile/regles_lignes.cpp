/*
 * Checks the sector text line by line: section headers and "#define" colours over the raw text,
 * the nine [INFO] values, and each element line of the other sections against its section's column
 * layout. verifier_lignes uses the parsed section of each line to choose its checks.
 * verifier_une_ligne first checks the blanks between fields, then the positions or point fields
 * that section holds. A point field goes either to verifier_coordonnees or to a name lookup in
 * t_index_points. Every finding goes through t_constats with a 1-based line number, which numero
 * derives from the 0-based text index.
 */
#include "model/chaines.h"
#include "model/coord.h"
#include "model/cp1252.h"
#include "reglages/texte_couleur.h"
#include "sctfile/colonnes_sct.h"
#include "sctfile/format_sct.h"
#include "sctfile/regles.h"

#include <array>

namespace {

std::int32_t numero(std::size_t i)
{
    return static_cast<std::int32_t>(i + 1);
}

// The blank after each field; only the first overflow of a line is told.
// After the last field a comment may follow at once; a [GEO] line's colour
// name needs a blank before it.
void verifier_colonnes(std::string_view ligne, std::int32_t n, t_section section, t_constats& c)
{
    const std::span<const t_champ> champs = champs_de_la_ligne(section);
    const bool commentaire_apres = section != t_section::geo;
    for (std::size_t k = 0; k < champs.size(); ++k) {
        const t_champ& champ = champs[k];
        // derniere is a 1-based column, so the column after the field is derniere + 1 and its
        // character sits at index derniere. A field ending at column 14 has its separator at
        // column 15, which is index 14.
        const std::size_t colonne = champ.derniere + 1;
        // A line that stops before the separator has nothing more to check: the later fields are
        // absent, not overflowing.
        if (ligne.size() < colonne)
            return;
        const char x = ligne[colonne - 1];
        const bool dernier = k + 1 == champs.size();
        // Only the first field whose next column is neither a blank nor an allowed ';' is
        // reported. The return below ends the scan, so one shifted field does not yield a finding
        // for every field after it.
        if (est_blanc(x) || (dernier && commentaire_apres && x == ';'))
            continue;
        c.ajouter(n, t_id_regle::colonnes,
                  "colonne " + std::to_string(colonne) + " : " + cite(std::string_view(&x, 1)) +
                      " au lieu d'un blanc, le champ " + std::string(champ.nom) + " (colonnes " +
                      std::to_string(champ.premiere) + "-" + std::to_string(champ.derniere) + ") déborde"_cp1252);
        return;
    }
}

bool ressemble_a_des_coordonnees(std::string_view rogne)
{
    // Matches a trimmed text that starts with N or S in either case, holds a dot and is at least
    // one coordinate wide. It is too short for a full position yet likely a mistyped one, which
    // the message hints at.
    return rogne.size() >= largeur_coordonnee && std::string_view("NSns").find(rogne[0]) != std::string_view::npos &&
           rogne.find('.') != std::string_view::npos;
}

void verifier_point(std::string_view champ, std::int32_t n, std::string_view quoi, const t_index_points& points,
                    t_constats& c)
{
    const std::string_view rogne = rogner(champ);
    // A field filled to the full point width is read as a latitude and longitude pair. Both are
    // sliced from the untrimmed field so the columns stay aligned; any shorter text is a name.
    if (rogne.size() >= largeur_point) {
        verifier_coordonnees(colonnes_point.latitude.dans(champ), colonnes_point.longitude.dans(champ), n, quoi, c);
        return;
    }
    if (rogne.empty()) {
        c.ajouter(n, t_id_regle::point_inconnu, std::string(quoi) + " vide : lu 0, 0");
        return;
    }
    // A name the index finds resolves and needs no finding; otherwise the field reads as 0, 0,
    // like an empty one.
    if (points.chercher(rogne))
        return;
    std::string message =
        std::string(quoi) + " " + cite(rogne) + " ne nomme aucun fixe, NDB, VOR ou aéroport : lu 0, 0"_cp1252;
    if (ressemble_a_des_coordonnees(rogne))
        message += " (des coordonnées remplissent "_cp1252 + std::to_string(largeur_point) + " colonnes)";
    c.ajouter(n, t_id_regle::point_inconnu, std::move(message));
}

void verifier_une_ligne(std::string_view ligne, std::int32_t n, t_section section, const t_index_points& points,
                        t_constats& c)
{
    // The column check runs for every section, before the checks of that section's own fields.
    verifier_colonnes(ligne, n, section, c);
    auto position = [&](const t_champ& lat, const t_champ& lon, std::string_view quoi) {
        verifier_coordonnees(lat.dans(ligne), lon.dans(ligne), n, quoi, c);
    };
    auto point = [&](const t_champ& champ, std::string_view quoi) {
        verifier_point(champ.dans(ligne), n, quoi, points, c);
    };
    switch (section) {
    case t_section::vor: position(colonnes_vor.latitude, colonnes_vor.longitude, "position"); return;
    case t_section::ndb: position(colonnes_ndb.latitude, colonnes_ndb.longitude, "position"); return;
    case t_section::fixes: position(colonnes_fixes.latitude, colonnes_fixes.longitude, "position"); return;
    case t_section::airport: position(colonnes_airport.latitude, colonnes_airport.longitude, "position"); return;
    // A runway line holds one position per end, and each is named in its messages.
    case t_section::runway:
        position(colonnes_runway.latitude1, colonnes_runway.longitude1, "extrémité 1"_cp1252);
        position(colonnes_runway.latitude2, colonnes_runway.longitude2, "extrémité 2"_cp1252);
        return;
    case t_section::geo:
        point(colonnes_geo.point1, colonnes_geo.point1.nom);
        point(colonnes_geo.point2, colonnes_geo.point2.nom);
        return;
    // Any other section reaching here is read with the route layout colonnes_de_route returns for
    // it, which has two point fields.
    default: {
        const t_colonnes_route& colonnes_ligne = colonnes_de_route(section);
        point(colonnes_ligne.point1, colonnes_ligne.point1.nom);
        point(colonnes_ligne.point2, colonnes_ligne.point2.nom);
    }
    }
}

// Labels of the nine [INFO] values in file order, indexed by the value's rank in verifier_info.
// Ranks 5 to 8 are the values that must read as numbers.
constexpr std::string_view noms_info[] = {
    "nom du secteur",
    "indicatif",
    "aéroport"_cp1252,
    "latitude du contrôleur"_cp1252,
    "longitude du contrôleur"_cp1252,
    "NM par degré de latitude"_cp1252,
    "NM par degré de longitude"_cp1252,
    "déclinaison magnétique"_cp1252,
    "échelle"_cp1252,
};

// A definition whose value is no colour. The text is read rather than the
// table: after a merge the rewritten text has moved the definitions.
void verifier_define(std::string_view ligne, std::int32_t n, t_constats& c)
{
    // lire_couleur fails for a value that is neither a colour name nor an integer, and such a
    // colour ends up black.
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
    // Holds the line number of the first header of each section, 0 while none has been seen. Real
    // line numbers start at 1, so 0 cannot clash with one.
    std::array<std::int32_t, static_cast<std::size_t>(t_section::geo) + 1> premiers{};
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const std::string_view ligne = texte[i];
        if (ligne.empty())
            continue;
        // A "#define" line is checked whether or not it also starts a section.
        if (contient_define(ligne))
            verifier_define(ligne, numero(i), c);
        if (commence_une_section(ligne)) {
            const t_section section = section_de_l_entete(ligne);
            std::int32_t& premier = premiers[static_cast<std::size_t>(section)];
            if (section == t_section::aucune)
                c.ajouter(numero(i), t_id_regle::section_inconnue,
                          "en-tête "_cp1252 + cite(rogner(ligne)) + " inconnu : ses lignes sont ignorées"_cp1252);
            else if (premier != 0)
                c.ajouter(numero(i), t_id_regle::section_ignoree,
                          "second en-tête "_cp1252 + std::string(entete_section(section)) +
                              " : ses lignes sont ignorées (le premier est ligne "_cp1252 + std::to_string(premier) +
                              ")");
            else
                premier = numero(i);
        } else if (est_blanc(ligne.front())) {
            // A header indented by blanks is not taken as a header and is read as data. It is
            // flagged only when its trimmed text names a known section.
            const std::string_view rogne = rogner(ligne);
            if (section_de_l_entete(rogne) != t_section::aucune)
                c.ajouter(numero(i), t_id_regle::section_ignoree,
                          "en-tête "_cp1252 + cite(rogne) +
                              " précédé d'un blanc : non reconnu, la ligne est lue comme une donnée"_cp1252);
        }
    }
}

void verifier_info(const t_secteur& s, t_constats& c)
{
    if (s.liste_info.empty()) {
        c.ajouter(1, t_id_regle::info, "pas de section [INFO] : ni nom de secteur ni position du contrôleur"_cp1252);
        return;
    }
    const t_texte& texte = s.texte_secteur;
    // Prefers the raw text line the value came from, when its recorded number lies inside the
    // text. Numbers out of range fall back to the stored s.info value.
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
                      "la section [INFO] s'arrête après "_cp1252 + std::to_string(k) + " valeurs sur 9");
            return;
        }
        derniere = l;
        const std::string_view v = valeur(k);
        // A header read as a value means the section ended early and every later value is shifted.
        if (commence_une_section(v))
            c.ajouter(l, t_id_regle::info,
                      "l'en-tête "_cp1252 + cite(rogner(v)) + " est pris pour la valeur [INFO] " +
                          std::string(noms_info[k]) + " : il manque des valeurs");
        else if (k >= 5 && !lire_nombre(rogner(v)))
            c.ajouter(l, t_id_regle::info,
                      "la valeur [INFO] " + std::string(noms_info[k]) + " " + cite(v) + " n'est pas un nombre : lue 0");
    }
    // Values 3 and 4 are the controller's latitude and longitude. They are checked as one
    // position, on the latitude's line.
    verifier_coordonnees(valeur(3), valeur(4), s.info_lignes[3], "position du contrôleur"_cp1252, c);
}

void verifier_lignes(const t_secteur& s, t_constats& c)
{
    const t_index_points points(s);
    const t_texte& texte = s.texte_secteur;
    // The text and the per-line section table are walked together, stopping at the shorter so
    // neither is indexed past its end.
    const std::size_t n = std::min(texte.size(), s.lignes_secteur.size());
    for (std::size_t i = 0; i < n; ++i) {
        const t_section section = s.lignes_secteur[i].section;
        // [INFO] lines, "#define" lines and lines outside any section are left to verifier_info
        // and verifier_texte.
        if (section != t_section::aucune && section != t_section::info && section != t_section::define)
            verifier_une_ligne(texte[i], numero(i), section, points, c);
    }
}
