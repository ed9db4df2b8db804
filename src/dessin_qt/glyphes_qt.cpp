/*
 * Turns a font face and a pixel size into per-character lists of lit pixels, then writes texts by
 * storing a colour at those pixels. `de` keeps one set per face and size in a static map, and the
 * constructor only measures the line height and ascent. `glyphe` draws a byte's character with Qt
 * the first time it is asked for and keeps the result, and `largeur` goes through `glyphe`.
 * `ecrire_lignes` reads the table without drawing anything, so each character of a text must have
 * been drawn, by measuring the text for instance, before the text is written.
 */
#include "dessin_qt/glyphes_qt.h"

#include "reglages/texte_qt.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <map>
#include <utility>

namespace {

QFont police_qt(const std::string& nom, int pixels)
{
    QFont police(vers_qt(nom));
    police.setPixelSize(pixels);
    // Plain pixels in the font colour, as on a radar scope.
    police.setStyleStrategy(QFont::NoAntialias);
    return police;
}

} // namespace

t_glyphes& t_glyphes::de(const std::string& police, int pixels)
{
    // Plain data only, so that nothing of Qt outlives the application.
    static std::map<std::pair<std::string, int>, t_glyphes> jeux;
    const auto cle = std::make_pair(police, pixels);
    auto i = jeux.find(cle);
    // A std::map never moves its elements on insertion, so references handed out earlier stay
    // valid as more sets are added.
    if (i == jeux.end())
        i = jeux.emplace(cle, t_glyphes(police, pixels)).first;
    return i->second;
}

t_glyphes::t_glyphes(std::string police, int pixels) : police_(std::move(police)), pixels_(pixels)
{
    // Every glyph picture is this height, and its baseline sits at the ascent, so all characters
    // of the set share one text box.
    const QFontMetrics metriques(police_qt(police_, pixels_));
    hauteur_ = metriques.height();
    ascendante_ = metriques.ascent();
}

const t_glyphes::t_glyphe& t_glyphes::glyphe(unsigned char octet)
{
    std::optional<t_glyphe>& g = glyphes_[octet];
    if (g)
        return *g;
    const QFont police = police_qt(police_, pixels_);
    const QString caractere = vers_qt(std::string_view(reinterpret_cast<const char*>(&octet), 1));
    g = t_glyphe{};
    g->avance = QFontMetrics(police).horizontalAdvance(caractere);
    // Room on both sides for the parts of a character that reach past its
    // advance (italics, accents).
    const int marge = hauteur_;
    // With an advance of 5 and a height of 12, the picture is 29 pixels wide and the character
    // starts at column 12.
    QImage image(g->avance + 2 * marge, hauteur_, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter peintre(&image);
        peintre.setFont(police);
        peintre.setPen(Qt::white);
        peintre.drawText(QPoint(marge, ascendante_), caractere);
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Any pixel that is not opaque black counts as lit.
            if (ligne[x] == 0xFF000000u)
                continue;
            // dx is negative for pixels left of the character's edge; scanning rows in order gives
            // the row-by-row order of `points`.
            g->points.push_back({static_cast<std::int16_t>(x - marge), static_cast<std::int16_t>(y)});
            // Both bounds start at 0, so the span always contains column 0, and a character with
            // no lit pixel keeps 0 and 0.
            g->gauche = std::min(g->gauche, x - marge);
            g->droite = std::max(g->droite, x - marge + 1);
        }
    }
    return *g;
}

int t_glyphes::largeur(std::string_view texte)
{
    int l = 0;
    for (const char c : texte)
        l += glyphe(static_cast<unsigned char>(c)).avance;
    return l;
}

void t_glyphes::ecrire_lignes(t_surface s, t_pixel p, std::string_view texte, std::uint32_t pixel,
                              std::int64_t premiere, std::int64_t fin) const
{
    const std::int64_t haut = std::max<std::int64_t>(premiere, 0);
    const std::int64_t bas = std::min<std::int64_t>(fin, s.hauteur);
    // Allows the fast path only when the whole text box fits in the rows being drawn and in the
    // picture.
    const bool lignes_dedans = p.y >= haut && p.y + std::int64_t{hauteur_} <= bas;
    std::int64_t x = p.x;
    for (const char c : texte) {
        const t_glyphe& g = *glyphes_[static_cast<unsigned char>(c)];
        // With x at 100 and bounds from -1 to 6, the character goes the fast way when the picture
        // is at least 106 wide.
        if (lignes_dedans && x + g.gauche >= 0 && x + g.droite <= s.largeur) {
            // Wholly inside the rows and the picture, as nearly every label
            // is: plain stores.
            std::uint32_t* const origine = s.pixels + p.y * s.pas + x;
            for (const t_point& q : g.points)
                origine[q.dy * s.pas + q.dx] = pixel;
        } else {
            for (const t_point& q : g.points) {
                const std::int64_t y = p.y + std::int64_t{q.dy};
                const std::int64_t colonne = x + q.dx;
                // Each pixel is clipped on its own against the band of rows and the picture's
                // columns.
                if (y >= haut && y < bas && colonne >= 0 && colonne < s.largeur)
                    s.pixels[y * s.pas + colonne] = pixel;
            }
        }
        x += g.avance;
    }
}
