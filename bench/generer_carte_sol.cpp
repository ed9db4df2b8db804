/*
 * Builds synthetic ground maps as text: colour defines, a [REGIONS] section of polygons around
 * each airport, then a [LABELS] section, every line ended by CR LF in one output string. produire
 * walks the airports in order and gives each a line budget and its own random generator, and
 * carte_aeroport fills that budget with apron or building, taxiway and grass polygons. Labels are
 * produced while the regions are written, one for every 80 corner lines counted across all
 * airports, but are held back until every region is out because they belong in the later [LABELS]
 * section.
 */
#include "generer_carte_sol.h"

#include "hasard.h"

#include "model/coord.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace {

// Line budgets include the REGIONNAME lines. With lignes = 22000, the first airport takes 8800,
// the next eight take 1500 each, and the tenth takes only the remaining 22000 - 8800 - 12000 =
// 1200, through the std::min in produire.
constexpr std::size_t lignes_principal = 8800;
constexpr std::size_t lignes_par_aeroport = 1500;
// Counted against total_, the corner lines written over all airports, not one airport's budget.
constexpr std::size_t lignes_par_label = 80;

struct t_couleur_sol {
    std::string_view nom;
    std::string_view valeur;
};
// The first line of each polygon names one of these colours, or for some taxiways gives TAXIWAY's
// value directly.
constexpr t_couleur_sol couleurs[] = {
    {"GRASS", "32768"},
    {"APRON", "8421504"},
    {"TAXIWAY", "4210752"},
    {"BUILDING", "6316128"},
};

class t_generateur_sol {
  public:
    // Keeps a reference to the airports, so the vector must outlive the generator;
    // generer_carte_sol uses it within one expression.
    t_generateur_sol(const std::vector<t_coord>& aeroports, std::size_t lignes, std::uint64_t graine)
        : aeroports_(aeroports), lignes_(lignes), graine_(graine)
    {
    }

    // Moves the output out at the end, so it can be called only once per object.
    std::string produire()
    {
        for (const t_couleur_sol& c : couleurs)
            ligne("#define " + std::string(c.nom) + " " + std::string(c.valeur));
        ligne("[REGIONS]");
        std::vector<std::string> labels;
        std::size_t ecrites = 0;
        for (std::size_t a = 0; a < aeroports_.size() && ecrites < lignes_; ++a) {
            // Once ecrites reaches lignes_, later airports get no map at all.
            const std::size_t part = std::min(a == 0 ? lignes_principal : lignes_par_aeroport, lignes_ - ecrites);
            // Each airport its own numbers: the main map does not depend on the others.
            t_hasard hasard(graine_ * 1000003 + a);
            // A slightly longer budget does not change what an airport draws, only where it stops,
            // because its generator is seeded from the seed and its index alone and not from what
            // earlier airports consumed.
            ecrites += carte_aeroport(hasard, aeroports_[a], a, part, labels);
        }
        ligne("[LABELS]");
        for (const std::string& l : labels)
            ligne(l);
        return std::move(sortie_);
    }

  private:
    void ligne(std::string_view texte)
    {
        sortie_ += texte;
        sortie_ += "\r\n";
    }

    // Nautical miles north and east of `centre`.
    static t_coord decale(t_coord centre, double nord, double est)
    {
        // A minute of latitude is a nautical mile, so nord / 60 gives degrees; east distances are
        // divided by the cosine of the latitude because meridians close in towards the poles.
        const double cosinus = std::cos(centre.lat * std::numbers::pi / 180);
        return {static_cast<float>(centre.lat + nord / 60), static_cast<float>(centre.lon + est / (60 * cosinus))};
    }

    // A polygon: its colour on the first corner's line, the other corners
    // on lines of their own, indented now and then with a tab.
    std::size_t polygone(t_hasard& h, std::string_view couleur, const std::vector<t_coord>& coins)
    {
        for (std::size_t k = 0; k < coins.size(); ++k) {
            // Only the first corner carries the colour; half of the other lines start with a tab.
            std::string l = k == 0 ? std::string(couleur) + " " : h.chance(0.5) ? "\t" : "";
            ajouter_coord(l, coins[k]);
            ligne(l);
        }
        return coins.size();
    }

    // Corners round a centre at a radius that wavers: buildings, aprons,
    // grass.
    static std::vector<t_coord> autour(t_hasard& h, t_coord centre, double rayon, std::size_t n)
    {
        std::vector<t_coord> coins;
        for (std::size_t k = 0; k < n; ++k) {
            // Corners are evenly spaced in angle and taken in that order, with radii between 70
            // and 100 percent of rayon, so the outline is irregular but each corner stays on its
            // own ray from the centre.
            const double angle = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
            const double r = rayon * h.reel(0.7, 1.0);
            coins.push_back(decale(centre, r * std::cos(angle), r * std::sin(angle)));
        }
        return coins;
    }

    // A taxiway: a strip some 25 metres wide along a path of `n` / 2 points
    // in steps of 50 to 200 metres that bends a little at each.
    static std::vector<t_coord> bande(t_hasard& h, t_coord debut, std::size_t n)
    {
        // In nautical miles: 0.007 is about 13 metres each side, and steps of 0.027 to 0.108 are
        // about 50 to 200 metres.
        const double demi_largeur = 0.007;
        double cap = h.reel(0, 2 * std::numbers::pi);
        double nord = 0;
        double est = 0;
        std::vector<t_coord> gauche;
        std::vector<t_coord> droite;
        // Each step adds one point on each side, square to the current heading, so an odd n loses
        // one corner.
        for (std::size_t k = 0; k < n / 2; ++k) {
            gauche.push_back(decale(debut, nord - demi_largeur * std::sin(cap), est + demi_largeur * std::cos(cap)));
            droite.push_back(decale(debut, nord + demi_largeur * std::sin(cap), est - demi_largeur * std::cos(cap)));
            const double pas = h.reel(0.027, 0.108);
            nord += pas * std::cos(cap);
            est += pas * std::sin(cap);
            cap += h.reel(-0.3, 0.3);
        }
        // The right side is appended in reverse, so the outline runs out along the left edge and
        // back along the right one.
        gauche.insert(gauche.end(), droite.rbegin(), droite.rend());
        return gauche;
    }

    std::size_t carte_aeroport(t_hasard& h, t_coord aeroport, std::size_t numero, std::size_t part,
                               std::vector<std::string>& labels)
    {
        std::size_t ecrites = 0;
        // k counts polygons, and a new REGIONNAME opens every 25 of them, the first at k = 0.
        for (std::size_t k = 0; ecrites < part; ++k) {
            if (k % 25 == 0) {
                ligne("REGIONNAME AD" + std::to_string(numero) + " zone " + std::to_string(k / 25));
                ++ecrites;
            }
            const t_coord centre = decale(aeroport, h.reel(-1.2, 1.2), h.reel(-1.2, 1.2));
            // About 40 percent aprons or buildings, 40 percent taxiways, 20 percent grass.
            const double genre = h.reel(0, 1);
            std::vector<t_coord> coins;
            std::string_view couleur;
            if (genre < 0.4) {
                coins = autour(h, centre, h.reel(0.01, 0.08), 4 + h.entier(9));
                couleur = h.chance(0.5) ? "APRON" : "BUILDING";
            } else if (genre < 0.8) {
                coins = bande(h, centre, 6 + 2 * h.entier(28));
                couleur = h.chance(0.9) ? "TAXIWAY" : "4210752";
            } else {
                coins = autour(h, centre, h.reel(0.1, 0.4), 8 + h.entier(33));
                couleur = "GRASS";
            }
            // Cuts the last polygon to the lines left in the budget, but never below 4 corners, so
            // an airport can go a few lines over its part.
            coins.resize(std::min(coins.size(), std::max<std::size_t>(part - ecrites, 4)));
            const std::size_t n = polygone(h, couleur, coins);
            ecrites += n;
            total_ += n;
            // Each polygon has at most 60 corners, fewer than 80, so it crosses at most one
            // multiple of 80 and adds at most one label, which keeps labels.size() equal to total_
            // / 80.
            if (total_ / lignes_par_label > labels.size()) {
                std::string l = "\"TWY " + std::to_string(labels.size() + 1) + "\" ";
                ajouter_coord(l, centre);
                labels.push_back(l + " 16777215");
            }
        }
        return ecrites;
    }

    const std::vector<t_coord>& aeroports_;
    std::size_t lignes_;
    std::uint64_t graine_;
    // Unlike ecrites, it is never reset between airports.
    std::size_t total_ = 0; // corner lines written, for the labels
    std::string sortie_;
};

} // namespace

std::string generer_carte_sol(const std::vector<t_coord>& aeroports, std::size_t lignes, std::uint64_t graine)
{
    return t_generateur_sol(aeroports, lignes, graine).produire();
}
