#include "model/cp1252.h"
#include "model/fichier.h"
#include "sctfile/import_detection.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_jetons.h"
#include "sctfile/import_secteur.h"
#include "sctfile/lecteur.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// Readable failures of route tables.
void PrintTo(const ROUTE& r, std::ostream* o)
{
    *o << "\"" << r.nom << "\" ligne " << r.ligne << ":";
    for (const t_segment& g : r.points)
        *o << " [" << g.point1.lat << "," << g.point1.lon << " " << g.point2.lat << "," << g.point2.lon << " l"
           << g.ligne << "]";
}

namespace {

std::string fixture(const std::string& nom)
{
    t_octets_fichier f = lire_octets_fichier(VELTARO_FIXTURES "/import/" + nom);
    EXPECT_TRUE(f.erreur.empty()) << f.erreur;
    return f.octets;
}

std::vector<std::string> lignes(const t_texte& t)
{
    return t.en_chaines();
}

t_secteur lire(const t_texte& texte)
{
    t_secteur s;
    s.texte_secteur = texte;
    t_progression_muette p;
    lire_secteur(s, p);
    return s;
}

// The thirteen tables, element by element.
void attendre_memes_tables(const t_secteur& a, const t_secteur& b)
{
    EXPECT_EQ(a.liste_vor, b.liste_vor);
    EXPECT_EQ(a.liste_ndb, b.liste_ndb);
    EXPECT_EQ(a.liste_fixes, b.liste_fixes);
    EXPECT_EQ(a.liste_airport, b.liste_airport);
    EXPECT_EQ(a.liste_runway, b.liste_runway);
    for (t_section section : sections_dans_l_ordre)
        if (const auto* routes = table_routes(a, section)) {
            EXPECT_EQ(*routes, *table_routes(b, section)) << texte_section(section);
        }
    EXPECT_EQ(a.liste_geo, b.liste_geo);
}

// The same with every line number set to 0, for texts laid out differently.
t_secteur sans_lignes(t_secteur s)
{
    for (auto* t : {&s.liste_vor, &s.liste_ndb})
        for (VOR& v : *t)
            v.ligne = 0;
    for (FIXE& f : s.liste_fixes)
        f.ligne = 0;
    for (Airport& a : s.liste_airport)
        a.ligne = 0;
    for (RUNWAY& r : s.liste_runway)
        r.ligne = 0;
    for (t_section section : sections_dans_l_ordre)
        if (auto* routes = table_routes(s, section))
            for (ROUTE& r : *routes) {
                r.ligne = 0;
                for (t_segment& g : r.points)
                    g.ligne = 0;
            }
    for (GEO& g : s.liste_geo)
        g.ligne = 0;
    return s;
}

std::vector<std::int32_t> numeros(const t_rapport_import& r)
{
    std::vector<std::int32_t> n;
    for (const t_ligne_non_comprise& l : r.lignes)
        n.push_back(l.numero);
    return n;
}

} // namespace

// Each free-form fixture against the Veltaro text it must give, checked by
// hand once: tabs, names twice, long names, colours, regions, labels, LF.
TEST(Import, fixtures_donnent_le_texte_attendu)
{
    for (const std::string nom : {"libre_lf", "utf8_crlf"}) {
        const t_import r = importer_secteur(fixture(nom + ".sct"));
        const t_texte attendu = t_texte::depuis_octets(fixture(nom + ".attendu.sct"));
        EXPECT_EQ(lignes(r.texte), lignes(attendu)) << nom;
    }
}

TEST(Import, rapport_des_lignes_non_comprises_et_des_sections)
{
    const t_import r = importer_secteur(fixture("libre_lf.sct"));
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

TEST(Import, utf8_converti_et_caracteres_absents_comptes)
{
    const t_import r = importer_secteur(fixture("utf8_crlf.sct"));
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
        // Rounding carries into the seconds, which read back to the same value.
        {"N45.54.59.9996", true, t_etat_coord::valide, "N045.54.60.000"},
        {"E180.00.00.000", false, t_etat_coord::valide, "E180.00.00.000"},
        {"N999.00.00.000", true, t_etat_coord::hors_limites, ""},
        {"N090.00.00.001", true, t_etat_coord::hors_limites, ""},
        {"N045.60.00.000", true, t_etat_coord::hors_limites, ""},
        {"E005.00.60.000", false, t_etat_coord::hors_limites, ""},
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

TEST(Import, fichier_sans_section_donne_un_secteur_vide_et_le_dit)
{
    const t_import r = importer_secteur("juste du texte\nsans en-tête\n"_cp1252, true);
    EXPECT_TRUE(r.rapport.sans_section);
    EXPECT_FALSE(r.rapport.tout_compris());
    EXPECT_NE(texte_rapport_import(r.rapport).find("aucune section"), std::string::npos);
    const t_secteur lu = lire(r.texte);
    EXPECT_TRUE(lu.liste_vor.empty() && lu.liste_fixes.empty() && lu.liste_geo.empty());
    EXPECT_EQ(lignes(r.texte), (std::vector<std::string>{"juste du texte", "sans en-tête"_cp1252}));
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
    ASSERT_EQ(l.size(), 9u);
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

namespace {

// A free-form sector of random shape: names of every length (cut names that
// clash included), coordinates of every precision, points by name, routes
// of several lines, colours, descriptions, tabs and comments.
std::string secteur_libre_aleatoire(unsigned graine)
{
    std::mt19937 g(graine);
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    auto blanc = [&] {
        return std::string(entre(0, 3) == 0 ? "\t" : std::string(static_cast<std::size_t>(entre(1, 3)), ' '));
    };
    auto nom = [&] {
        std::string n;
        const int longueur = entre(1, 8);
        for (int k = 0; k < longueur; ++k)
            n += static_cast<char>('A' + entre(0, 3));
        return n;
    };
    auto coord = [&](bool latitude) {
        std::string t(1, latitude ? "NS"[entre(0, 1)] : "EW"[entre(0, 1)]);
        t += std::to_string(entre(0, latitude ? 89 : 179)) + "." + std::to_string(entre(0, 59)) + "." +
             std::to_string(entre(0, 59));
        const int chiffres = entre(0, 5);
        if (chiffres > 0) {
            t += '.';
            for (int k = 0; k < chiffres; ++k)
                t += static_cast<char>('0' + entre(0, 9));
        }
        return t;
    };
    auto position = [&] { return coord(true) + blanc() + coord(false); };
    std::vector<std::string> noms;
    auto point = [&] {
        if (!noms.empty() && entre(0, 2) == 0) {
            const std::string& n = noms[static_cast<std::size_t>(entre(0, static_cast<int>(noms.size()) - 1))];
            return n + blanc() + n;
        }
        return position();
    };
    std::string s = "#define COAST 32768\n";
    const char* points[] = {"[VOR]", "[NDB]", "[FIXES]", "[AIRPORT]"};
    for (const char* section : points) {
        s += std::string(section) + "\n";
        for (int k = entre(0, 8); k > 0; --k) {
            const std::string n = nom();
            noms.push_back(n);
            const bool frequence = std::string(section) != "[FIXES]";
            s += n + blanc() +
                 (frequence ? std::to_string(entre(100, 999)) + "." + std::to_string(entre(0, 99)) + blanc() : "") +
                 position() + (std::string(section) == "[AIRPORT]" && entre(0, 1) ? " C" : "") +
                 (entre(0, 2) == 0 ? " ;note" : "") + "\n";
        }
    }
    s += "[RUNWAY]\n04L 22R 044 224 " + position() + " " + position() + " LFXX piste\n";
    for (const char* section : {"[SID]", "[LOW AIRWAY]", "[ARTCC]", "[ARTCC HIGH]"}) {
        s += std::string(section) + "\n";
        for (int route = entre(0, 5); route > 0; --route) {
            std::string n = nom();
            for (int mots = entre(0, 3); mots > 0; --mots)
                n += " " + nom();
            for (int k = entre(1, 3); k > 0; --k) {
                const bool repete = entre(0, 1);
                s += (k == 3 || repete ? n : std::string()) + blanc() + point() + blanc() + point() +
                     (entre(0, 2) == 0 ? " COAST" : "") + "\n";
                if (entre(0, 4) == 0)
                    s += "; entre deux lignes\n";
            }
        }
    }
    s += "[GEO]\n";
    for (int k = entre(0, 10); k > 0; --k)
        s += (entre(0, 2) == 0 ? "Trait " + nom() + " " : std::string()) + point() + blanc() + point() +
             (entre(0, 3) ? " COAST" : "") + "\n";
    s += "[REGIONS]\nREGIONNAME X\nCOAST " + position() + "\n" + position() + "\n";
    return s;
}

} // namespace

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

TEST(Import, fichier_au_format_veltaro_ne_change_aucun_element)
{
    const t_lecture_fichier f = lire_fichier(VELTARO_FIXTURES "/cli/secteur.sct");
    ASSERT_TRUE(f.erreur.empty());
    std::string octets;
    for (const std::string& l : lignes(f.lignes))
        octets += l + "\r\n";
    const t_import r = importer_secteur(octets);
    EXPECT_TRUE(r.rapport.lignes.empty());
    attendre_memes_tables(sans_lignes(lire(r.texte)), sans_lignes(lire(f.lignes)));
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
        {"hors des treize sections", veltaro + "[REGIONS]\nX\tN45.30.00.000 E5.30.00.000\n", false},
        {"aucune donnée", "[INFO]\nA\tB\n", false},
        {"route en colonnes",
         "[SID]\nSID1                      ABCDE                         N045.30.00.000 E005.30.00.000\n", false},
    };
    for (const t_cas& c : cas)
        EXPECT_EQ(semble_format_libre(texte(c.texte)), c.libre) << c.nom;
}
