/*
 * Builds the coordinate report in the sector: one message text and the failing line numbers.
 * `erreur_lecture` marks that a report has begun.
 */
#include "sctfile/rapport_erreurs.h"

#include "model/cp1252.h"

#include <string>

namespace {

constexpr std::string_view entete_lignes = "erreur de coordonnée ligne: "_cp1252;
constexpr std::string_view erreur_info = "erreur de coordonnée dans la section [INFO] "_cp1252;
constexpr char retour = '\r';

} // namespace

void signaler_ligne(t_secteur& s, std::int32_t numero, const t_echec_coord& echec)
{
    // While `erreur_lecture` is false no report exists yet, so the header replaces whatever the
    // message held.
    if (!s.erreur_lecture)
        s.message_erreurs = entete_lignes;
    s.message_erreurs += retour;
    s.message_erreurs += std::to_string(numero);
    s.message_erreurs += ": ";
    s.message_erreurs += echec.lat;
    s.message_erreurs += echec.lon;
    s.lignes_erreur.push_back(numero);
    s.erreur_lecture = true;
}

void signaler_info(t_secteur& s)
{
    if (!s.message_erreurs.empty())
        s.message_erreurs += retour;
    s.message_erreurs += erreur_info;
    s.erreur_lecture = true;
}
