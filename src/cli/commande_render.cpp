#include "cli/commandes.h"
#include "cli/session.h"
#include "dessin_qt/canevas_qt.h"
#include "model/chaines.h"
#include "model/coord.h"
#include "model/fichier.h"
#include "radar/cadrage.h"
#include "radar/dessin_radar.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <chrono>
#include <cmath>

namespace {

// Enough for any screen or print, little enough to stay in memory.
constexpr std::int32_t cote_maximal = 16384;
// The earth's circumference in nautical miles: a taller view shows nothing more.
constexpr std::int32_t distance_maximale = 21600;

struct t_rendu {
    std::string sortie;
    std::int32_t largeur = 1200;
    std::int32_t hauteur = 900;
    std::optional<t_coord> centre; // the controller position of the read when none
    std::int32_t distance_visu = 100;
    bool cadrer = false; // --fit: on the extent of the sector's elements
    std::int32_t repetitions = 1;
};

bool lire_taille(std::string_view texte, t_rendu& rendu)
{
    const t_tranches cotes = decouper('x', texte);
    if (cotes.size() != 2)
        return false;
    const auto largeur = lire_entier(cotes[0]);
    const auto hauteur = lire_entier(cotes[1]);
    const auto valide = [](std::optional<std::int32_t> c) { return c && *c >= 1 && *c <= cote_maximal; };
    if (!valide(largeur) || !valide(hauteur))
        return false;
    rendu.largeur = *largeur;
    rendu.hauteur = *hauteur;
    return true;
}

bool lire_centre(std::string_view texte, t_rendu& rendu)
{
    const t_tranches parties = decouper(',', texte);
    if (parties.size() != 2)
        return false;
    const auto lat = lire_nombre(parties[0]);
    const auto lon = lire_nombre(parties[1]);
    // On the earth; written so that NaN fails too.
    if (!lat || !lon || !(std::fabs(*lat) <= 90) || !(std::fabs(*lon) <= 180))
        return false;
    rendu.centre = t_coord{static_cast<float>(*lat), static_cast<float>(*lon)};
    return true;
}

bool lire_distance(std::string_view texte, t_rendu& rendu)
{
    const auto distance = lire_entier(texte);
    if (!distance || *distance < 1 || *distance > distance_maximale)
        return false;
    rendu.distance_visu = *distance;
    return true;
}

// The options checked before the sector is read; a French line when one is wrong.
std::optional<std::string> lire_rendu(const t_arguments& arguments, t_rendu& rendu)
{
    const auto sortie = arguments.option("-o");
    if (!sortie)
        return "l'option « -o IMAGE.png » est obligatoire";
    rendu.sortie = *sortie;
    if (const auto taille = arguments.option("--size"); taille && !lire_taille(*taille, rendu))
        return "taille invalide « " + *taille + " » : attendu LARGEURxHAUTEUR, de 1 à " + std::to_string(cote_maximal) +
               " pixels chacune (par exemple 1200x900)";
    if (const auto centre = arguments.option("--centre"); centre && !lire_centre(*centre, rendu))
        return "centre invalide « " + *centre +
               " » : attendu LAT,LON en degrés décimaux, la latitude de -90 à 90 et la longitude de -180 à 180 "
               "(par exemple 45.5,-3.25)";
    if (const auto distance = arguments.option("--range"); distance && !lire_distance(*distance, rendu))
        return "distance invalide « " + *distance + " » : attendu un nombre entier de milles nautiques, de 1 à " +
               std::to_string(distance_maximale) + " (le tour de la terre)";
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
void regler_vue(t_session& session, t_rendu& rendu)
{
    t_vue& vue = session.vue;
    if (rendu.centre)
        vue.centre_vue = *rendu.centre;
    const bool sans_centre = !rendu.centre && session.secteur.controleur.position == t_coord{};
    if (rendu.cadrer || sans_centre)
        if (const auto cadrage = cadrer_secteur(session.secteur, rendu.largeur, rendu.hauteur)) {
            vue.centre_vue = cadrage->centre;
            vue.nm_par_degre_lon = cadrage->nm_par_degre_lon;
            rendu.distance_visu = cadrage->distance_visu;
        }
    session.secteur.controleur.distance_visu = rendu.distance_visu;
    vue.echelle = static_cast<float>(static_cast<long double>(rendu.hauteur) / rendu.distance_visu);
}

// The picture of the radar window of the same size, after the read, with
// "Afficher tout" on.
void dessiner(t_session& session, QImage& image)
{
    t_vue& vue = session.vue;
    const t_etat_radar etat;
    canevas_qt c(image);
    dessiner_radar(c, {.secteur = session.secteur,
                       .vue = vue,
                       .parametres = session.parametres,
                       .etat = etat,
                       .tout_afficher = true,
                       .carte = nullptr,
                       .decalage_carte = {},
                       .diagnostic = nullptr});
}

std::optional<std::string> enregistrer_png(const QImage& image, const std::string& chemin)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!image.save(&tampon, "PNG"))
        return "impossible de coder l'image en PNG pour « " + chemin + " »";
    return enregistrer_octets({octets.constData(), static_cast<std::size_t>(octets.size())}, chemin);
}

int executer_render(const t_arguments& arguments, t_contexte& contexte)
{
    t_rendu rendu;
    if (const auto erreur = lire_rendu(arguments, rendu))
        return echouer(contexte, *erreur);
    t_session session;
    if (const auto erreur = ouvrir_session(session, arguments.fichiers.front(), arguments, contexte.chronometres))
        return echouer(contexte, *erreur);

    demarrer_application_sans_ecran();
    QImage image(rendu.largeur, rendu.hauteur, QImage::Format_RGB32);
    if (image.isNull())
        return echouer(contexte, "mémoire insuffisante pour une image de " + std::to_string(rendu.largeur) + "x" +
                                     std::to_string(rendu.hauteur) + " pixels");
    regler_vue(session, rendu);
    std::vector<double> durees;
    for (std::int32_t k = 0; k < rendu.repetitions; ++k) {
        const auto debut = std::chrono::steady_clock::now();
        dessiner(session, image);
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
             "[--params FICHIER]",
    .description = "charge le secteur et enregistre en PNG l'image radar de LxH pixels (1200x900 par défaut), "
                   "centrée sur la position du contrôleur ou sur LAT,LON, de NM milles de haut (100 par défaut) ; "
                   "sans position du contrôleur, ou avec --fit, cadrée sur l'étendue du secteur ; "
                   "--repeat N dessine N fois (--timings : le premier dessin et la médiane des autres)",
    .options = {"-o", "--size", "--centre", "--range", "--repeat"},
    .fichiers_minimum = 1,
    .fichiers_maximum = 1,
    .executer = executer_render,
    .drapeaux = {"--fit"},
    .sorties = {"-o"},
};
