/*
 * Helpers shared by the import and export tests: fixture bytes read from disk, a text read into
 * tables as the editor reads it, the tables of two sectors compared, line numbers cleared so that
 * sectors read from differently laid-out texts compare equal, and a random free-form sector text
 * built from a seed. Every random choice in `secteur_libre_aleatoire` comes from one
 * `std::mt19937` seeded with `graine`, so a failing seed can be run again.
 */
#include "outils_import.h"

#include "model/fichier.h"
#include "sctfile/lecteur.h"

#include <gtest/gtest.h>

#include <random>

// Readable failures of route tables.
void PrintTo(const ROUTE& r, std::ostream* o)
{
    *o << "\"" << r.nom << "\" ligne " << r.ligne << ":";
    // Each segment prints as its two latitude,longitude pairs and its line after "l", so a failed
    // comparison shows which segment and which source line differ.
    for (const t_segment& g : r.points)
        *o << " [" << g.point1.lat << "," << g.point1.lon << " " << g.point2.lat << "," << g.point2.lon << " l"
           << g.ligne << "]";
}

std::string fixture(const std::string& nom)
{
    t_octets_fichier f = lire_octets_fichier(VELTARO_FIXTURES "/" + nom);
    // A non-fatal check: the test goes on with whatever bytes came back, and the error text is
    // shown with the failure.
    EXPECT_TRUE(f.erreur.empty()) << f.erreur;
    return f.octets;
}

std::vector<std::string> lignes(const t_texte& t)
{
    return t.en_chaines();
}

t_secteur lire(const t_texte& texte)
{
    // `lire_secteur` builds the tables from `texte_secteur`, so the text has to be set before the
    // call.
    t_secteur s;
    s.texte_secteur = texte;
    t_progression_muette p;
    lire_secteur(s, p);
    return s;
}

// The thirteen tables, element by element.
void attendre_memes_tables(const t_secteur& a, const t_secteur& b)
{
    EXPECT_EQ(a.liste_vor, b.liste_vor);
    EXPECT_EQ(a.liste_ndb, b.liste_ndb);
    EXPECT_EQ(a.liste_fixes, b.liste_fixes);
    EXPECT_EQ(a.liste_airport, b.liste_airport);
    EXPECT_EQ(a.liste_runway, b.liste_runway);
    // Sections for which `table_routes` gives null have no route table and are skipped; the
    // section's name goes with each failure.
    for (t_section section : sections_dans_l_ordre)
        if (const auto* routes = table_routes(a, section)) {
            EXPECT_EQ(*routes, *table_routes(b, section)) << texte_section(section);
        }
    EXPECT_EQ(a.liste_geo, b.liste_geo);
}

// The same with every line number set to 0, for texts laid out differently.
t_secteur sans_lignes(t_secteur s)
{
    // NDBs are held as `VOR` too, so one loop clears both tables.
    for (auto* t : {&s.liste_vor, &s.liste_ndb})
        for (VOR& v : *t)
            v.ligne = 0;
    for (FIXE& f : s.liste_fixes)
        f.ligne = 0;
    for (Airport& a : s.liste_airport)
        a.ligne = 0;
    for (RUNWAY& r : s.liste_runway)
        r.ligne = 0;
    for (t_section section : sections_dans_l_ordre)
        if (auto* routes = table_routes(s, section))
            for (ROUTE& r : *routes) {
                r.ligne = 0;
                for (t_segment& g : r.points)
                    g.ligne = 0;
            }
    for (GEO& g : s.liste_geo)
        g.ligne = 0;
    // `s` is taken by value, so the caller's sector keeps its line numbers.
    return s;
}

// A free-form sector of random shape: names of every length (cut names that
// clash included), coordinates of every precision, points by name, routes
// of several lines, colours, descriptions, tabs and comments.
std::string secteur_libre_aleatoire(unsigned graine)
{
    std::mt19937 g(graine);
    // Both bounds are inclusive: `entre(0, 3)` yields 0, 1, 2 or 3.
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    auto blanc = [&] {
        // A single tab one draw in four, otherwise one to three spaces.
        return std::string(entre(0, 3) == 0 ? "\t" : std::string(static_cast<std::size_t>(entre(1, 3)), ' '));
    };
    auto nom = [&] {
        std::string n;
        const int longueur = entre(1, 8);
        // Only the letters A to D, so names often repeat whole or share their first characters.
        for (int k = 0; k < longueur; ++k)
            n += static_cast<char>('A' + entre(0, 3));
        return n;
    };
    auto coord = [&](bool latitude) {
        // Hemisphere letter, then degrees, minutes and seconds without zero padding, for example
        // "N7.3.45", then up to five decimals.
        std::string t(1, latitude ? "NS"[entre(0, 1)] : "EW"[entre(0, 1)]);
        t += std::to_string(entre(0, latitude ? 89 : 179)) + "." + std::to_string(entre(0, 59)) + "." +
             std::to_string(entre(0, 59));
        const int chiffres = entre(0, 5);
        if (chiffres > 0) {
            t += '.';
            for (int k = 0; k < chiffres; ++k)
                t += static_cast<char>('0' + entre(0, 9));
        }
        return t;
    };
    auto position = [&] { return coord(true) + blanc() + coord(false); };
    std::vector<std::string> noms;
    auto point = [&] {
        // Once a name exists, about one point in three is that name written twice; otherwise it is
        // a coordinate pair.
        if (!noms.empty() && entre(0, 2) == 0) {
            const std::string& n = noms[static_cast<std::size_t>(entre(0, static_cast<int>(noms.size()) - 1))];
            return n + blanc() + n;
        }
        return position();
    };
    // Declares the colour that the " COAST" suffixes on route, GEO and region lines name.
    std::string s = "#define COAST 32768\n";
    const char* points[] = {"[VOR]", "[NDB]", "[FIXES]", "[AIRPORT]"};
    for (const char* section : points) {
        s += std::string(section) + "\n";
        for (int k = entre(0, 8); k > 0; --k) {
            const std::string n = nom();
            noms.push_back(n);
            // VORs, NDBs and airports carry a frequency between position and name; fixes do not.
            const bool frequence = std::string(section) != "[FIXES]";
            s += n + blanc() +
                 (frequence ? std::to_string(entre(100, 999)) + "." + std::to_string(entre(0, 99)) + blanc() : "") +
                 position() + (std::string(section) == "[AIRPORT]" && entre(0, 1) ? " C" : "") +
                 (entre(0, 2) == 0 ? " ;note" : "") + "\n";
        }
    }
    s += "[RUNWAY]\n04L 22R 044 224 " + position() + " " + position() + " LFXX piste\n";
    for (const char* section : {"[SID]", "[LOW AIRWAY]", "[ARTCC]", "[ARTCC HIGH]"}) {
        s += std::string(section) + "\n";
        for (int route = entre(0, 5); route > 0; --route) {
            std::string n = nom();
            for (int mots = entre(0, 3); mots > 0; --mots)
                n += " " + nom();
            for (int k = entre(1, 3); k > 0; --k) {
                const bool repete = entre(0, 1);
                // The name is written when `k` is 3 or on a coin flip, so a route's lines may or
                // may not repeat it, its first line included.
                s += (k == 3 || repete ? n : std::string()) + blanc() + point() + blanc() + point() +
                     (entre(0, 2) == 0 ? " COAST" : "") + "\n";
                if (entre(0, 4) == 0)
                    s += "; entre deux lignes\n";
            }
        }
    }
    s += "[GEO]\n";
    for (int k = entre(0, 10); k > 0; --k)
        s += (entre(0, 2) == 0 ? "Trait " + nom() + " " : std::string()) + point() + blanc() + point() +
             (entre(0, 3) ? " COAST" : "") + "\n";
    // One region: a colour line with its first corner, then one more corner line.
    s += "[REGIONS]\nREGIONNAME X\nCOAST " + position() + "\n" + position() + "\n";
    return s;
}
