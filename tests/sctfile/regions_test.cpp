/*
 * Tests for `lire_regions`, which reads [REGIONS] polygons and [LABELS] entries from a sector's
 * text. A polygon begins at a line holding a colour and its first corner, and takes the corner
 * lines after it; colours come from the sector's defines, from the detail settings or from a
 * number, and a corner is a coordinate pair or a name written twice. A polygon or label that
 * cannot be read is dropped whole and counted, and reading goes on with the next one. All corners
 * sit in one shared `sommets` array that each polygon indexes by start and count.
 */
#include "sctfile/regions.h"

#include "model/cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

t_secteur secteur_de(const std::vector<std::string>& lignes)
{
    t_secteur s;
    s.texte_secteur = t_texte::depuis_chaines(lignes);
    s.liste_define = {{"APRON", "8421504", 0}, {"HERBE", "clGreen", 0}};
    s.liste_detail = {{"Taxiway", "$0000FF00", 0}};
    return s;
}

std::vector<t_coord> sommets_de(const t_regions& r, const t_polygone_region& p)
{
    // A polygon's corners are the `nombre_sommets` entries of the shared array starting at
    // `premier_sommet`.
    const auto debut = r.sommets.begin() + p.premier_sommet;
    return {debut, debut + p.nombre_sommets};
}

TEST(Regions, PolygonsTakeTheirColourAndCornersFromFreeFormLines)
{
    t_secteur s = secteur_de({
        "[REGIONS]",
        "REGIONNAME LFXX tarmac",
        "APRON N045.00.00.000 E005.00.00.000 ; coin nord-ouest",
        "\tN045.00.00.000\tE005.00.30.000",
        "   N44.59.30.0 E5.0.30.12345",
        "N044.59.30.000 E005.00.00.000",
        "",
        "; un commentaire",
        "taxiway N046.00.00.000 E006.00.00.000",
        "N046.00.00.000 E006.01.00.000",
        "N046.01.00.000 E006.00.00.000",
        "255 N047.00.00.000 W001.00.00.000",
        "N047.00.00.000 W001.01.00.000",
        "N047.01.00.000 W001.00.00.000",
        "[GEO]",
        "N045.00.00.000 E005.00.00.000 N046.00.00.000 E006.00.00.000 APRON",
    });
    const t_regions r = lire_regions(s);
    EXPECT_EQ(r.polygones_illisibles, 0u);
    ASSERT_EQ(r.polygones.size(), 3u);

    const t_polygone_region& tarmac = r.polygones[0];
    EXPECT_EQ(tarmac.couleur, 8421504);
    // Line numbers are 0-based indices into the text, and a polygon's line is that of its colour
    // line: "APRON" is index 2, after "[REGIONS]" at 0 and REGIONNAME at 1.
    EXPECT_EQ(tarmac.ligne, 2u);
    const std::vector<t_coord> coins = sommets_de(r, tarmac);
    ASSERT_EQ(coins.size(), 4u);
    EXPECT_FLOAT_EQ(coins[0].lat, 45.0f);
    EXPECT_FLOAT_EQ(coins[1].lon, 5.0f + 30.0f / 3600);
    EXPECT_NEAR(coins[2].lat, 44.0 + 59.5 / 60, 1e-5);
    EXPECT_NEAR(coins[2].lon, 5.0 + 30.123 / 3600, 1e-5);
    // The bounding box takes the smallest latitude and longitude of the four corners for
    // `sud_ouest` and the largest for `nord_est`.
    EXPECT_FLOAT_EQ(tarmac.sud_ouest.lat, coins[2].lat);
    EXPECT_FLOAT_EQ(tarmac.sud_ouest.lon, 5.0f);
    EXPECT_FLOAT_EQ(tarmac.nord_est.lat, 45.0f);
    EXPECT_FLOAT_EQ(tarmac.nord_est.lon, coins[2].lon);

    // A detail of the settings, whatever its letter case; then a number.
    EXPECT_EQ(r.polygones[1].couleur, 0x00FF00);
    // The blank line and the comment at indices 6 and 7 are skipped, and "taxiway" at index 8
    // opens the next polygon.
    EXPECT_EQ(r.polygones[1].ligne, 8u);
    EXPECT_EQ(r.polygones[2].couleur, 255);
    // A W longitude is negative: W001.01.00 gives -(1 + 1/60).
    EXPECT_FLOAT_EQ(sommets_de(r, r.polygones[2])[1].lon, -(1.0f + 1.0f / 60));
    EXPECT_TRUE(r.labels.empty());
}

TEST(Regions, ANameWrittenTwiceIsTheWholeNameInFixesThenNdbsVorsAndAirports)
{
    t_secteur s = secteur_de({
        "[REGIONS]",
        "APRON LONGNAME LONGNAME",
        "ABC ABC",
        "LFPG LFPG",
        "HERBE LONGVOR LONGVOR",
        "N045.00.00.000 E005.01.00.000",
        "N045.01.00.000 E005.00.00.000",
    });
    FIXE fixe;
    fixe.nom = "LONGNAME";
    fixe.position = {1, 1};
    VOR vor;
    vor.nom = "ABC ";
    vor.position = {2, 2};
    VOR ndb = vor;
    ndb.position = {3, 3};
    // Veltaro's columns would find it by its first three characters; the
    // whole name does not.
    VOR court;
    court.nom = "LON";
    court.position = {9, 9};
    Airport terrain;
    terrain.nom = "LFPG";
    terrain.position = {4, 4};
    Airport autre = terrain;
    autre.position = {5, 5};
    // "ABC " keeps a trailing blank yet still matches "ABC"; the NDB at {3,3} is taken over the
    // VOR at {2,2}, and of the two LFPG airports the one at {5,5} is taken.
    s.liste_fixes = {fixe};
    s.liste_vor = {vor, court};
    s.liste_ndb = {ndb};
    s.liste_airport = {terrain, autre};

    const t_regions r = lire_regions(s);
    ASSERT_EQ(r.polygones.size(), 1u);
    EXPECT_EQ(sommets_de(r, r.polygones[0]), (std::vector<t_coord>{{1, 1}, {3, 3}, {5, 5}}));
    // LONGVOR matches no table, since "LON" is not the whole name, so the HERBE polygon is the one
    // left out.
    EXPECT_EQ(r.polygones_illisibles, 1u);
}

// Each polygon that cannot be read is left out whole and counted, and the
// polygons around it are read.
TEST(Regions, APolygonThatCannotBeReadIsLeftOutWholeAndCounted)
{
    const std::pair<const char*, std::vector<std::string>> cas[] = {
        {"unknown colour",
         {"INCONNUE N045.00.00.000 E005.00.00.000", "N045.00.00.000 E005.01.00.000", "N045.01.00.000 E005.00.00.000"}},
        {"corner out of range",
         {"APRON N045.00.00.000 E005.00.00.000", "N045.00.00.000 E185.01.00.000", "N045.01.00.000 E005.00.00.000"}},
        {"unknown name", {"APRON N045.00.00.000 E005.00.00.000", "NOWHERE NOWHERE", "N045.01.00.000 E005.00.00.000"}},
        {"two corners", {"APRON N045.00.00.000 E005.00.00.000", "N045.00.00.000 E005.01.00.000"}},
        {"corner of three tokens",
         {"APRON N045.00.00.000 E005.00.00.000", "N045.00.00.000 E005.01.00.000 X", "N045.01.00.000 E005.00.00.000"}},
        {"latitude for longitude",
         {"APRON N045.00.00.000 E005.00.00.000", "N045.00.00.000 N005.01.00.000", "N045.01.00.000 E005.00.00.000"}},
        {"corners with no colour line",
         {"REGIONNAME orphelins", "N045.00.00.000 E005.00.00.000", "N045.00.00.000 E005.01.00.000",
          "N045.01.00.000 E005.00.00.000"}},
    };
    for (const auto& [nom, lignes] : cas) {
        // Every bad case sits between a readable polygon at index 1 and another after a REGIONNAME
        // line, so both must survive it.
        std::vector<std::string> texte{"[REGIONS]", "HERBE N044.00.00.000 E004.00.00.000",
                                       "N044.00.00.000 E004.01.00.000", "N044.01.00.000 E004.00.00.000"};
        texte.insert(texte.end(), lignes.begin(), lignes.end());
        texte.insert(texte.end(), {"REGIONNAME suite", "HERBE N043.00.00.000 E003.00.00.000",
                                   "N043.00.00.000 E003.01.00.000", "N043.01.00.000 E003.00.00.000"});
        const t_regions r = lire_regions(secteur_de(texte));
        EXPECT_EQ(r.polygones_illisibles, 1u) << nom;
        ASSERT_EQ(r.polygones.size(), 2u) << nom;
        EXPECT_EQ(r.polygones[0].ligne, 1u) << nom;
        // The last polygon's colour line is third from the end, followed by its two other corners.
        EXPECT_EQ(r.polygones[1].ligne, texte.size() - 3) << nom;
        // Six corners: three from each readable polygon and none from the dropped one, even when
        // some of its corners were read.
        EXPECT_EQ(r.sommets.size(), 6u) << nom;
        EXPECT_EQ(sommets_de(r, r.polygones[1])[0], (t_coord{43, 3})) << nom;
    }
}

TEST(Regions, EverySectionIsReadAndEachEndsAtTheNextBracket)
{
    t_secteur s = secteur_de({
        "[regions]  ",
        "APRON N045.00.00.000 E005.00.00.000",
        "N045.00.00.000 E005.01.00.000",
        "[AUTRE]",
        "N045.01.00.000 E005.00.00.000",
        " [REGIONS]",
        "N045.01.00.000 E005.00.00.000",
        "[REGIONS]",
        "HERBE N045.00.00.000 E005.00.00.000",
        "N045.00.00.000 E005.01.00.000",
        "N045.01.00.000 E005.00.00.000",
    });
    const t_regions r = lire_regions(s);
    // The first polygon ends with the section, at two corners.
    EXPECT_EQ(r.polygones_illisibles, 1u);
    ASSERT_EQ(r.polygones.size(), 1u);
    // "[regions]" with trailing blanks opens a section and "[AUTRE]" closes it; " [REGIONS]" with
    // a leading blank opens none, since otherwise the corner after it would make a second
    // unreadable polygon. The polygon read is HERBE at index 8.
    EXPECT_EQ(r.polygones[0].ligne, 8u);
}

TEST(Regions, LabelsHoldTheirTextPositionAndColour)
{
    t_secteur s = secteur_de({
        "[LABELS]",
        "\"Parking ; nord\" N045.00.00.000 E005.00.00.000 APRON ; commentaire",
        "\t\"" + std::string("Aérogare"_cp1252) + "\"\tN45.0.1.5\tE5.0.2\t65280",
        "\"Aérogare\" N045.00.00.000 E005.00.00.000 255",
        "\"Łódź\" N045.00.00.000 E005.00.00.000 255",
        "#define PAS_UN_LABEL 255",
        "",
    });
    const t_regions r = lire_regions(s);
    EXPECT_EQ(r.labels_illisibles, 0u);
    ASSERT_EQ(r.labels.size(), 4u);
    EXPECT_EQ(r.labels[0].texte, "Parking ; nord");
    // The quoted text may hold ";" and the comment after the colour is dropped; "APRON" resolves
    // through the defines.
    EXPECT_EQ(r.labels[0].couleur, 8421504);
    EXPECT_EQ(r.labels[0].position, (t_coord{45, 5}));
    EXPECT_EQ(r.labels[0].ligne, 1u);
    // Windows-1252 as it stands; UTF-8 brought to Windows-1252 when it can be.
    EXPECT_EQ(r.labels[1].texte, "Aérogare"_cp1252);
    EXPECT_EQ(r.labels[1].couleur, 65280);
    EXPECT_NEAR(r.labels[1].position.lat, 45 + 1.5 / 3600, 1e-5);
    EXPECT_EQ(r.labels[2].texte, "Aérogare"_cp1252);
    // Łódź has no Windows-1252 form and stays as written; the "#define" line and the blank line
    // give no label and are not counted.
    EXPECT_EQ(r.labels[3].texte, "Łódź");
    EXPECT_EQ(r.labels[3].ligne, 4u);
}

TEST(Regions, ALabelNotOfItsFormIsLeftOutAndCounted)
{
    const char* cas[] = {
        "\"sans fin N045.00.00.000 E005.00.00.000 APRON",
        "sans_guillemets N045.00.00.000 E005.00.00.000 APRON",
        "\"sans couleur\" N045.00.00.000 E005.00.00.000",
        "\"couleur inconnue\" N045.00.00.000 E005.00.00.000 INCONNUE",
        "\"hors limites\" N095.00.00.000 E005.00.00.000 APRON",
        "\"nom\" LFPG LFPG APRON",
        "\"trop\" N045.00.00.000 E005.00.00.000 APRON X",
    };
    for (const char* ligne : cas) {
        const t_regions r =
            lire_regions(secteur_de({"[LABELS]", ligne, "\"bon\" N045.00.00.000 E005.00.00.000 APRON"}));
        EXPECT_EQ(r.labels_illisibles, 1u) << ligne;
        ASSERT_EQ(r.labels.size(), 1u) << ligne;
        EXPECT_EQ(r.labels[0].texte, "bon") << ligne;
        EXPECT_EQ(r.labels[0].ligne, 2u) << ligne;
    }
}

} // namespace
