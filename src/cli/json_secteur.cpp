/*
 * Writes a loaded sector and the radar view as JSON members through a t_ecrivain_json, one key per
 * model field in a fixed order. The overloaded `champ` helpers pair a key with one value of each
 * kind, and `tableau` and `objets` turn a range into an array of values or of objects; every
 * per-list writer is built on these. Nothing here opens or closes the enclosing object:
 * ecrire_json_secteur and ecrire_json_vue only add keys to the object the caller has already
 * opened. Sector texts go out through texte_cp1252, while the source paths go through utf8_valide
 * and the plain texte call.
 */
#include "cli/json_secteur.h"

#include "cli/texte_utf8.h"

namespace {

// A coordinate becomes a two-number array, latitude first and longitude second, so a point at
// 48.5, 2.3 is written as [48.5, 2.3].
void position(t_ecrivain_json& json, t_coord c)
{
    json.debut_tableau();
    json.nombre(c.lat);
    json.nombre(c.lon);
    json.fin_tableau();
}

// The value is taken as Windows-1252 bytes and handed to texte_cp1252, which does the conversion;
// every text field of the sector goes through this overload.
void champ(t_ecrivain_json& json, std::string_view cle, std::string_view texte_cp1252)
{
    json.cle(cle);
    json.texte_cp1252(texte_cp1252);
}

void champ(t_ecrivain_json& json, std::string_view cle, std::int32_t valeur)
{
    json.cle(cle);
    json.entier(valeur);
}

// A raw string literal passed as the value would land here rather than in the text overload,
// because pointer to bool is a standard conversion and string_view needs a user-defined one;
// literal `false` calls below rely on this overload on purpose.
void champ(t_ecrivain_json& json, std::string_view cle, bool valeur)
{
    json.cle(cle);
    json.booleen(valeur);
}

void champ(t_ecrivain_json& json, std::string_view cle, t_coord c)
{
    json.cle(cle);
    position(json, c);
}

void champ(t_ecrivain_json& json, std::string_view cle, float valeur)
{
    json.cle(cle);
    json.nombre(valeur);
}

// `cle`: an array with one value per element, each written by `ecrire`.
template <class T, class F> void tableau(t_ecrivain_json& json, std::string_view cle, const T& elements, F ecrire)
{
    json.cle(cle);
    json.debut_tableau();
    // Elements are written in the range's own order, and an empty range still yields the key with
    // [].
    for (const auto& e : elements)
        ecrire(e);
    json.fin_tableau();
}

// `cle`: an array with one object per element, its members written by `membres`.
template <class T, class F> void objets(t_ecrivain_json& json, std::string_view cle, const T& elements, F membres)
{
    // Each element is wrapped in braces here, so `membres` only writes key and value pairs and
    // must never open or close the object itself.
    tableau(json, cle, elements, [&](const auto& e) {
        json.debut_objet();
        membres(e);
        json.fin_objet();
    });
}

// Arrays of Windows-1252 texts and of integers, without and with a key.
void textes(t_ecrivain_json& json, const auto& elements)
{
    // These keyless forms write a bare array, so they can serve as elements of an outer array, as
    // liste_info and liste_info_lignes use them.
    json.debut_tableau();
    for (std::string_view t : elements)
        json.texte_cp1252(t);
    json.fin_tableau();
}

void entiers(t_ecrivain_json& json, const auto& elements)
{
    json.debut_tableau();
    // Each element is read as std::int32_t, whatever the element type of the range is.
    for (const std::int32_t n : elements)
        json.entier(n);
    json.fin_tableau();
}

void textes(t_ecrivain_json& json, std::string_view cle, const auto& elements)
{
    json.cle(cle);
    textes(json, elements);
}

void entiers(t_ecrivain_json& json, std::string_view cle, const auto& elements)
{
    json.cle(cle);
    entiers(json, elements);
}

void texte_secteur(t_ecrivain_json& json, const t_texte& texte)
{
    json.cle("texte_secteur");
    json.debut_tableau();
    // Each line of the text becomes one string, in order, with its bytes converted from
    // Windows-1252.
    for (std::size_t i = 0; i < texte.size(); ++i)
        json.texte_cp1252(texte[i]);
    json.fin_tableau();
}

void lignes_secteur(t_ecrivain_json& json, const std::vector<t_lignesecteur>& lignes)
{
    // Each line entry is a positional three-element array [index, section name, index_point]
    // rather than an object; the section name goes through texte_section and the plain texte call,
    // not the Windows-1252 path.
    tableau(json, "lignes_secteur", lignes, [&](const t_lignesecteur& l) {
        json.debut_tableau();
        json.entier(l.index);
        json.texte(texte_section(l.section));
        json.entier(l.index_point);
        json.fin_tableau();
    });
}

void infos(t_ecrivain_json& json, const t_secteur& s)
{
    // The flat lists come first; liste_info is an array of text arrays, so two entries holding
    // "a","b" and "c" give [["a","b"],["c"]], and liste_info_lignes nests integer arrays the same
    // way.
    textes(json, "info", s.info);
    entiers(json, "info_lignes", s.info_lignes);
    tableau(json, "liste_info", s.liste_info, [&](const t_info& info) { textes(json, info); });
    tableau(json, "liste_info_lignes", s.liste_info_lignes,
            [&](const t_info_lignes& lignes) { entiers(json, lignes); });
}

// Shared by liste_define and liste_detail, which therefore always have the same member layout.
void defines(t_ecrivain_json& json, std::string_view cle, const std::vector<t_define>& liste)
{
    objets(json, cle, liste, [&](const t_define& d) {
        champ(json, "nom", d.nom);
        champ(json, "valeur", d.valeur);
        champ(json, "ligne", d.ligne);
    });
}

// Shared by the VOR and NDB lists, so both are written with the same five members.
void balises(t_ecrivain_json& json, std::string_view cle, const std::vector<VOR>& liste)
{
    objets(json, cle, liste, [&](const VOR& v) {
        champ(json, "nom", v.nom);
        champ(json, "frequence", v.frequence);
        champ(json, "position", v.position);
        champ(json, "ligne", v.ligne);
        champ(json, "commentaire", v.commentaire);
    });
}

void fixes(t_ecrivain_json& json, const std::vector<FIXE>& liste)
{
    objets(json, "liste_fixes", liste, [&](const FIXE& f) {
        champ(json, "nom", f.nom);
        champ(json, "position", f.position);
        champ(json, "visible", f.visible);
        champ(json, "ligne", f.ligne);
        champ(json, "commentaire", f.commentaire);
    });
}

void airports(t_ecrivain_json& json, const std::vector<Airport>& liste)
{
    objets(json, "liste_airport", liste, [&](const Airport& a) {
        champ(json, "nom", a.nom);
        champ(json, "frequence", a.frequence);
        champ(json, "position", a.position);
        champ(json, "classe", a.classe);
        champ(json, "ligne", a.ligne);
        champ(json, "commentaire", a.commentaire);
    });
}

void runways(t_ecrivain_json& json, const std::vector<RUNWAY>& liste)
{
    objets(json, "liste_runway", liste, [&](const RUNWAY& r) {
        champ(json, "numero1", r.numero1);
        champ(json, "numero2", r.numero2);
        champ(json, "cap1", r.cap1);
        champ(json, "cap2", r.cap2);
        champ(json, "extremite1", r.extremite1);
        champ(json, "extremite2", r.extremite2);
        champ(json, "ligne", r.ligne);
        champ(json, "commentaire", r.commentaire);
    });
}

void routes(t_ecrivain_json& json, std::string_view cle, const std::vector<ROUTE>& liste)
{
    // One writer for all seven route lists, from SIDs to ARTCC low; each route carries its own
    // nested "points" array of segments.
    objets(json, cle, liste, [&](const ROUTE& r) {
        champ(json, "nom", r.nom);
        champ(json, "ligne", r.ligne);
        // A route is shown on the radar by the editor's choice, never by
        // the file: a read shows none.
        champ(json, "visible", false);
        objets(json, "points", r.points, [&](const t_segment& p) {
            champ(json, "point1", p.point1);
            champ(json, "point2", p.point2);
            champ(json, "ligne", p.ligne);
        });
    });
}

void geos(t_ecrivain_json& json, const std::vector<GEO>& liste)
{
    objets(json, "liste_geo", liste, [&](const GEO& g) {
        champ(json, "point1", g.point1);
        champ(json, "point2", g.point2);
        champ(json, "ligne", g.ligne);
        champ(json, "couleur", g.couleur);
        champ(json, "index_detail", g.index_detail);
        champ(json, "nom_couleur", g.nom_couleur);
        // As a route: shown by the editor's choice only.
        champ(json, "visible", false);
    });
}

// The controller is written as a nested object under "controleur" rather than as top-level
// members.
void controleur(t_ecrivain_json& json, const t_controller& c)
{
    json.cle("controleur");
    json.debut_objet();
    champ(json, "nom", c.nom);
    champ(json, "indicatif", c.indicatif);
    champ(json, "position", c.position);
    champ(json, "distance_visu", c.distance_visu);
    json.fin_objet();
}

} // namespace

// Each call appends its keys in the order listed here, so changing the order of the calls changes
// the order of keys in the dump.
void ecrire_json_secteur(t_ecrivain_json& json, const t_secteur& s)
{
    texte_secteur(json, s.texte_secteur);
    lignes_secteur(json, s.lignes_secteur);
    infos(json, s);
    defines(json, "liste_define", s.liste_define);
    defines(json, "liste_detail", s.liste_detail);
    balises(json, "liste_vor", s.liste_vor);
    balises(json, "liste_ndb", s.liste_ndb);
    fixes(json, s.liste_fixes);
    airports(json, s.liste_airport);
    runways(json, s.liste_runway);
    routes(json, "liste_sid", s.liste_sid);
    routes(json, "liste_star", s.liste_star);
    routes(json, "liste_low_airway", s.liste_low_airway);
    routes(json, "liste_high_airway", s.liste_high_airway);
    routes(json, "liste_artcc", s.liste_artcc);
    routes(json, "liste_artcc_high", s.liste_artcc_high);
    routes(json, "liste_artcc_low", s.liste_artcc_low);
    geos(json, s.liste_geo);
    textes(json, "sections_trouvees", s.sections_trouvees);
    // Paths are the command line's own UTF-8, not sector text.
    tableau(json, "fichiers_sources", s.fichiers_sources, [&](const std::string& f) { json.texte(utf8_valide(f)); });
    textes(json, "noms_secteurs", s.noms_secteurs);
    champ(json, "message_erreurs", s.message_erreurs);
    champ(json, "erreur_lecture", s.erreur_lecture);
    champ(json, "secteur_charge", s.secteur_charge);
    entiers(json, "lignes_erreur", s.lignes_erreur);
    controleur(json, s.controleur);
}

// Like the sector members, "vue" is added to the object the caller has open, here as a nested
// object.
void ecrire_json_vue(t_ecrivain_json& json, const t_vue& vue)
{
    json.cle("vue");
    json.debut_objet();
    champ(json, "centre_vue", vue.centre_vue);
    champ(json, "nm_par_degre_lat", vue.nm_par_degre_lat);
    champ(json, "nm_par_degre_lon", vue.nm_par_degre_lon);
    champ(json, "declinaison", vue.declinaison);
    json.fin_objet();
}
