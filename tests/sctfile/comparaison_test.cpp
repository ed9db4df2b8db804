/*
 * Tests comparer_secteurs, which compares two loaded sectors section by section. Each difference
 * is an element added, removed, moved, renamed or changed in one field, given with its line on
 * each side (0 when it has none), the shapes to draw on each side and the distance moved.
 * Positions count as the same within a tolerance in metres, one metre by default. Each case builds
 * the second sector by editing the lines of base() or base_sol() with remplacer, inserer_apres and
 * supprimer, and both sides are read with secteur_lu. resume turns each difference into a short
 * string, so a case is checked against a list. The file also tests distance_metres and the pairing
 * by family and end points done by presences and apparier.
 */
#include "sctfile/comparaison.h"

#include "model/coord.h"
#include "model/cp1252.h"
#include "sctfile/appariement.h"
#include "sctfile/fusion.h"
#include "sctfile/lecteur.h"
#include "sctfile/regions.h"

#include "placer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>

#include <unistd.h>

namespace {

// P4 lies some 33.6 km from P2, which lets a fix be moved well past the tolerance.
const std::string P1 = "N045.30.00.000 E005.30.00.000";
const std::string P2 = "N045.45.00.000 E005.45.00.000";
const std::string P3 = "N046.00.00.000 E006.00.00.000";
const std::string P4 = "N045.50.00.000 E005.20.00.000";

// A boundary line: the name, then the two end points, each placed at its column by placer.
std::string frontiere(std::string_view nom, std::string_view a, std::string_view b)
{
    return placer({{1, nom}, {12, a}, {42, b}});
}

// One element, route or line in every section.
std::vector<std::string> base()
{
    // The INFO header and its nine values take the first ten lines, followed by the one define
    // that the GEO line's colour names. Each later section holds one entry, and a route or
    // boundary continues on an unnamed line.
    return {
        "[INFO]",
        "ESSAI",
        "CALL",
        "LFXX",
        "N045.30.00.000",
        "E005.30.00.000",
        "60",
        "42",
        "2",
        "1",
        "#define COTE 255",
        "[VOR]",
        placer({{1, "ABC"}, {6, "114.50"}, {14, P1}}),
        "[NDB]",
        placer({{1, "NB"}, {7, "350.0"}, {15, P1}}),
        "[FIXES]",
        placer({{1, "FIXAA"}, {7, P2}}),
        "[AIRPORT]",
        placer({{1, "LFPG"}, {6, "118.15"}, {14, P1}, {44, "C"}}),
        "[RUNWAY]",
        placer({{1, "09"}, {5, "27"}, {9, "090"}, {13, "270"}, {17, P1}, {47, P2}}),
        "[SID]",
        route("SID1", P1, P2),
        route("", P2, P3),
        "[STAR]",
        route("STAR1", P1, P2),
        "[LOW AIRWAY]",
        route("A1", P1, P2),
        route("", P2, P3),
        "[HIGH AIRWAY]",
        route("UA1", P1, P2),
        "[ARTCC]",
        frontiere("FIR", P1, P2),
        frontiere("FIR", P2, P3),
        "[ARTCC LOW]",
        frontiere("TMA", P1, P2),
        "[ARTCC HIGH]",
        frontiere("UIR", P1, P2),
        "[GEO]",
        geo(P1, P2, "COTE"),
    };
}

// The line that begins with `debut`; the test stops when there is none.
std::size_t ligne_de(const std::vector<std::string>& lignes, std::string_view debut)
{
    const auto i = std::ranges::find_if(lignes, [&](const std::string& l) { return l.starts_with(debut); });
    // Throwing turns a case that edits a line not in the base into a test failure, instead of
    // indexing past the end.
    if (i == lignes.end())
        throw std::runtime_error("aucune ligne ne commence par " + std::string(debut));
    return static_cast<std::size_t>(i - lignes.begin());
}

void remplacer(std::vector<std::string>& lignes, std::string_view debut, std::string nouvelle)
{
    lignes[ligne_de(lignes, debut)] = std::move(nouvelle);
}

void inserer_apres(std::vector<std::string>& lignes, std::string_view debut, std::string nouvelle)
{
    const auto i = ligne_de(lignes, debut);
    // The new line goes right after the one found, so it lands in the same section.
    lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(nouvelle));
}

void supprimer(std::vector<std::string>& lignes, std::string_view debut)
{
    lignes.erase(lignes.begin() + static_cast<std::ptrdiff_t>(ligne_de(lignes, debut)));
}

// "SECTION nom changement", then the new name or the field and its values.
std::string resume(const t_difference& d)
{
    // The change's text follows the section and the element's name. A renaming adds the new name,
    // and a modification adds the field with its old and new values. An empty old value therefore
    // shows as two spaces before the arrow.
    std::string r =
        std::string(texte_section(d.section)) + " " + d.nom + " " + std::string(texte_changement(d.changement));
    if (d.changement == t_changement::renomme)
        r += " -> " + d.nouveau_nom;
    if (d.changement == t_changement::modifie)
        r += " " + d.champ + " " + d.avant + " -> " + d.apres;
    return r;
}

std::vector<std::string> resumes(const std::vector<t_difference>& differences)
{
    std::vector<std::string> r;
    for (const t_difference& d : differences)
        r.push_back(resume(d));
    return r;
}

struct t_cas {
    const char* nom;
    std::function<void(std::vector<std::string>&)> changer; // turns the base into the second sector
    std::vector<std::string> attendu;
};

TEST(Comparaison, EachKindOfChangeAloneGivesItsOneDifference)
{
    // Each case makes one change to the base, so exactly the listed differences, or none, must
    // come out.
    const std::vector<t_cas> cas = {
        {"identiques", [](auto&) {}, {}},
        {"VOR ajoute",
         [](auto& l) {
             // A VOR that is only in the second sector is reported as added.
             inserer_apres(l, "[VOR]", placer({{1, "XYZ"}, {6, "113.00"}, {14, P3}}));
         },
         {"VOR XYZ ajoute"}},
        {"NDB supprime", [](auto& l) { supprimer(l, "NB "); }, {"NDB NB supprime"}},
        {"fixe deplace",
         [](auto& l) {
             // Same name at a new place: the fix has moved.
             remplacer(l, "FIXAA", placer({{1, "FIXAA"}, {7, P4}}));
         },
         {"FIXES FIXAA deplace"}},
        {"fixe renomme",
         [](auto& l) {
             // Same place under a new name: the fix is renamed.
             remplacer(l, "FIXAA", placer({{1, "FIXBB"}, {7, P2}}));
         },
         {"FIXES FIXAA renomme -> FIXBB"}},
        {"renomme et deplace",
         [](auto& l) {
             // With both the name and the place changed nothing links the two fixes, so the old
             // one is removed and the new one added.
             remplacer(l, "FIXAA", placer({{1, "FIXBB"}, {7, P4}}));
         },
         {"FIXES FIXAA supprime", "FIXES FIXBB ajoute"}},
        {"frequence",
         [](auto& l) {
             // Only the frequency changes, so the VOR is paired by name and place and one field is
             // reported.
             remplacer(l, "ABC ", placer({{1, "ABC"}, {6, "114.60"}, {14, P1}}));
         },
         {"VOR ABC modifie frequence 114.50 -> 114.60"}},
        {"classe",
         [](auto& l) {
             remplacer(l, "LFPG", placer({{1, "LFPG"}, {6, "118.15"}, {14, P1}, {44, "D"}}));
         },
         {"AIRPORT LFPG modifie classe C -> D"}},
        {"commentaire",
         [](auto& l) {
             // The comment is set at column 37 with its semicolon; the old value is empty and the
             // new one is nouveau, without the semicolon.
             remplacer(l, "FIXAA", placer({{1, "FIXAA"}, {7, P2}, {37, ";nouveau"}}));
         },
         {"FIXES FIXAA modifie commentaire  -> nouveau"}},
        {"piste renommee",
         [](auto& l) {
             // Both end names and headings change at the same points, so the runway, named as its
             // two ends joined by "/", is reported as renamed.
             remplacer(l, "09", placer({{1, "10"}, {5, "28"}, {9, "100"}, {13, "280"}, {17, P1}, {47, P2}}));
         },
         {"RUNWAY 09/27 renomme -> 10/28"}},
        {"piste ecrite depuis l'autre bout",
         [](auto& l) {
             // The same runway with its two ends swapped, headings and points included, is no
             // difference.
             remplacer(l, "09", placer({{1, "27"}, {5, "09"}, {9, "270"}, {13, "090"}, {17, P2}, {47, P1}}));
         },
         {}},
        {"piste deplacee",
         [](auto& l) {
             // Only the second end moves, to P3, and the runway is reported as moved.
             remplacer(l, "09", placer({{1, "09"}, {5, "27"}, {9, "090"}, {13, "270"}, {17, P1}, {47, P3}}));
         },
         {"RUNWAY 09/27 deplace"}},
        {"cap de piste",
         [](auto& l) {
             // A one-degree heading change on the first end is reported in the field cap1.
             remplacer(l, "09", placer({{1, "09"}, {5, "27"}, {9, "091"}, {13, "270"}, {17, P1}, {47, P2}}));
         },
         {"RUNWAY 09/27 modifie cap1 090 -> 091"}},
        {"route detournee",
         [](auto& l) {
             // SID1 is sent through P4. Its continuation line is found by the 26 spaces that start
             // it and is remade to go on from P4 to P3, so the route keeps two segments.
             remplacer(l, "SID1", route("SID1", P1, P4));
             remplacer(l, std::string(26, ' ') + P2, route("", P4, P3));
         },
         {"SID SID1 modifie segments 2 -> 2"}},
        {"route parcourue a l'envers",
         [](auto& l) {
             // The same route run backwards, P3 to P2 to P1, gives no difference, so segments are
             // compared without regard to direction.
             remplacer(l, "SID1", route("SID1", P3, P2));
             remplacer(l, std::string(26, ' ') + P2, route("", P2, P1));
         },
         {}},
        {"segment en double", [](auto& l) { inserer_apres(l, "A1", route("A1", P1, P2)); }, {}},
        {"route ajoutee", [](auto& l) { inserer_apres(l, "STAR1", route("STAR2", P2, P3)); }, {"STAR STAR2 ajoute"}},
        {"route supprimee", [](auto& l) { supprimer(l, "UA1"); }, {"HIGH AIRWAY UA1 supprime"}},
        {"frontiere prolongee",
         [](auto& l) { inserer_apres(l, "TMA", frontiere("TMA", P2, P3)); },
         {"ARTCC LOW TMA modifie segments 1 -> 2"}},
        {"ligne GEO ajoutee", [](auto& l) { l.push_back(geo(P2, P3, "COTE")); }, {"GEO COTE ajoute"}},
        {"ligne GEO supprimee", [](auto& l) { l.pop_back(); }, {"GEO COTE supprime"}},
        {"ligne GEO d'une autre couleur",
         [](auto& l) { l.back() = geo(P1, P2, "RIVIERE"); },
         {"GEO COTE supprime", "GEO RIVIERE ajoute"}},
        {"ligne GEO a l'envers, couleur en minuscules", [](auto& l) { l.back() = geo(P2, P1, "cote"); }, {}},
        {"INFO", [](auto& l) { remplacer(l, "CALL", "CALM"); }, {"INFO 1 modifie indicatif CALL -> CALM"}},
        {"define modifie",
         [](auto& l) { remplacer(l, "#define", "#define COTE 65280"); },
         {"DEFINE COTE modifie valeur 255 -> 65280"}},
        {"define ajoute", [](auto& l) { inserer_apres(l, "#define", "#define MER 16711680"); }, {"DEFINE MER ajoute"}},
        {"lignes decalees", [](auto& l) { l.insert(l.begin(), "; un commentaire de plus"); }, {}},
    };
    // The first sector is read once; each case edits a fresh copy of the base.
    const t_secteur a = secteur_lu(base());
    for (const t_cas& c : cas) {
        std::vector<std::string> lignes = base();
        c.changer(lignes);
        const t_secteur b = secteur_lu(lignes);
        EXPECT_EQ(resumes(comparer_secteurs(a, b)), c.attendu) << c.nom;
    }
}

TEST(Comparaison, EachDifferenceNamesItsLinesAndWhatToDraw)
{
    const std::vector<std::string> lignes_a = base();
    std::vector<std::string> lignes_b = base();
    // Three changes in three sections at once: a fix moved, an NDB removed, a VOR added.
    remplacer(lignes_b, "FIXAA", placer({{1, "FIXAA"}, {7, P4}}));
    supprimer(lignes_b, "NB ");
    inserer_apres(lignes_b, "[VOR]", placer({{1, "XYZ"}, {6, "113.00"}, {14, P3}}));
    const t_secteur a = secteur_lu(lignes_a);
    const t_secteur b = secteur_lu(lignes_b);
    // ligne_de gives an index from 0, while the differences number lines from 1.
    const auto numero = [](const std::vector<std::string>& l, std::string_view debut) {
        return static_cast<std::int32_t>(ligne_de(l, debut) + 1);
    };
    // The first 14 characters are the latitude, and the longitude starts after the space at index
    // 14.
    const t_coord p2 = lire_coord(P2.substr(0, 14), P2.substr(15)).value();
    const t_coord p3 = lire_coord(P3.substr(0, 14), P3.substr(15)).value();
    const t_coord p4 = lire_coord(P4.substr(0, 14), P4.substr(15)).value();

    const std::vector<t_difference> d = comparer_secteurs(a, b);
    // The differences come in section order, VOR, NDB, FIXES, not in the order the changes were
    // made.
    ASSERT_EQ(resumes(d), (std::vector<std::string>{"VOR XYZ ajoute", "NDB NB supprime", "FIXES FIXAA deplace"}));
    // An element only in the second sector has no line and nothing to draw on the first side.
    EXPECT_EQ(d[0].ligne_a, 0);
    EXPECT_EQ(d[0].ligne_b, numero(lignes_b, "XYZ"));
    // A point element is drawn as its one position.
    EXPECT_EQ(d[0].trace_b.points, std::vector<t_coord>{p3});
    EXPECT_TRUE(d[0].trace_a.empty());
    EXPECT_EQ(d[1].ligne_a, numero(lignes_a, "NB "));
    EXPECT_EQ(d[1].ligne_b, 0);
    EXPECT_FALSE(d[1].trace_a.empty());
    EXPECT_TRUE(d[1].trace_b.empty());
    EXPECT_EQ(d[2].ligne_a, numero(lignes_a, "FIXAA"));
    EXPECT_EQ(d[2].ligne_b, numero(lignes_b, "FIXAA"));
    EXPECT_EQ(d[2].trace_a.points, std::vector<t_coord>{p2});
    EXPECT_EQ(d[2].trace_b.points, std::vector<t_coord>{p4});
    // The distance moved is distance_metres between the old and new positions.
    EXPECT_NEAR(d[2].distance_m, distance_metres(p2, p4), 1e-9);
    EXPECT_GT(d[2].distance_m, 33000); // P2 to P4: some 33.6 km
    EXPECT_LT(d[2].distance_m, 34000);
}

TEST(Comparaison, AReroutedRouteNamesItsSegmentsAddedAndRemoved)
{
    std::vector<std::string> lignes_b = base();
    // Only the first line of SID1 is changed; its continuation from P2 to P3 stays the same.
    remplacer(lignes_b, "SID1", route("SID1", P1, P4));
    const t_secteur a = secteur_lu(base());
    const t_secteur b = secteur_lu(lignes_b);
    const t_coord p1 = lire_coord(P1.substr(0, 14), P1.substr(15)).value();
    const t_coord p2 = lire_coord(P2.substr(0, 14), P2.substr(15)).value();
    const t_coord p4 = lire_coord(P4.substr(0, 14), P4.substr(15)).value();

    const std::vector<t_difference> d = comparer_secteurs(a, b);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(resume(d[0]), "SID SID1 modifie segments 2 -> 2");
    // Only the segments that differ are drawn, here P1 to P2 before and P1 to P4 after; the
    // unchanged segment from P2 to P3 is left out.
    EXPECT_EQ(d[0].trace_a.traits, (std::vector<t_extremites>{{p1, p2}}));
    EXPECT_EQ(d[0].trace_b.traits, (std::vector<t_extremites>{{p1, p4}}));
    // The route is located by its first line in the first sector.
    EXPECT_EQ(d[0].ligne_a, static_cast<std::int32_t>(ligne_de(base(), "SID1") + 1));
}

// A route naming a fix follows it: the fix moved, the route changed too.
TEST(Comparaison, ARouteThroughAMovedFixChangesWithIt)
{
    std::vector<std::string> lignes_a = base();
    // STAR1 ends at FIXAA by name rather than by coordinates.
    remplacer(lignes_a, "STAR1", route("STAR1", P1, "FIXAA"));
    std::vector<std::string> lignes_b = lignes_a;
    // Only the fix line changes, yet the route through it is also reported, its one segment
    // changed.
    remplacer(lignes_b, "FIXAA", placer({{1, "FIXAA"}, {7, P4}}));
    EXPECT_EQ(resumes(comparer_secteurs(secteur_lu(lignes_a), secteur_lu(lignes_b))),
              (std::vector<std::string>{"FIXES FIXAA deplace", "STAR STAR1 modifie segments 1 -> 1"}));
}

// Two fixes share a name; the second sector lists them the other way
// round and one moved a little: each pairs with its nearest namesake.
TEST(Comparaison, ANamesakePairsWithTheNearest)
{
    std::vector<std::string> lignes_a = base();
    // In the first sector one DUP sits at P1 at the head of [FIXES] and another at P3 after FIXAA;
    // the second sector swaps their places in the list.
    inserer_apres(lignes_a, "[FIXES]", placer({{1, "DUP"}, {7, P1}}));
    inserer_apres(lignes_a, "FIXAA", placer({{1, "DUP"}, {7, P3}}));
    std::vector<std::string> lignes_b = base();
    const std::string p3_deplace = "N046.00.03.600 E006.00.00.000"; // 0.001 degree north
    inserer_apres(lignes_b, "[FIXES]", placer({{1, "DUP"}, {7, p3_deplace}}));
    inserer_apres(lignes_b, "FIXAA", placer({{1, "DUP"}, {7, P1}}));

    const std::vector<t_difference> d = comparer_secteurs(secteur_lu(lignes_a), secteur_lu(lignes_b));
    ASSERT_EQ(resumes(d), std::vector<std::string>{"FIXES DUP deplace"});
    // The moved fix is the DUP after FIXAA, one line past FIXAA (1-based, hence +2), paired with
    // the DUP at the head of the second sector's [FIXES].
    EXPECT_EQ(d[0].ligne_a, static_cast<std::int32_t>(ligne_de(lignes_a, "FIXAA") + 2));
    EXPECT_EQ(d[0].ligne_b, static_cast<std::int32_t>(ligne_de(lignes_b, "[FIXES]") + 2));
    // Along a meridian the distance is the latitude difference times pi/180 times 6371000. The
    // latitude read as a 32-bit float is used so that the expected value is what the code
    // computes.
    const double nord = (static_cast<double>(lire_coord("N046.00.03.600", "E006.00.00.000")->lat) - 46.0) *
                        std::numbers::pi / 180 * 6371000;
    EXPECT_NEAR(d[0].distance_m, nord, 1e-6);
}

// A fix one second of arc further north: it moved when the tolerance is
// below that distance, not when it is above.
TEST(Comparaison, TheToleranceEdge)
{
    std::vector<std::string> lignes_b = base();
    // One second of arc north of P2, the position of FIXAA.
    const std::string lat_b = "N045.45.01.000";
    remplacer(lignes_b, "FIXAA", placer({{1, "FIXAA"}, {7, lat_b + " E005.45.00.000"}}));
    const t_secteur a = secteur_lu(base());
    const t_secteur b = secteur_lu(lignes_b);
    // Along a meridian the distance is the arc of the latitudes' difference.
    const double lat_a = lire_coord("N045.45.00.000", "E005.45.00.000")->lat;
    // Both latitudes are taken as read, so d is the distance the comparison itself sees; one
    // second of latitude is close to 30.9 m.
    const double d = (lire_coord(lat_b, "E005.45.00.000")->lat - lat_a) * std::numbers::pi / 180 * 6371000;
    ASSERT_GT(d, 30.0);
    ASSERT_LT(d, 31.5);

    // Just below d the fix has moved, and the distance reported is d.
    const std::vector<t_difference> juste_dessous = comparer_secteurs(a, b, d - 1e-6);
    ASSERT_EQ(resumes(juste_dessous), std::vector<std::string>{"FIXES FIXAA deplace"});
    EXPECT_NEAR(juste_dessous[0].distance_m, d, 1e-6);
    // Just above d the two positions count as the same, so there is no difference.
    EXPECT_TRUE(comparer_secteurs(a, b, d + 1e-6).empty());
    EXPECT_EQ(comparer_secteurs(a, b).size(), 1u); // the default metre
}

// The tolerance also decides whether a route segment or a GEO line whose
// end shifted by less than a metre is the same one, and whether an element
// under another name that near is a renaming.
TEST(Comparaison, TheToleranceHoldsForSegmentsLinesAndRenamings)
{
    // Some 60 cm north of P2: more than the 32-bit floats' step there.
    const std::string p2_proche = "N045.45.00.020 E005.45.00.000";
    // Each of the three edits puts an end point at p2_proche in place of P2: the SID1 segment, the
    // GEO line (also written backwards), and a fix under a new name.
    std::vector<std::string> lignes_b = base();
    remplacer(lignes_b, "SID1", route("SID1", P1, p2_proche));
    lignes_b.back() = geo(p2_proche, P1, "COTE");
    remplacer(lignes_b, "FIXAA", placer({{1, "FIXBB"}, {7, p2_proche}}));
    const t_secteur a = secteur_lu(base());
    const t_secteur b = secteur_lu(lignes_b);
    // With the default metre all three land within tolerance. The segment and the GEO line count
    // as the same, and the fix at the same place under another name is a renaming.
    EXPECT_EQ(resumes(comparer_secteurs(a, b)), std::vector<std::string>{"FIXES FIXAA renomme -> FIXBB"});
    // With zero tolerance the 60 cm counts. The renaming becomes a removal and an addition, the
    // route reports its segments, and the GEO line is removed and added.
    EXPECT_EQ(resumes(comparer_secteurs(a, b, 0.0)),
              (std::vector<std::string>{"FIXES FIXAA supprime", "FIXES FIXBB ajoute",
                                        "SID SID1 modifie segments 2 -> 2", "GEO COTE supprime", "GEO COTE ajoute"}));
}

// The sector merged with its own file and written again: every element is
// there once more or already was, every coordinate written anew.
TEST(Comparaison, AFileAgainstItsOwnMergeWithItselfHasNoDifference)
{
    // A file with the base's lines ending in CRLF; the process id keeps concurrent runs apart.
    const std::filesystem::path chemin =
        std::filesystem::temp_directory_path() / ("veltaro_comparaison_" + std::to_string(::getpid()) + ".sct");
    {
        std::ofstream f(chemin, std::ios::binary);
        for (const std::string& l : base())
            f << l << "\r\n";
    }
    const t_secteur a = secteur_lu(base());
    // The sector into which the file is merged, so the result holds every element of base twice.
    t_secteur fusion = secteur_lu(base());
    t_progression_muette progression;
    const t_resultat_fusion r = fusionner_secteur(fusion, {}, chemin.string(), {}, progression);
    // Removed before the assertions, because a failing ASSERT ends the test and would leave the
    // file behind.
    std::filesystem::remove(chemin);
    ASSERT_TRUE(r.reussi) << r.erreur;
    // The merge rewrites the text, so the comparison cannot rely on equal lines.
    ASSERT_NE(fusion.texte_secteur, a.texte_secteur);        // rewritten
    ASSERT_EQ(fusion.liste_high_airway.size(), 2u);          // every high airway twice
    ASSERT_EQ(fusion.liste_low_airway[0].points.size(), 4u); // every low airway segment twice
    // No difference either way: an element repeated with the same values does not count as added,
    // just as in the duplicate-segment case above.
    EXPECT_TRUE(comparer_secteurs(a, fusion).empty())
        << ::testing::PrintToString(resumes(comparer_secteurs(a, fusion)));
    EXPECT_TRUE(comparer_secteurs(fusion, a).empty());
}

TEST(Comparaison, AnInfoValueOrADefineMissingOnOneSide)
{
    std::vector<std::string> sans_info = base();
    // The first ten lines are [INFO] and its nine values, so this sector has no INFO at all; the
    // define is removed too.
    sans_info.erase(sans_info.begin(), sans_info.begin() + 10);
    supprimer(sans_info, "#define");
    const std::vector<std::string> avec = base();
    const std::vector<t_difference> d = comparer_secteurs(secteur_lu(sans_info), secteur_lu(avec));
    std::vector<std::string> attendu;
    // Each of the nine INFO values is its own difference, named by its index from 0 to 8, followed
    // by the define.
    for (int k = 0; k <= 8; ++k)
        attendu.push_back("INFO " + std::to_string(k) + " ajoute");
    attendu.push_back("DEFINE COTE ajoute");
    ASSERT_EQ(resumes(d), attendu);
    EXPECT_EQ(d[0].ligne_a, 0);
    EXPECT_EQ(d[0].ligne_b, 2);
    EXPECT_EQ(d[0].apres, "ESSAI");
    // The eighth value, index 7, carries the field name déclinaison magnétique, compared in
    // Windows-1252.
    EXPECT_EQ(d[7].champ, std::string("déclinaison magnétique"_cp1252));
    EXPECT_EQ(d[7].apres, "2");
    // Compared the other way round, the same values are removed.
    EXPECT_EQ(resumes(comparer_secteurs(secteur_lu(avec), secteur_lu(sans_info))).front(), "INFO 0 supprime");
}

// ---- [REGIONS] and [LABELS] ----

// An unnamed grass triangle, a named apron square and two labels.
std::vector<std::string> base_sol()
{
    // A region line gives a colour and the first corner, and each following line is one more
    // corner. REGIONNAME names the region that follows, so the first triangle has no name and its
    // differences are shown by its colour, GAZON. A label line holds the quoted text, its position
    // and a colour.
    return {
        "#define GAZON 32768",
        "#define PISTE 8421504",
        "[REGIONS]",
        "GAZON N045.40.00.000 E005.40.00.000",
        "N045.40.00.000 E005.41.00.000",
        "N045.41.00.000 E005.41.00.000",
        "REGIONNAME PARKING",
        "PISTE N045.30.00.000 E005.30.00.000",
        "N045.30.00.000 E005.31.00.000",
        "N045.31.00.000 E005.31.00.000",
        "N045.31.00.000 E005.30.00.000",
        "[LABELS]",
        "\"TOUR\" N045.30.30.000 E005.30.30.000 GAZON",
        "\"HANGAR 1\" N045.35.00.000 E005.35.00.000 PISTE",
    };
}

struct t_cas_sol {
    const char* nom;
    std::function<void(std::vector<std::string>&)> changer;
    std::vector<std::string> attendu;
    // Most cases use the default tolerance; one case passes 40 m to show a 31 m shift hidden.
    double tolerance_m = tolerance_par_defaut_m;
};

TEST(ComparaisonSol, RegionsAndLabelsPairAndEachChangeGivesItsDifference)
{
    // The apron's third corner one second of arc (some 31 m) north.
    const auto coin_deplace = [](auto& l) { remplacer(l, "N045.31.00.000 E005.31", "N045.31.01.000 E005.31.00.000"); };
    const std::vector<t_cas_sol> cas = {
        {"identiques", [](auto&) {}, {}},
        {"lignes decalees", [](auto& l) { l.insert(l.begin(), "; un commentaire de plus"); }, {}},
        {"sommet deplace au-dela de la tolerance", coin_deplace, {"REGIONS PARKING deplace"}},
        {"sommet deplace en deca de la tolerance", coin_deplace, {}, 40.0},
        {"couleur",
         [](auto& l) { remplacer(l, "PISTE N045", "GAZON N045.30.00.000 E005.30.00.000"); },
         {"REGIONS PARKING modifie couleur PISTE -> GAZON"}},
        {"sommet ajoute",
         [](auto& l) { inserer_apres(l, "N045.31.00.000 E005.30", "N045.30.30.000 E005.29.00.000"); },
         {"REGIONS PARKING modifie sommets 4 -> 5"}},
        {"region ajoutee",
         [](auto& l) {
             // A named region with three corners is added after the last corner of PARKING, before
             // [LABELS].
             inserer_apres(l, "N045.31.00.000 E005.30", "REGIONNAME HANGAR");
             inserer_apres(l, "REGIONNAME HANGAR", "PISTE N045.35.00.000 E005.35.00.000");
             inserer_apres(l, "PISTE N045.35", "N045.35.00.000 E005.36.00.000");
             inserer_apres(l, "N045.35.00.000 E005.36", "N045.36.00.000 E005.36.00.000");
         },
         {"REGIONS HANGAR ajoute"}},
        {"region supprimee",
         [](auto& l) {
             // The unnamed triangle's three lines are removed, and the summary names it by its
             // colour.
             supprimer(l, "GAZON N045");
             supprimer(l, "N045.40.00.000 E005.41");
             supprimer(l, "N045.41.00.000 E005.41");
         },
         {"REGIONS GAZON supprime"}},
        {"region renommee",
         [](auto& l) { remplacer(l, "REGIONNAME", "REGIONNAME AIRE"); },
         {"REGIONS PARKING renomme -> AIRE"}},
        // Without a name the triangle pairs by its colour and its corners.
        {"region sans nom deplacee",
         [](auto& l) {
             // Each corner moves one second of longitude east, about 22 m at this latitude, well
             // past the default metre.
             remplacer(l, "GAZON N045", "GAZON N045.40.00.000 E005.40.01.000");
             remplacer(l, "N045.40.00.000 E005.41", "N045.40.00.000 E005.41.01.000");
             remplacer(l, "N045.41.00.000 E005.41", "N045.41.00.000 E005.41.01.000");
         },
         {"REGIONS GAZON deplace"}},
        {"region sans nom d'une autre couleur",
         [](auto& l) { remplacer(l, "GAZON N045", "PISTE N045.40.00.000 E005.40.00.000"); },
         {"REGIONS GAZON modifie couleur GAZON -> PISTE"}},
        {"label renomme",
         [](auto& l) { remplacer(l, "\"TOUR\"", "\"VIGIE\" N045.30.30.000 E005.30.30.000 GAZON"); },
         {"LABELS TOUR renomme -> VIGIE"}},
        {"label deplace",
         [](auto& l) { remplacer(l, "\"TOUR\"", "\"TOUR\" N045.30.40.000 E005.30.30.000 GAZON"); },
         {"LABELS TOUR deplace"}},
        {"label d'une autre couleur",
         [](auto& l) { remplacer(l, "\"TOUR\"", "\"TOUR\" N045.30.30.000 E005.30.30.000 PISTE"); },
         {"LABELS TOUR modifie couleur GAZON -> PISTE"}},
        {"label ajoute",
         [](auto& l) { l.push_back("\"PARKING\" N045.30.30.000 E005.30.40.000 PISTE"); },
         {"LABELS PARKING ajoute"}},
        {"label supprime", [](auto& l) { supprimer(l, "\"HANGAR 1\""); }, {"LABELS HANGAR 1 supprime"}},
    };
    // Checks that the base itself reads as two regions and two labels, so that every case compares
    // what it should.
    const t_secteur a = secteur_lu(base_sol());
    ASSERT_EQ(lire_regions(a).polygones.size(), 2u);
    ASSERT_EQ(lire_regions(a).labels.size(), 2u);
    for (const t_cas_sol& c : cas) {
        std::vector<std::string> lignes = base_sol();
        c.changer(lignes);
        const t_secteur b = secteur_lu(lignes);
        // Each case uses its own tolerance.
        EXPECT_EQ(resumes(comparer_secteurs(a, b, c.tolerance_m)), c.attendu) << c.nom;
    }
}

// A moved corner: the two sides that meet there, before and after, and how
// far it went.
TEST(ComparaisonSol, AMovedCornerDrawsItsTwoSides)
{
    std::vector<std::string> lignes_b = base_sol();
    // Only the third corner of PARKING moves, one second north.
    remplacer(lignes_b, "N045.31.00.000 E005.31", "N045.31.01.000 E005.31.00.000");
    const std::vector<t_difference> d = comparer_secteurs(secteur_lu(base_sol()), secteur_lu(lignes_b));
    ASSERT_EQ(d.size(), 1u);
    const auto point = [](std::string_view lat, std::string_view lon) { return lire_coord(lat, lon).value(); };
    const t_coord c2 = point("N045.30.00.000", "E005.31.00.000"), c4 = point("N045.31.00.000", "E005.30.00.000");
    const t_coord avant = point("N045.31.00.000", "E005.31.00.000"), apres = point("N045.31.01.000", "E005.31.00.000");
    // Each side lists the two sides that meet at the moved corner, from the corner before it and
    // to the corner after it.
    EXPECT_EQ(d[0].trace_a.traits, (std::vector<t_extremites>{{c2, avant}, {avant, c4}}));
    EXPECT_EQ(d[0].trace_b.traits, (std::vector<t_extremites>{{c2, apres}, {apres, c4}}));
    EXPECT_NEAR(d[0].distance_m, distance_metres(avant, apres), 1e-9);
    // The lines given are where the region starts, its colour line, not the line of the moved
    // corner; the first sector has the same layout, so both sides give the same number.
    EXPECT_EQ(d[0].ligne_a, static_cast<std::int32_t>(ligne_de(base_sol(), "PISTE N045") + 1));
    EXPECT_EQ(d[0].ligne_b, d[0].ligne_a);
}

// Two aprons of one name, listed the other way round in the second sector,
// one of them moved: each pairs with its nearest namesake.
TEST(ComparaisonSol, TwoRegionsOfOneNamePairWithTheNearest)
{
    // A square whose first line carries the PISTE colour, then its other three corners.
    const auto carre = [](std::string_view lat1, std::string_view lat2) {
        return std::vector<std::string>{"PISTE " + std::string(lat1) + " E005.30.00.000",
                                        std::string(lat1) + " E005.31.00.000", std::string(lat2) + " E005.31.00.000",
                                        std::string(lat2) + " E005.30.00.000"};
    };
    const auto secteur = [&](const std::vector<std::vector<std::string>>& carres) {
        // A single REGIONNAME line comes before all the squares.
        std::vector<std::string> l = {"#define PISTE 8421504", "[REGIONS]", "REGIONNAME PARKING"};
        for (const auto& c : carres)
            l.insert(l.end(), c.begin(), c.end());
        return l;
    };
    const std::vector<std::string> lignes_a =
        secteur({carre("N045.30.00.000", "N045.31.00.000"), carre("N045.50.00.000", "N045.51.00.000")});
    // The second sector lists the far square first and moves the near one two seconds north.
    const std::vector<std::string> lignes_b =
        secteur({carre("N045.50.00.000", "N045.51.00.000"), carre("N045.30.02.000", "N045.31.02.000")});
    const std::vector<t_difference> d = comparer_secteurs(secteur_lu(lignes_a), secteur_lu(lignes_b));
    ASSERT_EQ(resumes(d), std::vector<std::string>{"REGIONS PARKING deplace"});
    EXPECT_EQ(d[0].ligne_a, 4);
    EXPECT_EQ(d[0].ligne_b, 8);
    EXPECT_LT(d[0].distance_m, 100); // two seconds of arc, not the twenty minutes between the aprons
    // The whole square is drawn, four sides.
    EXPECT_EQ(d[0].trace_a.traits.size(), 4u);
}

// The region of 10,000 corners the second sector adds: one difference
// that draws all its sides.
TEST(ComparaisonSol, ALargeNewRegionIsOneDifference)
{
    std::vector<std::string> lignes_b = base_sol();
    std::vector<std::string> region = {"REGIONNAME GRAND"};
    for (int k = 0; k < 10000; ++k) {
        // Up one meridian and down another, a hundredth of a second apart.
        const int pas = k < 5000 ? k : 9999 - k;
        const std::string lon = k < 5000 ? "E006.00.00.000" : "E006.01.00.000";
        char texte[32];
        // Seconds are pas / 100 and thousandths pas % 100 * 10, so k = 1234 gives N046.00.12.340.
        std::snprintf(texte, sizeof texte, "N046.00.%02d.%03d", pas / 100, pas % 100 * 10);
        // Only the first corner line carries the colour that opens the region.
        region.push_back((k == 0 ? "PISTE " : "") + std::string(texte) + " " + lon);
    }
    // The new region goes just before [LABELS], after the last region of the base.
    const auto fin = lignes_b.begin() + static_cast<std::ptrdiff_t>(ligne_de(lignes_b, "[LABELS]"));
    lignes_b.insert(fin, region.begin(), region.end());
    const std::vector<t_difference> d = comparer_secteurs(secteur_lu(base_sol()), secteur_lu(lignes_b));
    ASSERT_EQ(resumes(d), std::vector<std::string>{"REGIONS GRAND ajoute"});
    // A closed region of 10,000 corners has 10,000 sides, and all of them are drawn.
    EXPECT_EQ(d[0].trace_b.traits.size(), 10000u);
    EXPECT_TRUE(d[0].trace_a.empty());
}

TEST(Distance, OnTheSphereOfTheEarth)
{
    // One degree of great-circle arc on a sphere of radius 6,371,000 m is about 111,195 m.
    const double un_degre = 6371000 * std::numbers::pi / 180;
    EXPECT_NEAR(distance_metres({45.0f, 5.0f}, {46.0f, 5.0f}), un_degre, 1e-6);
    EXPECT_NEAR(distance_metres({0.0f, 10.0f}, {0.0f, 11.0f}), un_degre, 1e-6);
    // A tenth of a millidegree: the arc cosine form would lose it.
    EXPECT_NEAR(distance_metres({0.0f, 0.0f}, {0.0f, 1e-5f}), static_cast<double>(1e-5f) * un_degre, 1e-9);
    // The expected value uses the float 179.9999f as stored, and the distance across the date line
    // is the short way, twice the gap to 180.
    const double pres_de_180 = 180.0 - static_cast<double>(179.9999f);
    EXPECT_NEAR(distance_metres({0.0f, 179.9999f}, {0.0f, -179.9999f}), 2 * pres_de_180 * un_degre, 1e-6);
    // Points on opposite sides of the Earth are half the circumference apart.
    EXPECT_NEAR(distance_metres({0.0f, 0.0f}, {0.0f, 180.0f}), 6371000 * std::numbers::pi, 1e-6);
    EXPECT_DOUBLE_EQ(distance_metres({45.5f, 5.5f}, {45.5f, 5.5f}), 0.0);
    // A NaN coordinate gives a NaN distance.
    EXPECT_TRUE(std::isnan(distance_metres({NAN, 0.0f}, {0.0f, 0.0f})));
}

// Random elements crowded around a few places (near a pole and across the
// date line among them in the second set), a third of the second side
// copied from the first: the grid finds what a look at every pair finds.
TEST(Appariement, TheGridFindsWhatEveryPairWouldFind)
{
    // A fixed seed, so every run draws the same elements.
    std::mt19937 hasard(7);
    const std::vector<std::vector<t_coord>> ensembles = {
        {{45.0f, 5.0f}, {45.00002f, 5.0f}, {-33.0f, -70.0f}, {0.0f, 0.0f}},
        {{45.0f, 5.0f}, {89.99999f, 0.0f}, {-12.0f, 179.99999f}, {0.0f, 0.0f}},
    };
    std::vector<t_coord> centres;
    // Each element gets a random centre and one of two families, since choix % 2 is 0 or 1. Both
    // of its ends are moved by up to 2e-5 degrees in each axis.
    const auto tirer = [&](std::size_t n) {
        std::vector<t_objet_apparie> r;
        std::uniform_real_distribution<float> ecart(-2e-5f, 2e-5f); // some 2 m
        std::uniform_int_distribution<int> choix(0, 3);
        for (std::size_t i = 0; i < n; ++i) {
            const t_coord c = centres[choix(hasard)];
            const std::uint32_t famille = static_cast<std::uint32_t>(choix(hasard) % 2);
            r.push_back({famille,
                         {c.lat + ecart(hasard), c.lon + ecart(hasard)},
                         {c.lat + ecart(hasard), c.lon + ecart(hasard)}});
        }
        return r;
    };
    constexpr std::array tolerances{0.0, 0.5, 1.0, 3.0};
    constexpr std::array sens_possibles{t_sens::ordonne, t_sens::indifferent};
    for (const double tolerance : tolerances)
        for (const t_sens sens : sens_possibles)
            for (const auto& ensemble : ensembles) {
                centres = ensemble;
                const std::vector<t_objet_apparie> a = tirer(300);
                std::vector<t_objet_apparie> b = tirer(200);
                // The first 100 elements of a are copied into b, so some pairs are certain to lie
                // within any tolerance, zero included.
                b.insert(b.end(), a.begin(), a.begin() + 100);
                const t_presences dedans = presences(a, b, tolerance, sens);
                // The check that tries every pair: same family and ecart_metres within the
                // tolerance, in the sense the case uses.
                const auto present = [&](const t_objet_apparie& x, const std::vector<t_objet_apparie>& autres) {
                    return std::ranges::any_of(autres, [&](const t_objet_apparie& o) {
                        return o.famille == x.famille && ecart_metres(x, o, sens) <= tolerance;
                    });
                };
                std::size_t trouves = 0;
                for (std::size_t i = 0; i < a.size(); ++i) {
                    EXPECT_EQ(dedans.a_dans_b[i], present(a[i], b)) << "tolerance " << tolerance << ", element " << i;
                    trouves += dedans.a_dans_b[i];
                }
                for (std::size_t j = 0; j < b.size(); ++j)
                    EXPECT_EQ(dedans.b_dans_a[j], present(b[j], a)) << "tolerance " << tolerance << ", element " << j;
                // At one metre or more, elements that pair by chance must also be found, besides
                // the copies, so the count must be above zero.
                if (tolerance >= 1.0) {
                    EXPECT_GT(trouves, 0u) << "the case must hold elements within the tolerance";
                }

                // Pairs: within the tolerance, each element of b at most once,
                // and no element left alone that could still pair.
                const std::vector<std::int32_t> p = apparier(a, b, tolerance, sens);
                std::vector<bool> pris(b.size(), false);
                for (std::size_t i = 0; i < a.size(); ++i) {
                    if (p[i] == sans_partenaire)
                        continue;
                    const auto j = static_cast<std::size_t>(p[i]);
                    EXPECT_FALSE(pris[j]);
                    pris[j] = true;
                    EXPECT_EQ(a[i].famille, b[j].famille);
                    EXPECT_LE(ecart_metres(a[i], b[j], sens), tolerance);
                }
                for (std::size_t i = 0; i < a.size(); ++i)
                    for (std::size_t j = 0; j < b.size() && p[i] == sans_partenaire; ++j) {
                        EXPECT_FALSE(!pris[j] && a[i].famille == b[j].famille &&
                                     ecart_metres(a[i], b[j], sens) <= tolerance)
                            << i << " and " << j << " were left alone";
                    }
            }
}

TEST(Appariement, IdenticalElementsPairFirstAndEachOnce)
{
    const t_objet_apparie x{1, {45.0f, 5.0f}, {45.1f, 5.1f}};
    const t_objet_apparie x_inverse{1, x.point2, x.point1};
    const t_objet_apparie autre_famille{2, x.point1, x.point2};
    // a holds three identical elements. b holds one of another family, one with its ends swapped,
    // and one identical.
    const std::vector<t_objet_apparie> a = {x, x, x};
    const std::vector<t_objet_apparie> b = {autre_famille, x_inverse, x};
    // Regardless of direction the swapped copy matches too, so the first two elements of a take
    // b[1] and b[2] and the third is left without a partner. Element b[0] never pairs, since its
    // family differs.
    EXPECT_EQ(apparier(a, b, 1.0, t_sens::indifferent), (std::vector<std::int32_t>{1, 2, sans_partenaire}));
    // In order, only b[2] matches, and only one element of a can take it.
    EXPECT_EQ(apparier(a, b, 1.0, t_sens::ordonne), (std::vector<std::int32_t>{2, sans_partenaire, sans_partenaire}));
    const t_presences p = presences(a, b, 0.0, t_sens::ordonne);
    EXPECT_EQ(p.a_dans_b, (std::vector<bool>{true, true, true}));
    // presences does not use each element once: every element of a finds b[2], while only b[2]
    // finds an element of a.
    EXPECT_EQ(p.b_dans_a, (std::vector<bool>{false, false, true}));
}

} // namespace
