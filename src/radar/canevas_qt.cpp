#include "radar/canevas_qt.h"

#include "app/texte_qt.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace {

// Font sizes are points on a 96 dots-per-inch screen. A size that is not
// positive reads as the default 8 points, and a huge one is held at a size
// the font engine draws without trouble.
int pixels_de_points(std::int32_t points)
{
    if (points <= 0)
        points = 8;
    return std::clamp((points * 96 + 36) / 72, 1, 500);
}

} // namespace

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

canevas_qt::canevas_qt(QImage& image) : image_(image)
{
    if (image_.format() != QImage::Format_RGB32)
        image_.convertTo(QImage::Format_RGB32);
    surface_ = {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height(),
                image_.bytesPerLine() / 4};
}

canevas_qt::~canevas_qt() = default;

void canevas_qt::couleur_brosse(std::int32_t couleur)
{
    brosse_ = pixel_de_couleur(couleur);
    brosse_pleine_ = true;
}

void canevas_qt::nom_police(const std::string& nom)
{
    if (nom != nom_police_)
        metriques_.reset();
    nom_police_ = nom;
}

void canevas_qt::taille_police(std::int32_t points)
{
    if (points != taille_police_)
        metriques_.reset();
    taille_police_ = points;
}

void canevas_qt::remplir(t_rect r)
{
    if (brosse_pleine_)
        remplir_rect(surface_, r, brosse_);
}

void canevas_qt::tracer_vers(t_pixel p)
{
    tracer_trait(surface_, position_, p, plume_);
    position_ = p;
}

void canevas_qt::rectangle(t_rect r)
{
    tracer_rectangle(surface_, r, plume_.pixel, interieur());
}

void canevas_qt::ellipse(t_rect r)
{
    tracer_ellipse(surface_, r, plume_.pixel, interieur());
}

void canevas_qt::preparer_texte()
{
    if (!peintre_)
        peintre_ = std::make_unique<QPainter>(&image_);
    if (!metriques_) {
        QFont police(vers_qt(nom_police_));
        police.setPixelSize(pixels_de_points(taille_police_));
        // Plain pixels in the font colour, as on a radar scope.
        police.setStyleStrategy(QFont::NoAntialias);
        peintre_->setFont(police);
        metriques_.emplace(peintre_->fontMetrics());
    }
}

void canevas_qt::ecrire(t_pixel p, std::string_view texte)
{
    preparer_texte();
    const QString t = vers_qt(texte);
    const t_rect boite{p.x, p.y, p.x + metriques_->horizontalAdvance(t), p.y + metriques_->height()};
    // Text far off the picture is left out before it reaches the font
    // engine, whose fixed-point positions do not go that far.
    if (boite.x1 >= largeur() || boite.y1 >= hauteur() || boite.x2 <= 0 || boite.y2 <= 0)
        return;
    if (brosse_pleine_)
        remplir_rect(surface_, boite, brosse_);
    peintre_->setPen(QColor::fromRgb(couleur_police_));
    peintre_->drawText(QPoint(p.x, p.y + metriques_->ascent()), t);
}

void canevas_qt::copier(const t_image& source, t_rect depuis, t_rect vers)
{
    copier_image(surface_, source, depuis, vers);
}
