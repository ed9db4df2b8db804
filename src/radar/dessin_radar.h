#pragma once

#include "model/secteur.h"
#include "radar/cache_regions.h"
#include "radar/canevas.h"
#include "radar/etat_radar.h"
#include "radar/geometrie.h"
#include "radar/image.h"
#include "radar/index_geo.h"
#include "radar/index_routes.h"
#include "radar/mesure_texte.h"
#include "radar/montre.h"
#include "radar/vue.h"
#include "reglages/parametres.h"

// Everything one frame of the radar picture is drawn from.
struct t_contexte_radar {
    const t_secteur& secteur;
    t_vue& vue; // its edges are recomputed for the canvas's size
    const t_parametres& parametres;
    const t_etat_radar& etat;
    // The selection, the routes and lines shown, "Afficher tout".
    t_montre montre{};
    // The map picture, laid under the map when `vue.carte_affichee`; none
    // counts as an empty picture. `decalage_carte` is the position of the
    // window's top-left corner inside the picture.
    const t_image* carte = nullptr;
    t_pixel decalage_carte;
    // Receives the failures of the angles of extended runway centre lines.
    t_diagnostic_angle* diagnostic = nullptr;
    // Kept by a caller that draws the same sector again and again, so that
    // a small view finds its GEO lines without reading the whole table;
    // none reads the table.
    t_index_geo* index_geo = nullptr;
    // The same for the segments of airways, boundaries and procedures.
    t_index_routes* index_routes = nullptr;
    // Kept by a caller that draws the same sector again and again, so that
    // [REGIONS] and [LABELS] are read once per change of the text; none
    // reads them for this frame.
    t_cache_regions* regions = nullptr;
    // The size of names in the radar's font, for "noms sans chevauchement";
    // without it every name is written.
    t_mesure_texte* mesure = nullptr;
};

// The whole radar picture onto `c`, in a fixed order: background, the
// filled polygons of [REGIONS], GEO, the texts of [LABELS], range rings,
// airways and boundaries, runways, airports, fixes, VORs, NDBs, SIDs and
// STARs, the measuring line, the captured segments. Elements outside the
// view are rejected in degrees before they are projected.
void dessiner_radar(canevas& c, const t_contexte_radar& contexte);
