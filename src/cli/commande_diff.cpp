/*
 * Implements the diff sub-command, which compares two sectors, A and B. It reads and checks its
 * options before loading either file, then loads A and B and compares them within a tolerance in
 * metres. Line numbers are mapped back to the source files, and the differences are written as
 * text lines or, with --json, as one JSON array. With --png it then draws B's radar picture with
 * the changes painted over it. It exits with 0 when nothing differs, 1 when something does, and 2
 * on any failure.
 */
#include "cli/commandes.h"
#include "cli/ecrivain_json.h"
#include "cli/image_radar.h"
#include "cli/session.h"
#include "cli/texte_utf8.h"
#include "dessin_qt/canevas_qt.h"
#include "model/chaines.h"
#include "model/coord.h"
#include "radar/cadrage.h"
#include "radar/surimpression.h"
#include "sctfile/comparaison.h"
#include "sctfile/texte_difference.h"

#include <cmath>

namespace {

// Like diff: 1 when the two files differ.
constexpr int sortie_differences = 1;
// Framed on the changes, the picture is at least this many nautical miles
// high, so that a single moved fix is seen among its neighbours.
constexpr std::int32_t distance_minimale_cadrage = 10;

// Without --png no picture is drawn; without --tolerance, tolerance_par_defaut_m applies.
struct t_options_diff {
    double tolerance_m = tolerance_par_defaut_m;
    std::optional<std::string> png;
    t_options_image image;
};

// Returns the first problem as a message, or nothing when every option is valid.
std::optional<std::string> lire_options(const t_arguments& arguments, t_options_diff& options)
{
    if (const auto tolerance = arguments.option("--tolerance")) {
        const auto metres = lire_nombre(*tolerance);
        // Refuses text that is not a number, NaN, infinities and negatives; "1.5" gives 1.5 m and
        // 0 is accepted.
        if (!metres || !std::isfinite(*metres) || *metres < 0)
            return "tolérance invalide « " + *tolerance +
                   " » : attendu un nombre de mètres, 0 ou plus (par exemple 1.5)";
        options.tolerance_m = *metres;
    }
    options.png = arguments.option("--png");
    // --size, --centre and --range are refused without --png.
    if (!options.png)
        for (const char* option : {"--size", "--centre", "--range"})
            if (arguments.option(option))
                return "l'option « " + std::string(option) + " » ne sert qu'avec « --png IMAGE.png »";
    // The picture options are left to lire_options_image, which fills options.image.
    return lire_options_image(arguments, options.image);
}

// [FIXES] ABCDE : déplacé de 152.30 m (ligne 20 de A, ligne 21 de B)
void ecrire_lignes(std::ostream& sortie, const std::vector<t_difference>& differences)
{
    // All lines are built first and written at once, each converted from Windows-1252.
    std::string texte;
    for (const t_difference& d : differences) {
        texte += cp1252_pour_terminal(texte_difference(d));
        texte += '\n';
    }
    sortie << texte;
}

// Writes the key, then an array of segments, each [[lat, lon], [lat, lon]] with point1 first.
void ecrire_segments(t_ecrivain_json& json, const char* cle, const std::vector<t_extremites>& segments)
{
    json.cle(cle);
    json.debut_tableau();
    for (const t_extremites& s : segments) {
        json.debut_tableau();
        for (const t_coord& bout : {s.point1, s.point2}) {
            json.debut_tableau();
            json.nombre(bout.lat);
            json.nombre(bout.lon);
            json.fin_tableau();
        }
        json.fin_tableau();
    }
    json.fin_tableau();
}

// One array with one object per difference; vider flushes the writer before the final newline.
void ecrire_json(std::ostream& sortie, const std::vector<t_difference>& differences)
{
    t_ecrivain_json json(sortie);
    json.debut_tableau();
    for (const t_difference& d : differences) {
        json.debut_objet();
        json.cle("section");
        json.texte(texte_section(d.section));
        json.cle("nom");
        json.texte_cp1252(d.nom);
        json.cle("change");
        json.texte(texte_changement(d.changement));
        // A line number of 0 is left out of the object.
        for (const auto& [cle, ligne] : {std::pair{"ligne_a", d.ligne_a}, std::pair{"ligne_b", d.ligne_b}})
            if (ligne != 0) {
                json.cle(cle);
                json.entier(ligne);
            }
        // distance_m is written only for a moved element, with three decimals.
        if (d.changement == t_changement::deplace) {
            json.cle("distance_m");
            json.nombre_fixe(d.distance_m, 3);
        }
        if (d.changement == t_changement::renomme) {
            json.cle("nouveau_nom");
            json.texte_cp1252(d.nouveau_nom);
        }
        // The field, before and after texts are written together, and only when a field is named.
        if (!d.champ.empty()) {
            for (const auto& [cle, texte] :
                 {std::pair{"champ", &d.champ}, std::pair{"avant", &d.avant}, std::pair{"apres", &d.apres}}) {
                json.cle(cle);
                json.texte_cp1252(*texte);
            }
        }
        // For routes, B's traits are listed as added and A's as removed.
        if (est_une_route(d.section)) {
            ecrire_segments(json, "segments_ajoutes", d.trace_b.traits);
            ecrire_segments(json, "segments_supprimes", d.trace_a.traits);
        }
        json.fin_objet();
    }
    json.fin_tableau();
    json.vider();
    sortie << '\n';
}

// B's radar picture, framed on the changes unless --centre or --range say
// otherwise, then what went away drawn from A and what came or moved drawn
// from B over it.
std::optional<std::string> dessiner_differences(t_session& b, const std::vector<t_difference>& differences,
                                                const t_options_diff& options)
{
    // Started before any image is created.
    demarrer_application_sans_ecran();
    QImage image;
    if (auto erreur = creer_image(options.image, image))
        return erreur;
    // Both traces of every difference are used for the framing.
    std::vector<t_trace> traces;
    for (const t_difference& d : differences) {
        traces.push_back(d.trace_a);
        traces.push_back(d.trace_b);
    }
    t_vue& vue = b.vue;
    // 100 NM is used when neither --range nor the framing gives a distance.
    std::int32_t distance_visu = options.image.distance_visu.value_or(100);
    if (const auto cadrage = cadrer_traces(traces, options.image.largeur, options.image.hauteur)) {
        vue.centre_vue = cadrage->centre;
        vue.nm_par_degre_lon = cadrage->nm_par_degre_lon;
        // --range wins; otherwise the framed distance is used, raised to at least 10, so a 3 NM
        // framing becomes 10 NM.
        distance_visu =
            options.image.distance_visu.value_or(std::max(cadrage->distance_visu, distance_minimale_cadrage));
    }
    // --centre replaces only the centre; the range from the framing is kept.
    if (options.image.centre)
        vue.centre_vue = *options.image.centre;
    b.document.regler_distance_visu(distance_visu);
    // Pixels per nautical mile: a height of 800 with a 100 NM range gives 8.
    vue.echelle = static_cast<float>(static_cast<long double>(options.image.hauteur) / distance_visu);
    {
        canevas_qt c(image);
        // B's picture is drawn first, then the differences over it, then the legend.
        dessiner_session(b, c);
        const t_parametres& p = b.parametres;
        // The two difference colours are chosen away from every colour the sector uses.
        const t_couleurs_differences couleurs = couleurs_eloignees(couleurs_du_dessin(p, b.secteur));
        peindre_differences(c, vue, differences, couleurs);
        // The legend uses the background colour (entry 0) and the screen font.
        peindre_legende_differences(c, couleurs, p.couleurs[0].couleur, p.police_ecran, p.taille_ecran);
    }
    return enregistrer_png(image, *options.png);
}

int executer_diff(const t_arguments& arguments, t_contexte& contexte)
{
    t_options_diff options;
    if (const auto erreur = lire_options(arguments, options))
        return echouer(contexte, *erreur);
    t_session a, b;
    // A is opened before B; the first failure ends with status 2.
    for (auto [session, chemin] : {std::pair{&a, &arguments.fichiers[0]}, std::pair{&b, &arguments.fichiers[1]}})
        if (const auto erreur = ouvrir_session_libre(*session, *chemin, arguments, contexte))
            return echouer(contexte, *erreur);

    std::vector<t_difference> differences;
    contexte.chronometres.mesurer("diff",
                                  [&] { differences = comparer_secteurs(a.secteur, b.secteur, options.tolerance_m); });
    // A side read through the import names the lines of its file.
    vers_lignes_des_fichiers(differences, a.lignes_source, b.lignes_source);
    if (arguments.drapeau("--json"))
        ecrire_json(contexte.sortie, differences);
    else
        ecrire_lignes(contexte.sortie, differences);
    // The picture is drawn after the listing is written, so a PNG failure still leaves the listing
    // on the output but exits with 2.
    if (options.png) {
        std::optional<std::string> erreur;
        contexte.chronometres.mesurer("png", [&] { erreur = dessiner_differences(b, differences, options); });
        if (erreur)
            return echouer(contexte, *erreur);
    }
    // Status 1 for any difference, even one inside the listing only.
    return differences.empty() ? sortie_succes : sortie_differences;
}

} // namespace

// Takes exactly two files; --png is listed under sorties, so its file is checked before the
// command runs.
const t_commande commande_diff{
    .nom = "diff",
    .usage = "diff A.SCT B.SCT [--json] [--tolerance METRES] [--png IMAGE.png [--size LxH] [--centre LAT,LON] "
             "[--range NM]] [--libre | --colonnes] [--params FICHIER]",
    .description = "liste ce qui a changé de A à B, une ligne par différence (ajouté, supprimé, déplacé au-delà "
                   "de la tolérance, 1 m par défaut, renommé, modifié), ou en JSON avec --json ; --png dessine "
                   "l'image radar de B, les ajouts et déplacements dans une couleur, les suppressions dans une autre, "
                   "les deux loin de toutes celles du secteur et données par une légende, cadrée sur "
                   "les différences ; code de sortie 1 quand il y en a",
    .options = {"--tolerance", "--png", "--size", "--centre", "--range"},
    .fichiers_minimum = 2,
    .fichiers_maximum = 2,
    .executer = executer_diff,
    .drapeaux = {"--json", "--libre", "--colonnes"},
    .sorties = {"--png"},
};
