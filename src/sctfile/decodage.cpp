/*
 * Decodes each kind of fixed-column sector line into its element, cutting text with the column
 * tables of colonnes_sct.h. Coordinates go through `convertir` when a line has separate latitude
 * and longitude columns, or through `convertir_point` for a point field looked up in the point
 * index. Both leave 0, 0 in the element on failure and record only the line's first failure in the
 * result's `echec`. VOR and NDB lines share one decoder with different column tables.
 */
#include "sctfile/decodage.h"

#include "model/chaines.h"
#include "sctfile/colonnes_sct.h"

namespace {

// Converts the latitude and longitude columns of a line; 0, 0 on failure,
// and the first failure of the line is kept for the report.
t_coord convertir(std::string_view ligne, const t_champ& champ_lat, const t_champ& champ_lon,
                  std::optional<t_echec_coord>& echec)
{
    const std::string_view lat = champ_lat.dans(ligne);
    const std::string_view lon = champ_lon.dans(ligne);
    if (const auto c = lire_coord(lat, lon))
        return *c;
    // Only the first failure is kept: a runway whose two ends both fail reports the texts of its
    // first end.
    if (!echec)
        echec = t_echec_coord{lat, lon};
    return {};
}

t_coord convertir_point(std::string_view champ, const t_index_points& points, std::optional<t_echec_coord>& echec)
{
    if (const auto c = lire_point(champ, points))
        return *c;
    if (!echec)
        echec = t_echec_coord{colonnes_point.latitude.dans(champ), colonnes_point.longitude.dans(champ)};
    return {};
}

// Serves both VOR and NDB, whose elements have the same fields; only the column table `c` differs.
t_decodage<VOR> lire_balise(std::string_view ligne, std::int32_t numero, const t_colonnes_balise& c)
{
    t_decodage<VOR> r;
    VOR& v = r.element;
    v.nom = c.nom.dans(ligne);
    v.frequence = c.frequence.dans(ligne);
    v.position = convertir(ligne, c.latitude, c.longitude, r.echec);
    v.ligne = numero;
    v.commentaire = commentaire_de(ligne);
    return r;
}

} // namespace

t_decodage<VOR> lire_vor(std::string_view ligne, std::int32_t numero)
{
    return lire_balise(ligne, numero, colonnes_vor);
}

t_decodage<VOR> lire_ndb(std::string_view ligne, std::int32_t numero)
{
    return lire_balise(ligne, numero, colonnes_ndb);
}

t_decodage<FIXE> lire_fixe(std::string_view ligne, std::int32_t numero)
{
    const t_colonnes_fixe& c = colonnes_fixes;
    t_decodage<FIXE> r;
    FIXE& f = r.element;
    f.nom = c.nom.dans(ligne);
    f.position = convertir(ligne, c.latitude, c.longitude, r.echec);
    // A fix whose coordinates failed is still returned, hidden rather than drawn at 0, 0.
    f.visible = !r.echec;
    f.ligne = numero;
    f.commentaire = commentaire_de(ligne);
    return r;
}

t_decodage<Airport> lire_airport(std::string_view ligne, std::int32_t numero)
{
    const t_colonnes_airport& c = colonnes_airport;
    t_decodage<Airport> r;
    Airport& a = r.element;
    a.nom = c.nom.dans(ligne);
    a.frequence = c.frequence.dans(ligne);
    a.position = convertir(ligne, c.latitude, c.longitude, r.echec);
    a.classe = c.classe.dans(ligne);
    a.ligne = numero;
    a.commentaire = commentaire_de(ligne);
    return r;
}

t_decodage<RUNWAY> lire_runway(std::string_view ligne, std::int32_t numero)
{
    const t_colonnes_runway& c = colonnes_runway;
    t_decodage<RUNWAY> r;
    RUNWAY& p = r.element;
    p.numero1 = c.designation1.dans(ligne);
    p.numero2 = c.designation2.dans(ligne);
    p.cap1 = c.cap1.dans(ligne);
    p.cap2 = c.cap2.dans(ligne);
    p.extremite1 = convertir(ligne, c.latitude1, c.longitude1, r.echec);
    p.extremite2 = convertir(ligne, c.latitude2, c.longitude2, r.echec);
    p.ligne = numero;
    p.commentaire = commentaire_de(ligne);
    return r;
}

std::string_view nom_de_route(std::string_view ligne, t_section section)
{
    return colonnes_de_route(section).nom.dans(ligne);
}

t_decodage<t_segment> lire_segment(std::string_view ligne, t_section section, std::int32_t numero,
                                   const t_index_points& points)
{
    // The column table is chosen by the section; the points of both ends share one index and one
    // failure report.
    const t_colonnes_route& c = colonnes_de_route(section);
    t_decodage<t_segment> r;
    t_segment& s = r.element;
    s.point1 = convertir_point(c.point1.dans(ligne), points, r.echec);
    s.point2 = convertir_point(c.point2.dans(ligne), points, r.echec);
    s.ligne = numero;
    return r;
}

t_decodage<GEO> lire_geo(std::string_view ligne, std::int32_t numero, const t_index_points& points,
                         const t_couleurs_geo& couleurs)
{
    const t_colonnes_geo& c = colonnes_geo;
    t_decodage<GEO> r;
    GEO& g = r.element;
    g.point1 = convertir_point(c.point1.dans(ligne), points, r.echec);
    g.point2 = convertir_point(c.point2.dans(ligne), points, r.echec);
    g.ligne = numero;
    // The colour runs from its column to the end of the line, so a name containing blanks stays
    // whole; successive lines with the same colour text are answered from the cache in `resoudre`.
    const t_couleur_geo couleur = couleurs.resoudre(colonnes_jusqu_a_la_fin(ligne, c.couleur));
    g.couleur = couleur.couleur;
    g.index_detail = couleur.index_detail;
    // `nom_couleur` is a view handed out by `couleurs`, valid only while it and its lists live.
    g.nom_couleur = couleur.nom;
    return r;
}
