#include "model/cp1252.h"
#include "model/fichier.h"
#include "outils_import.h"
#include "sctfile/import_detection.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_jetons.h"
#include "sctfile/import_secteur.h"
#include "sctfile/lecteur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::int32_t> numeros(const t_rapport_import& r)
{
    std::vector<std::int32_t> n;
    for (const t_ligne_non_comprise& l : r.lignes)
        n.push_back(l.numero);
    return n;
}

// A name alone in a 29-character point field.
std::string champ_nom(std::string nom)
{
    nom.resize(29, ' ');
    return nom;
}

} // namespace

// Each free-form fixture against the Veltaro text it must give, checked by
// hand once: tabs, names twice, long names, colours, regions, labels, LF.
TEST(Import, fixtures_donnent_le_texte_attendu)
{
    for (const std::string nom : {"libre_lf", "utf8_crlf"}) {
        const t_import r = importer_secteur(fixture("import/" + nom + ".sct"));
        const t_texte attendu = t_texte::depuis_octets(fixture("import/" + nom + ".attendu.sct"));
        EXPECT_EQ(lignes(r.texte), lignes(attendu)) << nom;
    }
}

TEST(Import, rapport_des_lignes_non_comprises_et_des_sections)
{
    const t_import r = importer_secteur(fixture("import/libre_lf.sct"));
    EXPECT_EQ(numeros(r.rapport), (std::vector<std::int32_t>{25, 42, 49}));
    EXPECT_FALSE(r.rapport.tout_compris());
    const std::string texte = texte_rapport_import(r.rapport);
    EXPECT_NE(texte.find("25: coordonnée hors limites « N999.00.00.000 »\r"_cp1252), std::string::npos) << texte;
    EXPECT_NE(texte.find("42: point inconnu « UNKNOWN »"_cp1252), std::string::npos);
    EXPECT_NE(texte.find("49: guillemet non fermé"_cp1252), std::string::npos);
    EXPECT_NE(
        texte.find("[ARTCC HIGH] : 3 ligne(s) lue(s), 3 élément(s) écrit(s), 2 nom(s) coupé(s), 0 couleur"_cp1252),
        std::string::npos);
    EXPECT_NE(texte.find("[SID] : 3 ligne(s) lue(s), 3 élément(s) écrit(s), 0 nom(s) coupé(s), 1 couleur"_cp1252),
              std::string::npos);
    EXPECT_NE(texte.find("[REGIONS] : 3 ligne(s) lue(s), gardée(s) telle(s) quelle(s)"_cp1252), std::string::npos);
}

// A reason repeated from the entry before is stored once: each entry keeps
// its own reason through the sort by line number and the map's entries put
// in front.
TEST(Import, lignes_non_comprises_gardent_chacune_sa_raison)
{
    t_lignes_non_comprises l;
    l.ajouter(30, "attendu A");
    l.ajouter(10, "attendu A");
    l.ajouter(20, "attendu B");
    l.ajouter(10, "attendu C");
    l.ajouter(5, "attendu C");
    l.trier();
    t_lignes_non_comprises carte;
    carte.ajouter(2, "objet ignoré");
    carte.ajouter(1, "attendu A");
    l.inserer_devant(carte);
    std::vector<std::pair<std::int32_t, std::string>> vues;
    for (const t_ligne_non_comprise e : l)
        vues.emplace_back(e.numero, e.raison);
    EXPECT_EQ(vues, (std::vector<std::pair<std::int32_t, std::string>>{{2, "objet ignoré"},
                                                                        {1, "attendu A"},
                                                                        {5, "attendu C"},
                                                                        {10, "attendu A"},
                                                                        {10, "attendu C"},
                                                                        {20, "attendu B"},
                                                                        {30, "attendu A"}}));
    EXPECT_EQ(l.size(), 7u);
    EXPECT_EQ(l.front().raison, "objet ignoré");
}

TEST(Import, utf8_converti_et_caracteres_absents_comptes)
{
    const t_import r = importer_secteur(fixture("import/utf8_crlf.sct"));
    EXPECT_TRUE(r.rapport.utf8);
    EXPECT_EQ(r.rapport.caracteres_remplaces, 4u);

    struct t_cas {
        std::string entree;
        std::string sortie;
        std::size_t remplaces;
    };
    const t_cas cas[] = {
        {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9", 0},     // UTF-8 "été"
        {"\xE2\x82\xAC \xC5\x92", "\x80 \x8C", 0}, // the euro and OE of 0x80 to 0x9F
        {"\xC5\x81odz", "?odz", 1},                // L with stroke: no Windows-1252 byte
        {"\xE9t\xE9", "\xE9t\xE9", 0},             // Windows-1252 already: kept
        {"\xEF\xBB\xBFN\xE9", "N?", 1},            // after a byte-order mark, a stray byte
        {"\xF0\x9F\x9B\xA9 A", "? A", 1},          // outside the basic plane
    };
    for (const t_cas& c : cas) {
        const t_conversion_cp1252 v = vers_cp1252(c.entree);
        EXPECT_EQ(v.octets, c.sortie) << c.entree;
        EXPECT_EQ(v.remplaces, c.remplaces) << c.entree;
    }
}

TEST(Import, coordonnees_ramenees_a_quatorze_caracteres)
{
    struct t_cas {
        std::string jeton;
        bool latitude;
        t_etat_coord etat;
        std::string texte;
    };
    const t_cas cas[] = {
        {"N45.54.12.000", true, t_etat_coord::valide, "N045.54.12.000"},
        {"N043.37.16.8", true, t_etat_coord::valide, "N043.37.16.800"},
        {"W001.23.45.196", false, t_etat_coord::valide, "W001.23.45.196"},
        {"s12.3.4.05", true, t_etat_coord::valide, "S012.03.04.050"},
        {"e5.6.7", false, t_etat_coord::valide, "E005.06.07.000"},
        {"N45.54.12.12349", true, t_etat_coord::valide, "N045.54.12.123"},
        {"N45.54.12.1235", true, t_etat_coord::valide, "N045.54.12.124"},
        // Rounding carries into the seconds, and on into the minutes.
        {"N45.54.59.9996", true, t_etat_coord::valide, "N045.55.00.000"},
        {"E180.00.00.000", false, t_etat_coord::valide, "E180.00.00.000"},
        {"N999.00.00.000", true, t_etat_coord::hors_limites, ""},
        {"N090.00.00.001", true, t_etat_coord::hors_limites, ""},
        {"N045.61.00.000", true, t_etat_coord::hors_limites, ""},
        {"E005.00.61.000", false, t_etat_coord::hors_limites, ""},
        {"E045.00.00.000", true, t_etat_coord::pas_une_coord, ""},
        {"N045.00", true, t_etat_coord::pas_une_coord, ""},
        {"N1045.00.00.000", true, t_etat_coord::pas_une_coord, ""},
        {"N045..00.000", true, t_etat_coord::pas_une_coord, ""},
        {"NORTH", true, t_etat_coord::pas_une_coord, ""},
        // A fraction of any length, far beyond what an integer holds.
        {"N45.54.12.1234567890123456789", true, t_etat_coord::valide, "N045.54.12.123"},
    };
    for (const t_cas& c : cas) {
        const t_coord_libre r = lire_coord_libre(c.jeton, c.latitude);
        EXPECT_EQ(r.etat, c.etat) << c.jeton;
        if (c.etat == t_etat_coord::valide) {
            EXPECT_EQ(r.vue(), c.texte) << c.jeton;
        }
    }
}

TEST(Import, point_nomme_garde_son_nom_seulement_si_veltaro_le_trouve_au_meme_endroit)
{
    const std::string source = "[VOR]\n"
                               "LMG 114.5 N045.00.00.000 E001.00.00.000\n"
                               "ABCD 114.6 N046.00.00.000 E002.00.00.000\n"
                               "[FIXES]\n"
                               "PARIS N047.00.00.000 E003.00.00.000\n"
                               "PARI2 N048.00.00.000 E004.00.00.000\n"
                               "PARIS2 N049.00.00.000 E005.00.00.000\n"
                               "[SID]\n"
                               "S LMG LMG ABCD ABCD\n"
                               "T PARIS PARIS PARIS2 PARIS2\n";
    const t_import r = importer_secteur(source, true);
    const std::vector<std::string> l = lignes(r.texte);
    // LMG: Veltaro compares three characters of a VOR name and finds it; ABCD
    // it cannot find. PARIS2, cut to five characters, comes after PARIS in
    // the fixes: Veltaro reads PARIS as it, and finds PARIS2 itself.
    EXPECT_EQ(l[8], "S                         LMG                           N046.00.00.000 E002.00.00.000");
    EXPECT_EQ(l[9], "T                         N047.00.00.000 E003.00.00.000 PARIS2                       ");
    attendre_memes_tables(lire(r.texte), r.elements);
}

TEST(Import, routes_gardees_entieres_et_distinctes)
{
    const std::string p = " N045.00.00.000 E001.00.00.000 N045.10.00.000 E001.10.00.000";
    const std::string source = "[ARTCC]\n"
                               "LFXX Border Est" +
                               p + "\n" + "LFXX Border Est" + p + " 255\n" + p + "\n" + "; entre deux\n" +
                               "LFXX Border Ouest" + p + "\n" + "LFXX Border Ouest" + p + "\n" + "LFXX Border Nord" +
                               p + "\n";
    const t_import r = importer_secteur(source, true);
    const t_secteur lu = lire(r.texte);
    ASSERT_EQ(lu.liste_artcc.size(), 3u);
    EXPECT_EQ(lu.liste_artcc[0].points.size(), 3u);
    EXPECT_EQ(lu.liste_artcc[1].points.size(), 2u);
    EXPECT_EQ(lu.liste_artcc[2].points.size(), 1u);
    EXPECT_NE(lu.liste_artcc[0].nom, lu.liste_artcc[1].nom);
    EXPECT_NE(lu.liste_artcc[1].nom, lu.liste_artcc[2].nom);
    attendre_memes_tables(lu, r.elements);
    // The full names and the colour stay in the comments.
    const std::vector<std::string> l = lignes(r.texte);
    EXPECT_NE(l[1].find(";nom: LFXX Border Est"), std::string::npos) << l[1];
    EXPECT_NE(l[2].find(";couleur: 255"), std::string::npos) << l[2];
    EXPECT_NE(l[5].find(";nom: LFXX Border Ouest"), std::string::npos) << l[5];
    EXPECT_EQ(r.rapport.sections[0].noms_coupes, 3u);
    EXPECT_EQ(r.rapport.sections[0].couleurs_deplacees, 1u);
}

// Whatever cannot be read gets a report line, and the lines after it are
// still imported.
TEST(Import, entrees_defectueuses_signalees_et_la_suite_importee)
{
    const std::string suite = "\nOK N045.00.00.000 E001.00.00.000\n";
    struct t_cas {
        std::string nom;
        std::string source;
        std::string raison;
    };
    const t_cas cas[] = {
        {"ligne de 1 Mo", "[FIXES]\nA N045.00.00.000 E001.00.00.000 ;" + std::string(1 << 20, 'x') + suite,
         "ligne trop longue"},
        {"nom de 10 000 caractères", "[FIXES]\n" + std::string(10000, 'N') + " N045.00.00.000 E001.00.00.000" + suite,
         "nom trop long (10000"},
        {"999 degrés", "[FIXES]\nA N999.00.00.000 E001.00.00.000" + suite, "coordonnée hors limites"_cp1252},
        {"coordonnée illisible", "[FIXES]\nA N045.0O.00.000 E001.00.00.000" + suite, "coordonnée illisible"_cp1252},
        {"trop peu de mots", "[FIXES]\nA N045.00.00.000" + suite, "attendu NOM LATITUDE LONGITUDE"},
    };
    for (const t_cas& c : cas) {
        const t_import r = importer_secteur(c.source, true);
        ASSERT_EQ(r.rapport.lignes.size(), 1u) << c.nom;
        EXPECT_EQ(r.rapport.lignes[0].numero, 2) << c.nom;
        EXPECT_NE(r.rapport.lignes[0].raison.find(c.raison), std::string::npos)
            << c.nom << ": " << r.rapport.lignes[0].raison;
        const t_secteur lu = lire(r.texte);
        ASSERT_EQ(lu.liste_fixes.size(), 1u) << c.nom;
        EXPECT_EQ(lu.liste_fixes[0].nom, "OK   ") << c.nom;
        // The line not understood is kept, as a comment.
        EXPECT_EQ(lignes(r.texte)[1].front(), ';') << c.nom;
    }
}

// A route or [GEO] line whose point field names nothing the sector holds
// says which name, in Veltaro's columns as in the free form; a line with no
// point at all where one is awaited stays "ligne non comprise".
TEST(Import, point_qui_ne_nomme_rien_dit_son_nom)
{
    // Free-form lines around, so that the file is read through the import.
    const std::string debut = "[FIXES]\nBRAVO\tN045.10.00.000\tE004.10.00.000\n";
    const std::string route_en_colonnes = std::string("J7").append(24, ' ') + champ_nom("TIGER") + ' ' + "BRAVO";
    const std::string geo_en_colonnes = champ_nom("BRAVO") + ' ' + champ_nom("TIGER") + ' ' + "COAST";
    struct t_cas {
        std::string nom;
        std::string section;
        std::string ligne;
        std::string raison;
    };
    const t_cas cas[] = {
        {"route en colonnes", "[LOW AIRWAY]", route_en_colonnes, "point inconnu « TIGER »"_cp1252},
        {"route libre", "[LOW AIRWAY]", "J1 TIGER TIGER BRAVO BRAVO", "point inconnu « TIGER »"_cp1252},
        {"geo en colonnes", "[GEO]", geo_en_colonnes, "point inconnu « TIGER »"_cp1252},
        {"route sans second point", "[LOW AIRWAY]", "J6 TIGER TIGER",
         "ligne non comprise : attendu [NOM] POINT1 POINT2 [COULEUR]"},
    };
    for (const t_cas& c : cas) {
        const t_import r = importer_secteur(debut + c.section + "\n" + c.ligne + "\n");
        ASSERT_EQ(r.rapport.lignes.size(), 1u) << c.nom;
        EXPECT_EQ(r.rapport.lignes[0].numero, 4) << c.nom;
        EXPECT_EQ(r.rapport.lignes[0].raison, c.raison) << c.nom;
        EXPECT_EQ(lignes(r.texte)[3], ";" + c.ligne) << c.nom;
    }
}

TEST(Import, fichier_sans_section_donne_un_secteur_vide_et_le_dit)
{
    const t_import r = importer_secteur("juste du texte\nsans en-tête\n"_cp1252, true);
    EXPECT_TRUE(r.rapport.sans_section);
    EXPECT_FALSE(r.rapport.tout_compris());
    EXPECT_NE(texte_rapport_import(r.rapport).find("aucune section"), std::string::npos);
    const t_secteur lu = lire(r.texte);
    EXPECT_TRUE(lu.liste_vor.empty() && lu.liste_fixes.empty() && lu.liste_geo.empty());
    EXPECT_EQ(lignes(r.texte),
              (std::vector<std::string>{"juste du texte", "sans en-tête"_cp1252,
                                        "; forme de la source importée : Windows-1252, fins de ligne LF"_cp1252}));
}

// A colour given as a number is defined as itself at the end of the text,
// once, unless a definition of that name exists.
TEST(Import, couleur_geo_en_nombre_definie)
{
    const std::string geo = "N045.00.00.000 E001.00.00.000 N045.10.00.000 E001.10.00.000 ";
    const t_import r = importer_secteur("#define 7 65280\n[GEO]\n" + geo + "16711680\n" + geo + "16711680\n" + geo +
                                            "7\n[LABELS]\n\"A\" N045.00.00.000 E001.00.00.000 255\n",
                                        true);
    const std::vector<std::string> l = lignes(r.texte);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[7], "; couleurs des lignes [GEO] données par leur valeur"_cp1252);
    EXPECT_EQ(l[8], "#define 16711680 16711680");
    const t_secteur lu = lire(r.texte);
    ASSERT_EQ(lu.liste_geo.size(), 3u);
    EXPECT_EQ(lu.liste_geo[0].couleur, 16711680);
    EXPECT_EQ(lu.liste_geo[2].couleur, 65280);
    attendre_memes_tables(lu, r.elements);
}

TEST(Import, define_ramene_a_des_blancs_simples_et_couleur_geo_retrouvee)
{
    const t_import r = importer_secteur("#define\tCoast   255 ; bleu\n[GEO]\n"
                                        "N045.00.00.000 E001.00.00.000 N045.10.00.000 E001.10.00.000 coast\n",
                                        true);
    EXPECT_EQ(lignes(r.texte)[0], "#define Coast 255 ; bleu");
    const t_secteur lu = lire(r.texte);
    ASSERT_EQ(lu.liste_geo.size(), 1u);
    EXPECT_EQ(lu.liste_geo[0].couleur, 255);
    attendre_memes_tables(lu, r.elements);
}

// The elements read back from the text the import writes are those the
// import read from the source; importing that text again changes nothing.
TEST(Import, elements_relus_egaux_a_ceux_de_la_source_sur_des_secteurs_generes)
{
    for (unsigned graine = 1; graine <= 200; ++graine) {
        SCOPED_TRACE("graine " + std::to_string(graine));
        const std::string source = secteur_libre_aleatoire(graine);
        const t_import r = importer_secteur(source, true);
        ASSERT_TRUE(r.rapport.lignes.empty())
            << r.rapport.lignes.front().numero << ": " << r.rapport.lignes.front().raison << "\n"
            << source;
        const t_secteur lu = lire(r.texte);
        attendre_memes_tables(lu, r.elements);

        std::string veltaro;
        for (const std::string& l : lignes(r.texte))
            veltaro += l + "\r\n";
        const t_import deuxieme = importer_secteur(veltaro, true);
        EXPECT_TRUE(deuxieme.rapport.lignes.empty()) << texte_rapport_import(deuxieme.rapport) << "\n" << veltaro;
        attendre_memes_tables(sans_lignes(lire(deuxieme.texte)), sans_lignes(lu));
        if (HasFailure())
            return;
    }
}

// A VOR without frequency and names given once in point fields included.
TEST(Import, fichier_au_format_veltaro_ne_change_aucun_element)
{
    for (const char* nom : {"/cli/secteur.sct", "/export/veltaro.sct"}) {
        const t_lecture_fichier f = lire_fichier(std::string(VELTARO_FIXTURES) + nom);
        ASSERT_TRUE(f.erreur.empty());
        std::string octets;
        for (const std::string& l : lignes(f.lignes))
            octets += l + "\r\n";
        const t_import r = importer_secteur(octets);
        EXPECT_TRUE(r.rapport.lignes.empty()) << nom << ": " << texte_rapport_import(r.rapport);
        attendre_memes_tables(sans_lignes(lire(r.texte)), sans_lignes(lire(f.lignes)));
    }
}

TEST(Import, format_libre_reconnu_a_un_dixieme_des_lignes)
{
    auto texte = [](const std::string& t) { return t_texte::depuis_octets(t); };
    const std::string veltaro = "[VOR]\nLMG  114.50  N045.30.00.000 E005.30.00.000 ;\n";
    std::string neuf_veltaro = "[FIXES]\n";
    for (int k = 0; k < 9; ++k)
        neuf_veltaro += "FIX" + std::to_string(k) + "  N045.30.00.000 E005.30.00.000 ;\n";
    struct t_cas {
        std::string nom;
        std::string texte;
        bool libre;
    };
    const t_cas cas[] = {
        {"colonnes", veltaro, false},
        {"tabulation", "[VOR]\nLMG\t114.50\tN045.30.00.000 E005.30.00.000\n", true},
        {"coordonnée hors de sa colonne", "[VOR]\nLMG 114.50 N045.30.00.000 E005.30.00.000\n", true},
        {"coordonnée courte", "[FIXES]\nABCDE N45.30.00.000 E005.30.00.000\n", true},
        {"un dixième", neuf_veltaro + "[GEO]\nN045.30.00.000 E005.30.00.000 N45.30.00.000 E005.30.00.000 X\n", true},
        {"moins d'un dixième",
         neuf_veltaro + "FIX9  N045.30.00.000 E005.30.00.000 ;\n[GEO]\nN45.30.00.000 E5.30.00.000 N45.30 E5.30 X\n",
         false},
        {"hors des treize sections", veltaro + "[REGIONS]\nX\tN45.30.00.000 E5.30.00.000\n", true},
        {"carte sol seule, sans [INFO]",
         "; LFML sol\n[REGIONS]\nREGIONNAME parking\ngris N43.26.12.1 E5.12.45.1\n N43.26.13.1 E5.12.46.1\n"
         " N43.26.14.1 E5.12.45.1\n[LABELS]\n\"A\" N43.26.12.1 E5.12.45.1 gris\n",
         true},
        {"colonnes aux champs vides",
         "[VOR]\nBRZ          N046.43.22.069 W001.36.26.240 ;\n[AIRPORT]\nLFLL         N045.43.34.000 "
         "E005.05.27.000  ;\n[RUNWAY]\n13L 31R         N043.27.00.000 E005.11.00.000 N043.25.00.000 E005.14.00.000\n"
         "[REGIONS]\nREGIONNAME Mer\nCOAST N043.00.00.000 E005.00.00.000\n",
         false},
        {"noms de route à blancs en colonnes",
         "[STAR]\nLFML STAR 31R GIPNO       ABCDE                         N045.30.00.000 E005.30.00.000\n", false},
        {"aucune donnée", "[INFO]\nA\tB\n", false},
        {"route en colonnes",
         "[SID]\nSID1                      ABCDE                         N045.30.00.000 E005.30.00.000\n", false},
    };
    for (const t_cas& c : cas)
        for (const t_coeurs coeurs : {t_coeurs::un, t_coeurs::deux})
            EXPECT_EQ(semble_format_libre(texte(c.texte), coeurs), c.libre) << c.nom;
}

// Counted on two cores, the second half of the file is judged in the section
// its first line stands in, whose header lies in the first half: two lines
// out of eleven with their coordinates where [FIXES] puts them, not [VOR].
TEST(Import, la_seconde_moitie_garde_la_section_de_la_premiere)
{
    std::string t = "[VOR]\n";
    for (int i = 0; i < 9; ++i)
        t += "BRZ          N046.43.22.069 W001.36.26.240 ;\n";
    t += "BRZ    N046.43.22.069 W001.36.26.240\nBRX    N046.43.22.069 W001.36.26.240\n";
    for (const t_coeurs coeurs : {t_coeurs::un, t_coeurs::deux})
        EXPECT_TRUE(semble_format_libre(t_texte::depuis_octets(t), coeurs));
}

// Seconds or minutes written 60 are the next minute or degree, counted as
// corrected; 61 and above stay out of range.
TEST(Import, soixante_secondes_ou_minutes_ramenees_a_la_suivante)
{
    struct t_cas {
        std::string jeton;
        bool latitude;
        t_etat_coord etat;
        std::string texte;
        bool corrigee;
    };
    const t_cas cas[] = {
        {"W083.21.60.000", false, t_etat_coord::valide, "W083.22.00.000", true},
        {"N043.40.60.000", true, t_etat_coord::valide, "N043.41.00.000", true},
        {"N043.59.60.000", true, t_etat_coord::valide, "N044.00.00.000", true},
        {"E004.60.00.000", false, t_etat_coord::valide, "E005.00.00.000", true},
        {"E004.60.60.250", false, t_etat_coord::valide, "E005.01.00.250", true},
        {"N89.59.60", true, t_etat_coord::valide, "N090.00.00.000", true},
        {"N89.60.00.001", true, t_etat_coord::hors_limites, "", true},
        {"W179.59.60.5", false, t_etat_coord::hors_limites, "", true},
        {"N043.40.59.000", true, t_etat_coord::valide, "N043.40.59.000", false},
        {"N043.40.61.000", true, t_etat_coord::hors_limites, "", false},
        {"N043.61.00.000", true, t_etat_coord::hors_limites, "", false},
        {"N043.99.00.000", true, t_etat_coord::hors_limites, "", false},
    };
    for (const t_cas& c : cas) {
        const t_coord_libre r = lire_coord_libre(c.jeton, c.latitude);
        EXPECT_EQ(r.etat, c.etat) << c.jeton;
        if (c.etat == t_etat_coord::valide) {
            EXPECT_EQ(r.vue(), c.texte) << c.jeton;
            EXPECT_EQ(r.corrigee, c.corrigee) << c.jeton;
        }
    }
    // In a sector: written normalised, counted per section, said in the report.
    const t_import r = importer_secteur("[FIXES]\nA N043.40.60.000 W083.21.60.000\n[SID]\n"
                                        "S N043.40.60.000 W083.21.00.000 N043.41.00.000 W083.22.00.000\n",
                                        true);
    const std::vector<std::string> l = lignes(r.texte);
    EXPECT_EQ(l[1], "A     N043.41.00.000 W083.22.00.000 ;");
    EXPECT_EQ(l[3].substr(26, 29), "N043.41.00.000 W083.21.00.000");
    EXPECT_EQ(r.rapport.sections[0].coordonnees_corrigees, 2u);
    EXPECT_EQ(r.rapport.sections[1].coordonnees_corrigees, 1u);
    EXPECT_TRUE(r.rapport.tout_compris());
    EXPECT_NE(texte_rapport_import(r.rapport).find("2 coordonnée(s) écrite(s) avec 60"_cp1252), std::string::npos);
    attendre_memes_tables(lire(r.texte), r.elements);
}

// A name written twice that entries hold at several places stands for the
// one nearest the segment's other end; the coordinates are written when
// Veltaro's own look-up would find another.
TEST(Import, nom_a_plusieurs_places_pris_au_plus_pres_de_l_autre_extremite)
{
    const std::string points = "[FIXES]\n"
                               "D015O N045.00.00.000 E005.00.00.000\n"
                               "D015O N050.00.00.000 E010.00.00.000\n"
                               "[VOR]\n"
                               "LMG 114.5 N045.10.00.000 E001.10.00.000\n"
                               "[NDB]\n"
                               "LMG 330 N050.10.00.000 E010.10.00.000\n";
    struct t_cas {
        std::string nom;
        std::string route;
        std::string champ1; // point field 1 as written
        std::string champ2;
        std::size_t ambigus;
    };
    const std::string pres_du_premier = "N045.01.00.000 E005.01.00.000";
    const std::string pres_du_second = "N050.01.00.000 E010.01.00.000";
    const t_cas cas[] = {
        // Veltaro's look-up takes the last fix: the first is written as coordinates.
        {"premier D015O", "D015O D015O " + pres_du_premier, "N045.00.00.000 E005.00.00.000", pres_du_premier, 1},
        {"dernier D015O: le nom reste", "D015O D015O " + pres_du_second, champ_nom("D015O"), pres_du_second, 1},
        {"autre extrémité en second"_cp1252, pres_du_premier + " D015O D015O", pres_du_premier,
         "N045.00.00.000 E005.00.00.000", 1},
        // A VOR and an NDB alike: Veltaro finds the NDB first.
        {"LMG près du VOR"_cp1252, "LMG LMG N045.11.00.000 E001.11.00.000", "N045.10.00.000 E001.10.00.000",
         "N045.11.00.000 E001.11.00.000", 1},
        {"LMG près du NDB"_cp1252, "LMG LMG N050.11.00.000 E010.11.00.000", champ_nom("LMG"),
         "N050.11.00.000 E010.11.00.000", 1},
        // Both ends ambiguous: the nearest pair, here the places Veltaro finds.
        {"deux noms ambigus", "D015O D015O LMG LMG", champ_nom("D015O"), champ_nom("LMG"), 2},
    };
    for (const t_cas& c : cas) {
        const t_import r = importer_secteur(points + "[STAR]\nR " + c.route + "\n", true);
        const std::vector<std::string> l = lignes(r.texte);
        ASSERT_EQ(l.size(), 10u) << c.nom;
        EXPECT_EQ(l[8].substr(26, 29), c.champ1) << c.nom;
        EXPECT_EQ(l[8].substr(56, 29), c.champ2) << c.nom;
        EXPECT_EQ(r.rapport.sections.back().noms_ambigus, c.ambigus) << c.nom;
        attendre_memes_tables(lire(r.texte), r.elements);
    }
}

// A point line without frequency, with ".", or in Veltaro's own columns
// with a blank one, is read: the position is the first pair of tokens that
// reads as a latitude then a longitude.
TEST(Import, ligne_de_point_sans_frequence_lue)
{
    struct t_cas {
        std::string section;
        std::string ligne;
        std::string ecrite;
    };
    const t_cas cas[] = {
        {"[VOR]", "MTL N045.30.11.400 E004.12.05.200", "MTL          N045.30.11.400 E004.12.05.200 ;"},
        {"[VOR]", "MTL . N045.30.11.400 E004.12.05.200", "MTL  .       N045.30.11.400 E004.12.05.200 ;"},
        {"[VOR]", "MTL          N045.30.11.400 E004.12.05.200 ;", "MTL          N045.30.11.400 E004.12.05.200 ;"},
        {"[NDB]", "LTP N045.10.00.000 E005.00.00.000 ;balise", "LTP           N045.10.00.000 E005.00.00.000 ;balise"},
        {"[AIRPORT]", "LFLL N045.43.34.000 E005.05.27.000 D", "LFLL         N045.43.34.000 E005.05.27.000 D ;"},
        {"[AIRPORT]", "LFLL         N045.43.34.000 E005.05.27.000   ;",
         "LFLL         N045.43.34.000 E005.05.27.000   ;"},
    };
    for (const t_cas& c : cas) {
        const t_import r = importer_secteur(c.section + "\n" + c.ligne + "\n", true);
        EXPECT_TRUE(r.rapport.tout_compris()) << c.ligne << ": " << texte_rapport_import(r.rapport);
        ASSERT_EQ(r.texte.size(), 3u);
        EXPECT_EQ(r.texte[1], c.ecrite) << c.ligne;
        attendre_memes_tables(lire(r.texte), r.elements);
    }
}

// An [INFO] value with a comment after it: the comment on a line above, so
// that the value reads clean; a comment line stays as it is.
TEST(Import, commentaire_d_une_valeur_info_mis_au_dessus)
{
    const t_import r = importer_secteur("[INFO]\nCZYZ 2506 12/06/2025 ;DD/MM/YYYY\n; seul\nCZYZ_CTR\n", true);
    EXPECT_EQ(lignes(r.texte),
              (std::vector<std::string>{"[INFO]", ";DD/MM/YYYY", "CZYZ 2506 12/06/2025", "; seul", "CZYZ_CTR",
                                        "; forme de la source importée : Windows-1252, fins de ligne LF"_cp1252}));
    const t_secteur lu = lire(r.texte);
    EXPECT_EQ(lu.info[0], "CZYZ 2506 12/06/2025");
    EXPECT_EQ(lu.info[1], "CZYZ_CTR");
}

// UTF-16 with its mark, in either byte order, is read; its form is kept
// for the export and recorded on the text's first line.
TEST(Import, utf16_lu_et_sa_forme_notee)
{
    auto utf16 = [](std::u16string_view t, bool petit) {
        std::string o = petit ? "\xFF\xFE" : "\xFE\xFF";
        for (char16_t u : t) {
            const char fort = static_cast<char>(u >> 8), faible = static_cast<char>(u & 0xFF);
            o += petit ? std::string{faible, fort} : std::string{fort, faible};
        }
        return o;
    };
    const std::u16string source = u"[FIXES]\nÉTÉ N045.00.00.000 E005.00.00.000 ;€ \u0141 \U0001F6E9\n";
    for (bool petit : {true, false}) {
        const t_conversion_cp1252 v = vers_cp1252(utf16(source, petit));
        EXPECT_EQ(v.octets, "[FIXES]\n\xC9T\xC9 N045.00.00.000 E005.00.00.000 ;\x80 ? ?\n");
        EXPECT_EQ(v.remplaces, 2u);
        EXPECT_EQ(v.forme, (t_forme_source{petit ? t_codage::utf16le : t_codage::utf16be, true, t_fins_de_ligne::lf}));
        const t_import r = importer_secteur(utf16(source, petit), true);
        EXPECT_TRUE(r.rapport.utf16);
        EXPECT_EQ(lire_forme_source(r.texte), r.forme);
        ASSERT_EQ(r.elements.liste_fixes.size(), 1u);
        EXPECT_EQ(lire(r.texte).liste_fixes, r.elements.liste_fixes);
    }
    // An odd last byte and a lone surrogate form no character.
    EXPECT_EQ(vers_cp1252(std::string("\xFF\xFE"
                                      "A\0\x00\xD8"
                                      "B\0\x01",
                                      9))
                  .octets,
              "A?B?");
}

TEST(Import, fins_de_ligne_de_la_source)
{
    struct t_cas {
        std::string texte;
        t_fins_de_ligne fins;
    };
    const t_cas cas[] = {
        {"a\r\nb\r\n", t_fins_de_ligne::crlf}, {"a\nb\n", t_fins_de_ligne::lf},     {"a\rb\r", t_fins_de_ligne::cr},
        {"a\nb\r\nc\n", t_fins_de_ligne::lf},  {"sans fin", t_fins_de_ligne::crlf}, {"", t_fins_de_ligne::crlf},
    };
    for (const t_cas& c : cas)
        EXPECT_EQ(fins_de_ligne(c.texte), c.fins) << c.texte;
    // Only a form other than Windows-1252 with CR LF is recorded.
    EXPECT_EQ(importer_secteur("[FIXES]\r\n").texte.size(), 1u);
    const t_import lf = importer_secteur("[FIXES]\n");
    EXPECT_EQ(lignes(lf.texte).back(), "; forme de la source importée : Windows-1252, fins de ligne LF"_cp1252);
}

// A file already in Veltaro's columns given to the import is kept as it
// stands (runways with blank headings or designators, route names with
// blanks), line for line; a free-form file is imported.
TEST(Import, fichier_en_colonnes_garde_tel_quel)
{
    const std::string colonnes =
        "[RUNWAY]\r\n13L 31R         N043.27.00.000 E005.11.00.000 N043.25.00.000 E005.14.00.000\r\n"
        "    31R 134 314 N043.27.00.000 E005.11.00.000 N043.25.00.000 E005.14.00.000\r\n"
        "[STAR]\r\nLFML STAR 31R GIPNO       N043.27.00.000 E005.11.00.000 N043.25.00.000 E005.14.00.000\r\n";
    const t_import garde = importer_fichier(colonnes);
    EXPECT_TRUE(garde.rapport.deja_en_colonnes);
    EXPECT_EQ(lignes(garde.texte), lignes(t_texte::depuis_octets(colonnes)));
    EXPECT_EQ(garde.lignes_source, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_NE(texte_rapport_import(garde.rapport).find("gardé tel quel"_cp1252), std::string::npos);
    EXPECT_EQ(lire(garde.texte).liste_runway.size(), 2u);

    const std::string libre = fixture("import/libre_lf.sct");
    const t_import importe = importer_fichier(libre);
    EXPECT_FALSE(importe.rapport.deja_en_colonnes);
    EXPECT_EQ(lignes(importe.texte), lignes(importer_secteur(libre).texte));
}
