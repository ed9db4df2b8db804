#pragma once

// The pieces of the sector check, one function per family of rules, each
// appending its findings unsorted.

#include "model/secteur.h"
#include "sctfile/verification.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// In the order of the rule table.
enum class t_id_regle : std::uint8_t {
    point_non_defini,
    point_inconnu,
    couleur_inconnue,
    define_invalide,
    coord_illisible,
    coord_hors_limites,
    hemisphere,
    section_ignoree,
    colonnes,
    nom_double,
    nom_masque,
    frequence,
    piste,
    trou,
    non_ferme,
    suite_apres_blanc,
    ligne_double,
    section_inconnue,
    info,
    segment_nul,
    position_nulle,
    nombre, // not a rule: how many there are
};

class t_constats {
  public:
    explicit t_constats(std::vector<t_constat>& liste) : liste_(liste) {}
    // `groupe`: the route, diagram, name or colour the finding belongs to
    // (see `t_constat::groupe`), empty when it stands alone.
    void ajouter(std::int32_t ligne, t_id_regle regle, std::string message, std::string groupe = {});

  private:
    std::vector<t_constat>& liste_;
};

// Thresholds, stated in the rules' descriptions.
inline constexpr double ecart_points_nm = 0.01;             // two ends closer than this meet
inline constexpr int tolerance_caps_opposes = 1;            // degrees from 180 between the two headings
inline constexpr double tolerance_cap_piste = 10;           // degrees between a heading and its runway's bearing
inline constexpr double tolerance_designation = 10;         // degrees between designator x 10 and the heading
inline constexpr double vor_min = 108.00, vor_max = 117.95; // MHz
inline constexpr double ndb_min = 190, ndb_max = 1750;      // kHz
inline constexpr double part_non_fermee = 0.1;              // of a boundary's length: a gap it was meant to close

// Distance in nautical miles between two positions, flat over short ranges.
double distance_nm(t_coord a, t_coord b);
// "12,34 NM".
std::string texte_nm(double distance);
// A name as a message quotes it: « ABC ».
std::string cite(std::string_view texte);

// The text line by line: headers (a second one of a section, one after a
// blank, an unknown one) and "#define" values.
void verifier_texte(const t_secteur& s, t_constats& c);
// The names route and [GEO] point fields hold, trimmed, whole.
using t_noms_employes = std::unordered_set<std::string_view>;

// Each element line against its section's columns: separators, coordinate
// texts, point fields; gathers on the way the names point fields hold.
void verifier_lignes(const t_secteur& s, t_constats& c, t_noms_employes& employes);
// The [INFO] values.
void verifier_info(const t_secteur& s, t_constats& c);
// Navaid, fix and airport names: doubles and names a point field cannot
// reach, of the names `employes` holds.
void verifier_noms(const t_secteur& s, const t_noms_employes& employes, t_constats& c);
// [GEO] colour names.
void verifier_couleurs(const t_secteur& s, t_constats& c);
// Frequencies of VORs and NDBs, runways.
void verifier_balises_et_pistes(const t_secteur& s, t_constats& c);
// Route segments and [GEO] lines: gaps, open boundaries, zero lengths, doubles.
void verifier_traces(const t_secteur& s, t_constats& c);
// Route lines without a name that a blank line parts from their route.
void verifier_suites(const t_secteur& s, t_constats& c);

// A latitude and a longitude text of one position: readable, hemisphere
// letters, ranges, exactly 0, 0. `quoi` names the position in messages
// ("position", "extrémité 1", "point 2").
void verifier_coordonnees(std::string_view lat, std::string_view lon, std::int32_t numero, std::string_view quoi,
                          t_constats& c);
