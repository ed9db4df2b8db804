/*
 * Implements the interactions with Qt's modal widgets: message boxes under one fixed title, a
 * three-button QMessageBox for demander, QFileDialog for files and pictures, QColorDialog for
 * colours, and TForm_rapport for reports. Each chooser turns a cancelled choice into nullopt.
 */
#include "fenetres/communes/interactions_qt.h"

#include "fenetres/communes/fenetre_rapport.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString titre_boites = QStringLiteral("Veltaro");

// QFileDialog's static getters return an empty string on cancel, so an empty path alone marks no
// choice.
std::optional<QString> choisi(const QString& chemin)
{
    if (chemin.isEmpty())
        return std::nullopt;
    return chemin;
}

} // namespace

void t_interactions_qt::informer(QWidget* parent, const QString& texte)
{
    QMessageBox::information(parent, titre_boites, texte, QMessageBox::Ok);
}

void t_interactions_qt::rapporter(QWidget* parent, const QString& titre, const QString& texte)
{
    TForm_rapport rapport(parent);
    rapport.preparer(titre, texte);
    rapport.exec();
}

bool t_interactions_qt::confirmer(QWidget* parent, const QString& texte)
{
    return QMessageBox::information(parent, titre_boites, texte, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

t_reponse t_interactions_qt::demander(QWidget* parent, const QString& texte)
{
    QMessageBox boite(QMessageBox::Question, titre_boites, texte, QMessageBox::NoButton, parent);
    QPushButton* oui = boite.addButton(QStringLiteral("OUI"), QMessageBox::YesRole);
    QPushButton* non = boite.addButton(QStringLiteral("NON"), QMessageBox::NoRole);
    QPushButton* annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    // Annuler is both the default and the escape button, so Enter, Escape or closing the box all
    // fall through to the last return.
    boite.setDefaultButton(annuler);
    boite.setEscapeButton(annuler);
    boite.exec();
    if (boite.clickedButton() == oui)
        return t_reponse::oui;
    if (boite.clickedButton() == non)
        return t_reponse::non;
    return t_reponse::annuler;
}

std::optional<QString> t_interactions_qt::fichier_a_ouvrir(QWidget* parent, const QString& dossier,
                                                           const QString& filtre)
{
    return choisi(QFileDialog::getOpenFileName(parent, QString(), dossier, filtre));
}

std::optional<QString> t_interactions_qt::fichier_a_enregistrer(QWidget* parent, const QString& dossier,
                                                                const QString& filtre, const QString& extension)
{
    QFileDialog dialogue(parent, QString(), dossier, filtre);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(extension);
    // An existing file is replaced without asking.
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    // Testing selectedFiles first keeps constFirst off an empty list.
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    return choisi(dialogue.selectedFiles().constFirst());
}

std::optional<QString> t_interactions_qt::image_a_ouvrir(QWidget* parent, const QString& dossier)
{
    // Bitmaps first, then every other picture format Qt reads.
    QStringList motifs{QStringLiteral("*.bmp"), QStringLiteral("*.BMP")};
    // "bmp" is skipped because both of its patterns already lead the list.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        if (format != "bmp")
            motifs << QStringLiteral("*.") + QString::fromLatin1(format);
    // With formats bmp, png and jpg the filter reads "Images (*.bmp *.BMP *.png *.jpg);;Bitmaps
    // (*.bmp *.BMP)", the combined entry first.
    const QString filtre = QStringLiteral("Images (%1);;Bitmaps (*.bmp *.BMP)").arg(motifs.join(QLatin1Char(' ')));
    return choisi(QFileDialog::getOpenFileName(parent, QString(), dossier, filtre));
}

std::optional<QColor> t_interactions_qt::couleur(QWidget* parent, const QColor& initiale)
{
    const QColor c = QColorDialog::getColor(initiale, parent);
    // getColor returns an invalid colour when the user cancels.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

int t_interactions_qt::executer(QDialog& dialogue)
{
    return dialogue.exec();
}
