#include "cli/sorties.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Paths of files that are not there yet are compared once resolved: through
// ".." and through a link to a folder.
TEST(VerifierSorties, FilesNotThereYetAreComparedByTheirResolvedPaths)
{
    QTemporaryDir temporaire;
    const fs::path d = temporaire.path().toStdString();
    fs::create_directory(d / "dossier");
    fs::create_directory_symlink(d / "dossier", d / "lien");
    const std::string neuf = (d / "dossier/neuf.sct").string();
    const std::string par_le_lien = (d / "lien/neuf.sct").string();
    const std::string par_le_haut = (d / "dossier/../dossier/neuf.sct").string();
    const std::string autre = (d / "dossier/autre.sct").string();

    const t_sortie deux_noms[] = {{"-o", neuf}, {"--report", par_le_lien}};
    EXPECT_EQ(verifier_sorties({}, deux_noms), "les sorties « " + neuf + " » (-o) et « " + par_le_lien +
                                                   " » (--report) sont le même fichier : l'une remplacerait l'autre");
    const t_sortie distinctes[] = {{"-o", neuf}, {"--report", autre}};
    EXPECT_EQ(verifier_sorties({}, distinctes), std::nullopt);

    // An input that is missing is compared the same way (its read fails later).
    const std::string entrees[] = {par_le_haut};
    const t_sortie sortie[] = {{"-o", neuf}};
    EXPECT_EQ(verifier_sorties(entrees, sortie), "la sortie « " + neuf + " » (-o) est le fichier lu « " + par_le_haut +
                                                     " » : il serait remplacé ; choisissez une autre sortie");
}

// merge BASE BASE -o BASE saves over its base: the base may be named by the
// output even when it is given twice, but no other input may.
TEST(VerifierSorties, TheBaseAloneMayBeNamedByAnOutput)
{
    QTemporaryDir temporaire;
    const fs::path d = temporaire.path().toStdString();
    const std::string base = (d / "base.sct").string();
    const std::string autre = (d / "autre.sct").string();
    std::ofstream(base) << "[INFO]\r\n";
    std::ofstream(autre) << "[VOR]\r\n";

    const std::string entrees[] = {base, base, autre};
    const t_sortie sur_la_base[] = {{"-o", (d / "." / "base.sct").string()}};
    EXPECT_EQ(verifier_sorties(entrees, sur_la_base, &entrees[0]), std::nullopt);
    EXPECT_NE(verifier_sorties(entrees, sur_la_base), std::nullopt);
    const t_sortie sur_l_autre[] = {{"-o", autre}};
    EXPECT_EQ(verifier_sorties(entrees, sur_l_autre, &entrees[0]),
              "la sortie « " + autre + " » (-o) est le fichier lu « " + autre +
                  " » : il serait remplacé ; choisissez une autre sortie");
}

} // namespace
