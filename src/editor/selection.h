#pragma once

#include "editor/selection_courante.h"
#include "model/coord.h"
#include "model/secteur.h"
#include "reglages/parametres.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the editor shows of a selected element. The window sets its
// controls from these.

// "ligne secteur:" and a line number.
std::string etiquette_ligne(std::int32_t ligne);
// "ligne " and the 1-based number of the line selected in the sector text
// (list index -1, no selection, shows 0).
std::string etiquette_texte(std::ptrdiff_t index_selectionne);
// The two positions of a segment or GEO line as four coordinate texts
// joined by blanks.
std::string texte_segment(t_coord point1, t_coord point2);

// A list shows at most this many bytes of a text, then "…": laying out a
// damaged line of megabytes at every paint would stall the window.
constexpr std::size_t longueur_affichee = 4000;
std::string texte_de_liste(std::string_view texte);

// The place of the first entry of `liste` that shows as `texte`, letter
// case ignored; -1 when none does.
std::int32_t premiere_entree(const std::vector<std::string>& liste, std::string_view texte);

// The texts of the edit area; a field without a value is left as it is.
struct t_champs {
    std::optional<std::string> id1, id2, id3, id4, lat1, long1, lat2, long2, commentaire;
};

// The texts of `points` as line `ligne` writes them: for each point in
// turn, the first latitude and longitude words after those of the point
// before that convert to exactly that position; the file form of the
// position where none does (a named point, a text that no longer matches).
std::vector<t_texte_coord> textes_positions(std::string_view ligne, std::initializer_list<t_coord> points);

// The first and second positions of a segment or GEO line of text `ligne`.
t_champs champs_positions(std::string_view ligne, t_coord point1, t_coord point2);

// An element of sections 1 to 5 shown in the edit area.
struct t_element_montre {
    t_champs champs;
    std::int32_t ligne = 0;
    t_coord centre;     // where the view is recentred
    std::string entree; // its entry in the element list
};

// The fields of element `index` of section `code` (1 to 5); nothing when
// the code is not a point or runway section or the index lies outside the
// table.
std::optional<t_element_montre> element_montre(const t_secteur& s, int code, std::int32_t index);

// The route `element_courant` of the current route section, or nullptr.
const ROUTE* route_courante(const t_secteur& s, const t_selection& sel);
// The segment texts of a route, in order.
std::vector<std::string> textes_segments(const ROUTE& route);

// The lines of a GEO nature once shown: their segment texts, for the
// segment list, and the colour and origin of the last of them.
struct t_nature_montree {
    std::vector<std::string> segments;
    std::optional<std::int32_t> couleur;
    std::int32_t index_detail = -1;
};
// Makes `nature` the current one, no line of it chosen yet, and shows every
// line whose colour name equals it exactly, filling `lignes_geo_affichees`.
t_nature_montree montrer_nature(const t_secteur& s, t_selection& sel, const std::string& nature);
// The GEO line of `lignes_geo_affichees` entry `rang`; nothing when the
// entry does not exist or names no line of the table.
std::optional<std::int32_t> ligne_geo_affichee(const t_secteur& s, const t_selection& sel, int rang);

// What a line of the sector text stands for: the section code 1 to 14 of
// its element (0 for a header, comment, blank or [INFO] line, or a line past
// the end of the line map), the element's index and, in a route, the
// segment's. A tag whose name is not one of the section names of the
// settings (compared exactly) stands for nothing.
struct t_sens_ligne {
    int code = code_aucune;
    std::int32_t index = 0;
    std::int32_t index_point = 0;
    friend bool operator==(const t_sens_ligne&, const t_sens_ligne&) = default;
};
t_sens_ligne sens_de_la_ligne(const t_secteur& s, const t_noms_sections& noms, std::size_t ligne);

// The line (0-based) a section's choice shows at the top of the text: its
// header as the whole line, letter case ignored; for DEFINE the first
// "#define". Nothing when the text has none.
std::optional<std::size_t> ligne_de_tete(const t_secteur& s, t_section section);
