/*
 * Builds the fixed-width pieces of the lines the editor writes, and resolves what the user typed
 * against the sector's tables. Each field is cut with premiers and padded with complete, with
 * widths taken from the section column descriptions. The point and runway helpers join those
 * fields with single blanks. The selection helpers check the chosen indexes against the current
 * tables and return nullptr rather than reach past a table that has shrunk.
 */
#include "editor/lignes_edition.h"

#include "model/chaines.h"
#include "model/coord.h"
#include "sctfile/decodage.h"

std::string_view premiers(std::string_view texte, std::size_t largeur)
{
    // substr with a count beyond the size takes what remains, so premiers("ABC", 5) gives "ABC";
    // position 0 never throws.
    return texte.substr(0, largeur);
}

std::string complete(std::string_view texte, std::size_t largeur)
{
    std::string r(texte);
    if (r.size() < largeur)
        r.append(largeur - r.size(), ' ');
    return r;
}

std::optional<t_coord> lire_coord_ecrite(std::string_view lat, std::string_view lon)
{
    return lire_coord(premiers(lat, largeur_coordonnee), premiers(lon, largeur_coordonnee));
}

std::string commentaire_ecrit(std::string_view commentaire)
{
    return commentaire.empty() ? std::string() : " ;" + std::string(commentaire);
}

std::string texte_point(t_coord c)
{
    std::string t;
    ajouter_coord(t, c);
    return t;
}

std::size_t largeur_nom_point(int code)
{
    return champ_nom(*section_du_code(code)).largeur();
}

std::size_t largeur_frequence(int code)
{
    return champ_frequence(*section_du_code(code)).largeur();
}

std::string debut_ligne_point(int code, const t_champs_edition& champs)
{
    std::string l = champ_fixe(champs.id1, largeur_nom_point(code));
    // A fix (code 3) has no frequency column, so its name is followed directly by the position.
    if (code != 3)
        l += " " + champ_fixe(champs.id2, largeur_frequence(code));
    return l;
}

std::string fin_ligne_point(int code, const t_champs_edition& champs)
{
    std::string l;
    // Only an airport (code 4) has a class field; every other code goes straight to the comment.
    if (code == 4)
        l = " " + champ_fixe(champs.id3, colonnes_airport.classe.largeur());
    return l + commentaire_ecrit(champs.commentaire);
}

std::string debut_ligne_runway(const t_champs_edition& champs)
{
    const t_colonnes_runway& c = colonnes_runway;
    return champ_fixe(champs.id1, c.designation1.largeur()) + " " + champ_fixe(champs.id2, c.designation2.largeur()) +
           " " + champ_fixe(champs.id3, c.cap1.largeur()) + " " + champ_fixe(champs.id4, c.cap2.largeur());
}

std::string position_ecrite(std::string_view lat, std::string_view lon)
{
    return " " + coordonnee_ecrite(lat) + " " + coordonnee_ecrite(lon);
}

std::size_t largeur_nom(int code)
{
    return colonnes_de_route(*section_du_code(code)).nom.largeur();
}

std::optional<t_coord> resoudre_point_ecrit(const t_secteur& s, std::string_view champ)
{
    const std::string_view rogne = rogner(champ);
    // A trimmed field at least as wide as a point is read as coordinates; a shorter one is looked
    // up as a name, and an unknown name falls back to t_coord{}, which the latitude test below
    // turns away.
    const std::optional<t_coord> c = rogne.size() >= largeur_point ? lire_point(champ, t_index_points())
                                                                   : chercher_point(s, rogne).value_or(t_coord{});
    if (!c || c->lat == 0.0f)
        return std::nullopt;
    return c;
}

const std::vector<ROUTE>& routes_de(const t_secteur& s, t_section section)
{
    return *table_routes(s, section);
}

const t_segment* segment_designe(const t_secteur& s, const t_selection& etat)
{
    const ROUTE* route = element_designe(routes_de(s, etat.section_courante), etat);
    if (!route || etat.segment_courant < 0 || static_cast<std::size_t>(etat.segment_courant) >= route->points.size())
        return nullptr;
    const t_segment& segment = route->points[static_cast<std::size_t>(etat.segment_courant)];
    // The index is checked against this route's own points first, so a segment_courant left over
    // from a longer route cannot reach past them; segment_choisi is only consulted after that.
    return etat.segment_choisi ? &segment : nullptr;
}

const GEO* ligne_geo_designee(const t_secteur& s, const t_selection& etat)
{
    // Unlike segment_designe, this checks the index against liste_geo directly, without going
    // through a chosen element.
    if (!etat.segment_choisi || etat.segment_courant < 0 ||
        static_cast<std::size_t>(etat.segment_courant) >= s.liste_geo.size())
        return nullptr;
    return &s.liste_geo[static_cast<std::size_t>(etat.segment_courant)];
}
