// "render" run in-process on the fixture of tests/fixtures/cli.
#include "cli/cli.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string secteur = VELTARO_FIXTURES "/cli/secteur.sct";

struct t_rendu {
    int statut;
    std::string erreurs;
};

t_rendu rendre(std::vector<std::string> mots)
{
    mots.insert(mots.begin(), {"render", secteur});
    std::ostringstream sortie;
    std::ostringstream erreurs;
    const int statut = executer_cli(mots, sortie, erreurs);
    return {statut, erreurs.str()};
}

// The view is centred on the controller position, the airport LFML, unless
// --centre moves it: here onto the NDB ML, whose circle of 8 pixels then
// surrounds the middle.
TEST(Render, DrawsTheViewAsAskedIntoAPictureOfTheGivenSize)
{
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("radar.png").toStdString();
    const t_rendu r = rendre({"-o", chemin, "--size", "300x200", "--range", "10"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    QImage image(QString::fromStdString(chemin));
    ASSERT_EQ(image.size(), QSize(300, 200));
    EXPECT_EQ(image.pixel(150, 96), 0xFFFFFFFFu); // the top of the airport's white cross
    EXPECT_EQ(image.pixel(5, 5), 0xFF000000u);

    const t_rendu autre = rendre({"-o", chemin, "--size", "300x200", "--centre", "43.5,5.333333333"});
    ASSERT_EQ(autre.statut, 0) << autre.erreurs;
    image.load(QString::fromStdString(chemin));
    EXPECT_EQ(image.pixel(142, 100), 0xFFFF8000u); // default NDB orange, 0x0080FF
}

TEST(Render, BadOptionsAndUnwritablePicturesAreRefusedWithStatus2)
{
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("radar.png").toStdString();
    const std::vector<std::vector<std::string>> mauvais = {
        {"--size", "300x200"}, // no -o
        {"-o", chemin, "--size", "300"},
        {"-o", chemin, "--size", "0x200"},
        {"-o", chemin, "--centre", "43.5"},
        {"-o", chemin, "--centre", "nord,5"},
        {"-o", chemin, "--range", "0"},
        {"-o", chemin, "--range", "12.5"},
    };
    for (const auto& mots : mauvais) {
        const t_rendu r = rendre(mots);
        EXPECT_EQ(r.statut, 2) << mots.back();
        EXPECT_FALSE(r.erreurs.empty()) << mots.back();
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(chemin)));

    const std::string sans_dossier = dossier.filePath("absent/radar.png").toStdString();
    const t_rendu r = rendre({"-o", sans_dossier});
    EXPECT_EQ(r.statut, 2);
    EXPECT_NE(r.erreurs.find("impossible d'enregistrer"), std::string::npos) << r.erreurs;
}

// A centre off the earth would draw a distorted picture, and a view taller
// than the earth's circumference nothing more.
TEST(Render, ACentreOffTheEarthOrAViewTallerThanItIsRefused)
{
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("radar.png").toStdString();
    const std::pair<std::string_view, std::string_view> mauvais[] = {
        {"--centre", "91,0"},   {"--centre", "-90.0001,0"}, {"--centre", "0,181"},  {"--centre", "0,-180.5"},
        {"--centre", "1e30,0"}, {"--centre", "nan,0"},      {"--centre", "0,-inf"}, {"--centre", "0,nan"},
        {"--range", "21601"},   {"--range", "2147483647"},  {"--range", "-100"},    {"--size", "16385x10"},
    };
    for (const auto& [option, valeur] : mauvais) {
        // --size is given once: a small picture, unless the case is the size.
        std::vector<std::string> mots{"-o", chemin, std::string(option), std::string(valeur)};
        if (option != "--size")
            mots.insert(mots.end(), {"--size", "40x30"});
        const t_rendu r = rendre(mots);
        EXPECT_EQ(r.statut, 2) << valeur;
        EXPECT_NE(r.erreurs.find("invalide \u00AB " + std::string(valeur) + " \u00BB"), std::string::npos) << r.erreurs;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(chemin)));

    // The edges of the earth are on it.
    for (const char* centre : {"90,-180", "-90,180", "0,0"}) {
        const t_rendu r = rendre({"-o", chemin, "--size", "40x30", "--centre", centre, "--range", "21600"});
        EXPECT_EQ(r.statut, 0) << centre << ": " << r.erreurs;
    }
    EXPECT_TRUE(QFile::exists(QString::fromStdString(chemin)));
}

} // namespace

// Without [INFO] the controller position is 0, 0: the view is centred on the
// sector's extent, here the one airport, whose cross stands in the middle.
TEST(Render, WithoutControllerPositionTheViewFitsTheSector)
{
    QTemporaryDir dossier;
    const std::string sct = dossier.filePath("sans_info.sct").toStdString();
    {
        std::ofstream f(sct, std::ios::binary);
        f << "[AIRPORT]\r\nLFML 118.100 N043.26.12.000 E005.12.45.000 D ;\r\n";
    }
    const std::string chemin = dossier.filePath("radar.png").toStdString();
    std::ostringstream sortie, erreurs;
    const std::vector<std::string> mots = {"render", sct, "-o", chemin, "--size", "300x200"};
    ASSERT_EQ(executer_cli(mots, sortie, erreurs), 0) << erreurs.str();
    const QImage image(QString::fromStdString(chemin));
    EXPECT_EQ(image.pixel(150, 96), 0xFFFFFFFFu);
}
