/*
 * Records drawing commands against horizontal bands of rows of a surface, then draws the bands one
 * by one, on one thread or two. Single pixels go into a band's points, clipped line walks are cut
 * into per-band pieces that refer to a shared list of lines, and other shapes are stored once with
 * a reference in each band they touch. Each reference records how many earlier items its band
 * held, so drawing replays them in the order they were added. A surface whose offsets do not fit
 * in 32 bits is drawn at once instead. The lists are reused through a small per-thread pool.
 */
#include "radar/traits_en_bandes.h"

#include "model/parallele.h"
#include "model/prechargement.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

using entier = std::int64_t;

// Band entries store pixel offsets as y x pas + x in 32 bits, so banding needs every row of the
// surface to be addressable that way.
bool adressable_en_32_bits(t_surface s)
{
    return s.pas > 0 && s.hauteur > 0 &&
           static_cast<std::uint64_t>(s.pas) * static_cast<std::uint64_t>(s.hauteur) <=
               std::numeric_limits<std::uint32_t>::max();
}

} // namespace

std::vector<t_traits_en_bandes::t_listes>& t_traits_en_bandes::listes_libres()
{
    // Each thread has its own pool, so taking and giving back lists needs no lock, and a recorder
    // destroyed on another thread gives its lists to that thread's pool.
    static thread_local std::vector<t_listes> listes;
    return listes;
}

t_traits_en_bandes::t_listes t_traits_en_bandes::prendre_listes()
{
    std::vector<t_listes>& libres = listes_libres();
    // With the pool empty, the recorder starts from fresh, empty lists.
    if (libres.empty())
        return {};
    t_listes listes = std::move(libres.back());
    libres.pop_back();
    return listes;
}

t_traits_en_bandes::t_traits_en_bandes(t_surface s) : surface_(s), en_bandes_(adressable_en_32_bits(s))
{
    t_listes listes = prendre_listes();
    bandes_ = std::move(listes.bandes);
    traits_ = std::move(listes.traits);
    formes_ = std::move(listes.formes);
    textes_ = std::move(listes.textes);
    sommets_ = std::move(listes.sommets);
    // Recycled lists may come from a surface of another height, so the band count is set anew.
    // With bands of 16 rows, 600 rows give (599 >> 4) + 1 = 38 bands; an unbanded surface has
    // none.
    bandes_.resize(en_bandes_ ? static_cast<std::size_t>(((s.hauteur - 1) >> decalage_bande) + 1) : 0);
}

t_traits_en_bandes::~t_traits_en_bandes()
{
    // The lists are emptied but keep their storage, which is the point of handing them to the
    // pool.
    for (t_bande& b : bandes_) {
        b.points.clear();
        b.morceaux.clear();
        b.formes.clear();
    }
    traits_.clear();
    formes_.clear();
    textes_.clear();
    sommets_.clear();
    // A canvas draws with two sets; more are let go.
    if (listes_libres().size() < 2)
        listes_libres().push_back(
            {std::move(bandes_), std::move(traits_), std::move(formes_), std::move(textes_), std::move(sommets_)});
}

void t_traits_en_bandes::ajouter(t_pixel a, t_pixel b, std::uint32_t pixel)
{
    if (!en_bandes_) {
        tracer_trait(surface_, a, b, {pixel, t_style_stylo::plein, 1});
        return;
    }
    const t_rect cadre{0, 0, surface_.largeur, surface_.hauteur};
    // A line of one step is the pixel of a. Most of a map's lines are, the
    // others come among them at random: one test, where four would each be
    // a guess for the processor.
    const entier dx = entier{b.x} - a.x;
    const entier dy = entier{b.y} - a.y;
    const bool non_nul = (dx != 0) | (dy != 0);
    // As unsigned, dx + 1 is at most 2 only for dx of -1, 0 or 1; a negative dx below -1 wraps to
    // a huge value.
    const bool proche = (static_cast<std::uint64_t>(dx + 1) <= 2) & (static_cast<std::uint64_t>(dy + 1) <= 2);
    // Casting to unsigned makes a negative coordinate huge, so one comparison checks both 0 <= x
    // and x < largeur.
    const bool dedans = (static_cast<std::uint32_t>(a.x) < static_cast<std::uint32_t>(surface_.largeur)) &
                        (static_cast<std::uint32_t>(a.y) < static_cast<std::uint32_t>(surface_.hauteur));
    if (non_nul & proche & dedans) {
        // Such a step is stored as the single pixel of a, in a's band.
        bande(a.y).points.push_back({static_cast<std::uint32_t>(a.y * surface_.pas + a.x), pixel});
        ++travail_;
        return;
    }
    // A line that parcours gives nothing for is not stored at all.
    const auto p = parcours(a, b, cadre);
    if (!p)
        return;
    // The line is pushed before decouper, because each of its pieces names the last entry of
    // traits_.
    traits_.push_back({pente_de(*p, surface_.pas), pixel});
    decouper(*p);
    // The work estimate counts one unit per step of the walk, and tracer compares the total
    // against the two-thread threshold.
    travail_ += static_cast<std::uint64_t>(p->fin - p->debut);
}

void t_traits_en_bandes::ajouter_remplissage(t_rect r, std::uint32_t pixel)
{
    if (!en_bandes_) {
        remplir_rect(surface_, r, pixel);
        return;
    }
    // The corners are put in order and clipped to the surface: {10, 5, -3, 20} on a surface 8 wide
    // and 12 high becomes {0, 5, 8, 12}.
    const t_rect dedans{std::max(std::min(r.x1, r.x2), 0), std::max(std::min(r.y1, r.y2), 0),
                        std::min(std::max(r.x1, r.x2), surface_.largeur),
                        std::min(std::max(r.y1, r.y2), surface_.hauteur)};
    if (dedans.x1 < dedans.x2 && dedans.y1 < dedans.y2)
        ajouter_forme({dedans, pixel, 0, t_genre::remplissage}, dedans.y1, dedans.y2);
}

void t_traits_en_bandes::ajouter_trait(t_pixel a, t_pixel b, const t_plume& plume)
{
    if (!en_bandes_) {
        tracer_trait(surface_, a, b, plume);
        return;
    }
    // The rows its squares reach.
    const entier epaisseur = std::max(plume.epaisseur, 1);
    // For width 3 and ends on rows 10 and 20, the rows are 9 to 21; for width 4 they are 9 to 22,
    // since the extra row falls below. The range is clipped to the surface.
    const entier premiere = std::max<entier>(std::min(a.y, b.y) - (epaisseur - 1) / 2, 0);
    const entier fin = std::min<entier>(std::max(a.y, b.y) + epaisseur / 2 + 1, surface_.hauteur);
    if (premiere < fin)
        ajouter_forme({.r = {a.x, a.y, b.x, b.y},
                       .pixel = plume.pixel,
                       .interieur = 0,
                       .genre = t_genre::trait,
                       .style = plume.style,
                       .epaisseur = plume.epaisseur},
                      premiere, fin);
}

void t_traits_en_bandes::ajouter_rectangle(t_rect r, std::uint32_t contour, const std::uint32_t* interieur)
{
    ajouter_contour(t_genre::rectangle, r, contour, interieur);
}

void t_traits_en_bandes::ajouter_ellipse(t_rect r, std::uint32_t contour, const std::uint32_t* interieur)
{
    ajouter_contour(t_genre::ellipse, r, contour, interieur);
}

void t_traits_en_bandes::ajouter_contour(t_genre genre, t_rect r, std::uint32_t contour, const std::uint32_t* interieur)
{
    // Without a fill colour, interieur holds 0 and plein stays false, so tracer_forme passes no
    // fill.
    ajouter_forme_sur_ses_lignes({.r = r,
                                  .pixel = contour,
                                  .interieur = interieur ? *interieur : 0,
                                  .genre = genre,
                                  .plein = interieur != nullptr});
}

bool t_traits_en_bandes::ajouter_texte(t_rect boite, std::string_view texte, const t_police_tramee& police,
                                       std::uint32_t pixel, const std::uint32_t* fond)
{
    // Text offsets and lengths are stored as 32 bits, so text that would push the shared buffer
    // past that range is refused. The font is kept by address and must outlive the next draw.
    if (textes_.size() + texte.size() > std::numeric_limits<std::uint32_t>::max())
        return false;
    const auto debut = static_cast<std::uint32_t>(textes_.size());
    textes_.append(texte);
    ajouter_forme_sur_ses_lignes({.r = boite,
                                  .pixel = pixel,
                                  .interieur = fond ? *fond : 0,
                                  .genre = t_genre::texte,
                                  .plein = fond != nullptr,
                                  .debut = debut,
                                  .longueur = static_cast<std::uint32_t>(texte.size()),
                                  .police = &police});
    return true;
}

bool t_traits_en_bandes::ajouter_polygone(std::span<const t_pixel> sommets, std::uint32_t pixel)
{
    // The vertex buffer has the same 32-bit limit; fewer than three corners succeed while drawing
    // nothing.
    if (sommets_.size() + sommets.size() > std::numeric_limits<std::uint32_t>::max())
        return false;
    if (sommets.size() < 3)
        return true;
    t_rect boite{sommets[0].x, sommets[0].y, sommets[0].x, sommets[0].y};
    for (const t_pixel p : sommets) {
        boite.x1 = std::min(boite.x1, p.x);
        boite.y1 = std::min(boite.y1, p.y);
        boite.x2 = std::max(boite.x2, p.x);
        boite.y2 = std::max(boite.y2, p.y);
    }
    // No pixel centre inside, or none on the picture.
    if (boite.x1 == boite.x2 || boite.y1 == boite.y2 || boite.x2 <= 0 || boite.x1 >= surface_.largeur ||
        boite.y2 <= 0 || boite.y1 >= surface_.hauteur)
        return true;
    const auto debut = static_cast<std::uint32_t>(sommets_.size());
    sommets_.insert(sommets_.end(), sommets.begin(), sommets.end());
    ajouter_forme_sur_ses_lignes({.r = boite,
                                  .pixel = pixel,
                                  .interieur = 0,
                                  .genre = t_genre::polygone,
                                  .debut = debut,
                                  .longueur = static_cast<std::uint32_t>(sommets.size())});
    return true;
}

void t_traits_en_bandes::ajouter_forme_sur_ses_lignes(const t_forme& f)
{
    // An unbanded surface draws the shape at once over all rows. The text and vertex buffers are
    // then emptied, because the shape that referred to them is already drawn.
    if (!en_bandes_) {
        tracer_forme(f, 0, surface_.hauteur);
        textes_.clear();
        sommets_.clear();
        return;
    }
    // Only rows from the smaller y up to, but not including, the larger one are counted, clipped
    // to the surface.
    const entier premiere = std::max<entier>(std::min(f.r.y1, f.r.y2), 0);
    const entier fin = std::min<entier>(std::max(f.r.y1, f.r.y2), surface_.hauteur);
    if (premiere < fin)
        ajouter_forme(f, premiere, fin);
}

void t_traits_en_bandes::ajouter_forme(const t_forme& f, entier premiere, entier fin)
{
    formes_.push_back(f);
    // Work is estimated as rows x width, with the width capped at the surface width.
    const entier largeur = std::min<entier>(std::abs(entier{f.r.x2} - f.r.x1), surface_.largeur);
    travail_ += static_cast<std::uint64_t>((fin - premiere) * largeur);
    const auto indice = static_cast<std::uint32_t>(formes_.size() - 1);
    // Each band from the one holding premiere to the one holding fin − 1 gets a reference to the
    // shape. It is tagged with that band's current point and piece counts, so the shape is drawn
    // after exactly what came before it.
    for (entier y = premiere >> decalage_bande; y <= (fin - 1) >> decalage_bande; ++y) {
        t_bande& b = bande(y << decalage_bande);
        b.formes.push_back(
            {static_cast<std::uint32_t>(b.points.size()), static_cast<std::uint32_t>(b.morceaux.size()), indice});
    }
}

void t_traits_en_bandes::ajouter_morceau(entier x, entier y, entier longueur, entier reste)
{
    t_bande& b = bande(y);
    // points_avant keeps the order between this piece and the single pixels of the same band.
    b.morceaux.push_back({.points_avant = static_cast<std::uint32_t>(b.points.size()),
                          .decalage = static_cast<std::uint32_t>(y * surface_.pas + x),
                          .longueur = static_cast<std::uint32_t>(longueur),
                          .trait = static_cast<std::uint32_t>(traits_.size() - 1),
                          .reste = reste});
}

// The walk goes through its rows in one direction, one row at most per
// step; it is cut where it enters the next band. The remainder of the first
// step of each part is found from where the last part began, within the
// picture: the products stay far inside 64 bits.
void t_traits_en_bandes::decouper(const t_parcours& p)
{
    constexpr entier lignes_par_bande = entier{1} << decalage_bande;
    // This is the row direction of the walk, +1 or -1.
    const entier sens = p.majeur_y + p.mineur_y;
    const bool raide = p.majeur_y != 0;
    const entier restant_total = p.fin - p.debut;
    // This is the farthest row the walk could reach; a walk with no increment and no steep step
    // stays on its first row.
    const entier derniere_possible = raide || p.increment != 0 ? p.y + sens * (restant_total - 1) : p.y;
    // A walk that stays within one band becomes a single piece with its original remainder.
    if (p.y >> decalage_bande == derniere_possible >> decalage_bande) {
        ajouter_morceau(p.x, p.y, restant_total, p.reste);
        return;
    }
    entier x = p.x;
    entier y = p.y;
    entier reste = p.reste;
    for (entier restant = restant_total;;) {
        const entier premiere = y >> decalage_bande << decalage_bande;
        // These are the rows left in the current band in the walk's direction. With 16-row bands
        // at row 37, going down leaves rows 37 to 47 (11); going up leaves rows 37 down to 32 (6).
        const entier lignes = sens > 0 ? premiere + lignes_par_bande - y : y - premiere + 1;
        // A shallow line leaves the band at the step where its minor
        // coordinate has advanced `lignes` times.
        const entier pas =
            std::min(restant, raide ? lignes : (lignes * p.modulo - reste + p.increment - 1) / p.increment);
        ajouter_morceau(x, y, pas, reste);
        restant -= pas;
        if (restant == 0)
            return;
        // The accumulated remainder tells how many minor steps were taken: continuing the example,
        // 0 + 7 x 3 = 21 gives q = 2 and a new remainder of 1.
        const entier avance = reste + pas * p.increment;
        const entier q = avance / p.modulo;
        reste = avance - q * p.modulo;
        x += pas * p.majeur_x + q * p.mineur_x;
        y += pas * p.majeur_y + q * p.mineur_y;
    }
}

// The bands share no pixel: a second thread draws some of them while this
// one draws the others, each taking the next band not yet taken. Below a
// frame's worth of work, starting the thread would cost more than it saves;
// where no thread can be started, this one draws them all.
void t_traits_en_bandes::tracer()
{
    if (!tient_quelque_chose())
        return;
    commencer_le_trace();
    // Both threads run the same loop over the shared band index.
    if (travail_ >= travail_pour_deux_fils)
        en_parallele([this] { tracer_des_bandes(); }, [this] { tracer_des_bandes(); });
    else
        tracer_des_bandes();
    finir_le_trace();
}

void t_traits_en_bandes::commencer_le_trace()
{
    // The shared index is rewound to the first band that holds anything.
    suivante_ = premiere_tenue_;
}

void t_traits_en_bandes::tracer_des_bandes()
{
    if (!tient_quelque_chose())
        return;
    // The range is inclusive of derniere_tenue_.
    for (std::size_t i = suivante_++; i <= derniere_tenue_; i = suivante_++)
        tracer(bandes_[i], static_cast<entier>(i) << decalage_bande);
}

void t_traits_en_bandes::finir_le_trace()
{
    // Setting the first held band to the maximum and the last to 0 leaves an empty range for the
    // next frame.
    travail_ = 0;
    premiere_tenue_ = std::numeric_limits<std::size_t>::max();
    derniere_tenue_ = 0;
    traits_.clear();
    formes_.clear();
    textes_.clear();
    sommets_.clear();
}

void t_traits_en_bandes::tracer_forme(const t_forme& f, entier premiere, entier fin) const
{
    // A shape without a fill passes a null interior to the routines that take one.
    const std::uint32_t* interieur = f.plein ? &f.interieur : nullptr;
    switch (f.genre) {
    case t_genre::remplissage:
        // The fill and the text background clip their rows to the band here, while the other
        // routines take premiere and fin themselves.
        remplir_rect(surface_,
                     {f.r.x1, static_cast<std::int32_t>(std::max<entier>(f.r.y1, premiere)), f.r.x2,
                      static_cast<std::int32_t>(std::min<entier>(f.r.y2, fin))},
                     f.pixel);
        return;
    case t_genre::trait:
        tracer_trait(surface_, {f.r.x1, f.r.y1}, {f.r.x2, f.r.y2}, {f.pixel, f.style, f.epaisseur}, premiere, fin);
        return;
    case t_genre::rectangle: tracer_rectangle(surface_, f.r, f.pixel, interieur, premiere, fin); return;
    case t_genre::ellipse: tracer_ellipse(surface_, f.r, f.pixel, interieur, premiere, fin); return;
    case t_genre::texte:
        if (interieur)
            remplir_rect(surface_,
                         {f.r.x1, static_cast<std::int32_t>(std::max<entier>(f.r.y1, premiere)), f.r.x2,
                          static_cast<std::int32_t>(std::min<entier>(f.r.y2, fin))},
                         *interieur);
        f.police->ecrire_lignes(surface_, {f.r.x1, f.r.y1}, std::string_view(textes_).substr(f.debut, f.longueur),
                                f.pixel, premiere, fin);
        return;
    case t_genre::polygone:
        remplir_polygone(surface_, std::span(sommets_).subspan(f.debut, f.longueur), f.pixel, premiere, fin);
        return;
    }
}

void t_traits_en_bandes::tracer(t_bande& b, entier premiere)
{
    // Points, pieces and shapes are replayed together, each drawn once every item recorded before
    // it in this band is drawn.
    std::uint32_t* const pixels = surface_.pixels;
    std::size_t i = 0;
    const auto poser_points = [&](std::size_t fin) {
        for (; i < fin; ++i)
            pixels[b.points[i].decalage] = b.points[i].pixel;
    };
    // The lines of a band lie scattered over the whole list of lines: each
    // is asked for some parts ahead, so that it comes from memory while the
    // parts before are drawn.
    constexpr std::size_t avance = 8;
    std::size_t j = 0;
    const auto tracer_morceaux = [&](std::size_t fin) {
        for (; j < fin; ++j) {
            const t_morceau& m = b.morceaux[j];
            // The lookahead stays within the band's list of pieces.
            if (j + avance < b.morceaux.size())
                precharger(&traits_[b.morceaux[j + avance].trait]);
            // Pixels recorded before this piece go down first.
            poser_points(m.points_avant);
            const t_trait& t = traits_[m.trait];
            tracer_plein(pixels + m.decalage, t.pente, m.longueur, m.reste, t.pixel);
        }
    };
    for (const t_renvoi& f : b.formes) {
        // Before a shape, everything recorded earlier in the band is drawn.
        tracer_morceaux(f.morceaux_avant);
        poser_points(f.points_avant);
        // The shape is drawn only on this band's rows, so a shape spanning several bands is drawn
        // once per band, each time on its own rows.
        tracer_forme(formes_[f.forme], premiere, premiere + (entier{1} << decalage_bande));
    }
    // This draws what was recorded after the last shape.
    tracer_morceaux(b.morceaux.size());
    poser_points(b.points.size());
    // The band is emptied, keeping its storage, ready for the next frame.
    b.points.clear();
    b.morceaux.clear();
    b.formes.clear();
}
