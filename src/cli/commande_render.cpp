/*
 * Checks the image options, loads the sector, starts Qt without a screen, sets the view, and draws
 * the radar picture into one QImage one or more times before saving it as PNG. lire_rendu runs
 * first so that bad options fail before any read. regler_vue runs after the session is open
 * because it may frame the view on the sector. Each drawing is timed on its own, and the times are
 * noted as "draw" repetitions.
 */
#include "cli/commandes.h"
#include "cli/image_radar.h"
#include "cli/session.h"
#include "dessin_qt/canevas_qt.h"
#include "model/chaines.h"
#include "radar/cadrage.h"

#include <chrono>

namespace {

// One render's settings, filled by lire_rendu before the sector is read.
struct t_rendu {
    std::string sortie;
    t_options_image image; // without --centre, the controller position of the read
    bool cadrer = false;   // --fit: on the extent of the sector's elements
    // From 1 to 10000, set by --repeat.
    std::int32_t repetitions = 1;
};

// The options checked before the sector is read; a French line when one is wrong.
std::optional<std::string> lire_rendu(const t_arguments& arguments, t_rendu& rendu)
{
    const auto sortie = arguments.option("-o");
    if (!sortie)
        return "l'option « -o IMAGE.png » est obligatoire";
    rendu.sortie = *sortie;
    if (auto erreur = lire_options_image(arguments, rendu.image))
        return erreur;
    // Example: --repeat 0, --repeat 20000 or a value that is not an integer is refused; without
    // the option there is one drawing.
    if (const auto repetitions = arguments.option("--repeat")) {
        const auto n = lire_entier(*repetitions);
        if (!n || *n < 1 || *n > 10000)
            return "nombre de dessins invalide « " + *repetitions + " » : attendu un nombre entier de 1 à 10000";
        rendu.repetitions = *n;
    }
    rendu.cadrer = arguments.drapeau("--fit");
    return std::nullopt;
}

// The view: the controller position of the read, or --centre; on the
// extent of the sector with --fit, or when neither gives a usable centre.
void regler_vue(t_session& session, const t_rendu& rendu)
{
    t_vue& vue = session.vue;
    const t_options_image& image = rendu.image;
    // 100 nautical miles when --range is absent.
    std::int32_t distance_visu = image.distance_visu.value_or(100);
    if (image.centre)
        vue.centre_vue = *image.centre;
    // A controller position equal to the default t_coord counts as none. Example: with no --centre
    // and the controller at the default, the view is framed on the sector's extent.
    const bool sans_centre = !image.centre && session.secteur.controleur.position == t_coord{};
    // If cadrer_secteur gives nothing, the centre and range set above stay.
    if (rendu.cadrer || sans_centre)
        if (const auto cadrage = cadrer_secteur(session.secteur, image.largeur, image.hauteur)) {
            vue.centre_vue = cadrage->centre;
            vue.nm_par_degre_lon = cadrage->nm_par_degre_lon;
            distance_visu = cadrage->distance_visu;
        }
    session.document.regler_distance_visu(distance_visu);
    // Pixels per nautical mile, divided in long double before narrowing to float. Example: 900
    // pixels high over 100 nm gives an echelle of 9.
    vue.echelle = static_cast<float>(static_cast<long double>(image.hauteur) / distance_visu);
}

int executer_render(const t_arguments& arguments, t_contexte& contexte)
{
    t_rendu rendu;
    if (const auto erreur = lire_rendu(arguments, rendu))
        return echouer(contexte, *erreur);
    t_session session;
    if (const auto erreur = ouvrir_session_libre(session, arguments.fichiers.front(), arguments, contexte))
        return echouer(contexte, *erreur);

    demarrer_application_sans_ecran();
    QImage image;
    if (const auto erreur = creer_image(rendu.image, image))
        return echouer(contexte, *erreur);
    regler_vue(session, rendu);
    if (arguments.drapeau("--sans-chevauchement"))
        session.parametres.noms_sans_chevauchement = true;
    std::vector<double> durees;
    // Each repetition builds a new canevas over the same image, and only the image as the last
    // drawing left it is saved.
    for (std::int32_t k = 0; k < rendu.repetitions; ++k) {
        const auto debut = std::chrono::steady_clock::now();
        canevas_qt c(image);
        dessiner_session(session, c);
        c.terminer();
        durees.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
    }
    contexte.chronometres.noter_repetitions("draw", durees);
    std::optional<std::string> erreur;
    contexte.chronometres.mesurer("png", [&] { erreur = enregistrer_png(image, rendu.sortie); });
    return erreur ? echouer(contexte, *erreur) : sortie_succes;
}

} // namespace

const t_commande commande_render{
    .nom = "render",
    .usage = "render SECTEUR.SCT -o IMAGE.png [--size LxH] [--centre LAT,LON] [--range NM] [--fit] [--repeat N] "
             "[--sans-chevauchement] [--libre | --colonnes] [--params FICHIER]",
    .description =
        "charge le secteur et enregistre en PNG l'image radar de LxH pixels (1200x900 par défaut), "
        "centrée sur la position du contrôleur ou sur LAT,LON, de NM milles de haut (100 par défaut) ; "
        "sans position du contrôleur, ou avec --fit, cadrée sur l'étendue du secteur ; "
        "--repeat N dessine N fois (--timings : le premier dessin et la médiane des autres) ; "
        "--sans-chevauchement omet les noms qui en chevaucheraient un déjà écrit ; "
        "un fichier au format libre est lu à travers l'import (toujours avec --libre, jamais avec --colonnes)",
    .options = {"-o", "--size", "--centre", "--range", "--repeat"},
    .fichiers_minimum = 1,
    .fichiers_maximum = 1,
    .executer = executer_render,
    .drapeaux = {"--fit", "--libre", "--colonnes", "--sans-chevauchement"},
    .sorties = {"-o"},
};
