#include "lecteur_client.h"
#include "outils_import.h"
#include "sctfile/colonnes_sct.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_secteur.h"
#include "sctfile/retour_libre.h"
#include "sctfile/trace_import.h"

#include <gtest/gtest.h>

#include <random>

namespace {

enum class t_fins { crlf, lf, melangees };

struct t_forme_essai {
    t_codage codage;
    bool marque;
    t_fins fins;
    bool fin_finale;
};

// The shapes the field writes: a header comment, aligned "#define" lines
// with comments, [INFO] values with comments, procedures whose names are
// padded and whose continuations start with blanks of several widths or a
// tab, airways named on every line, comments alone (indented or not), blank
// runs, accents; then a random sector of names with blanks and tabs.
std::vector<std::string> lignes_de_forme(unsigned graine)
{
    std::mt19937 g(graine);
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    const std::string retrait = entre(0, 3) == 0 ? "\t" : std::string(static_cast<std::size_t>(entre(1, 30)), ' ');
    std::vector<std::string> l = {
        "; Secteur d'essai \xE9t\xE9 (fichier \xAB libre \xBB)",
        "#define MER       16711680   ; c\xF4te",
        "#define\tSABLE\t\t65535",
        "",
        "",
        "[INFO]",
        "Essai \xE9t\xE9 ; nom du secteur",
        "LFMM_CTR",
        "LFML",
        "N043.26.12.000",
        "E005.12.45.000 ; centre",
        "60",
        "43",
        "2",
        "1",
        "[FIXES]",
        "GIPNO\tN043.10.00.000\tE005.10.00.000 ; point",
        "   ; commentaire indent\xE9",
        "MTL N044.00.00.000 E005.00.00.000",
        "[SID]",
        "LFML SID 13L GIPNO6     N043.27.00.000 E005.11.00.000 GIPNO GIPNO MER",
        retrait + "GIPNO GIPNO MTL MTL",
        retrait + "MTL MTL N044.10.00.000 E005.20.00.000 ; fin",
        "[LOW AIRWAY]",
        "UN852 GIPNO GIPNO MTL MTL",
        "UN852   MTL MTL N045.00.00.000 E006.00.00.000",
        "",
    };
    std::string reste = secteur_libre_aleatoire(graine);
    std::size_t debut = 0;
    for (std::size_t fin; (fin = reste.find('\n', debut)) != std::string::npos; debut = fin + 1)
        l.push_back(reste.substr(debut, fin - debut));
    return l;
}

std::string assembler(const std::vector<std::string>& lignes, const t_forme_essai& f, unsigned graine)
{
    std::mt19937 g(graine);
    std::string t;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        t += lignes[i];
        if (i + 1 == lignes.size() && !f.fin_finale)
            break;
        const bool crlf = f.fins == t_fins::crlf || (f.fins == t_fins::melangees && g() % 2);
        t += crlf ? "\r\n" : "\n";
    }
    return depuis_cp1252(t, f.codage, f.marque);
}

const t_forme_essai formes[] = {
    {t_codage::cp1252, false, t_fins::crlf, true},   {t_codage::cp1252, false, t_fins::lf, false},
    {t_codage::cp1252, false, t_fins::melangees, true}, {t_codage::utf8, false, t_fins::lf, true},
    {t_codage::utf8, true, t_fins::crlf, false},     {t_codage::utf16le, true, t_fins::crlf, true},
    {t_codage::utf16be, true, t_fins::melangees, false},
};

std::string nom_forme(const t_forme_essai& f, unsigned graine)
{
    return "codage " + std::to_string(static_cast<int>(f.codage)) + (f.marque ? " BOM" : "") + " fins " +
           std::to_string(static_cast<int>(f.fins)) + (f.fin_finale ? "" : " sans fin finale") + " graine " +
           std::to_string(graine);
}

// What `import F -o V` writes: the import's text and the trace of F.
struct t_importe {
    t_source_libre source;
    t_texte texte;
};

t_importe importer(const std::string& octets)
{
    t_import i = importer_secteur(octets);
    t_importe r{{octets, i.texte, i.lignes_source}, std::move(i.texte)};
    r.texte.push_back(ligne_trace_import({"/tmp/source.sct", empreinte_octets(octets), std::nullopt}));
    return r;
}

// The lines of a file with their ends, in Windows-1252.
std::vector<std::string> lignes_avec_fins(const std::string& octets)
{
    const std::string t = vers_cp1252(octets).octets;
    std::vector<std::string> r;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\n' && t[i] != '\r')
            continue;
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
            ++i;
        r.push_back(t.substr(debut, i + 1 - debut));
        debut = i + 1;
    }
    if (debut < t.size())
        r.push_back(t.substr(debut));
    return r;
}

std::size_t ligne_de(const std::vector<std::string>& lignes, std::string_view debut)
{
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].starts_with(debut))
            return i;
    ADD_FAILURE() << "pas de ligne " << debut;
    return 0;
}

} // namespace

// Unedited, the export gives the source back byte for byte, in every shape.
TEST(RetourLibre, secteur_non_modifie_rendu_octet_pour_octet)
{
    for (const t_forme_essai& f : formes)
        for (unsigned graine = 1; graine <= 20; ++graine) {
            const std::string source = assembler(lignes_de_forme(graine), f, graine);
            const t_importe i = importer(source);
            EXPECT_EQ(exporter_format_libre(lire(i.texte), i.source), source) << nom_forme(f, graine);
        }
}

// Each edit changes its own lines only: a fix moved, a route line removed,
// a line added into a procedure; every other line comes back as it stood,
// its end included, and the file keeps its encoding. A new continuation
// starts with the file's own blanks, so that a client still reads it.
TEST(RetourLibre, seules_les_lignes_modifiees_changent)
{
    for (const t_forme_essai& f : formes)
        for (unsigned graine = 1; graine <= 10; ++graine) {
            SCOPED_TRACE(nom_forme(f, graine));
            const std::vector<std::string> base = lignes_de_forme(graine);
            const std::string source = assembler(base, f, graine);
            const std::vector<std::string> avant = lignes_avec_fins(source);
            const t_importe i = importer(source);
            t_texte v = i.texte;
            const std::vector<std::string> colonnes = lignes(v);
            // Moved: GIPNO, whose line is its own.
            const std::size_t gipno = ligne_de(colonnes, "GIPNO ");
            std::string deplace(v[gipno]);
            deplace.replace(colonnes_fixes.latitude.premiere - 1, 14, "N043.11.00.000");
            v.remplacer(gipno, deplace);
            // Removed: the airway's second line.
            v.supprimer(ligne_de(colonnes, "UN852") + 1);
            // Added: a third continuation of the SID.
            const std::size_t sid = ligne_de(colonnes, "LFML SID 13L GIPNO6");
            v.inserer(sid + 3, std::string(26, ' ') + std::string(29, ' ').replace(0, 3, "MTL") + " " +
                                   std::string(29, ' ').replace(0, 5, "GIPNO"));
            const std::string exporte = exporter_format_libre(lire(v), i.source);
            EXPECT_EQ(vers_cp1252(exporte).forme.codage, vers_cp1252(source).forme.codage);
            EXPECT_EQ(exporte.starts_with("\xEF\xBB\xBF") || exporte.starts_with("\xFF\xFE") ||
                          exporte.starts_with("\xFE\xFF"),
                      f.marque);
            std::vector<std::string> attendu = avant;
            const std::size_t fixe = ligne_de(avant, "GIPNO\t");
            const std::size_t suite_voie = ligne_de(avant, "UN852   ");
            const std::size_t fin_sid = ligne_de(avant, "[LOW AIRWAY]");
            const std::string fin = avant[fixe].ends_with("\r\n") ? "\r\n" : "\n";
            attendu[fixe] = "GIPNO N043.11.00.000 E005.10.00.000 ; point" + fin;
            const std::string fin_ajout = avant[fin_sid - 1].ends_with("\r\n") ? "\r\n" : "\n";
            const std::string& suite = base[ligne_de(base, "LFML SID") + 1];
            const std::string retrait = suite.substr(0, suite.find('G'));
            attendu.erase(attendu.begin() + static_cast<std::ptrdiff_t>(suite_voie));
            attendu.insert(attendu.begin() + static_cast<std::ptrdiff_t>(fin_sid),
                           retrait + "MTL MTL GIPNO GIPNO" + fin_ajout);
            EXPECT_EQ(lignes_avec_fins(exporte), attendu);
            const auto routes = segments_par_route(lire_comme_un_client(vers_cp1252(exporte).octets));
            EXPECT_EQ(routes.at("SID|LFML SID 13L GIPNO6"), 4u);
            EXPECT_EQ(routes.at("LOW AIRWAY|UN852"), 1u);
            if (HasFailure())
                return;
        }
}
