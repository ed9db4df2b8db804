#include "model/coord.h"

#include "model/chaines.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

t_tranches decouper(char delimiteur, std::string_view texte)
{
    t_tranches morceaux;
    std::size_t p;
    while ((p = texte.find(delimiteur)) != std::string_view::npos) {
        morceaux.emplace_back(texte.substr(0, p));
        texte.remove_prefix(p + 1);
    }
    morceaux.emplace_back(texte);
    return morceaux;
}

namespace {

bool est_separateur(char c) { return c == '.' || c == ',' || c == ' '; }

// Nearly every coordinate of a file has the exact file form N045.30.00.000
// (any first character, then digits and dots in their places): read it
// without splitting, with the same pieces and arithmetic as the general path.
std::optional<double> lire_forme_fichier(std::string_view t, char lettre_negative)
{
    if (t.size() != 14 || est_separateur(t[0]) || t[4] != '.' || t[7] != '.' || t[10] != '.')
        return std::nullopt;
    bool chiffres = true;
    // Small integers are exact in a double: the same values as the pieces.
    auto nombre = [t, &chiffres](std::size_t debut, std::size_t n) {
        unsigned v = 0;
        for (std::size_t i = debut; i < debut + n; ++i) {
            const unsigned c = static_cast<unsigned char>(t[i]) - unsigned{'0'};
            chiffres = chiffres && c <= 9;
            v = v * 10 + c;
        }
        return static_cast<double>(v);
    };
    const double degres = nombre(1, 3);
    const double minutes = nombre(5, 2);
    const double secondes = nombre(8, 2);
    const double millisecondes = nombre(11, 3);
    if (!chiffres)
        return std::nullopt;
    const double valeur = degres + (minutes + (secondes + millisecondes / 1000) / 60) / 60;
    return t[0] == lettre_negative ? -valeur : valeur;
}

// One coordinate text to degrees, without the sign of the hemisphere.
// Blanks and commas count as "." and the text splits at each of them; only
// the first four pieces are read. A piece that is not a number counts as 0.
std::optional<double> lire_une_coord(std::string_view texte, char lettre_negative)
{
    if (const auto valeur = lire_forme_fichier(texte, lettre_negative))
        return valeur;
    std::array<std::string_view, 4> morceaux;
    std::size_t n = 0;
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= texte.size() && n < 4; ++i) {
        if (i == texte.size() || est_separateur(texte[i])) {
            morceaux[n++] = texte.substr(debut, i - debut);
            debut = i + 1;
        }
    }
    if (n < 4)
        return std::nullopt;
    const std::string_view premier = morceaux[0];
    const char hemisphere = premier.empty() ? '\0' : premier[0];
    const std::string_view degres = premier.empty() ? std::string_view{} : premier.substr(1, 3);
    auto nombre = [](std::string_view piece) { return piece.empty() ? 0.0 : lire_nombre(piece).value_or(0.0); };
    const double valeur =
        nombre(degres) + (nombre(morceaux[1]) + (nombre(morceaux[2]) + nombre(morceaux[3]) / 1000) / 60) / 60;
    return hemisphere == lettre_negative ? -valeur : valeur;
}

} // namespace

std::optional<std::pair<double, double>> lire_coord_exacte(std::string_view latitude, std::string_view longitude)
{
    const auto lat = lire_une_coord(latitude, 'S');
    if (!lat)
        return std::nullopt;
    const auto lon = lire_une_coord(longitude, 'W');
    if (!lon)
        return std::nullopt;
    return std::pair{*lat, *lon};
}

std::optional<t_coord> lire_coord(std::string_view latitude, std::string_view longitude)
{
    const auto c = lire_coord_exacte(latitude, longitude);
    if (!c)
        return std::nullopt;
    return t_coord{static_cast<float>(c->first), static_cast<float>(c->second)};
}

namespace {

void ecrire_chiffres(char* fin, unsigned valeur, int largeur)
{
    for (int i = 0; i < largeur; ++i) {
        *--fin = static_cast<char>('0' + valeur % 10);
        valeur /= 10;
    }
}

} // namespace

namespace {

// Degrees, minutes, seconds and thousandths of a second, each truncated.
struct t_dms {
    long double degres;
    unsigned minutes;
    unsigned secondes;
    unsigned millis;
};

// In extended precision, one truncation after the other.
t_dms dms_etendu(long double a)
{
    const long double degres = std::trunc(a);
    const long double m = (a - degres) * 60;
    const long double minutes = std::trunc(m);
    const long double s = (m - minutes) * 60;
    const long double secondes = std::trunc(s);
    const long double millis = std::trunc((s - secondes) * 1000);
    return {degres, static_cast<unsigned>(minutes), static_cast<unsigned>(secondes), static_cast<unsigned>(millis)};
}

// The same for a value that is a float below 2^22 whose lowest bit is worth
// at least 2^-40 (every float from 2^-17 on, and 0), in fixed point of 40
// fractional bits. Such a float has at most 24 significant bits, so every
// product above needs at most 46 of the 64 bits of the extended mantissa:
// the extended steps are exact and give these numbers. Nothing for any
// other value. The x87 truncations it
// spares each change the control word twice, which is slow.
std::optional<t_dms> dms_exact(long double a)
{
    constexpr int bits = 40;
    constexpr std::uint64_t masque = (std::uint64_t{1} << bits) - 1;
    if (!(a < 0x1p22L))
        return std::nullopt;
    const float f = static_cast<float>(a);
    if (static_cast<long double>(f) != a)
        return std::nullopt;
    // In double, so that the conversion to an integer takes no x87 step.
    const double fixe = static_cast<double>(f) * 0x1p40;
    const auto n = static_cast<std::uint64_t>(fixe);
    if (static_cast<double>(n) != fixe)
        return std::nullopt;
    const std::uint64_t m = (n & masque) * 60;
    const std::uint64_t s = (m & masque) * 60;
    return t_dms{static_cast<long double>(n >> bits), static_cast<unsigned>(m >> bits),
                 static_cast<unsigned>(s >> bits), static_cast<unsigned>(((s & masque) * 1000) >> bits)};
}

} // namespace

void ajouter_une_coord(std::string& sortie, long double valeur, char positive, char negative)
{
    const char lettre = valeur > 0 ? positive : negative;
    long double a = std::fabs(valeur);
    if (!std::isfinite(a))
        a = 0; // an infinite or NaN position writes zeros
    const std::optional<t_dms> exact = dms_exact(a);
    const t_dms d = exact ? *exact : dms_etendu(a);
    if (d.degres < 1000) {
        char t[14] = {lettre, 0, 0, 0, '.', 0, 0, '.', 0, 0, '.', 0, 0, 0};
        ecrire_chiffres(t + 4, static_cast<unsigned>(d.degres), 3);
        ecrire_chiffres(t + 7, d.minutes, 2);
        ecrire_chiffres(t + 10, d.secondes, 2);
        ecrire_chiffres(t + 14, d.millis, 3);
        sortie.append(t, sizeof t);
        return;
    }
    char t[96];
    const int n = std::snprintf(t, sizeof t, "%c%03.0Lf.%02u.%02u.%03u", lettre, d.degres, d.minutes, d.secondes,
                                d.millis);
    sortie.append(t, static_cast<std::size_t>(n));
}

void ajouter_coord(std::string& sortie, t_coord c)
{
    ajouter_une_coord(sortie, c.lat, 'N', 'S');
    sortie.push_back(' ');
    ajouter_une_coord(sortie, c.lon, 'E', 'W');
}

t_texte_coord ecrire_coord(t_coord c)
{
    t_texte_coord t;
    ajouter_une_coord(t.lat, c.lat, 'N', 'S');
    ajouter_une_coord(t.lon, c.lon, 'E', 'W');
    return t;
}

namespace {

std::string une_coord_dm(float valeur, char positive, char negative)
{
    const char lettre = valeur > 0 ? positive : negative;
    const long double v = static_cast<long double>(valeur);
    const long double entier = std::trunc(v);
    const long double minutes = std::fabs(v - entier) * 60;
    char t[96];
    std::snprintf(t, sizeof t, "%c%.0Lf %2.2Lf", lettre, std::fabs(entier), minutes);
    return t;
}

} // namespace

t_texte_coord ecrire_coord_dm(t_coord c)
{
    return {une_coord_dm(c.lat, 'N', 'S'), une_coord_dm(c.lon, 'E', 'W')};
}

t_index_points::t_index_points(const t_secteur& s)
{
    // Later elements overwrite earlier ones: the last match wins.
    for (const FIXE& f : s.liste_fixes)
        fixes_.insert_or_assign(std::string(rogner(f.nom)), f.position);
    for (const VOR& n : s.liste_ndb)
        ndb_.insert_or_assign(std::string(rogner(n.nom)), n.position);
    for (const VOR& v : s.liste_vor)
        vor_.insert_or_assign(std::string(rogner(v.nom)), v.position);
    for (const Airport& a : s.liste_airport)
        airport_.insert_or_assign(std::string(rogner(a.nom)), a.position);
}

namespace {

// Only the first 5 characters name a fix or an NDB, 3 a VOR, 4 an airport.
constexpr std::size_t largeur_fixe = 5;
constexpr std::size_t largeur_ndb = 5;
constexpr std::size_t largeur_vor = 3;
constexpr std::size_t largeur_airport = 4;

std::string_view nom_cherche(std::string_view champ_rogne, std::size_t largeur)
{
    return rogner(champ_rogne.substr(0, largeur));
}

// The last element of the table with the name.
template <typename T> const T* dernier_nomme(const std::vector<T>& table, std::string_view nom)
{
    for (auto it = table.rbegin(); it != table.rend(); ++it)
        if (rogner(it->nom) == nom)
            return &*it;
    return nullptr;
}

} // namespace

std::optional<t_coord> t_index_points::chercher(std::string_view champ_rogne) const
{
    auto trouver = [&](const t_table& table, std::size_t largeur) -> const t_coord* {
        const auto it = table.find(nom_cherche(champ_rogne, largeur));
        return it == table.end() ? nullptr : &it->second;
    };
    const std::pair<const t_table*, std::size_t> ordre[] = {
        {&fixes_, largeur_fixe}, {&ndb_, largeur_ndb}, {&vor_, largeur_vor}, {&airport_, largeur_airport}};
    for (const auto& [table, largeur] : ordre)
        if (const t_coord* p = trouver(*table, largeur))
            return *p;
    return std::nullopt;
}

std::optional<t_coord> chercher_point(const t_secteur& s, std::string_view champ_rogne)
{
    if (const FIXE* f = dernier_nomme(s.liste_fixes, nom_cherche(champ_rogne, largeur_fixe)))
        return f->position;
    if (const VOR* n = dernier_nomme(s.liste_ndb, nom_cherche(champ_rogne, largeur_ndb)))
        return n->position;
    if (const VOR* v = dernier_nomme(s.liste_vor, nom_cherche(champ_rogne, largeur_vor)))
        return v->position;
    if (const Airport* a = dernier_nomme(s.liste_airport, nom_cherche(champ_rogne, largeur_airport)))
        return a->position;
    return std::nullopt;
}

std::optional<t_coord> lire_point(std::string_view champ, const t_index_points& points)
{
    const std::string_view rogne = rogner(champ);
    if (rogne.size() >= 29)
        return lire_coord(colonnes(champ, 1, 14), colonnes(champ, 16, 14));
    return points.chercher(rogne).value_or(t_coord{});
}
