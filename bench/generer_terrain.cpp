#include "generer_terrain.h"

#include "hasard.h"
#include "redaction_sct.h"

#include "model/coord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr double radians = 3.14159265358979323846 / 180;
constexpr std::size_t cinquante_mo = 50u << 20;
constexpr double declinaison = -1.5; // the [INFO] value

// `longueur` upper-case letters numbering `n`, after `premiere`.
std::string nom(char premiere, std::size_t n, std::size_t longueur)
{
    std::string s(longueur, 'A');
    s[0] = premiere;
    for (std::size_t i = longueur; i-- > 1; n /= 26)
        s[i] = static_cast<char>('A' + n % 26);
    return s;
}

struct t_point {
    std::string nom; // empty: written as coordinates
    t_coord position;
};

// The position `nm` nautical miles from `c` on the true bearing `cap`.
t_coord deplacer(t_coord c, double cap, double nm)
{
    const double dlat = nm * std::cos(cap * radians) / 60;
    const double dlon = nm * std::sin(cap * radians) / (60 * std::cos(c.lat * radians));
    return {static_cast<float>(c.lat + dlat), static_cast<float>(c.lon + dlon)};
}

// Boundaries are centred south of 51 degrees and reach 60 NM from their
// centre: fixes north of this lie outside their extent.
constexpr double limite_nord = 52.3;

struct t_airway {
    std::vector<t_point> chaine;
    std::vector<bool> omis; // per segment of the chain: not in the file
    bool desordre = false;  // its segments listed in no order
};

constexpr std::array<std::string_view, 4> couleurs = {"COASTLINE", "TAXIWAY", "APRON", "RIVER"};

class t_terrain : t_redaction_sct {
  public:
    t_terrain(std::size_t octets, std::uint64_t graine)
        : t_redaction_sct(octets), octets_(octets), echelle_(static_cast<double>(octets) / cinquante_mo),
          hasard_(graine)
    {
    }

    std::string produire()
    {
        preparer_airways();
        entete();
        vor();
        ndb();
        fixes();
        aeroports();
        pistes();
        procedures("[SID]", "SID");
        procedures("[STAR]", "STAR");
        airways("[LOW AIRWAY]", 0);
        airways("[HIGH AIRWAY]", 1);
        limites("[ARTCC]", 60, false);
        limites("[ARTCC HIGH]", 40, true);
        limites("[ARTCC LOW]", 40, true);
        geo();
        return std::move(sortie_);
    }

  private:
    std::size_t nombre(std::size_t pour_50_mo) const
    {
        return std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(pour_50_mo) * echelle_));
    }
    void champ_point(std::size_t colonne, const t_point& p)
    {
        if (p.nom.empty())
            champ_coord(colonne, p.position);
        else
            champ(colonne, p.nom);
    }
    t_coord au_hasard()
    {
        return {static_cast<float>(hasard_.reel(42.0, 51.0)), static_cast<float>(hasard_.reel(-5.0, 8.0))};
    }
    // "108.050": a frequency from `min_khz` to `max_khz` in steps of `pas_khz`.
    std::string frequence_mhz(int min_khz, int max_khz, int pas_khz)
    {
        const auto pas = static_cast<int>(hasard_.entier(static_cast<std::size_t>((max_khz - min_khz) / pas_khz + 1)));
        const int khz = min_khz + pas * pas_khz;
        const std::string reste = std::to_string(khz % 1000);
        return std::to_string(khz / 1000) + "." + std::string(3 - reste.size(), '0') + reste;
    }

    t_point fixe_de_route(t_coord p)
    {
        fixes_.push_back({nom('P' + static_cast<char>(fixes_.size() % 11), fixes_.size() / 11, 5), p});
        return fixes_.back();
    }

    // Each airway a chain of fixes 15 to 40 NM apart; a fix is named by the
    // airways that pass it and by nothing else. One in ten leaves the
    // sector by the north and comes back: past the boundaries' extent, the
    // segments between two fixes outside are not in the file. One in four
    // is listed segment by segment out of order.
    void preparer_airways()
    {
        for (std::size_t i = 0; i < nombre(1200); ++i) {
            t_airway a;
            if (i % 10 == 3) {
                sortie_et_retour(a);
            } else {
                t_coord p = au_hasard();
                double cap = hasard_.reel(0, 360);
                for (std::size_t k = 5 + hasard_.entier(11); k > 0; --k) {
                    a.chaine.push_back(fixe_de_route(p));
                    cap += hasard_.reel(-20, 20);
                    p = deplacer(p, cap, hasard_.reel(15, 40));
                }
            }
            a.desordre = i % 4 == 1;
            routes_.push_back(std::move(a));
        }
    }

    // North from near the north edge, three fixes beyond it, then back.
    void sortie_et_retour(t_airway& a)
    {
        const auto dehors = [](t_coord p) { return p.lat > limite_nord; };
        t_coord p{static_cast<float>(hasard_.reel(50.0, 51.0)), static_cast<float>(hasard_.reel(-4.0, 7.0))};
        double cap = hasard_.reel(-15, 15);
        int au_dela = 0;
        for (;;) {
            a.chaine.push_back(fixe_de_route(p));
            if (dehors(p) && ++au_dela == 3)
                cap = 180 + hasard_.reel(-15, 15);
            else if (au_dela >= 3 && !dehors(p))
                break;
            p = deplacer(p, cap + hasard_.reel(-10, 10), hasard_.reel(25, 40));
        }
        for (std::size_t k = 0; k + 1 < a.chaine.size(); ++k)
            a.omis.push_back(dehors(a.chaine[k].position) && dehors(a.chaine[k + 1].position));
    }

    void entete()
    {
        ligne("; secteur de terrain synthetique");
        for (std::size_t k = 0; k < couleurs.size(); ++k)
            ligne("#define " + std::string(couleurs[k]) + " " + std::to_string(0x1000 * (k + 1) + 0x40));
        ligne("");
        ligne("[INFO]");
        const t_texte_coord centre = ecrire_coord({46.5f, 2.5f});
        for (const std::string& v :
             {std::string("TERRAIN"), std::string("TERR_CTR"), std::string("LFPG"), centre.lat, centre.lon,
              std::string("60"), std::string("42"), std::to_string(declinaison), std::string("1")})
            ligne(v);
        ligne("");
    }

    void vor()
    {
        ligne("[VOR]");
        for (std::size_t i = 0; i < nombre(1500); ++i) {
            champ(1, nom('A' + static_cast<char>(i % 11), i / 11, 3));
            // A few VORs of the field carry a frequency outside the band.
            champ(6, i % 500 == 7 ? std::string("133.700") : frequence_mhz(108000, 117950, 50));
            champ_coord(14, au_hasard());
            finir_ligne();
        }
        ligne("");
    }

    void ndb()
    {
        ligne("[NDB]");
        for (std::size_t i = 0; i < nombre(2500); ++i) {
            champ(1, nom('M', i, 4));
            // kHz in the column's seven characters: "350.000", "1700.00".
            const int khz = i % 40 == 3 ? 1700 : 190 + static_cast<int>(hasard_.entier(313)) * 5;
            champ(7, std::to_string(khz) + (khz < 1000 ? ".000" : ".00"));
            champ_coord(15, au_hasard());
            finir_ligne();
        }
        ligne("");
    }

    void fixes()
    {
        ligne("[FIXES]");
        for (const t_point& f : fixes_) {
            champ(1, f.nom);
            champ_coord(7, f.position);
            finir_ligne();
        }
        // Names held twice in regions far apart, that no route names.
        for (std::size_t i = 0; i < nombre(200); ++i)
            for (int k = 0; k < 2; ++k) {
                champ(1, nom('O', i, 5));
                champ_coord(7, au_hasard());
                finir_ligne();
            }
        // Lines that only carry a name for the client's lists.
        for (std::size_t i = 0; i < nombre(20); ++i) {
            champ(1, nom('N', i, 5));
            champ(7, "N000.00.00.000 E000.00.00.000");
            finir_ligne();
        }
        ligne("");
    }

    void aeroports()
    {
        ligne("[AIRPORT]");
        for (std::size_t i = 0; i < nombre(1500); ++i) {
            t_point a{nom(i % 2 ? 'L' : 'E', i / 2, 4), au_hasard()};
            champ(1, a.nom);
            champ(6, frequence_mhz(118000, 135975, 25));
            champ_coord(14, a.position);
            champ(44, "D");
            finir_ligne();
            aeroports_.push_back(std::move(a));
        }
        ligne("");
    }

    // Runways along their headings; one in five with headings 000.
    void pistes()
    {
        ligne("[RUNWAY]");
        for (std::size_t i = 0; i < nombre(2500); ++i) {
            const t_point& a = aeroports_[i % aeroports_.size()];
            const int cap = 10 + static_cast<int>(hasard_.entier(18)) * 10;
            const int oppose = cap + 180 > 360 ? cap - 180 : cap + 180;
            auto designateur = [](int c) { return (c < 100 ? "0" : "") + std::to_string(c / 10); };
            auto texte_cap = [](int c) { return std::string(c < 100 ? "0" : "") + std::to_string(c); };
            const bool inconnu = hasard_.chance(0.2);
            const t_coord debut = deplacer(a.position, hasard_.reel(0, 360), hasard_.reel(0, 0.5));
            champ(1, designateur(cap));
            champ(5, designateur(oppose));
            champ(9, inconnu ? "000" : texte_cap(cap));
            champ(13, inconnu ? "000" : texte_cap(oppose));
            champ_coord(17, debut);
            champ_coord(47, deplacer(debut, cap - declinaison, hasard_.reel(0.8, 2.0)));
            finir_ligne();
        }
        ligne("");
    }

    // Half the points by coordinates a few miles on, half a fix by name.
    t_point point_proche(t_coord c)
    {
        if (hasard_.chance(0.5))
            return {"", deplacer(c, hasard_.reel(0, 360), hasard_.reel(3, 10))};
        // In turn rather than at random: a procedure never comes back to a fix.
        suivant_ = (suivant_ + 7919) % fixes_.size();
        return fixes_[suivant_];
    }

    // A procedure: two to four strokes, each a chain from near the airport.
    void procedures(std::string_view entete, std::string_view sorte)
    {
        ligne(entete);
        for (std::size_t i = 0; i < nombre(1500); ++i) {
            const t_point& a = aeroports_[i % aeroports_.size()];
            const std::string nom_procedure = a.nom + " " + std::string(sorte) + " " + nom('K', i, 4) + "1";
            bool premiere = true;
            for (std::size_t trait = 2 + hasard_.entier(3); trait > 0; --trait) {
                t_point precedent{"", deplacer(a.position, hasard_.reel(0, 360), hasard_.reel(1, 5))};
                for (std::size_t k = 2 + hasard_.entier(4); k > 0; --k) {
                    const t_point suivant = point_proche(precedent.position);
                    champ(1, premiere ? nom_procedure : "");
                    champ_point(27, precedent);
                    champ_point(57, suivant);
                    finir_ligne();
                    premiere = false;
                    precedent = suivant;
                }
            }
        }
        ligne("");
    }

    void airways(std::string_view entete, std::size_t parite)
    {
        ligne(entete);
        for (std::size_t i = parite; i < routes_.size(); i += 2) {
            const t_airway& a = routes_[i];
            const std::string nom_route = (parite ? "UN" : "V") + std::to_string(i + 1);
            std::vector<std::size_t> ordre;
            for (std::size_t k = 0; k + 1 < a.chaine.size(); ++k)
                if (a.omis.empty() || !a.omis[k])
                    ordre.push_back(k);
            // Out of order, every line names its airway.
            if (a.desordre)
                for (std::size_t k = ordre.size(); k > 1; --k)
                    std::swap(ordre[k - 1], ordre[hasard_.entier(k)]);
            bool premiere = true;
            for (const std::size_t k : ordre) {
                champ(1, premiere || a.desordre || hasard_.chance(0.3) ? nom_route : "");
                champ_point(27, a.chaine[k]);
                champ_point(57, a.chaine[k + 1]);
                finir_ligne();
                premiere = false;
            }
        }
        ligne("");
    }

    // Closed boundaries; with `lignes_ouvertes`, a third are sector lines
    // that cross the map and stop.
    void limites(std::string_view entete, std::size_t pour_50_mo, bool lignes_ouvertes)
    {
        ligne(entete);
        for (std::size_t i = 0; i < nombre(pour_50_mo); ++i) {
            const std::string nom_limite = nom('L', i, 4) + "_" + std::to_string(i % 10);
            const t_coord centre = au_hasard();
            const bool ouverte = lignes_ouvertes && i % 3 == 0;
            const std::size_t sommets = 20 + hasard_.entier(20);
            std::vector<t_coord> trace;
            for (std::size_t k = 0; k < sommets; ++k)
                trace.push_back(ouverte
                                    ? deplacer(centre, 90, static_cast<double>(k) * 5)
                                    : deplacer(centre, 360.0 * static_cast<double>(k) / static_cast<double>(sommets),
                                               hasard_.reel(40, 60)));
            const std::size_t segments = ouverte ? sommets - 1 : sommets;
            for (std::size_t k = 0; k < segments; ++k) {
                champ(1, nom_limite);
                champ_coord(12, trace[k]);
                champ_coord(42, trace[(k + 1) % sommets]);
                finir_ligne();
            }
        }
        ligne("");
    }

    // Diagrams under a comment, of polylines in small steps, half of them as
    // an import leaves them (each line under the description it had); one
    // in thirty drawn again further on under another comment.
    void geo()
    {
        ligne("[GEO]");
        std::vector<std::pair<std::string, std::string>> a_redonner; // comment, lines
        while (sortie_.size() < octets_) {
            const std::string titre = aeroports_[hasard_.entier(aeroports_.size())].nom + " " +
                                      std::string(couleurs[hasard_.entier(couleurs.size())]);
            const std::string_view couleur = couleurs[hasard_.entier(couleurs.size())];
            const std::string description =
                hasard_.chance(0.5) ? ";description: " + titre + " " + std::string(couleur) + "\r\n" : "";
            std::string lignes;
            for (std::size_t trait = 1 + hasard_.entier(4); trait > 0; --trait) {
                t_coord precedent = au_hasard();
                for (std::size_t k = 20 + hasard_.entier(181); k > 0; --k) {
                    const t_coord suivant =
                        hasard_.chance(0.002) ? precedent
                                              : t_coord{static_cast<float>(precedent.lat + hasard_.reel(-0.01, 0.01)),
                                                        static_cast<float>(precedent.lon + hasard_.reel(-0.01, 0.01))};
                    champ_coord(1, precedent);
                    champ_coord(31, suivant);
                    champ(61, couleur);
                    lignes += description;
                    lignes += ligne_;
                    lignes += "\r\n";
                    ligne_.clear();
                    precedent = suivant;
                }
            }
            sortie_ += "; " + titre + "\r\n" + lignes;
            if (hasard_.chance(1.0 / 30))
                a_redonner.emplace_back("; " + titre + " (reprise)\r\n", std::move(lignes));
            if (!a_redonner.empty() && hasard_.chance(0.05)) {
                sortie_ += a_redonner.back().first + a_redonner.back().second;
                a_redonner.pop_back();
            }
        }
    }

    std::size_t octets_;
    double echelle_;
    t_hasard hasard_;
    std::vector<t_point> fixes_, aeroports_;
    std::size_t suivant_ = 0; // the fix a procedure names next
    std::vector<t_airway> routes_;
};

} // namespace

std::string generer_secteur_terrain(std::size_t octets, std::uint64_t graine)
{
    return t_terrain(octets, graine).produire();
}
