#include "sctfile/rapport_erreurs.h"

#include <string>

namespace {

// The texts are Windows-1252, like every text of the model: 0xE9 is "é".
constexpr std::string_view entete_lignes = "erreur de coordonn\xE9"
                                           "e ligne: ";
constexpr std::string_view erreur_info = "erreur de coordonn\xE9"
                                         "e dans la section [INFO] ";
constexpr char retour = '\r';

} // namespace

void signaler_ligne(t_secteur& s, std::int32_t numero, const t_echec_coord& echec)
{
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
