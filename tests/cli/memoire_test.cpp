// veltaro-cli given less memory than a file needs: the command ends with
// status 2 and one French line, never with an abort, whatever the point
// where memory ran out.
#include "execution_cli.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
TEST(Memoire, RunningOutOfMemoryEndsTheCommandWithAMessage)
{
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit the case sets";
}
#else
namespace {

// A free-form sector of `lignes` [GEO] lines in chains of short steps,
// tab-separated as the field writes them (some 20 MB for 300,000 lines);
// with `comprises` false, each line without its last longitude, so that the
// import understands none of them.
std::string ecrire_secteur_libre(const QTemporaryDir& dossier, int lignes = 300000, bool comprises = true)
{
    const std::string chemin = dossier.filePath("libre.sct").toStdString();
    std::ofstream f(chemin, std::ios::binary);
    f << "[INFO]\r\nESSAI\r\nESSAI_CTR\r\nLFXX\r\nN045.00.00.000\r\nE005.00.00.000\r\n60\r\n42\r\n1\r\n1\r\n[GEO]\r\n";
    char ligne[128];
    for (int i = 0; i < lignes; ++i) {
        const int a = i % 3600, b = (i + 1) % 3600;
        if (comprises)
            std::snprintf(ligne, sizeof ligne,
                          "N045.%02d.%02d.000\tE005.%02d.%02d.000\tN045.%02d.%02d.000\tE005.%02d.%02d.000\tCOAST\r\n",
                          a / 60, a % 60, a / 60, a % 60, b / 60, b % 60, b / 60, b % 60);
        else
            std::snprintf(ligne, sizeof ligne, "N045.%02d.%02d.000\tE005.%02d.%02d.000\tN045.%02d.%02d.000\tCOAST\r\n",
                          a / 60, a % 60, a / 60, a % 60, b / 60, b % 60);
        f << ligne;
    }
    return chemin;
}

t_execution lancer_limite(const QTemporaryDir& dossier, const QStringList& arguments, rlim_t megaoctets)
{
    QProcess processus;
    processus.setWorkingDirectory(dossier.path());
    processus.setChildProcessModifier([megaoctets] {
        const rlimit limite{megaoctets << 20, megaoctets << 20};
        ::setrlimit(RLIMIT_AS, &limite);
    });
    return executer_veltaro_cli(processus, arguments);
}

// The address space the program needs to start at all (its shared
// libraries, GDAL's among them, are mapped before any command runs), to
// within 8 MB; nothing when no limit up to 2 GB lets it start.
std::optional<rlim_t> espace_de_demarrage(const QTemporaryDir& dossier)
{
    for (rlim_t megaoctets = 64; megaoctets <= 2048; megaoctets += 8)
        if (lancer_limite(dossier, {"--version"}, megaoctets).statut == 0)
            return megaoctets;
    return std::nullopt;
}

} // namespace

TEST(Memoire, RunningOutOfMemoryEndsTheCommandWithAMessage)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const std::string source = ecrire_secteur_libre(dossier);
    const std::optional<rlim_t> demarrage = espace_de_demarrage(dossier);
    ASSERT_TRUE(demarrage.has_value()) << "veltaro-cli ne démarre sous aucune limite";
    for (const char* commande : {"import", "lint"}) {
        bool manque = false;
        bool reussi = false;
        // From too little to enough for the file, above what starting takes:
        // every run ends by itself.
        for (const rlim_t au_dela : {8, 30, 60, 110, 2048}) {
            const rlim_t megaoctets = *demarrage + au_dela;
            QStringList arguments{commande, QString::fromStdString(source)};
            if (std::string_view(commande) == "import")
                arguments << "-o" << "sortie.sct";
            const t_execution e = lancer_limite(dossier, arguments, megaoctets);
            const std::string cas = std::string(commande) + " sous " + std::to_string(megaoctets) + " Mo";
            ASSERT_NE(e.statut, -1) << cas << " : fin anormale";
            if (e.statut == 2) {
                manque = true;
                // One line says so, the last (lint first says it reads through the import): the
                // command's own catch, or the read's refusal when the file's bytes do not fit.
                const std::size_t debut_derniere = e.erreurs.rfind('\n', e.erreurs.size() - 2) + 1;
                const std::string derniere = e.erreurs.substr(debut_derniere);
                EXPECT_TRUE(derniere.starts_with("veltaro-cli : ") && derniere.ends_with("\n")) << cas << " : " << e.erreurs;
                EXPECT_NE(derniere.find("mémoire insuffisante"), std::string::npos) << cas << " : " << e.erreurs;
                EXPECT_EQ(e.erreurs.find("mémoire"), debut_derniere + derniere.find("mémoire")) << cas;
            } else {
                reussi = true;
                // lint says 1 when it finds an error in the sector.
                EXPECT_LE(e.statut, 1) << cas << " : " << e.erreurs;
            }
        }
        EXPECT_TRUE(manque) << commande << " : la mémoire n'a jamais manqué";
        EXPECT_TRUE(reussi) << commande << " : aucune limite n'a suffi";
    }
}

// Every line of a 31 MB file not understood: the import reports each one,
// within six times the file's size beyond what starting takes (it once
// needed fifteen, the report held whole in four forms).
TEST(Memoire, ImportOfLinesNotUnderstoodStaysWithinSixTimesTheFile)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const std::string source = ecrire_secteur_libre(dossier, 600000, false);
    const std::optional<rlim_t> demarrage = espace_de_demarrage(dossier);
    ASSERT_TRUE(demarrage.has_value()) << "veltaro-cli ne démarre sous aucune limite";
    const rlim_t taille = std::filesystem::file_size(source) >> 20;
    const t_execution e =
        lancer_limite(dossier, {"import", QString::fromStdString(source), "-o", "sortie.sct"}, *demarrage + 6 * taille);
    // 1: lines not understood; 2 would be memory run out.
    EXPECT_EQ(e.statut, 1) << e.erreurs.substr(e.erreurs.size() - std::min<std::size_t>(e.erreurs.size(), 300));
    EXPECT_NE(e.erreurs.find("600011: ligne non comprise"), std::string::npos);
    EXPECT_NE(e.erreurs.find("[GEO] : 600000 ligne(s) lue(s), 0 élément(s) écrit(s)"), std::string::npos);
}
#endif
