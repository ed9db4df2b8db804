#include "radar/couleurs_differences.h"

#include "canevas_enregistreur.h"
#include "model/cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using t_genre = t_dessin::t_genre;

// How far apart two colours look, as a plain sum of squares: the test does
// not take the chooser's own weighting for granted.
int ecart(std::int32_t a, std::int32_t b)
{
    int somme = 0;
    for (int decalage : {0, 8, 16}) {
        const int d = ((a >> decalage) & 0xFF) - ((b >> decalage) & 0xFF);
        somme += d * d;
    }
    return somme;
}

int ecart_minimal(std::int32_t c, const std::vector<std::int32_t>& table)
{
    int m = 1 << 30;
    for (const std::int32_t t : table)
        m = std::min(m, ecart(c, t));
    return m;
}

t_define define(std::string nom, std::int32_t valeur)
{
    t_define d;
    d.nom = std::move(nom);
    d.valeur = std::to_string(valeur);
    return d;
}

} // namespace

// The built-in table holds the SIDs' pure green and the STARs' red, the
// colours the changes were once drawn in: the chosen ones stand apart from
// every colour of the table, far more than those did, and from each other.
TEST(CouleursDifferences, loin_de_toutes_les_couleurs_du_secteur)
{
    const t_parametres p;
    t_secteur s;
    s.liste_define = {define("coast", 0x00808080), define("river", 0x00FF0000)};
    const std::vector<std::int32_t> table = couleurs_du_dessin(p, s);
    EXPECT_NE(std::ranges::find(table, 0x00808080), table.end());
    const t_couleurs_differences c = couleurs_eloignees(table);
    for (const std::int32_t ancienne : {0x0000FF80, 0x000000FF})
        for (const std::int32_t choisie : {c.ajouts, c.suppressions})
            EXPECT_GT(ecart_minimal(choisie, table), ecart_minimal(ancienne, table));
    EXPECT_GT(ecart(c.ajouts, c.suppressions), 3 * 64 * 64);
}

// A ground map filled in a colour written as a number (the red the
// removals were drawn in, over which the old sides could not be seen), a
// label and a [GEO] line in others: each is a colour of the picture, once.
TEST(CouleursDifferences, comptent_les_couleurs_des_cartes)
{
    const t_parametres p;
    t_secteur s;
    s.texte_secteur = t_texte::depuis_chaines({
        "[REGIONS]",
        "255 N045.00.00.000 E005.00.00.000",
        "N045.00.00.000 E005.01.00.000",
        "N045.01.00.000 E005.00.00.000",
        "255 N046.00.00.000 E005.00.00.000",
        "N046.00.00.000 E005.01.00.000",
        "N046.01.00.000 E005.00.00.000",
        "[LABELS]",
        "\"TOUR\" N045.00.30.000 E005.00.30.000 16711935",
    });
    s.liste_geo.resize(2);
    s.liste_geo[0].couleur = 0x00123456;
    s.liste_geo[1].couleur = 0x00123456;
    const std::vector<std::int32_t> table = couleurs_du_dessin(p, s);
    for (const std::int32_t couleur : {0x000000FF, 0x00FF00FF, 0x00123456})
        EXPECT_EQ(std::ranges::count(table, couleur), 1) << couleur;
    const t_couleurs_differences c = couleurs_eloignees(table);
    for (const std::int32_t choisie : {c.ajouts, c.suppressions})
        EXPECT_GT(ecart_minimal(choisie, table), 0);
}

TEST(CouleursDifferences, suivent_les_couleurs_du_secteur)
{
    // Only black: white is the farthest of all.
    EXPECT_EQ(couleurs_eloignees({0}).ajouts, 0x00FFFFFF);
    // A sector that defines the colour chosen for another gets others.
    const t_parametres p;
    t_secteur s;
    const t_couleurs_differences avant = couleurs_eloignees(couleurs_du_dessin(p, s));
    s.liste_define = {define("vif", avant.ajouts)};
    const t_couleurs_differences apres = couleurs_eloignees(couleurs_du_dessin(p, s));
    EXPECT_NE(apres.ajouts, avant.ajouts);
    EXPECT_NE(apres.suppressions, avant.ajouts);
}

// The legend in the picture's bottom-left corner: a line as the changes are
// drawn, then the text, in each colour, on the background.
TEST(CouleursDifferences, legende_dans_le_coin_de_l_image)
{
    canevas_enregistreur c(400, 300);
    const t_couleurs_differences couleurs{0x00FF00FF, 0x0000FFFF};
    peindre_legende_differences(c, couleurs, 0x00000000, "Arial", 8);
    ASSERT_EQ(c.dessins.size(), 4u);
    const std::string textes[] = {"ajouté ou déplacé (B)"_cp1252, "supprimé ou ancienne place (A)"_cp1252};
    const std::int32_t teintes[] = {couleurs.ajouts, couleurs.suppressions};
    for (std::size_t i = 0; i < 2; ++i) {
        const t_dessin& trait = c.dessins[2 * i];
        const t_dessin& texte = c.dessins[2 * i + 1];
        EXPECT_EQ(trait.genre, t_genre::trait);
        EXPECT_EQ(trait.stylo, teintes[i]);
        EXPECT_EQ(trait.epaisseur, 3);
        EXPECT_EQ(texte.genre, t_genre::texte);
        EXPECT_EQ(texte.texte, textes[i]);
        EXPECT_EQ(texte.couleur_police, teintes[i]);
        EXPECT_EQ(texte.brosse, std::optional<std::int32_t>(0));
        EXPECT_GT(texte.de.x, trait.a.x);
        EXPECT_LT(texte.de.x, 60);
        EXPECT_GT(texte.de.y, 240);
        EXPECT_LT(texte.de.y + 16, 300);
    }
    EXPECT_LT(c.dessins[1].de.y, c.dessins[3].de.y);
}
