#include "dessin_qt/canevas_qt.h"

#include "dessin_qt/glyphes_qt.h"

#include <QGuiApplication>

#include <algorithm>
#include <system_error>

namespace {

// Font sizes are points on a 96 dots-per-inch screen. A size that is not
// positive reads as the default 8 points, and a huge one is held at a size
// the font engine draws without trouble.
int pixels_de_points(std::int32_t points)
{
    const std::int64_t p = points > 0 ? points : 8;
    return static_cast<int>(std::clamp<std::int64_t>((p * 96 + 36) / 72, 1, 500));
}

t_surface surface_rgb32(QImage& image)
{
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(), image.bytesPerLine() / 4};
}

} // namespace

mesure_texte_qt::mesure_texte_qt(const std::string& police, std::int32_t points)
    : glyphes_(t_glyphes::de(police, pixels_de_points(points)))
{
}

std::int32_t mesure_texte_qt::largeur(std::string_view texte)
{
    return glyphes_.largeur(texte);
}

std::int32_t mesure_texte_qt::hauteur()
{
    return glyphes_.hauteur();
}

void demarrer_application_sans_ecran()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "veltaro";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication application(argc, argv);
}

canevas_qt::canevas_qt(QImage& image)
    : surface_(surface_rgb32(image)), ensembles_{t_traits_en_bandes(surface_), t_traits_en_bandes(surface_)}
{
}

// With a second thread drawing the other set, this one helps it to the end
// before the current set is drawn.
void canevas_qt::terminer()
{
    attendre_l_arriere_plan(true);
    courants_->tracer();
}

// Once the other set is drawn, it is forgotten and the thread let go.
void canevas_qt::attendre_l_arriere_plan(bool aider)
{
    if (!arriere_plan_)
        return;
    t_traits_en_bandes& autres = autres_ensembles();
    if (aider)
        autres.tracer_des_bandes();
    arriere_plan_.reset();
    autres.finir_le_trace();
}

void canevas_qt::couleur_brosse(std::int32_t couleur)
{
    brosse_ = pixel_de_couleur(couleur);
    brosse_pleine_ = true;
}

void canevas_qt::nom_police(const std::string& nom)
{
    if (nom != nom_police_)
        glyphes_ = nullptr;
    nom_police_ = nom;
}

void canevas_qt::taille_police(std::int32_t points)
{
    if (points != taille_police_)
        glyphes_ = nullptr;
    taille_police_ = points;
}

void canevas_qt::remplir(t_rect r)
{
    if (brosse_pleine_)
        courants_->ajouter_remplissage(r, brosse_);
}

void canevas_qt::remplir_polygone(std::span<const t_pixel> sommets)
{
    if (!brosse_pleine_ || courants_->ajouter_polygone(sommets, brosse_))
        return;
    terminer();
    courants_->ajouter_polygone(sommets, brosse_);
}

void canevas_qt::tracer_vers(t_pixel p)
{
    if (plume_.epaisseur <= 1 && plume_.style == t_style_stylo::plein)
        courants_->ajouter(position_, p, plume_.pixel);
    else
        courants_->ajouter_trait(position_, p, plume_);
    position_ = p;
}

void canevas_qt::tracer_traits(std::span<const t_trait_colore> traits)
{
    if (traits.empty())
        return;
    if (plume_.epaisseur > 1 || plume_.style != t_style_stylo::plein) {
        canevas::tracer_traits(traits);
        return;
    }
    std::int32_t couleur = traits.front().couleur;
    std::uint32_t pixel = pixel_de_couleur(couleur);
    for (const t_trait_colore& t : traits) {
        if (t.couleur != couleur) {
            couleur = t.couleur;
            pixel = pixel_de_couleur(couleur);
        }
        courants_->ajouter(t.a, t.b, pixel);
    }
    plume_.pixel = pixel;
    position_ = traits.back().b;
    if (courants_->en_bandes() && courants_->travail() >= travail_pour_arriere_plan && (!arriere_plan_ || fini_))
        tracer_en_arriere_plan();
}

// Once a frame's worth of pixels is held after a batch of lines, a second
// thread draws them while the rest of the frame is held in the other set,
// and this thread does not wait. When the set it drew before is done, it
// takes the next: at most one set is drawn in the background, and the sets
// reach the picture in the order they were filled. Where no thread can be
// started, this one draws the set now.
void canevas_qt::tracer_en_arriere_plan()
{
    attendre_l_arriere_plan(false);
    t_traits_en_bandes& a_tracer = *courants_;
    a_tracer.commencer_le_trace();
    fini_ = false;
    try {
        arriere_plan_.emplace([this, &a_tracer] {
            a_tracer.tracer_des_bandes();
            fini_ = true;
        });
        courants_ = &autres_ensembles();
    } catch (const std::system_error&) {
        a_tracer.tracer_des_bandes();
        a_tracer.finir_le_trace();
    }
}

void canevas_qt::rectangle(t_rect r)
{
    courants_->ajouter_rectangle(r, plume_.pixel, interieur());
}

void canevas_qt::ellipse(t_rect r)
{
    courants_->ajouter_ellipse(r, plume_.pixel, interieur());
}

t_glyphes& canevas_qt::glyphes()
{
    if (!glyphes_)
        glyphes_ = &t_glyphes::de(nom_police_, pixels_de_points(taille_police_));
    return *glyphes_;
}

void canevas_qt::ecrire(t_pixel p, std::string_view texte)
{
    // Text far off the picture is left out before it is measured.
    if (p.x >= largeur() || p.y >= hauteur())
        return;
    t_glyphes& g = glyphes();
    const t_rect boite{p.x, p.y, p.x + g.largeur(texte), p.y + g.hauteur()};
    if (boite.x2 <= 0 || boite.y2 <= 0)
        return;
    if (!courants_->ajouter_texte(boite, texte, g, couleur_police_, interieur())) {
        terminer();
        courants_->ajouter_texte(boite, texte, g, couleur_police_, interieur());
    }
}

void canevas_qt::copier(const t_image& source, t_rect depuis, t_rect vers)
{
    terminer();
    copier_image(surface_, source, depuis, vers);
}
