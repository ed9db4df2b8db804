#pragma once

#include "radar/canevas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// One thing drawn, with the pen, brush and font it was drawn with.
struct t_dessin {
    enum class t_genre { remplissage, trait, rectangle, ellipse, texte, copie, polygone };
    t_genre genre;
    t_rect rect;                  // remplissage, rectangle, ellipse; the target of a copie
    std::vector<t_pixel> sommets; // polygone
    t_rect depuis;                // copie
    t_pixel de;                   // trait: start; texte: top-left corner
    t_pixel a;                    // trait: end
    std::string texte;            // texte
    std::int32_t stylo = 0;
    t_style_stylo style = t_style_stylo::plein;
    std::int32_t epaisseur = 1;
    std::optional<std::int32_t> brosse; // none for a clear brush
    std::int32_t couleur_police = 0;
    std::int32_t taille_police = 0;
};

// A canvas for the tests: it draws nothing and lists what it was asked to
// draw, in order.
class canevas_enregistreur final : public canevas {
  public:
    canevas_enregistreur(std::int32_t largeur, std::int32_t hauteur) : largeur_(largeur), hauteur_(hauteur) {}

    std::vector<t_dessin> dessins;

    std::int32_t largeur() const override { return largeur_; }
    std::int32_t hauteur() const override { return hauteur_; }
    void couleur_stylo(std::int32_t couleur) override { etat_.stylo = couleur; }
    void style_stylo(t_style_stylo style) override { etat_.style = style; }
    void epaisseur_stylo(std::int32_t epaisseur) override { etat_.epaisseur = epaisseur; }
    void couleur_brosse(std::int32_t couleur) override
    {
        couleur_brosse_ = couleur;
        etat_.brosse = couleur;
    }
    void brosse_pleine() override { etat_.brosse = couleur_brosse_; }
    void brosse_vide() override { etat_.brosse.reset(); }
    void nom_police(const std::string&) override {}
    void taille_police(std::int32_t points) override { etat_.taille_police = points; }
    void couleur_police(std::int32_t couleur) override { etat_.couleur_police = couleur; }

    void remplir(t_rect r) override { ajouter(t_dessin::t_genre::remplissage).rect = r; }
    void remplir_polygone(std::span<const t_pixel> sommets) override
    {
        ajouter(t_dessin::t_genre::polygone).sommets.assign(sommets.begin(), sommets.end());
    }
    void deplacer_vers(t_pixel p) override { position_ = p; }
    void tracer_vers(t_pixel p) override;
    void rectangle(t_rect r) override { ajouter(t_dessin::t_genre::rectangle).rect = r; }
    void ellipse(t_rect r) override { ajouter(t_dessin::t_genre::ellipse).rect = r; }
    void ecrire(t_pixel p, std::string_view texte) override;
    void copier(const t_image& source, t_rect depuis, t_rect vers) override;

  private:
    t_dessin& ajouter(t_dessin::t_genre genre);

    std::int32_t largeur_;
    std::int32_t hauteur_;
    t_dessin etat_{};
    std::int32_t couleur_brosse_ = 0xFFFFFF;
    t_pixel position_;
};

// The lines among `dessins`: their ends and pen colour, in order.
using t_trait_enregistre = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
std::vector<t_trait_enregistre> traits_enregistres(const std::vector<t_dessin>& dessins);
