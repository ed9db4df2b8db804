#include "dessin_qt/image_qt.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace {

// The reader's warnings on the thread that reads, caught while a
// `t_avertissements_lecteur` lives; every other message goes on to the
// handler that was there before.
thread_local QStringList* avertissements_en_cours = nullptr;
QtMessageHandler gestionnaire_precedent = nullptr;

void recevoir_message(QtMsgType type, const QMessageLogContext& contexte, const QString& message)
{
    const bool du_lecteur = QByteArrayView(contexte.category ? contexte.category : "").startsWith("qt.gui.imageio");
    if (avertissements_en_cours && du_lecteur && (type == QtWarningMsg || type == QtCriticalMsg))
        avertissements_en_cours->append(message);
    else if (gestionnaire_precedent)
        gestionnaire_precedent(type, contexte, message);
}

// The JPEG reader, among others, fills the rows a file cut short lacks with
// grey and only warns: its warnings make the picture unreadable.
class t_avertissements_lecteur {
  public:
    t_avertissements_lecteur()
    {
        avertissements_en_cours = &avertissements;
        gestionnaire_precedent = qInstallMessageHandler(recevoir_message);
    }
    ~t_avertissements_lecteur()
    {
        qInstallMessageHandler(gestionnaire_precedent);
        avertissements_en_cours = nullptr;
    }
    t_avertissements_lecteur(const t_avertissements_lecteur&) = delete;
    t_avertissements_lecteur& operator=(const t_avertissements_lecteur&) = delete;

    QStringList avertissements;
};

quint32 entier_lu(const QByteArray& octets, int position, int taille)
{
    quint32 valeur = 0;
    for (int i = taille - 1; i >= 0; --i)
        valeur = valeur << 8 | static_cast<quint8>(octets[position + i]);
    return valeur;
}

// The size a Windows bitmap of `taille` pixels must have at least, from its
// headers: where its rows start and how many bytes they take (each row
// padded to 4 bytes, or the size its header gives the compressed rows).
// Nothing when the headers do not say.
std::optional<qint64> taille_bitmap_annoncee(const QByteArray& en_tete, QSize taille)
{
    constexpr int en_tete_fichier = 14;
    if (en_tete.size() < en_tete_fichier + 12 || !en_tete.startsWith("BM"))
        return std::nullopt;
    const qint64 debut_lignes = entier_lu(en_tete, 10, 4);
    const quint32 taille_en_tete = entier_lu(en_tete, 14, 4);
    const bool en_tete_ancien = taille_en_tete == 12; // OS/2: 16-bit sides, no compression
    if (!en_tete_ancien && en_tete.size() < en_tete_fichier + 40)
        return std::nullopt;
    const qint64 bits = entier_lu(en_tete, en_tete_ancien ? 24 : 28, 2);
    const quint32 compression = en_tete_ancien ? 0 : entier_lu(en_tete, 30, 4);
    constexpr quint32 sans_compression = 0, rle8 = 1, rle4 = 2, masques = 3, masques_alpha = 6;
    if (compression == sans_compression || compression == masques || compression == masques_alpha) {
        const qint64 octets_ligne = (taille.width() * bits + 31) / 32 * 4;
        return debut_lignes + octets_ligne * taille.height();
    }
    if (compression == rle8 || compression == rle4)
        return debut_lignes + entier_lu(en_tete, 34, 4);
    return std::nullopt;
}

const QString texte_illisible =
    QStringLiteral("le fichier est vide, tronqué, trop grand ou d'un format d'image inconnu.");

QString message_illisible(const QString& nom, const QString& raison)
{
    return QStringLiteral("Impossible de lire l'image « %1 » : %2").arg(nom, raison);
}

// The picture of the opened file at `chemin` in 32-bit pixels, or a null one
// with `erreur` set. The reader's warnings reach `ecoute`.
QImage image_lue(QFile& fichier, const QString& chemin, const t_avertissements_lecteur& ecoute, QString& erreur)
{
    const QString nom = QFileInfo(chemin).fileName();
    const QByteArray en_tete = fichier.peek(64); // before the reader moves on
    // The format is the file's, whatever its name says.
    QImageReader lecteur(&fichier);
    const QSize taille = lecteur.size();
    if (taille.isValid() && static_cast<long long>(taille.width()) * taille.height() > pixels_carte_maximum) {
        erreur = QStringLiteral("L'image « %1 » est trop grande (%2 x %3 pixels) : elle ne doit pas dépasser %4 "
                                "millions de pixels.")
                     .arg(nom)
                     .arg(taille.width())
                     .arg(taille.height())
                     .arg(pixels_carte_maximum / (1024LL * 1024));
        return {};
    }
    // Qt reads a bitmap cut short as a whole one, its last rows black.
    if (const auto annoncee = taille.isValid() ? taille_bitmap_annoncee(en_tete, taille) : std::nullopt;
        annoncee && fichier.size() < *annoncee) {
        erreur = message_illisible(nom, QStringLiteral("le fichier est tronqué (%1 octets sur les %2 que son "
                                                       "en-tête annonce).")
                                            .arg(fichier.size())
                                            .arg(*annoncee));
        return {};
    }
    // The limit is ours, checked above from the header; Qt's own would
    // refuse pictures below it once converted to 32 bits.
    lecteur.setAllocationLimit(0);
    QImage image = lecteur.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        erreur = message_illisible(nom, texte_illisible);
        return {};
    }
    if (!ecoute.avertissements.isEmpty()) {
        erreur = message_illisible(nom, QStringLiteral("le fichier est tronqué ou abîmé."));
        return {};
    }
    return image;
}

t_image en_lignes(const QImage& image)
{
    t_image resultat{image.width(), image.height(), {}};
    resultat.pixels.resize(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    const auto largeur = static_cast<std::size_t>(image.width());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(resultat.pixels.data() + static_cast<std::size_t>(y) * largeur, image.constScanLine(y),
                    largeur * sizeof(std::uint32_t));
    return resultat;
}

} // namespace

std::optional<t_image> lire_image(const QString& chemin, QString& erreur)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        erreur = message_illisible(QFileInfo(chemin).fileName(), texte_illisible);
        return std::nullopt;
    }
    t_avertissements_lecteur ecoute;
    const QImage image = image_lue(fichier, chemin, ecoute, erreur);
    if (image.isNull())
        return std::nullopt;
    return en_lignes(image);
}
