#pragma once

// The painters of the radar picture, one per category, called in their
// order by dessiner_radar.

#include "radar/bords.h"
#include "radar/dessin_radar.h"
#include "radar/projection.h"
#include "radar/traceur.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

// The names of airports, VORs, NDBs and fixes a frame writes when names
// must not overlap, per element of each table.
struct t_noms_permis {
    std::vector<bool> aeroports, vor, ndb, fixes;
};

// What every painter of one frame reads: the context, the edges and the
// projection of this frame, the picture's size, and the names it may write
// (none: all of them).
struct t_cadre {
    canevas& c;
    const t_contexte_radar& contexte;
    t_projecteur projecteur;
    t_facteurs facteurs;
    t_bords bords;
    std::int32_t largeur;
    std::int32_t hauteur;
    const t_noms_permis* noms = nullptr;

    bool nom_permis(std::vector<bool> t_noms_permis::*table, std::size_t i) const
    {
        return noms == nullptr || (noms->*table)[i];
    }

    std::int32_t couleur(int entree) const { return contexte.parametres.couleurs[entree].couleur; }
    bool affiche(int entree) const { return contexte.parametres.couleurs[entree].visible; }
    // The highlight colour for a selected element, else the entry's.
    std::int32_t couleur_element(bool selectionne, int entree) const
    {
        return couleur(selectionne ? couleur_selection : entree);
    }

    // Only for a position in view, which lies on the picture.
    t_pixel pixel(t_coord p) const { return projecteur.pixel(p); }
};

// Sets the brush colour only when it changes: thousands of ground polygons
// come in a handful of colours.
class t_brosse_coloree {
  public:
    explicit t_brosse_coloree(canevas& c) : c_(c) {}
    void operator()(std::int32_t couleur)
    {
        if (!choisie_ || couleur_ != couleur) {
            c_.couleur_brosse(couleur);
            couleur_ = couleur;
            choisie_ = true;
        }
    }

  private:
    canevas& c_;
    std::int32_t couleur_ = 0;
    bool choisie_ = false;
};

// The names a frame writes when they must not overlap: the selected
// elements' first, then airports, VORs, NDBs and fixes, each in table order;
// a name whose box would meet a box already kept is left out.
t_noms_permis choisir_noms(const t_cadre& cadre, t_mesure_texte& mesure);

void peindre_fond(const t_cadre& cadre);
void peindre_regions(const t_cadre& cadre, const t_regions& regions);
void peindre_geo(const t_cadre& cadre);
void peindre_labels(const t_cadre& cadre, const t_regions& regions);
void peindre_cercles(const t_cadre& cadre);
// A route section: airways, boundaries, SIDs and STARs.
void peindre_routes(const t_cadre& cadre, t_section section);
void peindre_pistes(const t_cadre& cadre);
void peindre_aeroports(const t_cadre& cadre);
void peindre_fixes(const t_cadre& cadre);
void peindre_vor(const t_cadre& cadre);
void peindre_ndb(const t_cadre& cadre);
void peindre_mesure(const t_cadre& cadre);
void peindre_saisie(const t_cadre& cadre);

// A label: on a box of the background colour, in `couleur`.
void ecrire_etiquette(const t_cadre& cadre, const t_point_ecran& p, std::int32_t couleur, std::string_view texte);
