// veltaro-cli's session: the load and the merges through the document, as
// the editor makes them.

#include "cli/session.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// editeur is the file the session opens; voisin is the file merged into it.
const std::string editeur = std::string(VELTARO_FIXTURES) + "/fenetres/editeur.sct";
const std::string voisin = std::string(VELTARO_FIXTURES) + "/fenetres/voisin.sct";

TEST(Session, LoadsThenMergesAsTheEditorDoesWithoutKeepingSteps)
{
    t_session session;
    t_chronometres chronometres;
    // ouvrir_session returns an error that is empty on success, so ASSERT_FALSE stops the test
    // when the open fails.
    ASSERT_FALSE(ouvrir_session(session, editeur, {}, chronometres));
    EXPECT_EQ(session.titres.secteur, "SECTEUR NORD");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(session.vue.centre_vue, (t_coord{45.0f, 5.0f}));

    std::vector<std::pair<std::string, bool>> rapports;
    // Records each report as its path and whether it carried a message.
    const auto rapporter = [&](const std::string& chemin, const std::string& message) {
        rapports.emplace_back(chemin, !message.empty());
    };
    ASSERT_FALSE(fusionner_fichiers(session, {voisin}, chronometres, rapporter));
    // The load met an unreadable coordinate: reported under its file's name.
    ASSERT_FALSE(rapports.empty());
    EXPECT_EQ(rapports.front(), std::pair(editeur, true));
    // Merging adds voisin's sector name to the title instead of replacing it, and each name is
    // followed by ", ".
    EXPECT_EQ(session.titres.secteur, "SECTEUR SUD, SECTEUR NORD, ");
    EXPECT_EQ(session.document.sections().back(), "STAR");
    EXPECT_EQ(session.secteur.liste_vor.size(), 5u);
    // The history keeps no step for the merge.
    EXPECT_EQ(session.document.historique().nombre_pas(), 0u);
}

TEST(Session, AFileThatCannotBeMergedIsNamed)
{
    t_session session;
    t_chronometres chronometres;
    ASSERT_FALSE(ouvrir_session(session, editeur, {}, chronometres));
    // The lambda takes and drops any report; the named file does not exist.
    const auto erreur = fusionner_fichiers(session, {voisin + ".absent"}, chronometres, [](auto&, auto&) {});
    ASSERT_TRUE(erreur);
    EXPECT_NE(erreur->find("voisin.sct.absent"), std::string::npos);
    // The failed merge leaves the title as the open set it.
    EXPECT_EQ(session.titres.secteur, "SECTEUR NORD");
}

} // namespace
