#include "model/cp1252.h"
#include "outils_import.h"
#include "sctfile/export_libre.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_secteur.h"

#include <gtest/gtest.h>

namespace {

// A free-form file imported, then read as "charger secteur" reads the text.
t_secteur importer_et_lire(const std::string& source)
{
    return lire(importer_secteur(source).texte);
}

} // namespace

// Each fixture exported and compared byte for byte with the file checked
// by hand: free-form sources imported first (LF, UTF-8 with a mark and CR
// LF), and a file in Veltaro's columns as it stands.
TEST(Export, fixtures_donnent_le_fichier_attendu)
{
    struct t_cas {
        std::string source;
        bool importer;
        std::string attendu;
    };
    const t_cas cas[] = {
        {"import/libre_lf.sct", true, "export/libre_lf.export.sct"},
        {"import/utf8_crlf.sct", true, "export/utf8_crlf.export.sct"},
        {"export/veltaro.sct", false, "export/veltaro.export.sct"},
    };
    for (const t_cas& c : cas) {
        const std::string source = fixture(c.source);
        const t_secteur s = c.importer ? importer_et_lire(source) : lire(t_texte::depuis_octets(source));
        EXPECT_EQ(exporter_format_libre(s), fixture(c.attendu)) << c.source;
    }
}

// What a free-form reader finds in the export is what it found in the
// source: importing both gives the same text, line for line (names,
// positions, colours, descriptions, unread sections, comments, encoding).
TEST(Export, import_de_l_export_egal_a_l_import_de_la_source)
{
    for (const std::string nom : {"import/libre_lf.sct", "import/utf8_crlf.sct"}) {
        const t_import premier = importer_secteur(fixture(nom));
        const t_import second = importer_secteur(exporter_format_libre(lire(premier.texte)));
        EXPECT_EQ(lignes(second.texte), lignes(premier.texte)) << nom;
        EXPECT_EQ(second.forme, premier.forme) << nom;
    }
}

// Over generated free-form sectors: import, export, import again gives the
// same elements, full names and comments included.
TEST(Export, aller_retour_sur_des_secteurs_generes)
{
    for (unsigned graine = 1; graine <= 200; ++graine) {
        SCOPED_TRACE("graine " + std::to_string(graine));
        const std::string source = secteur_libre_aleatoire(graine);
        const t_secteur premier = importer_et_lire(source);
        const std::string exporte = exporter_format_libre(premier);
        const t_import second = importer_secteur(exporte);
        EXPECT_TRUE(second.rapport.lignes.empty()) << second.rapport.lignes.front().raison << "\n" << exporte;
        attendre_memes_tables(sans_lignes(lire(second.texte)), sans_lignes(premier));
        if (HasFailure()) {
            ADD_FAILURE() << source << "\n----\n" << exporte;
            return;
        }
    }
}

// A file in Veltaro's columns exported, then imported: its elements again.
TEST(Export, fichier_veltaro_exporte_puis_importe_rend_ses_elements)
{
    for (const std::string nom : {"export/veltaro.sct", "cli/secteur.sct"}) {
        const t_secteur s = lire(t_texte::depuis_octets(fixture(nom)));
        const std::string exporte = exporter_format_libre(s);
        // Nothing was recorded: Windows-1252 with CR LF ends.
        EXPECT_NE(exporte.find("\r\n"), std::string::npos);
        EXPECT_EQ(vers_cp1252(exporte).forme, t_forme_source{}) << nom;
        attendre_memes_tables(sans_lignes(importer_et_lire(exporte)), sans_lignes(s));
    }
}

// A full name kept by the import goes back only while it belongs to the
// element: renamed, the element is exported under its new name.
TEST(Export, nom_complet_rendu_tant_qu_il_appartient_a_l_element)
{
    const std::string source = "[FIXES]\nABCDEFG N045.00.00.000 E005.00.00.000 ;note\n"
                               "[SID]\nLFML SID 13L MTL1A N045.00.00.000 E005.00.00.000 ABCDEFG ABCDEFG COAST\n";
    t_secteur s = importer_et_lire(source);
    const std::vector<std::string> avant = lignes(lignes_format_libre(s));
    EXPECT_EQ(avant[1], "ABCDEFG N045.00.00.000 E005.00.00.000 ;note");
    EXPECT_EQ(avant[3], "LFML SID 13L MTL1A        N045.00.00.000 E005.00.00.000 ABCDEFG ABCDEFG COAST");
    s.liste_fixes[0].nom = "XBCDE";
    s.liste_sid[0].nom = "LFML SID 13L MTL1B";
    const std::vector<std::string> apres = lignes(lignes_format_libre(s));
    EXPECT_EQ(apres[1], "XBCDE N045.00.00.000 E005.00.00.000 ;note");
    // The point no longer resolves by that name: its coordinates are written.
    EXPECT_EQ(apres[3], "LFML SID 13L MTL1B        N045.00.00.000 E005.00.00.000 N045.00.00.000 E005.00.00.000 COAST");
}

// The export writes the encoding and the line ends the import recorded.
TEST(Export, codage_et_fins_de_ligne_de_la_source)
{
    struct t_cas {
        std::string source;
        std::string attendu;
    };
    const std::string ligne = "\xC9T\xC9 N045.00.00.000 E005.00.00.000";
    const t_cas cas[] = {
        {"[FIXES]\r\n" + ligne + "\r\n", "[FIXES]\r\n" + ligne + "\r\n"},
        {"[FIXES]\n" + ligne + "\n", "[FIXES]\n" + ligne + "\n"},
        {"[FIXES]\r" + ligne + "\r", "[FIXES]\r" + ligne + "\r"},
        {"\xEF\xBB\xBF[FIXES]\n\xC3\x89T\xC3\x89 N045.00.00.000 E005.00.00.000\n",
         "\xEF\xBB\xBF[FIXES]\n\xC3\x89T\xC3\x89 N045.00.00.000 E005.00.00.000\n"},
        {"[FIXES]\r\n\xC3\x89T\xC3\x89 N045.00.00.000 E005.00.00.000\r\n",
         "[FIXES]\r\n\xC3\x89T\xC3\x89 N045.00.00.000 E005.00.00.000\r\n"},
        {depuis_cp1252("[FIXES]\r\n" + ligne + "\r\n", t_codage::utf16le, true),
         depuis_cp1252("[FIXES]\r\n" + ligne + "\r\n", t_codage::utf16le, true)},
        {depuis_cp1252("[FIXES]\n" + ligne + "\n", t_codage::utf16be, true),
         depuis_cp1252("[FIXES]\n" + ligne + "\n", t_codage::utf16be, true)},
    };
    for (const t_cas& c : cas)
        EXPECT_EQ(exporter_format_libre(importer_et_lire(c.source)), c.attendu) << c.source;
}
