#include "radar/peintres.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>

namespace {

// Map lines: a solid pen one pixel wide, its colour chosen line by line.
class t_lignes {
  public:
    explicit t_lignes(const t_cadre& cadre) : cadre_(cadre), stylo_(cadre.c), traceur_(cadre.c)
    {
        cadre.c.style_stylo(t_style_stylo::plein);
        cadre.c.epaisseur_stylo(1);
    }

    void tracer(std::int32_t couleur, t_coord a, t_coord b)
    {
        stylo_(couleur);
        // The lines of a polyline share their ends: where a line starts at
        // the end of the line before, that end is not projected again.
        // The pixels stay in registers: stored in halves and read back
        // whole, they would wait for the stores to reach the cache.
        t_pixel debut = fin_pixel_;
        const bool debut_sur = a == fin_ ? fin_sur_ : cadre_.projecteur.pixel(a, debut);
        t_pixel fin;
        const bool fin_sur = cadre_.projecteur.pixel(b, fin);
        fin_ = b;
        fin_pixel_ = fin;
        fin_sur_ = fin_sur;
        if (debut_sur && fin_sur)
            traceur_.segment(debut, fin);
        else
            traceur_.segment(cadre_.projecteur.arrondi(a), cadre_.projecteur.arrondi(b));
    }

  private:
    const t_cadre& cadre_;
    t_stylo_colore stylo_;
    t_traceur traceur_;
    // Not a number at first, which equals no position.
    t_coord fin_{std::numeric_limits<float>::quiet_NaN(), 0};
    t_pixel fin_pixel_;
    bool fin_sur_ = false;
};

// The GEO table is tens of megabytes, read from end to end, where the
// processor's own prefetching stops at every page boundary, or at the
// scattered places of the lines an index found: asking for the record this
// many lines ahead keeps the lines coming from memory while the ones before
// are drawn.
constexpr std::size_t avance_prechargement = 32;

// Both cache lines a record may lie across.
inline void precharger(const GEO* g)
{
#if defined(__GNUC__)
    __builtin_prefetch(g);
    __builtin_prefetch(reinterpret_cast<const char*>(g) + sizeof(GEO) - 1);
#else
    (void)g;
#endif
}

} // namespace

void peindre_geo(const t_cadre& cadre)
{
    t_lignes lignes(cadre);
    const bool tout = cadre.contexte.tout_afficher;
    const std::int32_t selection = cadre.couleur(couleur_selection);
    const std::vector<GEO>& table = cadre.contexte.secteur.liste_geo;
    const auto tracer = [&](const GEO& g) {
        if (tout || g.visible)
            lignes.tracer(g.selectionne ? selection : g.couleur, g.point1, g.point2);
    };
    if (t_index_geo* index = cadre.contexte.index_geo)
        if (const auto en_vue = index->lignes_en_vue(cadre.contexte.secteur, cadre.bords)) {
            const std::span<const std::uint32_t> lignes_en_vue = *en_vue;
            for (std::size_t k = 0; k < lignes_en_vue.size(); ++k) {
                precharger(&table[lignes_en_vue[std::min(k + avance_prechargement, lignes_en_vue.size() - 1)]]);
                tracer(table[lignes_en_vue[k]]);
            }
            return;
        }
    for (std::size_t i = 0; i < table.size(); ++i) {
        precharger(&table[std::min(i + avance_prechargement, table.size() - 1)]);
        if (!cadre.bords.hors_de_la_vue(table[i].point1, table[i].point2))
            tracer(table[i]);
    }
}

void peindre_routes(const t_cadre& cadre, t_section section)
{
    t_lignes lignes(cadre);
    const int entree = entree_couleur(section);
    const bool tout = cadre.contexte.tout_afficher;
    for (const ROUTE& route : *table_routes(cadre.contexte.secteur, section)) {
        if (!(route.visible || tout))
            continue;
        for (const t_segment& segment : route.points)
            if (!cadre.bords.hors_de_la_vue(segment.point1, segment.point2))
                lignes.tracer(cadre.couleur_element(segment.selectionne, entree), segment.point1, segment.point2);
    }
}

void peindre_mesure(const t_cadre& cadre)
{
    canevas& c = cadre.c;
    const t_etat_radar& etat = cadre.contexte.etat;
    const std::int32_t couleur = cadre.couleur(couleur_selection);
    c.style_stylo(t_style_stylo::points);
    c.epaisseur_stylo(1);
    c.couleur_stylo(couleur);
    c.deplacer_vers(etat.point_clic);
    c.tracer_vers(etat.point_mesure);
    const t_point_ecran texte{etat.point_mesure.x + 14.0L, static_cast<long double>(etat.point_mesure.y)};
    ecrire_etiquette(cadre, texte, couleur, etat.texte_distance + "nm");
    ecrire_etiquette(cadre, {texte.x, texte.y + 14}, couleur, etat.texte_cap);
}

void peindre_saisie(const t_cadre& cadre)
{
    t_lignes lignes(cadre);
    for (const t_segment& segment : cadre.contexte.etat.segments_saisis)
        if (!cadre.bords.hors_de_la_vue(segment.point1, segment.point2))
            lignes.tracer(cadre.couleur(couleur_selection), segment.point1, segment.point2);
}

void ecrire_etiquette(const t_cadre& cadre, const t_point_ecran& p, std::int32_t couleur, std::string_view texte)
{
    if (!sur_le_canevas(p))
        return;
    cadre.c.couleur_brosse(cadre.couleur(couleur_fond));
    cadre.c.couleur_police(couleur);
    cadre.c.ecrire(pixel_de(p), texte);
}
