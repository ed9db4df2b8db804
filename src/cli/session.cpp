#include "cli/session.h"

#include "model/progression.h"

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
    chronometres.mesurer("read", [&] { chargement = session.document.charger(chemin, progression); });
    if (!chargement.reussi)
        return chargement.erreur;
    return std::nullopt;
}

std::optional<std::string>
fusionner_fichiers(t_session& session, const std::vector<std::string>& chemins, t_chronometres& chronometres,
                   const std::function<void(const std::string& chemin, const std::string& message_erreurs)>& rapporter)
{
    const t_secteur& s = session.secteur;
    if (s.erreur_lecture)
        rapporter(s.fichier_secteur, s.message_erreurs);
    for (const std::string& chemin : chemins) {
        t_progression_muette progression;
        t_resultat_fusion fusion;
        chronometres.mesurer("merge", [&] { fusion = session.document.fusionner(chemin, progression); });
        if (!fusion.reussi)
            return fusion.erreur;
        if (s.erreur_lecture)
            rapporter(chemin, s.message_erreurs);
    }
    return std::nullopt;
}
