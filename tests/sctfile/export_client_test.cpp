#include "lecteur_client.h"
#include "model/chaines.h"
#include "outils_import.h"
#include "sctfile/colonnes_sct.h"
#include "sctfile/commentaire_import.h"
#include "sctfile/export_libre.h"
#include "sctfile/import_secteur.h"

#include <gtest/gtest.h>

namespace {

struct t_routes_attendues {
    std::map<std::string, std::size_t> segments;
    // The segments of a route without a name, which no client can read
    // (nor in the source): the import keeps them as a route named "".
    std::size_t sans_nom = 0;
};

// The segments of every route of the model, under its full name: what a
// client must find in the export.
t_routes_attendues segments_du_modele(const t_secteur& s)
{
    t_routes_attendues r;
    for (auto k = static_cast<int>(t_section::sid); k <= static_cast<int>(t_section::artcc_high); ++k) {
        const auto section = static_cast<t_section>(k);
        for (const ROUTE& route : *table_routes(s, section)) {
            const std::string_view ligne = s.texte_secteur[static_cast<std::size_t>(route.ligne - 1)];
            const std::size_t point_virgule = ligne.find(';', colonnes_de_route(section).point2.derniere);
            const t_commentaire_import c = lire_commentaire_import(
                point_virgule == std::string_view::npos ? std::string_view() : ligne.substr(point_virgule + 1));
            const auto complet = c.texte(etiquette_nom);
            const std::size_t largeur = colonnes_de_route(section).nom.largeur();
            const std::string nom = complet && nom_complet_appartient(*complet, route.nom, largeur)
                                        ? std::string(*complet)
                                        : std::string(rogner(route.nom));
            if (nom.empty())
                r.sans_nom += route.points.size();
            else
                r.segments[std::string(texte_section(section)) + "|" + nom] += route.points.size();
        }
    }
    return r;
}

void attendre_routes_lues_par_un_client(const t_secteur& s, const std::string& nom)
{
    const std::string exporte = exporter_format_libre(s);
    const t_lecture_client lu = lire_comme_un_client(exporte);
    const t_routes_attendues attendu = segments_du_modele(s);
    EXPECT_EQ(lu.lignes_perdues, attendu.sans_nom) << nom << "\n" << exporte;
    EXPECT_EQ(segments_par_route(lu), attendu.segments) << nom << "\n" << exporte;
}

} // namespace

// Every segment of every route of a sector in Veltaro's columns reaches a
// client: continuation lines start with blanks, airway lines carry their
// name.
TEST(ExportClient, secteurs_veltaro_lus_segment_par_segment)
{
    for (const std::string nom : {"export/veltaro.sct", "cli/secteur.sct", "secteur_essai.sct"})
        attendre_routes_lues_par_un_client(lire(t_texte::depuis_octets(fixture(nom))), nom);
}

// The same for imported sectors, full names given back.
TEST(ExportClient, secteurs_importes_lus_segment_par_segment)
{
    for (const std::string nom : {"import/libre_lf.sct", "import/utf8_crlf.sct"})
        attendre_routes_lues_par_un_client(lire(importer_secteur(fixture(nom)).texte), nom);
    for (unsigned graine = 1; graine <= 100; ++graine)
        attendre_routes_lues_par_un_client(lire(importer_secteur(secteur_libre_aleatoire(graine)).texte),
                                           "graine " + std::to_string(graine));
}

// A point that a route line names is written by its name, so that the
// route follows the fix when it moves; the continuation is indented past
// the longest name, at least 26 columns.
TEST(ExportClient, points_nommes_par_leur_nom_et_suites_en_retrait)
{
    const t_secteur s = lire(t_texte::depuis_octets(fixture("export/veltaro.sct")));
    const std::string exporte = exporter_format_libre(s);
    const t_lecture_client lu = lire_comme_un_client(exporte);
    ASSERT_FALSE(lu.routes.empty());
    EXPECT_EQ(lu.routes[0].nom, "MTL1A");
    EXPECT_EQ(lu.routes[0].segments,
              (std::vector<t_segment_client>{{"N043.27.00.000 E005.11.00.000", "MTL"}, {"MTL", "ABCDE"}}));
    EXPECT_NE(exporte.find("\r\n" + std::string(26, ' ') + "MTL MTL ABCDE ABCDE\r\n"), std::string::npos) << exporte;
    // A name longer than 25 characters pushes the continuations past it.
    const t_secteur long_nom = lire(importer_secteur("[STAR]\nLFML STAR 31R GIPNO ARRIVAL 7 A A B B\n"
                                                     " B B C C\n[FIXES]\nA N1.0.0 E1.0.0\nB N2.0.0 E2.0.0\n"
                                                     "C N3.0.0 E3.0.0\n")
                                       .texte);
    EXPECT_EQ(lignes(lignes_format_libre(long_nom))[2], std::string(30, ' ') + "B B C C");
}
