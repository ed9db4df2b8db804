#include "sctfile/chargement.h"

#include "model/fichier.h"
#include "sctfile/format_sct.h"

t_resultat_chargement charger_secteur(t_secteur& s, const std::string& chemin, t_progression& progression)
{
    t_resultat_chargement r;
    t_lecture_fichier fichier = lire_fichier(chemin);
    if (!fichier.erreur.empty()) {
        r.erreur = std::move(fichier.erreur);
        return r;
    }
    s.fichier_secteur = chemin;
    s.fichiers_sources = {chemin};
    s.noms_secteurs.clear();
    s.sections_trouvees = noms_des_sections(fichier.lignes);
    s.texte_secteur = std::move(fichier.lignes);
    r.lecture = lire_secteur(s, progression);
    // The editor shows the sector name alone; the radar keeps the long caption.
    r.lecture.titres.secteur = s.info[0];
    s.noms_secteurs.push_back(s.info[0]);
    r.reussi = true;
    return r;
}
