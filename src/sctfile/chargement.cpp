/*
 * Loads a sector into the model, either from a file path or from lines already in memory, and
 * returns either an error or the outcome of the read. charger_secteur reads the file and hands its
 * lines to charger_lignes. charger_lignes resets the sector's sources and names, stores the text
 * and runs lire_secteur. charger_secteur_ou_importer first passes the raw bytes through the
 * import, and goes back to charger_secteur when the import reports the file already in columns.
 */
#include "sctfile/chargement.h"

#include "model/fichier.h"
#include "sctfile/format_sct.h"
#include "sctfile/import_secteur.h"

t_resultat_chargement charger_secteur(t_secteur& s, const std::string& chemin, t_progression& progression,
                                      const t_taches_lecture& taches)
{
    t_resultat_chargement r;
    t_lecture_fichier fichier = lire_fichier(chemin, coeurs_disponibles());
    if (!fichier.erreur.empty()) {
        r.erreur = std::move(fichier.erreur);
        return r;
    }
    r = charger_lignes(s, chemin, std::move(fichier.lignes), progression, taches);
    // charger_lignes always sets marque_utf8 to false, so the file's mark must be copied after
    // that call and not before it.
    s.marque_utf8 = fichier.marque_utf8;
    return r;
}

t_resultat_chargement charger_lignes(t_secteur& s, const std::string& chemin, t_texte lignes,
                                     t_progression& progression, const t_taches_lecture& taches)
{
    t_resultat_chargement r;
    s.fichier_secteur = chemin;
    s.marque_utf8 = false;
    s.fichiers_sources = {chemin};
    s.noms_secteurs.clear();
    // Section names are taken before the lines are moved into the sector, because `lignes` is
    // empty once it has been moved.
    s.sections_trouvees = noms_des_sections(lignes);
    s.texte_secteur = std::move(lignes);
    r.lecture = lire_secteur(s, progression, coeurs_disponibles(), taches);
    // The editor shows the sector name alone; the radar keeps the long caption.
    r.lecture.titres.secteur = s.info[0];
    s.noms_secteurs.push_back(s.info[0]);
    r.reussi = true;
    return r;
}

t_resultat_chargement charger_secteur_ou_importer(t_secteur& s, const std::string& chemin, t_progression& progression)
{
    t_octets_fichier fichier = lire_octets_fichier(chemin, t_utf16::accepte);
    if (!fichier.erreur.empty()) {
        t_resultat_chargement r;
        r.erreur = std::move(fichier.erreur);
        return r;
    }
    t_import import = importer_fichier(std::move(fichier.octets));
    if (import.rapport.deja_en_colonnes)
        return charger_secteur(s, chemin, progression);
    t_resultat_chargement r = charger_lignes(s, chemin, std::move(import.texte), progression);
    // Only a load that goes through the import fills lignes_source.
    r.lignes_source = std::move(import.lignes_source);
    return r;
}
