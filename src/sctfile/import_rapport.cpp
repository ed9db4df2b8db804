/*
 * Collects the lines the import could not understand, storing a run of identical reasons once in a
 * shared buffer, and turns a whole import report into text. `pour_chaque_ligne_du_rapport` hands
 * the report's lines one by one to a callback, and `texte_rapport_import` joins those lines with
 * carriage returns.
 */
#include "sctfile/import_rapport.h"

#include "model/cp1252.h"

#include <algorithm>

void t_lignes_non_comprises::ajouter(std::int32_t numero, std::string_view raison)
{
    // Only the entry just before is compared. After ajouter(12, "x") and ajouter(13, "x"), the
    // buffer holds "x" once and both entries point at offset 0, length 1. A different reason in
    // between stores "x" again.
    if (!entrees_.empty() && (*this)[entrees_.size() - 1].raison == raison) {
        entrees_.push_back({numero, entrees_.back().longueur, entrees_.back().debut});
        return;
    }
    entrees_.push_back({numero, static_cast<std::uint32_t>(raison.size()), raisons_.size()});
    raisons_ += raison;
}

void t_lignes_non_comprises::inserer_devant(const t_lignes_non_comprises& autres)
{
    // Adding this list's entries one by one after a copy of `autres` lets the first of them share
    // the last reason of `autres` when the two reasons are the same.
    t_lignes_non_comprises toutes = autres;
    for (const t_ligne_non_comprise l : *this)
        toutes.ajouter(l.numero, l.raison);
    *this = std::move(toutes);
}

void t_lignes_non_comprises::trier()
{
    // A stable sort, so several reasons for one line keep the order they were added in. Only
    // entries move, so their offsets into the buffer stay valid.
    std::ranges::stable_sort(entrees_, {}, &t_entree::numero);
}

void pour_chaque_ligne_du_rapport(const t_rapport_import& rapport,
                                  const std::function<void(std::string_view ligne)>& ligne)
{
    // The heading is written only when some line was not understood.
    if (!rapport.lignes.empty()) {
        ligne("lignes non comprises :");
        std::string texte;
        for (const t_ligne_non_comprise l : rapport.lignes) {
            texte = std::to_string(l.numero);
            texte += ": ";
            texte += l.raison;
            ligne(texte);
        }
    }
    for (const std::string& remarque : rapport.remarques)
        ligne(remarque);
    if (rapport.deja_en_colonnes)
        ligne("déjà en colonnes Veltaro : gardé tel quel"_cp1252);
    if (rapport.sans_section)
        ligne("aucune section : le secteur importé est vide"_cp1252);
    if (rapport.utf16)
        ligne("source en UTF-16, convertie en Windows-1252"_cp1252);
    if (rapport.caracteres_remplaces > 0)
        ligne(std::to_string(rapport.caracteres_remplaces) +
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
        ligne(l);
    }
}

std::string texte_rapport_import(const t_rapport_import& rapport)
{
    std::string texte;
    pour_chaque_ligne_du_rapport(rapport, [&texte](std::string_view ligne) {
        // The separator goes only between lines, so the text has no trailing carriage return, and
        // an empty report gives an empty string.
        if (!texte.empty())
            texte += '\r';
        texte += ligne;
    });
    return texte;
}
