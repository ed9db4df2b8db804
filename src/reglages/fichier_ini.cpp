/*
 * Finds sections and keys by scanning the held lines again on each call, with no index kept, so
 * every lookup and write sees the lines as they now stand. Header and key lines are recognised by
 * two parsers that trim blanks. trouver_section gives a section's header and the line past its
 * end, and trouver_cle searches only within that span. valeur, entrees and ecrire build on both,
 * while lire_fichier_ini wraps the line reader and tells a missing file from one that could not be
 * read.
 */
#include "reglages/fichier_ini.h"

#include "model/chaines.h"
#include "model/fichier.h"

#include <filesystem>

namespace {

// The name of a section header line, or nothing for any other line.
std::optional<std::string_view> nom_section(std::string_view ligne)
{
    const std::string_view texte = rogner(ligne);
    if (texte.empty() || texte.front() != '[')
        return std::nullopt;
    const std::size_t fin = texte.find(']');
    if (fin == std::string_view::npos)
        return std::nullopt;
    // For "[ abc ] x" this gives "abc": text after the first ']' is ignored, and "[]" yields an
    // empty name.
    return rogner(texte.substr(1, fin - 1));
}

struct t_paire {
    std::string_view cle;
    std::string_view valeur;
};

std::optional<t_paire> paire(std::string_view ligne)
{
    const std::string_view texte = rogner(ligne);
    if (texte.empty() || texte.front() == ';')
        return std::nullopt;
    // Only the first '=' splits, so "a=b=c" has key "a" and value "b=c".
    const std::size_t egal = texte.find('=');
    if (egal == std::string_view::npos)
        return std::nullopt;
    const std::string_view cle = rogner(texte.substr(0, egal));
    if (cle.empty())
        return std::nullopt;
    return t_paire{cle, rogner(texte.substr(egal + 1))};
}

} // namespace

std::optional<t_fichier_ini::t_etendue> t_fichier_ini::trouver_section(std::string_view section) const
{
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        const auto nom = nom_section(lignes_[i]);
        if (!nom || !egal_sans_casse(*nom, section))
            continue;
        t_etendue e{i, i + 1};
        // The span stops at the next header of any name, so the first matching header wins and a
        // later header of the same name is never reached.
        while (e.fin < lignes_.size() && !nom_section(lignes_[e.fin]))
            ++e.fin;
        return e;
    }
    return std::nullopt;
}

std::optional<std::size_t> t_fichier_ini::trouver_cle(t_etendue etendue, std::string_view cle) const
{
    for (std::size_t i = etendue.entete + 1; i < etendue.fin; ++i) {
        const auto p = paire(lignes_[i]);
        if (p && egal_sans_casse(p->cle, cle))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string_view> t_fichier_ini::valeur(std::string_view section, std::string_view cle) const
{
    const auto etendue = trouver_section(section);
    if (!etendue)
        return std::nullopt;
    const auto i = trouver_cle(*etendue, cle);
    if (!i)
        return std::nullopt;
    // trouver_cle found a pair on this line, so paire cannot be empty here.
    return paire(lignes_[*i])->valeur;
}

std::vector<t_fichier_ini::t_entree> t_fichier_ini::entrees(std::string_view section) const
{
    std::vector<t_entree> liste;
    const auto etendue = trouver_section(section);
    if (!etendue)
        return liste;
    for (std::size_t i = etendue->entete + 1; i < etendue->fin; ++i)
        if (const auto p = paire(lignes_[i]))
            liste.push_back({std::string(p->cle), std::string(p->valeur)});
    return liste;
}

void t_fichier_ini::ecrire(std::string_view section, std::string_view cle, std::string_view valeur)
{
    const auto etendue = trouver_section(section);
    if (!etendue) {
        lignes_.push_back("[" + std::string(section) + "]");
        lignes_.push_back(std::string(cle) + "=" + std::string(valeur));
        return;
    }
    if (const auto i = trouver_cle(*etendue, cle)) {
        // The key keeps its spelling in the file; the line is built before
        // the replacement, which may move the bytes the key is read from.
        const std::string ligne = std::string(paire(lignes_[*i])->cle) + "=" + std::string(valeur);
        lignes_.remplacer(*i, ligne);
        return;
    }
    // Blank lines closing the section stay between it and the next header.
    std::size_t position = etendue->entete + 1;
    for (std::size_t i = etendue->entete + 1; i < etendue->fin; ++i)
        if (!est_vide_apres_rognage(lignes_[i]))
            position = i + 1;
    lignes_.inserer(position, std::string(cle) + "=" + std::string(valeur));
}

t_lecture_ini lire_fichier_ini(const std::string& chemin)
{
    t_lecture_ini lecture;
    t_lecture_fichier fichier = lire_fichier(chemin);
    if (!fichier.erreur.empty()) {
        std::error_code code;
        // A file that exists but could not be read leaves absent false.
        lecture.absent = std::filesystem::status(chemin, code).type() == std::filesystem::file_type::not_found;
        lecture.erreur = std::move(fichier.erreur);
        return lecture;
    }
    lecture.ini = t_fichier_ini(std::move(fichier.lignes));
    return lecture;
}

std::optional<std::string> enregistrer_fichier_ini(const t_fichier_ini& ini, const std::string& chemin)
{
    return enregistrer_lignes(ini.lignes(), chemin);
}
