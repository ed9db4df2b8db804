#include "cli/session.h"

#include "model/progression.h"
#include "sctfile/chargement.h"

std::optional<std::string> ouvrir_session(t_session& session, const std::string& chemin, const t_arguments& arguments,
                                          t_chronometres& chronometres)
{
    if (const auto params = arguments.option("--params")) {
        const t_lecture_ini lecture = lire_fichier_ini(*params);
        if (!lecture.erreur.empty())
            return lecture.erreur;
        lire_parametres(lecture.ini, session.parametres, session.secteur.liste_detail);
        lire_police_ecran(lecture.ini, session.parametres);
    }
    t_progression_muette progression;
    t_resultat_chargement chargement;
    chronometres.mesurer("read",
                         [&] { chargement = charger_secteur(session.secteur, session.vue, chemin, progression); });
    if (!chargement.reussi)
        return chargement.erreur;
    session.titres = chargement.titres;
    return std::nullopt;
}
