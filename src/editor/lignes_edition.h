#pragma once

// What the three editing commands share: the texts of the edit area, the
// field cutting and filling of the lines the editor writes, the messages,
// and which element the edit may act on.

#include "editor/selection_courante.h"
#include "model/cp1252.h"
#include "model/secteur.h"
#include "sctfile/colonnes_sct.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The edit area as the user left it, Windows-1252.
struct t_champs_edition {
    std::string id1{}, id2{}, id3{}, id4{};
    std::string lat1{}, long1{}, lat2{}, long2{};
    std::string commentaire{};
    std::int32_t couleur_id3 = 0; // Edit_id3's background, 0x00BBGGRR
};

inline constexpr std::string_view message_erreur_coordonnees = "erreur de coordonnées"_cp1252;

// A refused edit of type T (a modification, an addition): nothing changes,
// and `message`, when there is one, says why.
template <typename T> T refus(std::string_view message)
{
    T r;
    r.refuse = true;
    if (!message.empty())
        r.messages.emplace_back(message);
    return r;
}

// The first `largeur` characters of a text, all of it when shorter.
std::string_view premiers(std::string_view texte, std::size_t largeur);
// Blanks appended up to `largeur`; nothing when already as long or longer.
std::string complete(std::string_view texte, std::size_t largeur);
// The first `largeur` characters, padded to `largeur`.
inline std::string champ_fixe(std::string_view texte, std::size_t largeur)
{
    return complete(premiers(texte, largeur), largeur);
}
// A coordinate text as the editor writes it: cut or padded to the width of
// a coordinate, so that a short text does not move the columns after it.
inline std::string coordonnee_ecrite(std::string_view texte)
{
    return champ_fixe(texte, largeur_coordonnee);
}
// The position the editor writes from two coordinate texts: each read as
// far as a coordinate's width, as it will stand in the line.
std::optional<t_coord> lire_coord_ecrite(std::string_view lat, std::string_view lon);
// " ;" and the comment, or nothing when it is empty.
std::string commentaire_ecrit(std::string_view commentaire);
// Latitude text, one blank, longitude text: a 29-character point field.
std::string texte_point(t_coord c);

// The fields of a VOR, NDB, fix or airport line (codes 1 to 4) before its
// position: the name, and the frequency but for a fix.
std::string debut_ligne_point(int code, const t_champs_edition& champs);
// And after it: the airport's class, then the comment.
std::string fin_ligne_point(int code, const t_champs_edition& champs);
// The width of the name column of codes 1 to 4, of the frequency column of
// codes 1, 2 and 4.
std::size_t largeur_nom_point(int code);
std::size_t largeur_frequence(int code);
// The four 3-wide fields of a runway line, separated by blanks.
std::string debut_ligne_runway(const t_champs_edition& champs);
// A blank, the latitude text, a blank and the longitude text, as written.
std::string position_ecrite(std::string_view lat, std::string_view lon);

// The route name column: 25 for SID, STAR and the airways, 10 for ARTCC.
std::size_t largeur_nom(int code);

// A point field as the editor writes it (both texts padded to 14), resolved
// as the reader would resolve it: coordinates, or the name of a fix, NDB,
// VOR or airport. Nothing when the field is refused: its coordinates do not
// convert, or it resolves to latitude 0 (an unknown name among them).
std::optional<t_coord> resoudre_point_ecrit(const t_secteur& s, std::string_view champ);

// The element the user chose in the listed section, or nothing when none
// was chosen since the section was listed (the index may then belong to
// another section's table).
template <typename T> const T* element_designe(const std::vector<T>& table, const t_selection& etat)
{
    if (!etat.element_choisi || etat.element_courant < 0 ||
        static_cast<std::size_t>(etat.element_courant) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(etat.element_courant)];
}
// The route table of a route section.
const std::vector<ROUTE>& routes_de(const t_secteur& s, t_section section);
// The chosen segment of the chosen route: `segment_courant` must be a segment
// of that route that the user chose (`segment_choisi`), not a value left
// from another route.
const t_segment* segment_designe(const t_secteur& s, const t_selection& etat);
// The GEO line chosen in the segment list, the text or on the radar.
const GEO* ligne_geo_designee(const t_secteur& s, const t_selection& etat);
