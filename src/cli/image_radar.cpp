/*
 * Parses and checks the --size, --centre and --range image options, creates the target QImage,
 * draws a session's radar picture on a canvas and encodes the image as PNG to a file.
 * lire_options_image changes only the fields whose option is given, so the others keep their
 * values. dessiner_session draws with a default radar state, every element shown and no background
 * map. It builds a text measurer only when names must not overlap.
 */
#include "cli/image_radar.h"

#include "dessin_qt/canevas_qt.h"

#include "model/chaines.h"
#include "model/coord.h"
#include "model/fichier.h"
#include "radar/dessin_radar.h"

#include <QBuffer>
#include <QByteArray>

#include <cmath>
#include <optional>

namespace {

// Enough for any screen or print, little enough to stay in memory.
constexpr std::int32_t cote_maximal = 16384;
// The earth's circumference in nautical miles: a taller view shows nothing more.
constexpr std::int32_t distance_maximale = 21600;

// Example: "1200x900" gives two sides, each within 1 to 16384. "0x900" and "1x2x3" fail and leave
// options unchanged.
bool lire_taille(std::string_view texte, t_options_image& options)
{
    const t_tranches cotes = decouper('x', texte);
    if (cotes.size() != 2)
        return false;
    const auto largeur = lire_entier(cotes[0]);
    const auto hauteur = lire_entier(cotes[1]);
    const auto valide = [](std::optional<std::int32_t> c) { return c && *c >= 1 && *c <= cote_maximal; };
    if (!valide(largeur) || !valide(hauteur))
        return false;
    options.largeur = *largeur;
    options.hauteur = *hauteur;
    return true;
}

bool lire_centre(std::string_view texte, t_options_image& options)
{
    const t_tranches parties = decouper(',', texte);
    if (parties.size() != 2)
        return false;
    const auto lat = lire_nombre(parties[0]);
    const auto lon = lire_nombre(parties[1]);
    // On the earth; written so that NaN fails too.
    if (!lat || !lon || !(std::fabs(*lat) <= 90) || !(std::fabs(*lon) <= 180))
        return false;
    // Narrowed to float for t_coord after the range check on the parsed values.
    options.centre = t_coord{static_cast<float>(*lat), static_cast<float>(*lon)};
    return true;
}

bool lire_distance(std::string_view texte, t_options_image& options)
{
    const auto distance = lire_entier(texte);
    if (!distance || *distance < 1 || *distance > distance_maximale)
        return false;
    options.distance_visu = *distance;
    return true;
}

} // namespace

// The options are checked in turn, and the first invalid one returns its message. Fields already
// set by earlier valid options stay set.
std::optional<std::string> lire_options_image(const t_arguments& arguments, t_options_image& options)
{
    if (const auto taille = arguments.option("--size"); taille && !lire_taille(*taille, options))
        return "taille invalide « " + *taille + " » : attendu LARGEURxHAUTEUR, de 1 à " + std::to_string(cote_maximal) +
               " pixels chacune (par exemple 1200x900)";
    if (const auto centre = arguments.option("--centre"); centre && !lire_centre(*centre, options))
        return "centre invalide « " + *centre +
               " » : attendu LAT,LON en degrés décimaux, la latitude de -90 à 90 et la longitude de -180 à 180 "
               "(par exemple 45.5,-3.25)";
    if (const auto distance = arguments.option("--range"); distance && !lire_distance(*distance, options))
        return "distance invalide « " + *distance + " » : attendu un nombre entier de milles nautiques, de 1 à " +
               std::to_string(distance_maximale) + " (le tour de la terre)";
    return std::nullopt;
}

std::optional<std::string> creer_image(const t_options_image& options, QImage& image)
{
    // A null image means the allocation failed; at 16384x16384 this 32-bit format needs 1 GiB.
    image = QImage(options.largeur, options.hauteur, QImage::Format_RGB32);
    if (image.isNull())
        return "mémoire insuffisante pour une image de " + std::to_string(options.largeur) + "x" +
               std::to_string(options.hauteur) + " pixels";
    return std::nullopt;
}

void dessiner_session(t_session& session, canevas& c)
{
    const t_etat_radar etat;
    const t_parametres& p = session.parametres;
    std::optional<mesure_texte_qt> mesure;
    // The Qt measurer exists only for names without overlap, and it lives for the whole call
    // because its address is passed to dessiner_radar.
    if (p.noms_sans_chevauchement)
        mesure.emplace(p.police_ecran, p.taille_ecran);
    dessiner_radar(c, {.secteur = session.secteur,
                       .vue = session.vue,
                       .parametres = session.parametres,
                       .etat = etat,
                       .montre = tout_montrer(),
                       .carte = nullptr,
                       .decalage_carte = {},
                       .diagnostic = nullptr,
                       .regions = &session.document.regions(),
                       .mesure = mesure ? &*mesure : nullptr});
}

std::optional<std::string> enregistrer_png(const QImage& image, const std::string& chemin)
{
    // The PNG is encoded in memory first, and enregistrer_octets then writes those bytes to the
    // path.
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!image.save(&tampon, "PNG"))
        return "impossible de coder l'image en PNG pour « " + chemin + " »";
    return enregistrer_octets({octets.constData(), static_cast<std::size_t>(octets.size())}, chemin);
}
