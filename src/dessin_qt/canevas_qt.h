#pragma once

#include "radar/canevas.h"
#include "radar/mesure_texte.h"
#include "radar/traits_en_bandes.h"
#include "radar/trame.h"

#include <QImage>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

class t_glyphes;

// The size of texts as canevas_qt writes them in the font `police` of
// `points` points. Needs a QGuiApplication.
class mesure_texte_qt final : public t_mesure_texte {
  public:
    mesure_texte_qt(const std::string& police, std::int32_t points);
    std::int32_t largeur(std::string_view texte) override;
    std::int32_t hauteur() override;

  private:
    t_glyphes& glyphes_;
};

// Text needs a QGuiApplication, and veltaro-cli and the tests run without a
// display: when there is no application yet, this starts one for the rest of
// the run, on the "offscreen" platform unless QT_QPA_PLATFORM names another.
void demarrer_application_sans_ecran();

// Draws into a caller-owned picture (the radar window's back buffer, or the
// picture veltaro-cli saves), converted to 32-bit RGB if it is not.
// Everything goes straight into its rows; Qt draws each character of a font
// once, which needs a QGuiApplication. Everything but a copied picture
// waits in the canvas, to be drawn band of rows by band of rows: the
// picture is complete only after `terminer` or once the canvas is gone.
class canevas_qt final : public canevas {
  public:
    // The picture must keep its size and format while the canvas draws.
    explicit canevas_qt(QImage& image);
    canevas_qt(const canevas_qt&) = delete;
    canevas_qt& operator=(const canevas_qt&) = delete;
    ~canevas_qt() override { terminer(); }

    // Draws what is still waiting.
    void terminer();

    std::int32_t largeur() const override { return surface_.largeur; }
    std::int32_t hauteur() const override { return surface_.hauteur; }

    void couleur_stylo(std::int32_t couleur) override { plume_.pixel = pixel_de_couleur(couleur); }
    void style_stylo(t_style_stylo style) override { plume_.style = style; }
    void epaisseur_stylo(std::int32_t epaisseur) override { plume_.epaisseur = epaisseur; }
    void couleur_brosse(std::int32_t couleur) override;
    void brosse_pleine() override { brosse_pleine_ = true; }
    void brosse_vide() override { brosse_pleine_ = false; }
    void nom_police(const std::string& nom) override;
    void taille_police(std::int32_t points) override;
    void couleur_police(std::int32_t couleur) override { couleur_police_ = pixel_de_couleur(couleur); }

    void remplir(t_rect r) override;
    void remplir_polygone(std::span<const t_pixel> sommets) override;
    void deplacer_vers(t_pixel p) override { position_ = p; }
    void tracer_vers(t_pixel p) override;
    void tracer_traits(std::span<const t_trait_colore> traits) override;
    void rectangle(t_rect r) override;
    void ellipse(t_rect r) override;
    void ecrire(t_pixel p, std::string_view texte) override;
    void copier(const t_image& source, t_rect depuis, t_rect vers) override;

  private:
    const std::uint32_t* interieur() const { return brosse_pleine_ ? &brosse_ : nullptr; }
    t_glyphes& glyphes();
    void tracer_en_arriere_plan();
    void attendre_l_arriere_plan(bool aider);
    t_traits_en_bandes& autres_ensembles() { return courants_ == &ensembles_[0] ? ensembles_[1] : ensembles_[0]; }

    t_surface surface_;
    // What waits, in two sets: the current one takes the drawings while a
    // second thread may be drawing the other.
    t_traits_en_bandes ensembles_[2];
    t_traits_en_bandes* courants_ = &ensembles_[0];
    std::optional<std::jthread> arriere_plan_;
    std::atomic<bool> fini_{false};
    static constexpr std::uint64_t travail_pour_arriere_plan = 2'000'000;
    t_plume plume_;
    t_pixel position_;
    std::uint32_t brosse_ = 0xFFFFFFFFu;
    bool brosse_pleine_ = true;
    std::string nom_police_;
    std::int32_t taille_police_ = 8;
    std::uint32_t couleur_police_ = 0xFF000000u;
    // The font of the moment, found at its first text.
    t_glyphes* glyphes_ = nullptr;
};
