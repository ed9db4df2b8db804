/*
 * Generates a synthetic column-form sector of a requested size from a seed. t_generateur writes
 * the sections in a fixed order into sortie_, building each line in ligne_ with champ calls that
 * pad to fixed 1-based columns. The count of each table scales with the requested size against 50
 * MiB, with at least one entry, and GEO polylines are then added until the size is reached. VORs,
 * NDBs, fixes and airports are kept as they are written, because runways, procedures, airways and
 * GEO lines later pick points from those tables, so the sections that fill them must come first.
 * fichier_secteur_de_mesure caches one file per size in the temporary directory.
 */
#include "generer_secteur.h"

#include "hasard.h"

#include "model/coord.h"
#include "model/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// `longueur` upper-case letters numbering `n`, most significant first.
std::string lettres(std::size_t n, std::size_t longueur)
{
    // Writes base-26 digits from the right: lettres(27, 2) puts 27 % 26 = 1 ('B') last, then 1
    // ('B'), giving "BB". Digits beyond longueur are dropped, so n wraps at 26^longueur.
    std::string s(longueur, 'A');
    for (std::size_t i = longueur; i-- > 0; n /= 26)
        s[i] = static_cast<char>('A' + n % 26);
    return s;
}

struct t_point_nomme {
    std::string nom;
    t_coord position;
};

struct t_couleur_define {
    std::string_view nom;
    std::string_view valeur;
};

// Map makers' names, one of them longer than a short string's inline buffer.
constexpr t_couleur_define couleurs[] = {
    {"COASTLINE", "clAqua"},      {"RIVER_BANK", "16711680"},       {"LAKE_SHORE", "$00FF8000"},
    {"STATE_BORDER", "clYellow"}, {"TAXIWAY_EDGE", "8421504"},      {"APRON_EDGE", "clGray"},
    {"BUILDINGS", "$00404040"},   {"RUNWAY_CENTERLINE", "clWhite"},
};

// 52,428,800 bytes, the size for which the counts passed to nombre are given.
constexpr std::size_t cinquante_mo = 50u << 20;

class t_generateur {
  public:
    t_generateur(std::size_t octets, std::uint64_t graine)
        : octets_(octets), echelle_(static_cast<double>(octets) / cinquante_mo), hasard_(graine)
    {
        // The 4096 bytes of margin are there because GEO stops only after the line that reaches
        // octets, so the result runs slightly past it.
        sortie_.reserve(octets + 4096);
    }

    std::string produire()
    {
        entete();
        balises("[VOR]", 1500, 3, 6, 14, vor_);
        balises("[NDB]", 2500, 3, 7, 15, ndb_);
        fixes();
        aeroports();
        pistes();
        procedures("[SID]", "SID");
        procedures("[STAR]", "STAR");
        airways("[LOW AIRWAY]", "V", 600);
        airways("[HIGH AIRWAY]", "UN", 600);
        limites("[ARTCC]", 100);
        limites("[ARTCC HIGH]", 60);
        limites("[ARTCC LOW]", 60);
        geo();
        return std::move(sortie_);
    }

  private:
    std::size_t nombre(std::size_t pour_50_mo) const
    {
        // At 10 MiB the scale is 0.2, so nombre(1500) gives 300. At tiny sizes the product
        // truncates to 0 and is raised to 1, which keeps the tables non-empty for the modulo and
        // random picks made later.
        return std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(pour_50_mo) * echelle_));
    }

    // Pads the line being built with blanks up to 1-based column `colonne`,
    // then appends `texte` there.
    void champ(std::size_t colonne, std::string_view texte)
    {
        // If the line already reaches past the column, nothing is padded and the text follows
        // directly with no blank. Callers pass columns of 1 or more, since 0 would wrap colonne -
        // 1.
        ligne_.resize(std::max(ligne_.size(), colonne - 1), ' ');
        ligne_ += texte;
    }
    void champ_coord(std::size_t colonne, t_coord c)
    {
        // Coordinates fill a field of latitude and longitude separated by a blank, which is why
        // fields after one start 30 columns later.
        ligne_.resize(std::max(ligne_.size(), colonne - 1), ' ');
        ajouter_coord(ligne_, c);
    }
    // A 29-character point field: a name or coordinates.
    void champ_point(std::size_t colonne, const t_point_nomme& p, bool par_nom)
    {
        if (par_nom)
            champ(colonne, p.nom);
        else
            champ_coord(colonne, p.position);
    }
    void finir_ligne()
    {
        sortie_ += ligne_;
        sortie_ += "\r\n";
        ligne_.clear();
    }
    void ligne(std::string_view texte)
    {
        ligne_ = texte;
        finir_ligne();
    }

    t_coord position_au_hasard()
    {
        return {static_cast<float>(hasard_.reel(42.0, 51.0)), static_cast<float>(hasard_.reel(-5.0, 8.0))};
    }
    t_coord pres_de(t_coord c, double rayon)
    {
        return {static_cast<float>(c.lat + hasard_.reel(-rayon, rayon)),
                static_cast<float>(c.lon + hasard_.reel(-rayon, rayon))};
    }
    std::string frequence(int mhz_min, int mhz_max)
    {
        // khz is a multiple of 50 below the band's width in kHz. For 108 to 118, a khz of 2350
        // gives "110." plus "350", and a khz of 50 gives the remainder "50", padded to "108.050".
        const int khz = static_cast<int>(hasard_.entier(static_cast<std::size_t>((mhz_max - mhz_min) * 20))) * 50;
        std::string f = std::to_string(mhz_min + khz / 1000) + ".";
        const std::string reste = std::to_string(khz % 1000);
        return f + std::string(3 - reste.size(), '0') + reste;
    }

    void entete()
    {
        ligne("; Secteur synthétique pour les mesures de Veltaro"_cp1252);
        ligne(";");
        for (const t_couleur_define& c : couleurs)
            ligne("#define " + std::string(c.nom) + " " + std::string(c.valeur));
        ligne("");
        ligne("[INFO]");
        const t_texte_coord centre = ecrire_coord({46.5f, 2.5f});
        for (const std::string& v :
             {std::string("SECTEUR SYNTHETIQUE"), std::string("LFFF_CTR"), std::string("LFPG"), centre.lat, centre.lon,
              std::string("60"), std::string("42"), std::string("-1.5"), std::string("1")})
            ligne(v);
        ligne("");
    }

    // [VOR] and [NDB]: name, frequency, then latitude and longitude columns.
    void balises(std::string_view entete, std::size_t pour_50_mo, std::size_t longueur_nom, std::size_t col_frequence,
                 std::size_t col_lat, std::vector<t_point_nomme>& table)
    {
        ligne(entete);
        // The frequency column tells the two sections apart, and it decides both the frequency
        // band and the name offset.
        const bool vor = col_frequence == 6;
        for (std::size_t i = 0; i < nombre(pour_50_mo); ++i) {
            // 7919 shares no factor with 17576 = 26^3, so the first 17576 entries of one section
            // all get distinct three-letter names; VOR and NDB names can still coincide with each
            // other.
            t_point_nomme p{lettres((i * 7919 + (vor ? 13 : 5003)) % 17576, longueur_nom), position_au_hasard()};
            champ(1, p.nom);
            champ(col_frequence, vor ? frequence(108, 118) : frequence(200, 450));
            champ_coord(col_lat, p.position);
            if (hasard_.chance(0.3))
                champ(col_lat + 30, "; balise " + p.nom);
            finir_ligne();
            table.push_back(std::move(p));
        }
        ligne("");
    }

    void fixes()
    {
        ligne("[FIXES]");
        ligne("; points de report");
        for (std::size_t i = 0; i < nombre(8000); ++i) {
            // 104729 shares no factor with 11881376 = 26^5, so fix names stay distinct for that
            // many fixes.
            t_point_nomme p{lettres((i * 104729 + 12345) % 11881376, 5), position_au_hasard()};
            champ(1, p.nom);
            champ_coord(7, p.position);
            finir_ligne();
            fixes_.push_back(std::move(p));
        }
        ligne("");
    }

    void aeroports()
    {
        static constexpr std::array<std::string_view, 6> prefixes = {"LF", "LE", "ED", "EB", "LS", "LI"};
        ligne("[AIRPORT]");
        for (std::size_t i = 0; i < nombre(1500); ++i) {
            // Six prefixes and two letters from i / 6 give distinct names for the first 6 × 676 =
            // 4056 airports.
            t_point_nomme p{std::string(prefixes[i % prefixes.size()]) + lettres(i / prefixes.size(), 2),
                            position_au_hasard()};
            champ(1, p.nom);
            champ(6, frequence(118, 136));
            champ_coord(14, p.position);
            champ(44, std::string(1, "CDE"[hasard_.entier(3)]));
            finir_ligne();
            aeroports_.push_back(std::move(p));
        }
        ligne("");
    }

    void pistes()
    {
        ligne("[RUNWAY]");
        for (std::size_t i = 0; i < nombre(2500); ++i) {
            const t_point_nomme& a = aeroports_[i % aeroports_.size()];
            // Headings run from 10 to 170 in steps of 10, and the opposite end is the heading plus
            // 180. For 40 the fields are "04", "22", "040" and "220".
            const int cap = 10 + static_cast<int>(hasard_.entier(17)) * 10;
            auto designateur = [](int c) { return (c < 100 ? "0" : "") + std::to_string(c / 10); };
            auto texte_cap = [](int c) { return std::string(c < 100 ? "0" : "") + std::to_string(c); };
            champ(1, designateur(cap));
            champ(5, designateur(cap + 180));
            champ(9, texte_cap(cap));
            champ(13, texte_cap(cap + 180));
            // Both runway ends lie within 0.01 degree of the airport on each axis, independently
            // of each other.
            champ_coord(17, pres_de(a.position, 0.01));
            champ_coord(47, pres_de(a.position, 0.01));
            finir_ligne();
        }
        ligne("");
    }

    const t_point_nomme& point_nomme()
    {
        // 70 percent fixes, 30 percent VORs. The references stay valid because these tables no
        // longer grow once routes are written.
        if (hasard_.chance(0.7))
            return fixes_[hasard_.entier(fixes_.size())];
        return vor_[hasard_.entier(vor_.size())];
    }

    // One route: the first line carries the name, the others a blank name or,
    // one time in three, the name again.
    void route(std::string_view nom, std::size_t largeur_nom, std::size_t segments, const t_point_nomme& depart)
    {
        // With a 25-character name field, the first point starts at column 27 and the second at
        // 57.
        const std::size_t col1 = largeur_nom + 2;
        const std::size_t col2 = col1 + 30;
        // A copy, so that each segment starts where the previous one ended.
        t_point_nomme precedent = depart;
        for (std::size_t k = 0; k < segments; ++k) {
            const t_point_nomme& suivant = point_nomme();
            champ(1, k == 0 || hasard_.chance(0.33) ? nom : "");
            // Each end of a segment is written by name four times in five and as coordinates
            // otherwise.
            champ_point(col1, precedent, !hasard_.chance(0.2));
            champ_point(col2, suivant, !hasard_.chance(0.2));
            finir_ligne();
            precedent = suivant;
        }
    }

    void procedures(std::string_view entete, std::string_view type)
    {
        ligne(entete);
        for (std::size_t i = 0; i < nombre(1500); ++i) {
            const t_point_nomme& a = aeroports_[i % aeroports_.size()];
            // The first SID, for airport "LFAA" with i = 0, is "LFAA SID AAA1": lettres(0, 3) is
            // "AAA" and 0 % 9 + 1 is 1.
            const std::string nom = a.nom + " " + std::string(type) + " " + lettres(i, 3) + std::to_string(i % 9 + 1);
            route(nom, 25, 3 + hasard_.entier(5), a);
        }
        ligne("");
    }

    void airways(std::string_view entete, std::string_view prefixe, std::size_t pour_50_mo)
    {
        ligne(entete);
        for (std::size_t i = 0; i < nombre(pour_50_mo); ++i)
            route(std::string(prefixe) + std::to_string(i + 1), 25, 5 + hasard_.entier(11), point_nomme());
        ligne("");
    }

    // ARTCC boundaries: closed polygons given by coordinates.
    void limites(std::string_view entete, std::size_t pour_50_mo)
    {
        ligne(entete);
        for (std::size_t i = 0; i < nombre(pour_50_mo); ++i) {
            // The vertices lie within 1.5 degrees of a random centre on each axis. Each line joins
            // vertex k to vertex k + 1, and the last to the first, which closes the ring.
            const std::string nom = "LF" + lettres(i, 2) + "_" + std::to_string(i % 10);
            const t_coord centre = position_au_hasard();
            const std::size_t sommets = 20 + hasard_.entier(20);
            std::vector<t_coord> polygone;
            for (std::size_t k = 0; k < sommets; ++k)
                polygone.push_back(pres_de(centre, 1.5));
            for (std::size_t k = 0; k < sommets; ++k) {
                champ(1, nom);
                champ_coord(12, polygone[k]);
                champ_coord(42, polygone[(k + 1) % sommets]);
                finir_ligne();
            }
        }
        ligne("");
    }

    // Colour names as map makers write them: any letter case, now and then a
    // name nobody defined.
    std::string nom_couleur()
    {
        // 2 percent of the colours are "UNDEFINED", and 30 percent of the defined ones are written
        // in lower case.
        if (hasard_.chance(0.02))
            return "UNDEFINED";
        std::string nom(couleurs[hasard_.entier(std::size(couleurs))].nom);
        if (hasard_.chance(0.3))
            for (char& c : nom)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return nom;
    }

    // Polylines of 20 to 200 points in small steps, until the size is reached.
    void geo()
    {
        ligne("[GEO]");
        // The size is checked both here and before each line of a polyline, so the last polyline
        // can stop short, and the output ends at most one line past octets_.
        while (sortie_.size() < octets_) {
            if (hasard_.chance(0.05))
                ligne("; " + nom_couleur());
            const std::string couleur = nom_couleur();
            // The first point is a random unnamed position, and each later one lies within 0.01
            // degree of it on each axis. One point in a hundred is instead a fix written by name,
            // and the following points go on from that fix's position.
            t_point_nomme precedent{"", position_au_hasard()};
            bool precedent_par_nom = false;
            for (std::size_t k = 20 + hasard_.entier(181); k > 0 && sortie_.size() < octets_; --k) {
                const bool par_nom = hasard_.chance(0.01);
                const t_point_nomme suivant = par_nom ? fixes_[hasard_.entier(fixes_.size())]
                                                      : t_point_nomme{"", pres_de(precedent.position, 0.01)};
                champ_point(1, precedent, precedent_par_nom);
                champ_point(31, suivant, par_nom);
                champ(61, couleur);
                finir_ligne();
                precedent = suivant;
                precedent_par_nom = par_nom;
            }
        }
    }

    std::size_t octets_;
    double echelle_;
    t_hasard hasard_;
    std::string sortie_;
    std::string ligne_;
    std::vector<t_point_nomme> vor_, ndb_, fixes_, aeroports_;
};

} // namespace

std::string generer_secteur(std::size_t octets, std::uint64_t graine)
{
    return t_generateur(octets, graine).produire();
}

std::string fichier_secteur_de_mesure(std::size_t megaoctets)
{
    // A path set in VELTARO_SECTEUR is returned as it is, with no check and no generation.
    if (const char* chemin = std::getenv("VELTARO_SECTEUR"); chemin != nullptr && *chemin != '\0')
        return chemin;
    namespace fs = std::filesystem;
    // The name carries a version: a changed generator must not reuse old files.
    const fs::path chemin = fs::temp_directory_path() / ("veltaro-secteur-v1-" + std::to_string(megaoctets) + "mo.sct");
    if (fs::exists(chemin))
        return chemin.string();
    // The file is written under a temporary name and renamed only once complete, so an interrupted
    // run never leaves a partial file under the final name for the check above to reuse.
    const fs::path provisoire = chemin.string() + ".tmp";
    {
        std::ofstream f(provisoire, std::ios::binary);
        const std::string octets = generer_secteur(megaoctets << 20);
        f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        // A failed write or flush throws instead of renaming, so the final name is never created.
        if (!f.flush())
            throw std::runtime_error("impossible d'\u00E9crire " + provisoire.string());
    }
    fs::rename(provisoire, chemin);
    return chemin.string();
}
