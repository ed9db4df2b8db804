/*
 * Tests the display settings kept in params.ini, held as a t_fichier_ini. lire_parametres fills a
 * t_parametres and a list of detail defines from the [caract], [couleur], [afich] and [detail]
 * sections, and lire_police_ecran reads the screen font from [caract] on its own.
 * ecrire_parametres writes the same values back into the ini it was given, so comments, unread
 * sections and the file's key order stay where they were. Keys are written whether or not they
 * were in the file. The last tests cover noter_erreur_angle, which writes an [erreur] diagnostic,
 * and lire_taille_police, which checks a typed font size.
 */
#include "reglages/parametres.h"

#include "model/cp1252.h"
#include "outils_ini.h"

#include <gtest/gtest.h>

#include <set>

TEST(Parametres, ReadsTheFileAndWritesEveryKeyBackWhereItStands)
{
    // The fixture path is built by literal concatenation with VELTARO_FIXTURES; an empty erreur
    // means the file was read.
    const t_lecture_ini lecture = lire_fichier_ini(VELTARO_FIXTURES "/reglages/params.ini");
    ASSERT_EQ(lecture.erreur, "");
    // A copy, because lecture is const and ecrire_parametres later changes the ini in place.
    t_fichier_ini ini = lecture.ini;
    t_parametres p;
    std::vector<t_define> details;
    // lire_parametres does not set the screen font, so the test also calls lire_police_ecran to
    // check police_ecran and taille_ecran.
    lire_parametres(ini, p, details);
    lire_police_ecran(ini, p);

    EXPECT_EQ(p.police_ecran, "Courier New");
    EXPECT_EQ(p.taille_ecran, 10);
    EXPECT_EQ(p.police_liste, "Tahoma");
    EXPECT_EQ(p.taille_liste, 8); // no "listsize": the default
    EXPECT_EQ(p.couleurs[0].nom, "noir");
    // Colours are held as 32-bit integers; this one has no name, so the write gives it as eight
    // hex digits, NDB=$000080FF.
    EXPECT_EQ(p.couleurs[2].couleur, 0x0080FF);
    // Entry names are taken from the file's [couleur] keys in order, so the key in fifteenth place
    // names entry 14.
    EXPECT_EQ(p.couleurs[14].nom, "anneaux");
    EXPECT_EQ(p.couleurs[19].couleur, 0xFFFFFF);
    // The file's keys for entries 1 to 13 are the default section names, so the section names stay
    // the defaults.
    EXPECT_EQ(p.noms_sections, noms_sections_par_defaut());
    // Entries 0 to 5 are noir, VOR, NDB, FIXES, AIRPORT and RUNWAY; in the fixture only noir, VOR
    // and RUNWAY are shown.
    const bool visibles[] = {true, true, false, false, false, true};
    // Past the six flags of the table every entry is expected hidden.
    for (std::size_t i = 0; i < nombre_couleurs; ++i)
        EXPECT_EQ(p.couleurs[i].visible, i < std::size(visibles) && visibles[i]) << i;
    ASSERT_EQ(details.size(), 2u);
    // The name holds a non-ASCII letter, so it is compared in Windows-1252 through the _cp1252
    // literal.
    EXPECT_EQ(details[0].nom, "CÔTE"_cp1252);
    EXPECT_EQ(details[0].valeur, "$00404040");
    // A detail read from params.ini has 0 in its ligne field.
    EXPECT_EQ(details[1].ligne, 0);

    // Each change checks one kind of write: a size, a colour that has a name (0x0000FF gives
    // clRed), a flag turned on, a detail's value, and a new detail at the end.
    p.taille_ecran = 12;
    p.couleurs[1].couleur = 0x0000FF;
    p.couleurs[3].visible = true;
    details[1].valeur = "$00FF8000";
    details.push_back({"LAC", "clAqua", 0});
    ecrire_parametres(ini, p, details);

    // The expected text shows the rules of the write. The leading comment and [outils], which is
    // never read, come back unchanged. listsize is added at the end of [caract] although the file
    // lacked it. In [afich], RUNWAY keeps its place ahead of AIRPORT. REGIONS, LABELS and
    // NOMS_SANS_CHEVAUCHEMENT are appended after the colour flags. LAC comes after the two details
    // that were read.
    EXPECT_EQ(texte_de(ini), "; Réglages d'affichage de Veltaro\n"
                             "[caract]\n"
                             "style=Courier New\n"
                             "size=12\n"
                             "liststyle=Tahoma\n"
                             "listsize=8\n"
                             "\n"
                             "[couleur]\n"
                             "noir=clBlack\n"
                             "VOR=clRed\n"
                             "NDB=$000080FF\n"
                             "FIXES=clYellow\n"
                             "AIRPORT=clWhite\n"
                             "RUNWAY=clSilver\n"
                             "SID=clLime\n"
                             "STAR=clRed\n"
                             "LOW AIRWAY=clBlue\n"
                             "HIGH AIRWAY=clFuchsia\n"
                             "ARTCC=clTeal\n"
                             "ARTCC LOW=clOlive\n"
                             "ARTCC HIGH=clMaroon\n"
                             "GEO=clGreen\n"
                             "anneaux=clGray\n"
                             "surbrillance=clFuchsia\n"
                             "r16=clNavy\n"
                             "r17=clPurple\n"
                             "r18=clSilver\n"
                             "r19=clWhite\n"
                             "\n"
                             "[afich]\n"
                             "noir=true\n"
                             "VOR=true\n"
                             "NDB=false\n"
                             "FIXES=true\n"
                             "RUNWAY=true\n"
                             "AIRPORT=false\n"
                             "SID=false\n"
                             "STAR=false\n"
                             "LOW AIRWAY=false\n"
                             "HIGH AIRWAY=false\n"
                             "ARTCC=false\n"
                             "ARTCC LOW=false\n"
                             "ARTCC HIGH=false\n"
                             "GEO=false\n"
                             "anneaux=false\n"
                             "surbrillance=false\n"
                             "r16=false\n"
                             "r17=false\n"
                             "r18=false\n"
                             "r19=false\n"
                             "REGIONS=true\n"
                             "LABELS=true\n"
                             "NOMS_SANS_CHEVAUCHEMENT=false\n"
                             "\n"
                             "[outils]\n"
                             "; une section que le programme ne lit pas\n"
                             "garder=ceci\n"
                             "[detail]\n"
                             "CÔTE=$00404040\n"
                             "RIVIERE=$00FF8000\n"
                             "LAC=clAqua\n"_cp1252);
}

// A params.ini written before the ground maps had switches shows them, and
// gains their keys at exit; a switch turned off is read back off.
TEST(Parametres, TheGroundMapSwitchesAreShownWhenAnOldFileLacksThem)
{
    const t_lecture_ini lecture = lire_fichier_ini(VELTARO_FIXTURES "/reglages/params.ini");
    ASSERT_EQ(lecture.erreur, "");
    // The fixture has no REGIONS key, so valeur gives no value for it.
    ASSERT_FALSE(lecture.ini.valeur("afich", "REGIONS"));
    t_fichier_ini ini = lecture.ini;
    t_parametres p;
    // Both are set true first so that the reads below show that a missing key leaves each field as
    // it was.
    p.regions_visibles = p.labels_visibles = true;
    std::vector<t_define> details;
    lire_parametres(ini, p, details);
    EXPECT_TRUE(p.regions_visibles);
    EXPECT_TRUE(p.labels_visibles);

    // Only one of the two switches is changed, so a read that swapped them would fail.
    p.regions_visibles = false;
    ecrire_parametres(ini, p, details);
    EXPECT_EQ(ini.valeur("afich", "REGIONS"), "false");
    EXPECT_EQ(ini.valeur("afich", "LABELS"), "true");
    // A fresh t_parametres, so every value checked below comes from the ini that was just written.
    t_parametres relu;
    lire_parametres(ini, relu, details);
    EXPECT_FALSE(relu.regions_visibles);
    EXPECT_TRUE(relu.labels_visibles);
    // The colour table is not shifted by the new keys.
    for (std::size_t i = 0; i < nombre_couleurs; ++i) {
        EXPECT_EQ(relu.couleurs[i].nom, p.couleurs[i].nom) << i;
        EXPECT_EQ(relu.couleurs[i].visible, p.couleurs[i].visible) << i;
    }
}

// Off in a file written before it existed, kept at exit, read back.
TEST(Parametres, NamesWithoutOverlapAreOffUntilSwitchedOnAndKept)
{
    // The error of the read is not checked here; the two tests above already assert that this
    // fixture reads.
    t_fichier_ini ini = lire_fichier_ini(VELTARO_FIXTURES "/reglages/params.ini").ini;
    t_parametres p;
    std::vector<t_define> details;
    lire_parametres(ini, p, details);
    // A file without the key reads as off.
    EXPECT_FALSE(p.noms_sans_chevauchement);
    // The write adds the key even when it is false.
    ecrire_parametres(ini, p, details);
    EXPECT_EQ(ini.valeur("afich", "NOMS_SANS_CHEVAUCHEMENT"), "false");
    p.noms_sans_chevauchement = true;
    // A second write replaces the value that the first write added.
    ecrire_parametres(ini, p, details);
    EXPECT_EQ(ini.valeur("afich", "NOMS_SANS_CHEVAUCHEMENT"), "true");
    t_parametres relu;
    lire_parametres(ini, relu, details);
    EXPECT_TRUE(relu.noms_sans_chevauchement);
}

TEST(Parametres, AGroundMapSwitchIsShownByTrueInLowerCaseOnly)
{
    // Only the exact lowercase value true turns the switch on, and any other value under LABELS
    // turns it off. A key of another name, here REGION rather than REGIONS, leaves the switch
    // unchanged.
    const std::pair<const char*, bool> cas[] = {
        {"LABELS=true", true}, {"LABELS=false", false}, {"LABELS=True", false},
        {"LABELS=", false},    {"REGION=false", true}, // another key: the switch stays as it was
    };
    for (const auto& [ligne, attendu] : cas) {
        t_parametres p;
        std::vector<t_define> details;
        // Each case parses a one-key [afich] section into an ini and reads a fresh t_parametres
        // from it.
        lire_parametres(ini_de(std::string("[afich]\n") + ligne), p, details);
        EXPECT_EQ(p.labels_visibles, attendu) << ligne;
        // No case names REGIONS, so this shows that regions_visibles starts true. The REGION case
        // shows the same for labels_visibles.
        EXPECT_TRUE(p.regions_visibles) << ligne;
    }
}

TEST(Parametres, OnlyTrueInLowerCaseShowsAnEntry)
{
    // Spaces around the value are trimmed, but the case of letters counts. A key that names no
    // entry, such as autre, shows nothing, so the flag is found by the entry's name.
    const std::pair<const char*, bool> cas[] = {
        {"VOR=true", true}, {"VOR= true ", true}, {"VOR=True", false},   {"VOR=TRUE", false},
        {"VOR=1", false},   {"VOR=", false},      {"autre=true", false},
    };
    for (const auto& [ligne, attendu] : cas) {
        t_parametres p;
        std::vector<t_define> details;
        // [couleur] names entry 0 fond and entry 1 VOR, so the [afich] key VOR sets the flag of
        // entry 1.
        lire_parametres(ini_de(std::string("[couleur]\nfond=clBlack\nVOR=clRed\n[afich]\n") + ligne), p, details);
        EXPECT_EQ(p.couleurs[1].visible, attendu) << ligne;
    }
}

TEST(Parametres, WhatIsMissingOrDoesNotConvertKeepsTheDefault)
{
    const t_parametres defaut;
    t_parametres p;
    // A detail already in the list: since the text has no [detail] section, the read empties the
    // list.
    std::vector<t_define> details{{"ANCIEN", "clRed", 0}};
    // Every value here fails to convert except balise=$00123456: empty font names, size grand,
    // size 9.5 and colour rouge. Each failed value keeps its default.
    lire_parametres(ini_de("[caract]\n"
                           "style=\n"
                           "size=grand\n"
                           "liststyle=\n"
                           "listsize=9.5\n"
                           "[couleur]\n"
                           "arriere=rouge\n"
                           "balise=$00123456\n"
                           "[afich]\n"
                           "balise=true\n"),
                    p, details);
    // lire_police_ecran also keeps the default size when the value is not an integer.
    lire_police_ecran(ini_de("[caract]\nsize=grand\n"), p);

    EXPECT_EQ(p.police_ecran, defaut.police_ecran);
    EXPECT_EQ(p.taille_ecran, defaut.taille_ecran);
    EXPECT_EQ(p.police_liste, defaut.police_liste);
    EXPECT_EQ(p.taille_liste, defaut.taille_liste);
    // The two keys give the names of entries 0 and 1; the rest is the default table.
    EXPECT_EQ(p.couleurs[0].nom, "arriere");
    // The entry takes its name from the key even though the colour rouge did not convert.
    EXPECT_EQ(p.couleurs[0].couleur, defaut.couleurs[0].couleur);
    // An entry named in [couleur] with no matching [afich] key is hidden.
    EXPECT_FALSE(p.couleurs[0].visible);
    EXPECT_EQ(p.couleurs[1].nom, "balise");
    EXPECT_EQ(p.couleurs[1].couleur, 0x123456);
    EXPECT_TRUE(p.couleurs[1].visible);
    // The section name for entry 1 follows the key that named it.
    EXPECT_EQ(p.noms_sections[1], "balise");
    for (std::size_t i = 2; i < nombre_couleurs; ++i) {
        EXPECT_EQ(p.couleurs[i].nom, defaut.couleurs[i].nom) << i;
        EXPECT_EQ(p.couleurs[i].couleur, defaut.couleurs[i].couleur) << i;
        EXPECT_EQ(p.couleurs[i].visible, defaut.couleurs[i].visible) << i;
    }
    for (std::size_t k = 2; k <= 13; ++k)
        EXPECT_EQ(p.noms_sections[k], defaut.noms_sections[k]) << k;
    EXPECT_TRUE(details.empty()); // replaced by the missing [detail]
}

TEST(Parametres, DefaultsAreADarkPictureWithDistinctSectionsAndReadBackWhole)
{
    const t_parametres defaut;
    // The background entry couleur_fond is black by default.
    EXPECT_EQ(defaut.couleurs[couleur_fond].couleur, 0x000000);
    // insert returns false in second for a value already in the set, so every listed entry must
    // differ from the background and from each other.
    std::set<std::int32_t> distinctes{defaut.couleurs[couleur_fond].couleur};
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, couleur_cercles, couleur_selection})
        EXPECT_TRUE(distinctes.insert(defaut.couleurs[static_cast<std::size_t>(i)].couleur).second) << i;
    // Entries 1 to 13 are named after the sections in sections_dans_l_ordre, shifted by one.
    for (std::size_t k = 1; k <= 13; ++k)
        EXPECT_EQ(defaut.couleurs[k].nom, texte_section(sections_dans_l_ordre[k - 1]));

    // A missing params.ini is written whole at exit and read back the same.
    t_fichier_ini ini;
    // An empty ini stands for a params.ini that does not exist; the write must create every
    // section.
    ecrire_parametres(ini, defaut, {{"COTE", "$00808080", 0}});
    t_parametres relu;
    // Cleared, so the read has to bring back every name and section name from the written text
    // rather than from the defaults.
    relu.couleurs = {};
    relu.noms_sections = {};
    std::vector<t_define> details;
    lire_parametres(ini, relu, details);
    lire_police_ecran(ini, relu);
    EXPECT_EQ(relu.police_ecran, defaut.police_ecran);
    EXPECT_EQ(relu.taille_liste, defaut.taille_liste);
    EXPECT_EQ(relu.noms_sections, defaut.noms_sections);
    for (std::size_t i = 0; i < nombre_couleurs; ++i) {
        EXPECT_EQ(relu.couleurs[i].nom, defaut.couleurs[i].nom) << i;
        EXPECT_EQ(relu.couleurs[i].couleur, defaut.couleurs[i].couleur) << i;
        EXPECT_EQ(relu.couleurs[i].visible, defaut.couleurs[i].visible) << i;
    }
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].valeur, "$00808080");
}

TEST(Parametres, AngleDiagnosticIsSixteenWideWithEightDecimals)
{
    t_fichier_ini ini = ini_de("[erreur]\nmodule=ancien\n");
    // The value is written with eight decimals, right-aligned in 16 characters, replacing the old
    // module value. For example, 12.5 gives 11 characters after 5 spaces. For arcsin the second
    // value goes under y2-y1; -0.000000004 rounds to -0.00000000 and keeps its sign.
    noter_erreur_angle(ini, t_fonction_arc::arcsin, 12.5L, -0.000000004L);
    // The module line is rewritten where it stood, as the second line of the ini.
    EXPECT_EQ(ini.lignes()[1], "module=     12.50000000");
    // A value wider than 16 characters, such as 123456789.25000000 with 18, is written in full
    // without padding. For arccos the second value goes under x2-x1, and the y2-y1 line written
    // earlier stays.
    noter_erreur_angle(ini, t_fonction_arc::arccos, 123456789.25L, 2.0L);
    EXPECT_EQ(texte_de(ini), "[erreur]\n"
                             "module=123456789.25000000\n"
                             "y2-y1=     -0.00000000\n"
                             "x2-x1=      2.00000000\n");
}

TEST(Parametres, FontSizeIsADecimalIntegerFromOneToTwoHundred)
{
    struct Cas {
        const char* texte;
        t_erreur_taille erreur;
        std::int32_t taille;
    };
    // The accepted sizes run from 1 to 200. Text that is no decimal integer is reported as
    // non_entiere: empty text, letters, a decimal point, or a lone minus. An integer outside the
    // range, such as -5, 0 or 201, is reported as hors_limites. 99999999999 does not fit in 32
    // bits and is reported as non_entiere, not as out of range.
    for (const Cas& c : {Cas{"12", t_erreur_taille::aucune, 12}, Cas{"1", t_erreur_taille::aucune, 1},
                         Cas{"200", t_erreur_taille::aucune, 200}, Cas{"", t_erreur_taille::non_entiere, 0},
                         Cas{"abc", t_erreur_taille::non_entiere, 0}, Cas{"9.5", t_erreur_taille::non_entiere, 0},
                         Cas{"-", t_erreur_taille::non_entiere, 0}, Cas{"-5", t_erreur_taille::hors_limites, 0},
                         Cas{"0", t_erreur_taille::hors_limites, 0}, Cas{"201", t_erreur_taille::hors_limites, 0},
                         Cas{"99999999999", t_erreur_taille::non_entiere, 0}}) {
        const t_saisie_taille s = lire_taille_police(c.texte);
        EXPECT_EQ(s.erreur, c.erreur) << c.texte;
        // taille is checked only when there is no error.
        if (c.erreur == t_erreur_taille::aucune) {
            EXPECT_EQ(s.taille, c.taille) << c.texte;
        }
    }
    // A stored size out of bounds is no size either: the default stays.
    t_parametres p;
    // -5 is an integer but out of range, so the stored size is ignored.
    lire_police_ecran(ini_de("[caract]\nsize=-5\n"), p);
    EXPECT_EQ(p.taille_ecran, t_parametres{}.taille_ecran);
}
