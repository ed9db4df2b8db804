#include "dessin_qt/image_qt.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A picture with no two neighbouring pixels alike, as a scanned chart.
QImage image_essai(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, x * y % 256));
    return image;
}

struct t_format {
    const char* nom;
    const char* suffixe;
    const char* format_qt;
    QImage::Format pixels; // the picture converted to it before it is written
    int largeur;
    bool progressif;
    bool sans_perte;
};

void PrintTo(const t_format& format, std::ostream* sortie)
{
    *sortie << format.nom;
}

// Odd widths, so that the bitmaps' rows are padded.
const t_format formats[] = {
    {"png", "png", "PNG", QImage::Format_RGB32, 161, false, true},
    {"jpeg", "jpg", "JPEG", QImage::Format_RGB32, 161, false, false},
    {"jpeg_progressif", "jpg", "JPEG", QImage::Format_RGB32, 161, true, false},
    {"bmp_24_bits", "bmp", "BMP", QImage::Format_RGB32, 161, false, true},
    {"bmp_32_bits", "bmp", "BMP", QImage::Format_ARGB32, 161, false, true},
    {"bmp_8_bits", "bmp", "BMP", QImage::Format_Indexed8, 161, false, true},
    {"bmp_1_bit", "bmp", "BMP", QImage::Format_Mono, 161, false, true},
};

QByteArray encoder(const t_format& format, const QImage& image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, format.format_qt);
    ecrivain.setProgressiveScanWrite(format.progressif);
    EXPECT_TRUE(ecrivain.write(image.convertToFormat(format.pixels))) << qPrintable(ecrivain.errorString());
    return octets;
}

class t_lecture_image : public testing::TestWithParam<t_format> {
  protected:
    QString ecrire(const QByteArray& octets, const char* suffixe = GetParam().suffixe) const
    {
        const QString chemin = dossier_.filePath(QStringLiteral("carte.") + QLatin1String(suffixe));
        QFile fichier(chemin);
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
        return chemin;
    }

    QImage original_ = image_essai(GetParam().largeur, 97);
    QByteArray entier_ = encoder(GetParam(), original_);

  private:
    QTemporaryDir dossier_;
};

TEST_P(t_lecture_image, le_fichier_entier_se_lit)
{
    QString erreur;
    const std::optional<t_image> image = lire_image(ecrire(entier_), erreur);
    ASSERT_TRUE(image) << qPrintable(erreur);
    EXPECT_EQ(image->largeur, original_.width());
    EXPECT_EQ(image->hauteur, original_.height());
    if (!GetParam().sans_perte)
        return;
    const QImage attendu = original_.convertToFormat(GetParam().pixels).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < attendu.height(); ++y)
        for (int x = 0; x < attendu.width(); ++x)
            ASSERT_EQ(image->pixels[static_cast<std::size_t>(y * attendu.width() + x)], attendu.pixel(x, y))
                << x << ", " << y;
}

// A picture named as another format, or as none, is read all the same.
TEST_P(t_lecture_image, le_nom_ne_decide_pas_du_format)
{
    for (const char* suffixe : {"bmp", "png", "jpg", "JPG", "dat"}) {
        QString erreur;
        const std::optional<t_image> image = lire_image(ecrire(entier_, suffixe), erreur);
        ASSERT_TRUE(image) << suffixe << " : " << qPrintable(erreur);
        EXPECT_EQ(image->largeur, original_.width()) << suffixe;
    }
}

// Cut inside the header, at a third, a half and nine tenths of the file, and
// in its last row of pixels (the very last byte of a bitmap, the last data
// segment of a JPEG or PNG file before its end marker).
TEST_P(t_lecture_image, un_fichier_tronque_est_refuse)
{
    const qsizetype taille = entier_.size();
    const qsizetype marqueur_fin = QByteArray(GetParam().suffixe) == "bmp"   ? 0
                                   : QByteArray(GetParam().suffixe) == "png" ? 12
                                                                             : 2;
    for (const qsizetype coupe : {qsizetype(30), taille / 3, taille / 2, taille * 9 / 10, taille - marqueur_fin - 1}) {
        QString erreur;
        EXPECT_FALSE(lire_image(ecrire(entier_.left(coupe)), erreur)) << coupe << " octets sur " << taille;
        EXPECT_TRUE(erreur.startsWith(QStringLiteral("Impossible de lire l'image « carte."))) << qPrintable(erreur);
    }
}

QStringList messages_recus;

void recevoir(QtMsgType, const QMessageLogContext&, const QString& message)
{
    messages_recus.append(message);
}

// The reader's warnings become the refusal's message, and the program's own
// handler of messages is back once the picture is read.
TEST(lecture_image, les_avertissements_du_lecteur_restent_dans_la_lecture)
{
    const t_format& jpeg = formats[1];
    const QByteArray octets = encoder(jpeg, image_essai(jpeg.largeur, 97));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("carte.jpg"));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets.left(octets.size() / 2));
    fichier.close();

    messages_recus.clear();
    const QtMessageHandler avant = qInstallMessageHandler(recevoir);
    QString erreur;
    const bool lue = lire_image(chemin, erreur).has_value();
    const QtMessageHandler apres = qInstallMessageHandler(avant);
    EXPECT_FALSE(lue);
    EXPECT_EQ(apres, &recevoir);
    EXPECT_EQ(messages_recus, QStringList()) << qPrintable(messages_recus.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(formats, t_lecture_image, testing::ValuesIn(formats),
                         [](const testing::TestParamInfo<t_format>& info) { return info.param.nom; });

} // namespace
