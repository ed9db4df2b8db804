#include "sctfile/import_rapport.h"

#include "model/cp1252.h"

std::string texte_rapport_import(const t_rapport_import& rapport)
{
    std::vector<std::string> lignes;
    if (!rapport.lignes.empty()) {
        lignes.emplace_back("lignes non comprises :");
        for (const t_ligne_non_comprise& l : rapport.lignes)
            lignes.push_back(std::to_string(l.numero) + ": " + l.raison);
    }
    lignes.insert(lignes.end(), rapport.remarques.begin(), rapport.remarques.end());
    if (rapport.deja_en_colonnes)
        lignes.emplace_back("déjà en colonnes Veltaro : gardé tel quel"_cp1252);
    if (rapport.sans_section)
        lignes.emplace_back("aucune section : le secteur importé est vide"_cp1252);
    if (rapport.utf16)
        lignes.emplace_back("source en UTF-16, convertie en Windows-1252"_cp1252);
    if (rapport.caracteres_remplaces > 0)
        lignes.push_back(std::to_string(rapport.caracteres_remplaces) +
                         " caractère(s) absent(s) de Windows-1252 remplacé(s) par « ? »"_cp1252);
    for (const t_bilan_section& b : rapport.sections) {
        std::string l = b.entete + " : " + std::to_string(b.lignes_lues) + " ligne(s) lue(s), ";
        if (b.gardee_telle_quelle)
            l += "gardée(s) telle(s) quelle(s)"_cp1252;
        else
            l += std::to_string(b.elements_ecrits) + " élément(s) écrit(s), "_cp1252 + std::to_string(b.noms_coupes) +
                 " nom(s) coupé(s), "_cp1252 + std::to_string(b.couleurs_deplacees) +
                 " couleur(s) mise(s) en commentaire";
        if (b.coordonnees_corrigees > 0)
            l += ", " + std::to_string(b.coordonnees_corrigees) +
                 " coordonnée(s) écrite(s) avec 60 secondes ou minutes, corrigée(s)"_cp1252;
        if (b.noms_ambigus > 0)
            l += ", " + std::to_string(b.noms_ambigus) +
                 " nom(s) de point(s) à plusieurs places, pris au plus près de l'autre extrémité"_cp1252;
        lignes.push_back(std::move(l));
    }
    std::string texte;
    for (const std::string& l : lignes) {
        if (!texte.empty())
            texte += '\r';
        texte += l;
    }
    return texte;
}
