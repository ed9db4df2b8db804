#include "editor/selection_courante.h"
#include "editor/prise_position.h"

#include <gtest/gtest.h>

namespace {

const t_coord place{45.2f, 4.1f};
// The file form of `place`, as the boxes write it.
const t_texte_coord textes_place = ecrire_coord(place);
const std::string place_dite = textes_place.lat + " " + textes_place.lon;

} // namespace

// A box takes the radar click once: the box clicked next keeps its text.
TEST(PrisePosition, prise_une_seule_fois)
{
    std::optional<t_coord> prise = place;
    const auto textes = prendre_position(prise, 3, true, false, 1, "");
    ASSERT_TRUE(textes);
    EXPECT_EQ(textes->lat, textes_place.lat);
    EXPECT_EQ(textes->lon, textes_place.lon);
    EXPECT_FALSE(prise);
    EXPECT_FALSE(prendre_position(prise, 3, true, false, 1, ""));
    EXPECT_FALSE(prendre_position(prise, 3, true, false, 2, ""));
}

// Where the boxes take nothing, the click keeps waiting for one that does.
TEST(PrisePosition, gardee_quand_la_case_ne_prend_rien)
{
    struct t_cas {
        const char* nom;
        int code;
        bool modification;
        bool ajout;
        int position;
        bool prise;
    };
    const t_cas cas[] = {
        {"sans mode", 3, false, false, 1, false},
        {"GEO, premières cases", code_geo, true, false, 1, false},
        {"GEO, secondes cases", code_geo, true, false, 2, true},
        {"route en ajout", 6, false, true, 1, false},
        {"route en modification", 6, true, false, 2, true},
        {"VOR en ajout", 1, false, true, 1, true},
    };
    for (const t_cas& c : cas) {
        std::optional<t_coord> prise = place;
        EXPECT_EQ(prendre_position(prise, c.code, c.modification, c.ajout, c.position, "").has_value(), c.prise)
            << c.nom;
        EXPECT_EQ(prise.has_value(), !c.prise) << c.nom;
    }
}

TEST(PrisePosition, annonce_de_ce_que_les_cases_prendront)
{
    const std::string suite = " ; cliquez dans une case de position pour la reporter";
    EXPECT_EQ(annonce_position_prise(place, 3, true, false, ""), "position prise : " + place_dite + suite);
    // A GEO line: what its second boxes take.
    EXPECT_EQ(annonce_position_prise(place, code_geo, true, false, ""), "position prise : " + place_dite + suite);
    // A route takes the named point picked, by its name.
    EXPECT_EQ(annonce_position_prise(place, 6, true, false, "TOU "), "position prise : TOU" + suite);
    EXPECT_EQ(annonce_position_prise(std::nullopt, 3, true, false, ""), "");
    EXPECT_EQ(annonce_position_prise(place, 3, false, false, ""), "");
}
