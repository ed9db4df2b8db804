#pragma once

#include "model/secteur.h"
#include "sctfile/lecteur.h"

#include <cstdint>
#include <vector>

// Where the radar picture is centred and how many pixels a nautical mile
// takes. One object for the whole run, owned by the program; `distance_visu`
// lives in the controller record of the sector.
struct t_vue {
    t_coord centre_vue;
    float echelle = 1.0f; // pixels per nautical mile
    std::int32_t espacement_cercles = 5;
    float nm_par_degre_lat = 60.0f;
    float nm_par_degre_lon = 60.0f;
    float declinaison = 0.0f;
    // The edges of the last rendered picture, in degrees.
    float bord_haut = 0.0f;
    float bord_bas = 0.0f;
    float bord_est = 0.0f;
    float bord_ouest = 0.0f;
    std::int32_t sensibilite_zoom = 120; // percent per wheel notch
    bool cercles_sur_ecran = false;
    bool carte_affichee = false; // the map picture lies under the radar
    // "Afficher tout": the radar draws every route and GEO line.
    bool tout_afficher = false;
    // The SIDs and STARs the display settings show, the fixes they hide, by
    // their places in their tables, ascending. A read forgets them.
    std::vector<std::int32_t> sid_montrees;
    std::vector<std::int32_t> star_montrees;
    std::vector<std::int32_t> fixes_cachees;
};

// Place `i` in `places` (ascending) when `dedans`, out of them otherwise.
void placer(std::vector<std::int32_t>& places, std::int32_t i, bool dedans);

// After a load: the centre on the controller position (unless the map picture
// fixes it), then as after a re-read.
void regler_vue_apres_lecture(t_vue& vue, const t_resultat_lecture& lecture);
// After an edit that reads the text again: the centre stays where the user
// was working; the nautical miles per degree at the centre and the variation
// are those of the text; no SID or STAR shown, no fix hidden (their places
// may have moved).
void regler_vue_apres_relecture(t_vue& vue, const t_resultat_lecture& lecture);
