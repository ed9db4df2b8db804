#include "radar/peintres.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The boxes of the names written so far, in cells of the picture so that a
// box is compared with its neighbours only.
class t_boites {
  public:
    t_boites(std::int32_t largeur, std::int32_t hauteur)
        : colonnes_(std::max(largeur, 1) / cote + 1), lignes_(std::max(hauteur, 1) / cote + 1),
          cases_(static_cast<std::size_t>(colonnes_ * lignes_))
    {
    }

    // Keeps `b` unless it meets a box kept before.
    bool placer(t_rect b)
    {
        const auto [c1, l1] = cellule(b.x1, b.y1);
        const auto [c2, l2] = cellule(b.x2 - 1, b.y2 - 1);
        for (std::int32_t l = l1; l <= l2; ++l)
            for (std::int32_t c = c1; c <= c2; ++c)
                for (const t_rect& a : case_(c, l))
                    if (a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2)
                        return false;
        for (std::int32_t l = l1; l <= l2; ++l)
            for (std::int32_t c = c1; c <= c2; ++c)
                case_(c, l).push_back(b);
        return true;
    }

  private:
    static constexpr std::int32_t cote = 32; // pixels

    // The cell of a pixel; those off the picture go to its edge cells.
    std::pair<std::int32_t, std::int32_t> cellule(std::int32_t x, std::int32_t y) const
    {
        return {std::clamp(x / cote, 0, colonnes_ - 1), std::clamp(y / cote, 0, lignes_ - 1)};
    }
    std::vector<t_rect>& case_(std::int32_t c, std::int32_t l)
    {
        // A cell of the grid: the index is a small int, the cast only makes it unsigned.
        return cases_[static_cast<std::size_t>(l * colonnes_ + c)]; // NOLINT(bugprone-misplaced-widening-cast)
    }

    std::int32_t colonnes_;
    std::int32_t lignes_;
    std::vector<std::vector<t_rect>> cases_;
};

// One table of named points: its names' switches, whether its symbols are
// drawn, and which of its elements are drawn.
template <typename T> struct t_table_nommee {
    const std::vector<T>& elements;
    std::vector<bool> t_noms_permis::*permis;
    t_section section;
    bool affichee;
};

template <typename T> bool dessine(const T& element, const t_montre& montre, std::size_t i)
{
    if constexpr (requires { element.visible; })
        return element.visible && !montre.fixe_cachee(i); // fixes have their own switch
    return true;
}

} // namespace

t_noms_permis choisir_noms(const t_cadre& cadre, t_mesure_texte& mesure)
{
    const t_secteur& s = cadre.contexte.secteur;
    const t_montre& montre = cadre.contexte.montre;
    t_noms_permis r{std::vector<bool>(s.liste_airport.size()), std::vector<bool>(s.liste_vor.size()),
                    std::vector<bool>(s.liste_ndb.size()), std::vector<bool>(s.liste_fixes.size())};
    t_boites boites(cadre.largeur, cadre.hauteur);
    const std::int32_t hauteur = mesure.hauteur();
    // A name written right of its symbol, as the painters write it.
    const auto essayer = [&](const auto& element, std::vector<bool>& permis, std::size_t i) {
        if (permis[i] || !dessine(element, montre, i) || !cadre.bords.dans_la_vue(element.position))
            return;
        const t_pixel p = cadre.pixel(element.position);
        const t_rect boite{p.x + 20, p.y, p.x + 20 + mesure.largeur(element.nom), p.y + hauteur};
        permis[i] = boites.placer(boite);
    };
    const auto parcourir = [&](const auto& table, bool selectionnes_seuls) {
        if (!table.affichee)
            return;
        std::vector<bool>& permis = r.*table.permis;
        for (std::size_t i = 0; i < table.elements.size(); ++i)
            if (!selectionnes_seuls || montre.surligne(table.section, i))
                essayer(table.elements[i], permis, i);
    };
    const auto affiche = [&](t_section section) { return cadre.affiche(entree_couleur(section)); };
    const auto tables = std::tuple{
        t_table_nommee<Airport>{s.liste_airport, &t_noms_permis::aeroports, t_section::airport,
                                affiche(t_section::airport)},
        t_table_nommee<VOR>{s.liste_vor, &t_noms_permis::vor, t_section::vor, affiche(t_section::vor)},
        t_table_nommee<VOR>{s.liste_ndb, &t_noms_permis::ndb, t_section::ndb, affiche(t_section::ndb)},
        t_table_nommee<FIXE>{s.liste_fixes, &t_noms_permis::fixes, t_section::fixes, affiche(t_section::fixes)}};
    // The selected element's name first, then airports, VORs, NDBs, fixes.
    for (const bool selectionnes_seuls : {true, false})
        std::apply([&](const auto&... t) { (parcourir(t, selectionnes_seuls), ...); }, tables);
    return r;
}
