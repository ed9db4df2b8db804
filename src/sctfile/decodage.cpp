#include "sctfile/decodage.h"

#include "model/chaines.h"

namespace {

// Converts one latitude / longitude pair; 0, 0 on failure, and the first
// failure of the line is kept for the report.
t_coord convertir(std::string_view lat, std::string_view lon, std::optional<t_echec_coord>& echec)
{
    if (const auto c = lire_coord(lat, lon))
        return *c;
    if (!echec)
        echec = t_echec_coord{lat, lon};
    return {};
}

t_coord convertir_point(std::string_view champ, const t_index_points& points, std::optional<t_echec_coord>& echec)
{
    if (const auto c = lire_point(champ, points))
        return *c;
    if (!echec)
        echec = t_echec_coord{colonnes(champ, 1, 14), colonnes(champ, 16, 14)};
    return {};
}

// Columns of [VOR] and [NDB] lines, which differ by the width of the name.
struct t_disposition_balise {
    std::size_t largeur_nom;
    std::size_t frequence;
    std::size_t lat;
    std::size_t lon;
};

t_decodage<VOR> lire_balise(std::string_view ligne, std::int32_t numero, const t_disposition_balise& d)
{
    t_decodage<VOR> r;
    VOR& v = r.element;
    v.nom = colonnes(ligne, 1, d.largeur_nom);
    v.frequence = colonnes(ligne, d.frequence, 7);
    v.position = convertir(colonnes(ligne, d.lat, 14), colonnes(ligne, d.lon, 14), r.echec);
    v.ligne = numero;
    v.commentaire = commentaire_de(ligne);
    return r;
}

} // namespace

t_decodage<VOR> lire_vor(std::string_view ligne, std::int32_t numero)
{
    return lire_balise(ligne, numero, {4, 6, 14, 29});
}

t_decodage<VOR> lire_ndb(std::string_view ligne, std::int32_t numero)
{
    return lire_balise(ligne, numero, {5, 7, 15, 30});
}

t_decodage<FIXE> lire_fixe(std::string_view ligne, std::int32_t numero)
{
    t_decodage<FIXE> r;
    FIXE& f = r.element;
    f.nom = colonnes(ligne, 1, 5);
    f.position = convertir(colonnes(ligne, 7, 14), colonnes(ligne, 22, 14), r.echec);
    f.visible = !r.echec;
    f.ligne = numero;
    f.commentaire = commentaire_de(ligne);
    return r;
}

t_decodage<Airport> lire_airport(std::string_view ligne, std::int32_t numero)
{
    t_decodage<Airport> r;
    Airport& a = r.element;
    a.nom = colonnes(ligne, 1, 4);
    a.frequence = colonnes(ligne, 6, 7);
    a.position = convertir(colonnes(ligne, 14, 14), colonnes(ligne, 29, 14), r.echec);
    a.classe = colonnes(ligne, 44, 1);
    a.ligne = numero;
    a.commentaire = commentaire_de(ligne);
    return r;
}

t_decodage<RUNWAY> lire_runway(std::string_view ligne, std::int32_t numero)
{
    t_decodage<RUNWAY> r;
    RUNWAY& p = r.element;
    p.numero1 = colonnes(ligne, 1, 3);
    p.numero2 = colonnes(ligne, 5, 3);
    p.cap1 = colonnes(ligne, 9, 3);
    p.cap2 = colonnes(ligne, 13, 3);
    p.extremite1 = convertir(colonnes(ligne, 17, 14), colonnes(ligne, 32, 14), r.echec);
    p.extremite2 = convertir(colonnes(ligne, 47, 14), colonnes(ligne, 62, 14), r.echec);
    p.ligne = numero;
    p.commentaire = commentaire_de(ligne);
    return r;
}

std::size_t largeur_nom_route(t_section section)
{
    const bool artcc =
        section == t_section::artcc || section == t_section::artcc_low || section == t_section::artcc_high;
    return artcc ? 10 : 25;
}

std::string_view nom_de_route(std::string_view ligne, t_section section)
{
    return colonnes(ligne, 1, largeur_nom_route(section));
}

t_decodage<t_segment> lire_segment(std::string_view ligne, t_section section, std::int32_t numero,
                                   const t_index_points& points)
{
    const std::size_t largeur = largeur_nom_route(section);
    t_decodage<t_segment> r;
    t_segment& s = r.element;
    s.point1 = convertir_point(colonnes(ligne, largeur + 2, 29), points, r.echec);
    s.point2 = convertir_point(colonnes(ligne, largeur + 32, 29), points, r.echec);
    s.ligne = numero;
    return r;
}

t_decodage<GEO> lire_geo(std::string_view ligne, std::int32_t numero, const t_index_points& points,
                         const t_couleurs_geo& couleurs)
{
    t_decodage<GEO> r;
    GEO& g = r.element;
    g.point1 = convertir_point(colonnes(ligne, 1, 29), points, r.echec);
    g.point2 = convertir_point(colonnes(ligne, 31, 29), points, r.echec);
    g.ligne = numero;
    const t_couleur_geo c = couleurs.resoudre(colonnes_jusqu_a_la_fin(ligne, 61));
    g.couleur = c.couleur;
    g.index_detail = c.index_detail;
    g.nom_couleur = c.nom;
    return r;
}
