#include "dessin_qt/image_qt.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstring>

std::optional<t_image> lire_image(const QString& chemin, QString& erreur)
{
    const QString nom = QFileInfo(chemin).fileName();
    QImageReader lecteur(chemin);
    const QSize taille = lecteur.size();
    if (taille.isValid() && static_cast<long long>(taille.width()) * taille.height() > pixels_carte_maximum) {
        erreur = QStringLiteral("L'image « %1 » est trop grande (%2 x %3 pixels) : elle ne doit pas dépasser %4 "
                                "millions de pixels.")
                     .arg(nom)
                     .arg(taille.width())
                     .arg(taille.height())
                     .arg(pixels_carte_maximum / (1024 * 1024));
        return std::nullopt;
    }
    // The limit is ours, checked above from the header; Qt's own would
    // refuse pictures below it once converted to 32 bits.
    lecteur.setAllocationLimit(0);
    const QImage image = lecteur.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        erreur = QStringLiteral("Impossible de lire l'image « %1 » : le fichier est vide, tronqué, trop grand "
                                "ou d'un format d'image inconnu.")
                     .arg(nom);
        return std::nullopt;
    }
    t_image resultat{image.width(), image.height(), {}};
    resultat.pixels.resize(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    const auto largeur = static_cast<std::size_t>(image.width());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(resultat.pixels.data() + static_cast<std::size_t>(y) * largeur, image.constScanLine(y),
                    largeur * sizeof(std::uint32_t));
    return resultat;
}
