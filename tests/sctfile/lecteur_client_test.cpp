/*
 * Checks the client-like reader on small texts: the segments counted per section and name, and the
 * number of lost lines, for each case, then the exact point texts of one SID.
 */
#include "lecteur_client.h"

#include <gtest/gtest.h>

// The reader of the tests itself, on lines of every kind a client meets:
// it must lose what a client loses, or the checks built on it prove nothing.
TEST(LecteurClient, segments_par_route_comme_un_client)
{
    struct t_cas {
        const char* nom;
        std::string texte;
        std::map<std::string, std::size_t> attendu;
        std::size_t perdues;
    };
    // In the first case the named line's points are the four tokens before COAST, and both the
    // blank-indented and the tab-indented lines continue it, giving 3 segments. In the last case
    // each "X" line opens its own route, but the map adds them up to 2.
    const t_cas cas[] = {
        {"suite indentée",
         "[SID]\nLFML SID 13L MTL1A N043.27.00.000 E005.11.00.000 MTL MTL COAST\n"
         "                          MTL MTL ABCDEF ABCDEF\n\tABCDEF ABCDEF XYZ XYZ\n",
         {{"SID|LFML SID 13L MTL1A", 3}},
         0},
        {"suite sans blanc perdue",
         "[STAR]\nARR1 A A B B\nB B C C\n",
         {{"STAR|ARR1", 1}},
         1},
        {"suite sans blanc en coordonnées perdue",
         "[ARTCC]\nLFMM N043.00.00.000 E005.00.00.000 N044.00.00.000 E005.00.00.000\n"
         "N044.00.00.000 E005.00.00.000 N044.00.00.000 E006.00.00.000\n",
         {{"ARTCC|LFMM", 1}},
         1},
        {"voie : chaque ligne nommée",
         "[LOW AIRWAY]\nUN852 A A B B\nUN852 B B C C\nUN853 C C D D\n",
         {{"LOW AIRWAY|UN852", 2}, {"LOW AIRWAY|UN853", 1}},
         0},
        {"voie : une ligne sans nom est perdue, même indentée",
         "[HIGH AIRWAY]\nUN852 A A B B\n     B B C C\n",
         {{"HIGH AIRWAY|UN852", 1}},
         1},
        {"couleur, commentaire, tabulations, fins CR LF, marque UTF-8",
         "\xEF\xBB\xBF[ARTCC HIGH]\r\nLFMM High Border (FL290+)\tN043.0.0 E005.0.0\tN044.0.0 E005.0.0 COAST ;x y\r\n"
         "   N044.0.0 E005.0.0 N044.0.0 E006.0.0\r\n",
         {{"ARTCC HIGH|LFMM High Border (FL290+)", 2}},
         0},
        {"suite avant toute route perdue, sections ignorées",
         "[SID]\n   A A B B\n[GEO]\nA A B B COAST\n[VOR]\nMTL 113.55 N045.0.0 E004.0.0\n",
         {},
         1},
        {"une route par ligne nommée, même nom répété", "[SID]\nX A A B B\nX B B C C\n", {{"SID|X", 2}}, 0},
    };
    for (const t_cas& c : cas) {
        const t_lecture_client l = lire_comme_un_client(c.texte);
        // Each failure message carries its case's name.
        EXPECT_EQ(segments_par_route(l), c.attendu) << c.nom;
        EXPECT_EQ(l.lignes_perdues, c.perdues) << c.nom;
    }
}

TEST(LecteurClient, points_par_nom_ou_par_coordonnees)
{
    // Lowercase hemisphere letters and a four-group longitude still count as coordinates, and
    // point texts are kept exactly as written, joined by one blank.
    const t_lecture_client l = lire_comme_un_client("[SID]\nR N043.0.0 E005.0.0 MTL MTL\n   MTL MTL n1.2.3 w4.5.6.7\n");
    ASSERT_EQ(l.routes.size(), 1u);
    EXPECT_EQ(l.routes[0].segments,
              (std::vector<t_segment_client>{{"N043.0.0 E005.0.0", "MTL"}, {"MTL", "n1.2.3 w4.5.6.7"}}));
}
