#include "cli/session.h"

#include "model/progression.h"
#include "sctfile/chargement.h"
#include "sctfile/fusion.h"

#include <algorithm>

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
    chronometres.mesurer("read", [&] { chargement = charger_secteur(session.secteur, chemin, progression); });
    if (!chargement.reussi)
        return chargement.erreur;
    regler_vue_apres_lecture(session.vue, chargement.lecture);
    session.titres = chargement.lecture.titres;
    std::copy_n(session.secteur.info.begin(), session.boites_info.size(), session.boites_info.begin());
    session.sections_affichees = session.secteur.sections_trouvees;
    return std::nullopt;
}

std::optional<std::string>
fusionner_fichiers(t_session& session, const std::vector<std::string>& chemins, t_chronometres& chronometres,
                   const std::function<void(const std::string& chemin, const std::string& message_erreurs)>& rapporter)
{
    t_secteur& s = session.secteur;
    if (s.erreur_lecture)
        rapporter(s.fichier_secteur, s.message_erreurs);
    for (const std::string& chemin : chemins) {
        t_progression_muette progression;
        t_resultat_fusion fusion;
        chronometres.mesurer("merge", [&] {
            fusion = fusionner_secteur(s, session.boites_info, chemin, session.sections_affichees, progression);
        });
        if (!fusion.reussi)
            return fusion.erreur;
        session.titres.secteur = fusion.titre_secteur;
        session.sections_affichees.insert(session.sections_affichees.end(), fusion.nouvelles_sections.begin(),
                                          fusion.nouvelles_sections.end());
        if (s.erreur_lecture)
            rapporter(chemin, s.message_erreurs);
    }
    return std::nullopt;
}
