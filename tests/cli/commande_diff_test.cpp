// "diff" run in-process on the fixture of tests/fixtures/cli and on copies
// of it changed line by line.
#include "cli/cli.h"
#include "model/fichier.h"
#include "model/progression.h"
#include "radar/couleurs_differences.h"
#include "radar/image.h"
#include "sctfile/lecteur.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string secteur = VELTARO_FIXTURES "/cli/secteur.sct";

struct t_execution {
    int statut;
    std::string sortie;
    std::string erreurs;
};

t_execution comparer(std::vector<std::string> mots)
{
    mots.insert(mots.begin(), "diff");
    std::ostringstream sortie, erreurs;
    const int statut = executer_cli(mots, sortie, erreurs);
    return {statut, sortie.str(), erreurs.str()};
}

// The fixture with each line beginning with a key replaced, written into
// `dossier` as B.SCT, whose path comes back.
std::string copie_changee(const QTemporaryDir& dossier, const std::vector<std::pair<std::string, std::string>>& changes)
{
    std::ifstream f(secteur, std::ios::binary);
    std::string ligne, texte;
    while (std::getline(f, ligne)) {
        for (const auto& [debut, nouvelle] : changes)
            if (ligne.starts_with(debut))
                ligne = nouvelle + "\r";
        texte += ligne + "\n";
    }
    const std::string chemin = dossier.filePath("B.SCT").toStdString();
    std::ofstream(chemin, std::ios::binary) << texte;
    return chemin;
}

// The VOR MTG gets another frequency and comment, the NDB ML moves one
// minute of arc north (1853 m on the sphere of 6,371 km, 32-bit floats apart), the fix ABCDE is
// renamed.
const std::vector<std::pair<std::string, std::string>> changes_essai = {
    {"MTG ", "MTG  117.350 N043.23.17.000 E005.05.12.000 ;Martigues \xE9t\xE9"},
    {"ML ", "ML    331.000 N043.31.00.000 E005.20.00.000"},
    {"ABCDE", "ABCDF N043.30.00.000 E005.20.00.000"},
};

TEST(Diff, IdenticalFilesHaveNoDifferenceAndStatus0)
{
    const t_execution e = comparer({secteur, secteur});
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.sortie, "");
    const t_execution json = comparer({secteur, secteur, "--json"});
    EXPECT_EQ(json.statut, 0);
    EXPECT_EQ(json.sortie, "[]\n");
}

// The renamed fix was named by the SID, which then points to nothing: its
// segment from ABCDE now starts at 0, 0.
TEST(Diff, OneFrenchLinePerDifferenceAndStatus1)
{
    QTemporaryDir dossier;
    const t_execution e = comparer({secteur, copie_changee(dossier, changes_essai)});
    EXPECT_EQ(e.statut, 1) << e.erreurs;
    EXPECT_EQ(e.sortie,
              "[VOR] MTG : modifié, frequence « 117.300 » devient « 117.350 » (ligne 15 de A, ligne 15 de B)\n"
              "[VOR] MTG : modifié, commentaire « Martigues é € \u0081 » devient « Martigues été » "
              "(ligne 15 de A, ligne 15 de B)\n"
              "[NDB] ML : déplacé de 1853.22 m (ligne 17 de A, ligne 17 de B)\n"
              "[FIXES] ABCDE : renommé en ABCDF (ligne 19 de A, ligne 19 de B)\n"
              "[SID] LFML1 : modifié, 1 segment ajouté, 1 segment supprimé (ligne 25 de A, ligne 25 de B)\n");
}

TEST(Diff, TheJsonArrayHasTheKeysOfEachKind)
{
    QTemporaryDir dossier;
    const t_execution e = comparer({secteur, copie_changee(dossier, changes_essai), "--json"});
    EXPECT_EQ(e.statut, 1) << e.erreurs;
    QJsonParseError erreur;
    const QJsonArray d = QJsonDocument::fromJson(QByteArray::fromStdString(e.sortie), &erreur).array();
    ASSERT_EQ(erreur.error, QJsonParseError::NoError) << e.sortie;
    ASSERT_EQ(d.size(), 5);

    const QJsonObject commentaire = d[1].toObject();
    EXPECT_EQ(commentaire["section"].toString(), "VOR");
    EXPECT_EQ(commentaire["change"].toString(), "modifie");
    EXPECT_EQ(commentaire["champ"].toString(), "commentaire");
    EXPECT_EQ(commentaire["avant"].toString(), QString::fromUtf8("Martigues é € \u0081"));
    EXPECT_EQ(commentaire["apres"].toString(), QString::fromUtf8("Martigues été"));

    const QJsonObject deplace = d[2].toObject();
    EXPECT_EQ(deplace["nom"].toString(), "ML");
    EXPECT_EQ(deplace["change"].toString(), "deplace");
    EXPECT_EQ(deplace["ligne_a"].toInt(), 17);
    EXPECT_EQ(deplace["ligne_b"].toInt(), 17);
    EXPECT_NEAR(deplace["distance_m"].toDouble(), 1853.22, 0.01);
    EXPECT_FALSE(deplace.contains("champ"));
    EXPECT_FALSE(deplace.contains("segments_ajoutes"));

    const QJsonObject renomme = d[3].toObject();
    EXPECT_EQ(renomme["section"].toString(), "FIXES");
    EXPECT_EQ(renomme["nouveau_nom"].toString(), "ABCDF");

    const QJsonObject route = d[4].toObject();
    EXPECT_EQ(route["section"].toString(), "SID");
    const QJsonArray ajoutes = route["segments_ajoutes"].toArray();
    const QJsonArray supprimes = route["segments_supprimes"].toArray();
    ASSERT_EQ(ajoutes.size(), 1);
    ASSERT_EQ(supprimes.size(), 1);
    // ABCDE (43.5, 5.333) to MTG, now from 0, 0 since ABCDF is no ABCDE.
    EXPECT_EQ(supprimes[0].toArray()[0].toArray()[0].toDouble(), 43.5);
    EXPECT_EQ(ajoutes[0].toArray()[0].toArray()[0].toDouble(), 0.0);
    EXPECT_EQ(ajoutes[0].toArray()[1], supprimes[0].toArray()[1]);
}

TEST(Diff, WithoutTheAddedLinesOnlyOneSideIsNamed)
{
    QTemporaryDir dossier;
    const t_execution e = comparer({secteur, copie_changee(dossier, {{"ML ", ""}}), "--json"});
    const QJsonArray d = QJsonDocument::fromJson(QByteArray::fromStdString(e.sortie)).array();
    ASSERT_EQ(d.size(), 1) << e.sortie;
    EXPECT_EQ(d[0].toObject()["change"].toString(), "supprime");
    EXPECT_TRUE(d[0].toObject().contains("ligne_a"));
    EXPECT_FALSE(d[0].toObject().contains("ligne_b"));
}

// The fixture with a ground map after it, written into `dossier` as `nom`:
// an apron named PARKING and the label TOUR, both grey, each line of `changes`
// beginning with a key replaced.
std::string avec_sol(const QTemporaryDir& dossier, const std::string& nom,
                     const std::vector<std::pair<std::string, std::string>>& changes)
{
    std::ifstream f(secteur, std::ios::binary);
    std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (std::string ligne :
         {"[REGIONS]", "REGIONNAME PARKING", "8421504 N043.30.00.000 E005.20.00.000", "N043.30.00.000 E005.21.00.000",
          "N043.31.00.000 E005.21.00.000", "[LABELS]", "\"TOUR\" N043.30.30.000 E005.20.30.000 8421504"}) {
        for (const auto& [debut, nouvelle] : changes)
            if (ligne.starts_with(debut))
                ligne = nouvelle;
        texte += ligne + "\r\n";
    }
    const std::string chemin = dossier.filePath(QString::fromStdString(nom)).toStdString();
    std::ofstream(chemin, std::ios::binary) << texte;
    return chemin;
}

// The apron's third corner one minute east, the label renamed.
const std::vector<std::pair<std::string, std::string>> changes_sol = {
    {"N043.31.00.000 E005.21", "N043.31.00.000 E005.22.00.000"},
    {"\"TOUR\"", "\"VIGIE\" N043.30.30.000 E005.20.30.000 8421504"},
};

TEST(Diff, RegionsAndLabelsInTextAndJson)
{
    QTemporaryDir dossier;
    const std::string a = avec_sol(dossier, "A.SCT", {});
    const std::string b = avec_sol(dossier, "B.SCT", changes_sol);
    const t_execution e = comparer({a, b});
    EXPECT_EQ(e.statut, 1) << e.erreurs;
    EXPECT_EQ(e.sortie, "[REGIONS] PARKING : déplacé de 1343.95 m (ligne 31 de A, ligne 31 de B)\n"
                        "[LABELS] TOUR : renommé en VIGIE (ligne 35 de A, ligne 35 de B)\n");

    const t_execution json = comparer({a, b, "--json"});
    EXPECT_EQ(json.statut, 1) << json.erreurs;
    QJsonParseError erreur;
    const QJsonArray d = QJsonDocument::fromJson(QByteArray::fromStdString(json.sortie), &erreur).array();
    ASSERT_EQ(erreur.error, QJsonParseError::NoError) << json.sortie;
    ASSERT_EQ(d.size(), 2);
    const QJsonObject region = d[0].toObject();
    EXPECT_EQ(region["section"].toString(), "REGIONS");
    EXPECT_EQ(region["nom"].toString(), "PARKING");
    EXPECT_EQ(region["change"].toString(), "deplace");
    EXPECT_EQ(region["ligne_a"].toInt(), 31);
    EXPECT_NEAR(region["distance_m"].toDouble(), 1343.95, 0.01);
    const QJsonObject label = d[1].toObject();
    EXPECT_EQ(label["section"].toString(), "LABELS");
    EXPECT_EQ(label["nom"].toString(), "TOUR");
    EXPECT_EQ(label["change"].toString(), "renomme");
    EXPECT_EQ(label["nouveau_nom"].toString(), "VIGIE");
    EXPECT_EQ(label["ligne_b"].toInt(), 35);
}

TEST(Diff, TheToleranceDecidesWhatMoved)
{
    QTemporaryDir dossier;
    const std::string b = copie_changee(dossier, {{"ML ", "ML    331.000 N043.31.00.000 E005.20.00.000"}});
    EXPECT_EQ(comparer({secteur, b, "--tolerance", "1853.2"}).statut, 1);
    const t_execution large = comparer({secteur, b, "--tolerance", "1853.3"});
    EXPECT_EQ(large.statut, 0) << large.sortie;
    EXPECT_EQ(comparer({secteur, secteur, "--tolerance", "0"}).statut, 0);
}

TEST(Diff, BadUsageAndUnreadableFilesGiveStatus2)
{
    QTemporaryDir dossier;
    const std::string absent = dossier.filePath("absent.sct").toStdString();
    const std::vector<std::vector<std::string>> mauvais = {
        {secteur},
        {secteur, secteur, secteur},
        {secteur, absent},
        {absent, secteur},
        {secteur, secteur, "--tolerance", "-1"},
        {secteur, secteur, "--tolerance", "nan"},
        {secteur, secteur, "--tolerance", "inf"},
        {secteur, secteur, "--tolerance", "1e999"},
        {secteur, secteur, "--tolerance", "un"},
        {secteur, secteur, "--tolerance", ""},
        {secteur, secteur, "--size", "300x200"}, // without --png
        {secteur, secteur, "--png", dossier.filePath("d.png").toStdString(), "--size", "300"},
        {secteur, secteur, "--png", dossier.filePath("absent/d.png").toStdString()},
        {secteur, secteur, "--inconnue"},
    };
    for (const auto& mots : mauvais) {
        const t_execution e = comparer(mots);
        EXPECT_EQ(e.statut, 2) << ::testing::PrintToString(mots);
        EXPECT_NE(e.erreurs.find("veltaro-cli : "), std::string::npos) << ::testing::PrintToString(mots);
    }
    EXPECT_NE(comparer({secteur, absent}).erreurs.find("absent.sct"), std::string::npos);
    EXPECT_FALSE(QFile::exists(dossier.filePath("d.png")));
}

// The pixels of one colour: how many lie inside the box, how many in the
// legend's corner and how many elsewhere.
struct t_compte {
    int dedans = 0;
    int legende = 0;
    int dehors = 0;
};

t_compte compter(const QImage& image, QRgb couleur, QRect boite)
{
    // The bottom-left corner, where the legend is written.
    const QRect coin(0, image.height() - 60, 260, 60);
    t_compte c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == couleur)
                (boite.contains(x, y) ? c.dedans : coin.contains(x, y) ? c.legende : c.dehors)++;
    return c;
}

// The colours B's changes are drawn in, with the built-in settings: the two
// farthest from the colours of its picture.
std::pair<QRgb, QRgb> couleurs_de(const std::string& chemin)
{
    t_secteur s;
    s.texte_secteur = lire_fichier(chemin).lignes;
    t_progression_muette progression;
    lire_secteur(s, progression);
    const t_couleurs_differences c = couleurs_eloignees(couleurs_du_dessin(t_parametres{}, s));
    return {pixel_de_couleur(c.ajouts), pixel_de_couleur(c.suppressions)};
}

// Centred on the NDB's new place, 10 NM high in 200 pixels: 20 pixels a
// minute of latitude. Its new place is marked in the added colour in the
// middle, its old one in the removed colour 20 pixels below, and nothing
// else is but the legend in the bottom-left corner.
TEST(Diff, ThePictureMarksTheChangesWhereTheyAre)
{
    QTemporaryDir dossier;
    const std::string b = copie_changee(dossier, {{"ML ", "ML    331.000 N043.31.00.000 E005.20.00.000"}});
    const std::string png = dossier.filePath("d.png").toStdString();
    const t_execution e = comparer(
        {secteur, b, "--png", png, "--size", "300x200", "--centre", "43.516666667,5.333333333", "--range", "10"});
    ASSERT_EQ(e.statut, 1) << e.erreurs;
    const QImage image(QString::fromStdString(png));
    ASSERT_EQ(image.size(), QSize(300, 200));
    const auto [ajouts, suppressions] = couleurs_de(b);
    const t_compte verts = compter(image, ajouts, QRect(150 - 9, 100 - 9, 19, 19));
    const t_compte rouges = compter(image, suppressions, QRect(150 - 9, 120 - 9, 19, 19));
    EXPECT_GT(verts.dedans, 30);
    EXPECT_EQ(verts.dehors, 0);
    EXPECT_GT(rouges.dedans, 30);
    EXPECT_EQ(rouges.dehors, 0);
    // The legend: a line and a text in each colour.
    EXPECT_GT(verts.legende, 40);
    EXPECT_GT(rouges.legende, 40);
}

// Without --centre and --range the picture is framed on the changes: the
// two marks of a NDB moved by one minute lie inside, around the middle.
TEST(Diff, ThePictureIsFramedOnTheChanges)
{
    QTemporaryDir dossier;
    const std::string b = copie_changee(dossier, {{"ML ", "ML    331.000 N043.31.00.000 E005.20.00.000"}});
    const std::string png = dossier.filePath("d.png").toStdString();
    ASSERT_EQ(comparer({secteur, b, "--png", png, "--size", "300x200"}).statut, 1);
    const QImage image(QString::fromStdString(png));
    const QRect milieu(150 - 40, 100 - 40, 80, 80);
    const auto [ajouts, suppressions] = couleurs_de(b);
    const t_compte verts = compter(image, ajouts, milieu);
    const t_compte rouges = compter(image, suppressions, milieu);
    EXPECT_GT(verts.dedans, 30);
    EXPECT_EQ(verts.dehors, 0);
    EXPECT_GT(rouges.dedans, 30);
    EXPECT_EQ(rouges.dehors, 0);
}

// The picture of a moved corner against the picture of no change, framed
// alike: the sides that moved are marked, in both colours, and only there.
TEST(Diff, ThePictureMarksAMovedRegion)
{
    QTemporaryDir dossier;
    const std::string a = avec_sol(dossier, "A.SCT", {});
    const std::string b = avec_sol(dossier, "B.SCT", {changes_sol[0]});
    const auto image = [&](const std::string& autre, const char* nom) {
        const std::string png = dossier.filePath(nom).toStdString();
        comparer({a, autre, "--png", png, "--size", "300x200", "--centre", "43.51,5.35", "--range", "10"});
        return QImage(QString::fromStdString(png));
    };
    const QImage sans = image(a, "sans.png"), avec = image(b, "avec.png");
    ASSERT_EQ(sans.size(), QSize(300, 200));
    ASSERT_EQ(avec.size(), QSize(300, 200));
    EXPECT_NE(sans, avec);
    const auto [vert, rouge] = couleurs_de(b);
    // Everything above the legend's corner.
    const QRect tout(0, 0, 300, 140);
    EXPECT_EQ(compter(sans, vert, tout).dedans, 0);
    EXPECT_EQ(compter(sans, rouge, tout).dedans, 0);
    // 20 pixels a minute of latitude: the corners lie within 30 pixels of
    // the middle, 14.5 pixels a minute of longitude at 43.5 degrees.
    const QRect autour(150 - 40, 100 - 40, 80, 80);
    const t_compte verts = compter(avec, vert, autour), rouges = compter(avec, rouge, autour);
    EXPECT_GT(verts.dedans, 30);
    EXPECT_EQ(verts.dehors, 0);
    EXPECT_GT(rouges.dedans, 30);
    EXPECT_EQ(rouges.dehors, 0);
}

} // namespace
