#include "radar/peintres.h"

#include "model/parallele.h"
#include "model/prechargement.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// Map lines, projected one by one into a list the canvas then draws at once
// with a solid pen one pixel wide, each line in its own colour. The list is
// made long enough for `au_plus` lines at first and then written through a
// pointer: growing it line by line would read and write its end each time.
class t_lignes {
  public:
    t_lignes(const t_cadre& cadre, std::vector<t_trait_colore>& traits, std::size_t au_plus)
        : projecteur_(cadre.projecteur), largeur_(cadre.largeur), hauteur_(cadre.hauteur)
    {
        if (traits.size() < au_plus)
            traits.resize(au_plus);
        debut_ = traits.data();
        suivant_ = debut_;
    }

    // The lines kept so far.
    std::span<const t_trait_colore> lignes() const { return {debut_, static_cast<std::size_t>(suivant_ - debut_)}; }

    void ajouter(std::int32_t couleur, t_coord a, t_coord b)
    {
        t_pixel pa;
        t_pixel pb;
        if (projecteur_.pixels(a, b, pa, pb)) [[likely]]
            garder(couleur, pa, pb);
        else
            ajouter_loin(couleur, a, b);
    }

  private:
    // A line with an end far off the picture or not a number, or too close
    // to a half for the double precision.
    [[gnu::noinline]] void ajouter_loin(std::int32_t couleur, t_coord a, t_coord b)
    {
        if (const auto e =
                extremites_sur_le_canevas(projecteur_.arrondi(a), projecteur_.arrondi(b), largeur_, hauteur_))
            garder(couleur, e->a, e->b);
    }

    // A line of no length draws nothing. It is written all the same and
    // then written over: whether a short map line rounds to one pixel or to
    // two is beyond the processor's guessing, and a wrong guess costs more.
    void garder(std::int32_t couleur, t_pixel a, t_pixel b)
    {
        *suivant_ = {a, b, couleur};
        suivant_ += ((a.x ^ b.x) | (a.y ^ b.y)) != 0;
    }

    // A copy, which the compiler keeps in registers.
    const t_projecteur projecteur_;
    const std::int32_t largeur_;
    const std::int32_t hauteur_;
    t_trait_colore* debut_;
    t_trait_colore* suivant_;
};

void tracer_lignes(const t_cadre& cadre, std::span<const t_trait_colore> traits)
{
    cadre.c.style_stylo(t_style_stylo::plein);
    cadre.c.epaisseur_stylo(1);
    cadre.c.tracer_traits(traits);
}

// The lists of the lines of a frame, kept with their room from one frame to
// the next: a whole map fills megabytes. Two threads fill the two lists at
// once, each on its own cache line.
std::vector<t_trait_colore>& lignes_libres(int n)
{
    struct alignas(64) t_liste {
        std::vector<t_trait_colore> traits;
    };
    static thread_local t_liste listes[2];
    return listes[n].traits;
}

// The GEO table is tens of megabytes, read from end to end, where the
// processor's own prefetching stops at every page boundary, or at the
// scattered places of the lines an index found: asking for the record this
// many lines ahead keeps the lines coming from memory while the ones before
// are drawn.
constexpr std::size_t avance_prechargement = 32;

// From this many lines on, each half of them is projected on its own thread.
constexpr std::size_t lignes_pour_deux_fils = 100'000;

// The GEO lines debut to fin of those whose numbers `numero(k)` gives, in
// order; `culler` when they are not known to be in view. What the loop
// reads lives in its own variables: read through references, it would be
// read again after every line stored.
template <typename F>
std::span<const t_trait_colore> projeter_geo(const t_cadre& cadre, F numero, bool culler, std::size_t debut,
                                             std::size_t fin, std::vector<t_trait_colore>& traits)
{
    const GEO* const table = cadre.contexte.secteur.liste_geo.data();
    const std::int32_t selection = cadre.couleur(couleur_selection);
    const t_montre& montre = cadre.contexte.montre;
    // The highlighted line, or a number no line has.
    const std::size_t surlignee = montre.section == t_section::geo && montre.segment >= 0
                                      ? static_cast<std::size_t>(montre.segment)
                                      : cadre.contexte.secteur.liste_geo.size();
    const t_bords bords = cadre.bords;
    t_lignes lignes(cadre, traits, fin - debut);
    for (std::size_t k = debut; k < fin; ++k) {
        precharger(&table[numero(std::min(k + avance_prechargement, fin - 1))]);
        const std::size_t n = numero(k);
        const GEO& g = table[n];
        if (!culler || !bords.hors_de_la_vue(g.point1, g.point2))
            lignes.ajouter(n == surlignee ? selection : g.couleur, g.point1, g.point2);
    }
    return lignes.lignes();
}

// The segments an index found, route after route, with "Afficher tout". Each route keeps its
// segments in a block of its own, somewhere in memory: the records of the
// routes some segments ahead, then those segments, are asked for while these
// are projected.
void projeter_segments_trouves(const t_cadre& cadre, t_section section, const std::vector<ROUTE>& routes,
                               const t_index_routes::t_segments_en_vue& en_vue, int entree, t_lignes& lignes)
{
    constexpr std::size_t avance_route = 16;
    constexpr std::size_t avance_segment = 8;
    const std::span<const std::uint32_t> numeros = en_vue.segments;
    const std::span<const std::uint32_t> premiers = en_vue.premiers;
    // The route of the i-th segment found, from `r`, the route of one before.
    const auto route_de = [&](std::size_t i, std::size_t& r) {
        if (numeros[i] >= premiers[r + 1])
            r = t_index_routes::route_du_segment(premiers, numeros[i], r);
        return r;
    };
    const t_montre& montre = cadre.contexte.montre;
    // The number of the highlighted segment among those of the section, or
    // one no segment has.
    std::uint32_t surligne = std::numeric_limits<std::uint32_t>::max();
    if (montre.section == section && montre.segment >= 0 && montre.element >= 0 &&
        static_cast<std::size_t>(montre.element) < routes.size() &&
        static_cast<std::size_t>(montre.segment) < routes[static_cast<std::size_t>(montre.element)].points.size())
        surligne = premiers[static_cast<std::size_t>(montre.element)] + static_cast<std::uint32_t>(montre.segment);
    std::size_t r = 0;
    std::size_t r_route = 0;
    std::size_t r_segment = 0;
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        if (i + avance_route < numeros.size())
            precharger(&routes[route_de(i + avance_route, r_route)]);
        if (i + avance_segment < numeros.size()) {
            const std::size_t devant = route_de(i + avance_segment, r_segment);
            precharger(routes[devant].points.data() + (numeros[i + avance_segment] - premiers[devant]));
        }
        const ROUTE& route = routes[route_de(i, r)];
        const t_segment& segment = route.points[numeros[i] - premiers[r]];
        lignes.ajouter(cadre.couleur_element(numeros[i] == surligne, entree), segment.point1, segment.point2);
    }
}

// The segments of route `r` in view, the highlighted one in its colour.
void projeter_route(const t_cadre& cadre, t_section section, const std::vector<ROUTE>& routes, std::size_t r,
                    int entree, t_lignes& lignes)
{
    const t_montre& montre = cadre.contexte.montre;
    const std::int64_t surligne =
        montre.section == section && montre.element == static_cast<std::int64_t>(r) ? montre.segment : -1;
    const std::vector<t_segment>& points = routes[r].points;
    for (std::size_t k = 0; k < points.size(); ++k)
        if (!cadre.bords.hors_de_la_vue(points[k].point1, points[k].point2))
            lignes.ajouter(cadre.couleur_element(static_cast<std::int64_t>(k) == surligne, entree), points[k].point1,
                           points[k].point2);
}

// The routes shown without "Afficher tout": those the display settings tick
// and the one selected, in table order.
void peindre_routes_montrees(const t_cadre& cadre, t_section section, const std::vector<ROUTE>& routes, int entree)
{
    const t_montre& montre = cadre.contexte.montre;
    std::vector<std::size_t> montrees;
    for (const std::int32_t r : montre.routes_montrees(section))
        if (r >= 0 && static_cast<std::size_t>(r) < routes.size())
            montrees.push_back(static_cast<std::size_t>(r));
    if (montre.section == section && montre.element >= 0 && static_cast<std::size_t>(montre.element) < routes.size())
        montrees.push_back(static_cast<std::size_t>(montre.element));
    std::ranges::sort(montrees);
    montrees.erase(std::unique(montrees.begin(), montrees.end()), montrees.end());
    std::size_t segments = 0;
    for (const std::size_t r : montrees)
        segments += routes[r].points.size();
    t_lignes lignes(cadre, lignes_libres(0), segments);
    for (const std::size_t r : montrees)
        projeter_route(cadre, section, routes, r, entree, lignes);
    tracer_lignes(cadre, lignes.lignes());
}

} // namespace

void peindre_geo(const t_cadre& cadre)
{
    const t_contexte_radar& contexte = cadre.contexte;
    // The lines shown, the lines the index found in view, or the whole table
    // to cull.
    std::optional<std::span<const std::uint32_t>> en_vue;
    bool culler = true;
    if (!contexte.montre.tout_afficher) {
        const std::span<const std::int32_t> montrees = contexte.montre.lignes_geo;
        en_vue =
            std::span<const std::uint32_t>(reinterpret_cast<const std::uint32_t*>(montrees.data()), montrees.size());
    } else if (t_index_geo* index = contexte.index_geo) {
        en_vue = index->lignes_en_vue(contexte.secteur, cadre.bords);
        culler = !en_vue;
    }
    const std::size_t nombre = en_vue ? en_vue->size() : contexte.secteur.liste_geo.size();
    const auto projeter = [&](std::size_t debut, std::size_t fin, std::vector<t_trait_colore>& traits) {
        if (en_vue) {
            const std::uint32_t* const indices = en_vue->data();
            return projeter_geo(
                cadre, [=](std::size_t k) -> std::size_t { return indices[k]; }, culler, debut, fin, traits);
        }
        return projeter_geo(
            cadre, [](std::size_t k) { return k; }, true, debut, fin, traits);
    };
    // The lists of this thread, the one whose frames keep them.
    std::vector<t_trait_colore>& liste_premiers = lignes_libres(0);
    std::vector<t_trait_colore>& liste_derniers = lignes_libres(1);
    std::span<const t_trait_colore> premiers;
    std::span<const t_trait_colore> derniers;
    if (nombre >= lignes_pour_deux_fils)
        en_parallele([&] { premiers = projeter(0, nombre / 2, liste_premiers); },
                     [&] { derniers = projeter(nombre / 2, nombre, liste_derniers); });
    else
        premiers = projeter(0, nombre, liste_premiers);
    tracer_lignes(cadre, premiers);
    tracer_lignes(cadre, derniers);
}

void peindre_routes(const t_cadre& cadre, t_section section)
{
    const std::vector<ROUTE>& routes = *table_routes(cadre.contexte.secteur, section);
    const int entree = entree_couleur(section);
    if (!cadre.contexte.montre.tout_afficher) {
        peindre_routes_montrees(cadre, section, routes, entree);
        return;
    }
    const auto en_vue = cadre.contexte.index_routes
                            ? cadre.contexte.index_routes->segments_en_vue(cadre.contexte.secteur, section, cadre.bords)
                            : std::nullopt;
    if (en_vue) {
        t_lignes lignes(cadre, lignes_libres(0), en_vue->segments.size());
        projeter_segments_trouves(cadre, section, routes, *en_vue, entree, lignes);
        tracer_lignes(cadre, lignes.lignes());
        return;
    }
    std::size_t segments = 0;
    for (const ROUTE& route : routes)
        segments += route.points.size();
    t_lignes lignes(cadre, lignes_libres(0), segments);
    // Each route keeps its segments in a block of its own, somewhere in
    // memory: the blocks of the routes a few places ahead are asked for
    // while this one is culled.
    constexpr std::size_t avance = 4;
    for (std::size_t r = 0; r < routes.size(); ++r) {
        if (r + avance < routes.size() && !routes[r + avance].points.empty())
            precharger(routes[r + avance].points.data());
        projeter_route(cadre, section, routes, r, entree, lignes);
    }
    tracer_lignes(cadre, lignes.lignes());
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
    const std::vector<t_segment>& segments = cadre.contexte.etat.segments_saisis;
    t_lignes lignes(cadre, lignes_libres(0), segments.size());
    for (const t_segment& segment : segments)
        if (!cadre.bords.hors_de_la_vue(segment.point1, segment.point2))
            lignes.ajouter(cadre.couleur(couleur_selection), segment.point1, segment.point2);
    tracer_lignes(cadre, lignes.lignes());
}

void ecrire_etiquette(const t_cadre& cadre, const t_point_ecran& p, std::int32_t couleur, std::string_view texte)
{
    if (!sur_le_canevas(p))
        return;
    cadre.c.couleur_brosse(cadre.couleur(couleur_fond));
    cadre.c.couleur_police(couleur);
    cadre.c.ecrire(pixel_de(p), texte);
}
