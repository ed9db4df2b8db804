#pragma once

#include "model/texte.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A position in decimal degrees, north and east positive. 0, 0 is also what a
// position holds after its text failed to convert.
struct t_coord {
    float lat = 0.0f;
    float lon = 0.0f;
    friend bool operator==(const t_coord&, const t_coord&) = default;
};

using t_tranches = std::vector<std::string>;

struct t_define {
    std::string nom;
    std::string valeur;
    std::int32_t ligne = 0;
    friend bool operator==(const t_define&, const t_define&) = default;
};

// The nine [INFO] values in file order; index 9 is always empty.
using t_info = std::array<std::string, 10>;
using t_info_lignes = std::array<std::int32_t, 10>;

// The tag of the element a line of the text carries. `aucune` is the empty
// tag of headers, comments and blank lines.
enum class t_section : std::uint8_t {
    aucune,
    info,
    define,
    vor,
    ndb,
    fixes,
    airport,
    runway,
    sid,
    star,
    low_airway,
    high_airway,
    artcc,
    artcc_low,
    artcc_high,
    geo,
    // The ground maps' sections, read apart from the element tables
    // (sctfile/regions.h): no line of `lignes_secteur` bears them.
    regions,
    labels,
};

// "VOR", "LOW AIRWAY", ... ; empty for `aucune`.
std::string_view texte_section(t_section s);

// The thirteen element sections in the order they are read and written.
inline constexpr t_section sections_dans_l_ordre[] = {
    t_section::vor,       t_section::ndb,        t_section::fixes,      t_section::airport,     t_section::runway,
    t_section::sid,       t_section::star,       t_section::low_airway, t_section::high_airway, t_section::artcc,
    t_section::artcc_low, t_section::artcc_high, t_section::geo,
};

struct t_lignesecteur {
    std::int32_t index = 0;
    t_section section = t_section::aucune;
    std::int32_t index_point = 0;
    friend bool operator==(const t_lignesecteur&, const t_lignesecteur&) = default;
};

// Used for [VOR] and [NDB].
struct VOR {
    std::string nom;
    std::string frequence;
    t_coord position;
    std::int32_t ligne = 0;
    std::string commentaire;
    friend bool operator==(const VOR&, const VOR&) = default;
};

struct Airport {
    std::string nom;
    std::string frequence;
    t_coord position;
    std::string classe;
    std::int32_t ligne = 0;
    std::string commentaire;
    friend bool operator==(const Airport&, const Airport&) = default;
};

struct FIXE {
    std::string nom;
    t_coord position;
    // Its position converted when the line was read or last written: a
    // fix whose text failed is never drawn.
    bool visible = false;
    std::int32_t ligne = 0;
    std::string commentaire;
    friend bool operator==(const FIXE&, const FIXE&) = default;
};

struct RUNWAY {
    std::string numero1;
    std::string numero2;
    std::string cap1;
    std::string cap2;
    t_coord extremite1;
    t_coord extremite2;
    std::int32_t ligne = 0;
    std::string commentaire;
    friend bool operator==(const RUNWAY&, const RUNWAY&) = default;
};

struct t_segment {
    t_coord point1;
    t_coord point2;
    std::int32_t ligne = 0;
    friend bool operator==(const t_segment&, const t_segment&) = default;
};

// A procedure, airway or boundary: [SID], [STAR], the airways and the ARTCC
// sections. `nom` is the raw name column, trailing blanks kept.
struct ROUTE {
    std::string nom;
    std::vector<t_segment> points;
    std::int32_t ligne = 0;
    friend bool operator==(const ROUTE&, const ROUTE&) = default;
};

// The fields stand in an order that leaves no padding between them: a big
// sector holds hundreds of thousands of these.
struct GEO {
    t_coord point1;
    t_coord point2;
    std::int32_t ligne = 0;
    std::int32_t couleur = 0; // 0x00BBGGRR
    std::int32_t index_detail = -1;
    std::string nom_couleur;
    friend bool operator==(const GEO&, const GEO&) = default;
};

struct t_controller {
    std::string nom;
    std::string indicatif;
    t_coord position;
    std::int32_t distance_visu = 100; // nautical miles
    friend bool operator==(const t_controller&, const t_controller&) = default;
};

// How many times the element positions or the tables of a sector changed.
// It is history, not content: two sectors holding the same elements are
// equal whatever their generations.
struct t_generation {
    std::uint64_t valeur = 0;
    t_generation& operator++()
    {
        ++valeur;
        return *this;
    }
    friend bool operator==(const t_generation&, const t_generation&) { return true; }
};

struct t_secteur {
    t_texte texte_secteur;
    std::vector<t_lignesecteur> lignes_secteur;
    t_info info{};
    t_info_lignes info_lignes{};
    std::vector<t_info> liste_info;
    std::vector<t_info_lignes> liste_info_lignes;
    std::vector<t_define> liste_define;
    std::vector<t_define> liste_detail;
    std::vector<VOR> liste_vor;
    std::vector<VOR> liste_ndb;
    std::vector<FIXE> liste_fixes;
    std::vector<Airport> liste_airport;
    std::vector<RUNWAY> liste_runway;
    std::vector<ROUTE> liste_sid;
    std::vector<ROUTE> liste_star;
    std::vector<ROUTE> liste_low_airway;
    std::vector<ROUTE> liste_high_airway;
    std::vector<ROUTE> liste_artcc;
    std::vector<ROUTE> liste_artcc_high;
    std::vector<ROUTE> liste_artcc_low;
    std::vector<GEO> liste_geo;
    std::vector<std::string> sections_trouvees;
    std::vector<std::string> fichiers_sources;
    std::vector<std::string> noms_secteurs;
    std::string fichier_secteur;
    // `fichier_secteur` opened with UTF-8's byte-order mark: saving writes it back.
    bool marque_utf8 = false;
    std::string message_erreurs;
    bool erreur_lecture = false;
    bool secteur_charge = false;
    t_controller controleur;
    // The line numbers listed under "erreur lignes": reset by every read,
    // appended to by every merge.
    std::vector<std::int32_t> lignes_erreur;
    // Every change of element positions or of a table increments it, so
    // that what is built from the tables (the radar's index of GEO lines)
    // knows when to build again.
    t_generation generation;
    friend bool operator==(const t_secteur&, const t_secteur&) = default;
};

// The route table of a route section, or nullptr for any other section.
std::vector<ROUTE>* table_routes(t_secteur& s, t_section section);
const std::vector<ROUTE>* table_routes(const t_secteur& s, t_section section);
