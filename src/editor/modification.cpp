#include "editor/modification.h"

#include "model/chaines.h"
#include "model/coord.h"
#include "model/cp1252.h"
#include "reglages/texte_couleur.h"
#include "sctfile/colonnes_sct.h"
#include "sctfile/commentaire_import.h"
#include "sctfile/noms_complets.h"

namespace {

constexpr std::string_view refus_element = "sélectionnez d'abord l'élément à modifier"_cp1252;
constexpr std::string_view refus_segment = "sélectionnez d'abord le segment à modifier"_cp1252;
constexpr std::string_view refus_geo = "sélectionnez d'abord la ligne GEO à modifier"_cp1252;

// The boxes of a position show the record's 32-bit position, which written
// back could differ from the line's own text by a few thousandths of a
// second. So both boxes still holding what the editor showed keep the line's
// whole field (a point given by a name stays a name), and one box still
// holding it keeps that half of the old text, when the old texts convert.
bool boites_inchangees(std::string_view lat, std::string_view lon, t_coord montree)
{
    const t_texte_coord texte = ecrire_coord(montree);
    return rogner(lat) == texte.lat && rogner(lon) == texte.lon;
}

// The latitude and longitude texts to write from the boxes; `ancienne` is
// the line's old field, latitude then longitude, as a point field.
t_texte_coord textes_a_ecrire(std::string_view lat, std::string_view lon, t_coord montree, std::string_view ancienne)
{
    const std::string_view ancienne_lat = colonnes_point.latitude.dans(ancienne);
    const std::string_view ancienne_lon = colonnes_point.longitude.dans(ancienne);
    t_texte_coord t{std::string(lat), std::string(lon)};
    if (!lire_coord(ancienne_lat, ancienne_lon))
        return t;
    const t_texte_coord montre = ecrire_coord(montree);
    if (rogner(lat) == montre.lat)
        t.lat = ancienne_lat;
    if (rogner(lon) == montre.lon)
        t.lon = ancienne_lon;
    return t;
}

// The comment of a line after column `premiere`: after the first ";" there.
std::string_view commentaire_apres(std::string_view ligne, std::size_t premiere)
{
    return commentaire_de(colonnes_jusqu_a_la_fin(ligne, premiere));
}

// The name typed in the name box leaves the element its name: the full name
// the box shows, or its name column.
bool nom_garde(std::string_view saisi, std::string_view colonne, std::string_view montre)
{
    return rogner(saisi) == rogner(montre) || rogner(saisi) == rogner(colonne);
}

// Builds the new line of the element whose line is `ancienne`.
class t_redaction {
  public:
    t_redaction(t_modification& m, std::string_view ancienne) : m_(m), ancienne_(ancienne) {}

    void ajouter(std::string_view texte) { m_.ligne.append(texte); }

    // A latitude and longitude pair of an element line whose position was
    // `montree`, in the columns of `champ`; on refusal, a blank and the old
    // text of those columns.
    std::optional<t_coord> position(std::string_view lat, std::string_view lon, t_coord montree, const t_champ& champ)
    {
        if (boites_inchangees(lat, lon, montree)) {
            ajouter(" ");
            ajouter(champ.dans(ancienne_));
            return montree;
        }
        const t_texte_coord t = textes_a_ecrire(lat, lon, montree, champ.dans(ancienne_));
        const auto c = lire_coord_ecrite(t.lat, t.lon);
        if (c)
            ajouter(position_ecrite(t.lat, t.lon));
        else
            garder(champ);
        return c;
    }

    // The point field `champ` of a route or GEO line whose point was
    // `montre`, after `separateur`.
    std::optional<t_coord> point(const t_secteur& s, std::string_view separateur, std::string_view lat,
                                 std::string_view lon, t_coord montre, const t_champ& champ)
    {
        if (boites_inchangees(lat, lon, montre)) {
            ajouter(separateur);
            ajouter(champ.dans(ancienne_));
            return montre;
        }
        const t_texte_coord t = textes_a_ecrire(lat, lon, montre, champ.dans(ancienne_));
        const std::string texte = coordonnee_ecrite(t.lat) + " " + coordonnee_ecrite(t.lon);
        const auto c = resoudre_point_ecrit(s, texte);
        ajouter(separateur);
        if (c)
            ajouter(texte);
        else
            garder_sans_blanc(champ);
        return c;
    }

  private:
    void garder(const t_champ& champ)
    {
        ajouter(" ");
        garder_sans_blanc(champ);
    }
    void garder_sans_blanc(const t_champ& champ)
    {
        ajouter(champ.dans(ancienne_));
        m_.messages.emplace_back(message_erreur_coordonnees);
    }

    t_modification& m_;
    std::string_view ancienne_;
};

// VOR, NDB, FIXES and AIRPORT (codes 1 to 4).
template <typename T>
t_modification modifier_point(const T& element, const t_texte& texte, const t_champs_edition& boites, int code)
{
    t_modification m;
    m.index_ligne = static_cast<std::size_t>(element.ligne - 1);
    T neuf = element;
    t_redaction r(m, texte[m.index_ligne]);
    const t_section section = *section_du_code(code);
    // The name box shows the full name the import kept and the comment box
    // the user's own comment: the import's items stay in the comment.
    t_champs_edition champs = boites;
    champs.commentaire = commentaire_saisi(element.commentaire, boites.commentaire);
    // Renamed, the element takes the name typed, whole in the comment when
    // the column cuts it; otherwise its name column stays as it is.
    if (nom_garde(boites.id1, element.nom, nom_montre(element, section))) {
        champs.id1 = element.nom;
    } else {
        champs.commentaire = commentaire_renomme(champs.commentaire, boites.id1, section);
        neuf.commentaire = commentaire_renomme(neuf.commentaire, boites.id1, section);
    }
    neuf.nom = premiers(champs.id1, largeur_nom_point(code));
    if constexpr (requires { neuf.frequence; })
        neuf.frequence = premiers(champs.id2, largeur_frequence(code));
    r.ajouter(debut_ligne_point(code, champs));
    if (const auto c = r.position(champs.lat1, champs.long1, element.position, champ_position(section))) {
        m.position_changee = !(*c == neuf.position);
        neuf.position = *c;
        if constexpr (requires { neuf.visible; })
            neuf.visible = true; // a fix whose position converts is drawn
    }
    if constexpr (requires { neuf.classe; })
        neuf.classe = premiers(champs.id3, colonnes_airport.classe.largeur());
    if (!champs.commentaire.empty())
        neuf.commentaire = champs.commentaire;
    r.ajouter(fin_ligne_point(code, champs));
    m.element = std::move(neuf);
    return m;
}

t_modification modifier_runway(const RUNWAY& p, const t_texte& texte, const t_champs_edition& champs)
{
    t_modification m;
    m.index_ligne = static_cast<std::size_t>(p.ligne - 1);
    const t_colonnes_runway& c = colonnes_runway;
    RUNWAY neuf = p;
    neuf.numero1 = premiers(champs.id1, c.designation1.largeur());
    neuf.numero2 = premiers(champs.id2, c.designation2.largeur());
    neuf.cap1 = premiers(champs.id3, c.cap1.largeur());
    neuf.cap2 = premiers(champs.id4, c.cap2.largeur());
    m.ligne = debut_ligne_runway(champs);
    const std::string_view ancienne = texte[m.index_ligne];
    // An end whose boxes still show it keeps its text (see boites_inchangees).
    auto extremite = [&](std::string_view lat, std::string_view lon, t_coord montree,
                         const t_champ& champ) -> std::pair<std::optional<t_coord>, std::string> {
        const std::string_view ancien = champ.dans(ancienne);
        if (boites_inchangees(lat, lon, montree))
            return {montree, " " + std::string(ancien)};
        const t_texte_coord t = textes_a_ecrire(lat, lon, montree, ancien);
        return {lire_coord_ecrite(t.lat, t.lon), position_ecrite(t.lat, t.lon)};
    };
    const auto [e1, texte1] = extremite(champs.lat1, champs.long1, p.extremite1, champ_de_a(c.latitude1, c.longitude1));
    const auto [e2, texte2] = extremite(champs.lat2, champs.long2, p.extremite2, champ_de_a(c.latitude2, c.longitude2));
    // Both ends convert, or neither changes.
    if (e1 && e2) {
        m.position_changee = !(*e1 == p.extremite1 && *e2 == p.extremite2);
        neuf.extremite1 = *e1;
        neuf.extremite2 = *e2;
        m.ligne += texte1 + texte2;
    } else {
        m.ligne += " " + std::string(champ_de_a(c.latitude1, c.longitude2).dans(ancienne));
        m.messages.emplace_back(message_erreur_coordonnees);
    }
    const std::string commentaire = commentaire_saisi(p.commentaire, champs.commentaire);
    if (!commentaire.empty())
        neuf.commentaire = commentaire;
    m.ligne += commentaire_ecrit(commentaire);
    m.element = std::move(neuf);
    return m;
}

t_modification modifier_segment(const t_secteur& s, const t_selection& etat, const t_champs_edition& champs)
{
    if (!segment_designe(s, etat))
        return refus<t_modification>(refus_segment);
    const t_colonnes_route& colonnes_ligne = colonnes_de_route(etat.section_courante);
    const std::size_t w = colonnes_ligne.nom.largeur();
    ROUTE route = routes_de(s, etat.section_courante)[static_cast<std::size_t>(etat.element_courant)];
    t_segment& segment = route.points[static_cast<std::size_t>(etat.segment_courant)];
    t_modification m;
    m.index_ligne = static_cast<std::size_t>(segment.ligne - 1);
    const std::string_view ancienne = s.texte_secteur[m.index_ligne];
    t_redaction r(m, ancienne);
    // What the import kept after the points (the full name, the colour)
    // stays; a route renamed loses its full name.
    std::string commentaire(commentaire_apres(ancienne, colonnes_ligne.point2.derniere + 1));
    // Only the route's first line carries its name.
    if (etat.segment_courant == 0) {
        // The name box shows the full name: the column stays unless it changed.
        if (!nom_garde(champs.id1, route.nom, nom_montre(s, etat.section_courante, route))) {
            route.nom = premiers(champs.id1, w);
            commentaire = commentaire_renomme(commentaire, champs.id1, etat.section_courante);
        }
        r.ajouter(complete(route.nom, w));
    } else {
        r.ajouter(std::string(w, ' '));
    }
    const t_segment avant = segment;
    if (const auto c = r.point(s, " ", champs.lat1, champs.long1, avant.point1, colonnes_ligne.point1))
        segment.point1 = *c;
    if (const auto c = r.point(s, " ", champs.lat2, champs.long2, avant.point2, colonnes_ligne.point2))
        segment.point2 = *c;
    r.ajouter(commentaire_ecrit(commentaire));
    m.position_changee = !(segment == avant);
    m.element = std::move(route);
    return m;
}

t_modification modifier_geo(const t_secteur& s, const t_selection& etat, const t_champs_edition& champs)
{
    const GEO* g = ligne_geo_designee(s, etat);
    if (!g)
        return refus<t_modification>(refus_geo);
    GEO neuf = *g;
    t_modification m;
    m.index_ligne = static_cast<std::size_t>(g->ligne - 1);
    t_redaction r(m, s.texte_secteur[m.index_ligne]);
    if (const auto c = r.point(s, "", champs.lat1, champs.long1, g->point1, colonnes_geo.point1))
        neuf.point1 = *c;
    if (const auto c = r.point(s, " ", champs.lat2, champs.long2, g->point2, colonnes_geo.point2))
        neuf.point2 = *c;
    m.position_changee = !(neuf.point1 == g->point1 && neuf.point2 == g->point2);
    // The colour stays until the nature is changed with its colour.
    neuf.nom_couleur = champs.id1;
    r.ajouter(" " + champs.id1);
    m.element = std::move(neuf);
    return m;
}

t_modification modifier_define(const t_define& d, const t_champs_edition& champs)
{
    t_modification m;
    m.index_ligne = static_cast<std::size_t>(d.ligne - 1);
    t_define neuf = d;
    neuf.nom = champs.id1;
    neuf.valeur = ecrire_couleur(champs.couleur_id3);
    m.ligne = "#define " + neuf.nom + " " + neuf.valeur;
    m.element = std::move(neuf);
    m.relire = true;
    return m;
}

template <typename T, typename F>
t_modification si_designe(const std::vector<T>& table, const t_selection& etat, F&& modifier)
{
    const T* e = element_designe(table, etat);
    return e ? modifier(*e) : refus<t_modification>(refus_element);
}

t_modification preparer(const t_secteur& s, const t_selection& etat, const t_champs_edition& champs)
{
    const t_texte& t = s.texte_secteur;
    const int code = code_de(etat.section_courante);
    switch (code) {
    case 1: return si_designe(s.liste_vor, etat, [&](const VOR& e) { return modifier_point(e, t, champs, 1); });
    case 2: return si_designe(s.liste_ndb, etat, [&](const VOR& e) { return modifier_point(e, t, champs, 2); });
    case 3: return si_designe(s.liste_fixes, etat, [&](const FIXE& e) { return modifier_point(e, t, champs, 3); });
    case 4: return si_designe(s.liste_airport, etat, [&](const Airport& e) { return modifier_point(e, t, champs, 4); });
    case code_runway:
        return si_designe(s.liste_runway, etat, [&](const RUNWAY& e) { return modifier_runway(e, t, champs); });
    case code_geo: return modifier_geo(s, etat, champs);
    case code_define:
        return si_designe(s.liste_define, etat, [&](const t_define& e) { return modifier_define(e, champs); });
    default:
        if (est_code_route(code))
            return modifier_segment(s, etat, champs);
        return refus<t_modification>(refus_element);
    }
}

template <typename T> void remettre(std::vector<T>& table, std::int32_t index, const T& element)
{
    table[static_cast<std::size_t>(index)] = element;
}

} // namespace

t_modification preparer_modification(const t_secteur& s, const t_selection& etat, const t_champs_edition& champs)
{
    t_modification m = preparer(s, etat, champs);
    // A line number outside the text would come from tables that no longer
    // match it; nothing is written then.
    if (!m.refuse && m.index_ligne >= s.texte_secteur.size())
        return refus<t_modification>(refus_element);
    return m;
}

void appliquer_modification(t_secteur& s, const t_selection& etat, const t_modification& m)
{
    if (m.refuse)
        return;
    s.texte_secteur.remplacer(m.index_ligne, m.ligne);
    const std::int32_t i = etat.element_courant;
    std::visit(
        [&](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, VOR>)
                remettre(etat.section_courante == t_section::vor ? s.liste_vor : s.liste_ndb, i, e);
            else if constexpr (std::is_same_v<T, FIXE>)
                remettre(s.liste_fixes, i, e);
            else if constexpr (std::is_same_v<T, Airport>)
                remettre(s.liste_airport, i, e);
            else if constexpr (std::is_same_v<T, RUNWAY>)
                remettre(s.liste_runway, i, e);
            else if constexpr (std::is_same_v<T, ROUTE>)
                remettre(*table_routes(s, etat.section_courante), i, e);
            else if constexpr (std::is_same_v<T, GEO>)
                remettre(s.liste_geo, etat.segment_courant, e);
            else if constexpr (std::is_same_v<T, t_define>)
                remettre(s.liste_define, i, e);
        },
        m.element);
    if (m.position_changee)
        ++s.generation;
}
