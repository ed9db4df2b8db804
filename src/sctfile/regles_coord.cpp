#include "model/chaines.h"
#include "model/coord.h"
#include "model/cp1252.h"
#include "sctfile/colonnes_sct.h"
#include "sctfile/regles.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>

namespace {

bool est_separateur(char c)
{
    return c == '.' || c == ',' || c == ' ';
}

struct t_sorte {
    std::string_view nom; // "latitude"
    char positive;
    char negative;
    int limite;           // degrees
    std::string_view lue; // how any other letter reads
};

constexpr t_sorte latitude{"latitude", 'N', 'S', 90, "N (nord)"};
constexpr t_sorte longitude{"longitude", 'E', 'W', 180, "E (est)"};

// One coordinate text read piece by piece as the conversion reads it, with
// what the conversion passes over in silence.
struct t_analyse {
    bool lisible = false; // four pieces at least
    bool vide = false;    // blanks only
    bool nombres_lisibles = true;
    bool degres_tronques = false; // more than three digits after the letter
    char hemisphere = '\0';
    double degres = 0, minutes = 0, secondes = 0, millisecondes = 0;
    bool au_dela = false; // of its kind's limit
    bool zero = false;    // the pieces add up to 0
};

// The whole numbers of a text in the exact form N045.30.00.000, as nearly
// every text is: added up in thousandths of a second, they reach a limit or
// 0 exactly as the sum of the pieces does, without its divisions.
struct t_forme_fichier {
    std::int64_t degres, minutes, secondes, millisecondes;

    std::int64_t total() const { return ((degres * 60 + minutes) * 60 + secondes) * 1000 + millisecondes; }
};

// Eight bytes of `t` from `debut`, the first in the low byte.
std::uint64_t huit_octets(std::string_view t, std::size_t debut)
{
    std::uint64_t v = 0;
    std::memcpy(&v, t.data() + debut, sizeof v);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap64(v);
    return v;
}

// Whether eight bytes hold digits where `chiffres` has 0xFF bytes and dots
// where `points` has. Less '0', a digit's byte is below 16 and stays so when
// 6 is added; a byte that carries into the next one has failed already.
bool chiffres_et_points(std::uint64_t octets, std::uint64_t chiffres, std::uint64_t points)
{
    constexpr std::uint64_t partout = 0x0101010101010101u;
    const std::uint64_t ecarts = octets ^ ((chiffres & partout * '0') | (points & partout * '.'));
    const std::uint64_t hauts = (ecarts | (ecarts + (chiffres & partout * 6))) & chiffres & partout * 0xF0;
    return hauts == 0 && (ecarts & points) == 0;
}

// Bytes 1 to 8, then 6 to 13, checked at once.
inline std::optional<t_forme_fichier> lire_forme_fichier(std::string_view t)
{
    if (t.size() != largeur_coordonnee || est_separateur(t[0]) ||
        !chiffres_et_points(huit_octets(t, 1), 0xFF00FFFF00FFFFFFu, 0x00FF0000FF000000u) || // 045.30.0
        !chiffres_et_points(huit_octets(t, 6), 0xFFFFFF00FFFF00FFu, 0x000000FF0000FF00u))   // 0.00.000
        return std::nullopt;
    auto chiffre = [t](std::size_t i) { return std::int64_t{t[i] - '0'}; };
    return t_forme_fichier{chiffre(1) * 100 + chiffre(2) * 10 + chiffre(3), chiffre(5) * 10 + chiffre(6),
                           chiffre(8) * 10 + chiffre(9), chiffre(11) * 100 + chiffre(12) * 10 + chiffre(13)};
}

// A text in the file's form, its letter right, its numbers in range and not
// 0: the check has nothing to say of it.
inline bool sans_faute(std::string_view t, const t_sorte& sorte)
{
    const auto f = lire_forme_fichier(t);
    if (!f || (t[0] != sorte.positive && t[0] != sorte.negative) || f->minutes >= 60 || f->secondes >= 60)
        return false;
    const std::int64_t total = f->total();
    return total > 0 && total <= std::int64_t{sorte.limite} * 3'600'000;
}

bool analyser_forme_fichier(std::string_view t, const t_sorte& sorte, t_analyse& a)
{
    const auto f = lire_forme_fichier(t);
    if (!f)
        return false;
    a.degres = static_cast<double>(f->degres);
    a.minutes = static_cast<double>(f->minutes);
    a.secondes = static_cast<double>(f->secondes);
    a.millisecondes = static_cast<double>(f->millisecondes);
    const std::int64_t total = f->total();
    a.au_dela = total > std::int64_t{sorte.limite} * 3'600'000;
    a.zero = total == 0;
    a.lisible = true;
    a.hemisphere = t[0];
    return true;
}

t_analyse analyser(std::string_view t, const t_sorte& sorte)
{
    t_analyse a;
    if (analyser_forme_fichier(t, sorte, a))
        return a;
    a = {};
    a.vide = t.find_first_not_of(' ') == std::string_view::npos;
    std::array<std::string_view, 4> morceaux;
    std::size_t n = 0;
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= t.size() && n < 4; ++i)
        if (i == t.size() || est_separateur(t[i])) {
            morceaux[n++] = t.substr(debut, i - debut);
            debut = i + 1;
        }
    if (n < 4)
        return a;
    a.lisible = true;
    const std::string_view premier = morceaux[0];
    a.hemisphere = premier.empty() ? '\0' : premier[0];
    a.degres_tronques = premier.size() > 4;
    auto nombre = [&a](std::string_view piece) {
        if (piece.empty())
            return 0.0;
        const auto v = lire_nombre(piece);
        a.nombres_lisibles = a.nombres_lisibles && v.has_value();
        return v.value_or(0.0);
    };
    a.degres = nombre(premier.empty() ? std::string_view{} : premier.substr(1, 3));
    a.minutes = nombre(morceaux[1]);
    a.secondes = nombre(morceaux[2]);
    a.millisecondes = nombre(morceaux[3]);
    // Degrees, without the sign of the hemisphere.
    const double total = a.degres + (a.minutes + (a.secondes + a.millisecondes / 1000) / 60) / 60;
    a.au_dela = total > sorte.limite;
    a.zero = total == 0;
    return a;
}

void verifier_une(const t_analyse& a, std::string_view texte, const t_sorte& sorte, std::int32_t numero,
                  std::string_view quoi, t_constats& c)
{
    // Built only for a finding: most texts have none.
    auto debut = [&] { return std::string(quoi) + " : " + std::string(sorte.nom) + " " + cite(texte); };
    if (!a.nombres_lisibles)
        c.ajouter(numero, t_id_regle::coord_illisible, debut() + " : un nombre illisible y est lu 0");
    else if (a.degres_tronques)
        c.ajouter(numero, t_id_regle::coord_illisible,
                  debut() + " : seuls les trois premiers chiffres des degrés sont lus"_cp1252);
    if (a.hemisphere != sorte.positive && a.hemisphere != sorte.negative) {
        constexpr char vers_minuscule = 'a' - 'A';
        const bool minuscule =
            a.hemisphere == sorte.positive + vers_minuscule || a.hemisphere == sorte.negative + vers_minuscule;
        const std::string lettre = cite(std::string_view(&a.hemisphere, a.hemisphere ? 1 : 0));
        const std::string attendu = std::string(1, sorte.positive) + " ou " + std::string(1, sorte.negative);
        c.ajouter(numero, t_id_regle::hemisphere,
                  debut() + " : la lettre " + lettre + (minuscule ? " en minuscule" : " n'est pas " + attendu) +
                      ", lue " + std::string(sorte.lue));
    }
    std::string_view faute;
    // 60 on the dot is the field's rounding of the next minute or degree,
    // which the conversion adds up the same way.
    const double apres_minutes = a.secondes + a.millisecondes;
    if (a.minutes < 0 || a.minutes > 60 || (a.minutes == 60 && apres_minutes > 0))
        faute = " : minutes hors de 0 à 60"_cp1252;
    else if (a.secondes < 0 || a.secondes > 60 || (a.secondes == 60 && a.millisecondes > 0) || a.millisecondes < 0)
        faute = " : secondes hors de 0 à 60"_cp1252;
    else if (a.degres < 0 || a.au_dela)
        faute = sorte.limite == 90 ? " : au-delà de 90°"_cp1252 : " : au-delà de 180°"_cp1252;
    if (!faute.empty())
        c.ajouter(numero, t_id_regle::coord_hors_limites, debut() + std::string(faute));
}

} // namespace

void verifier_coordonnees(std::string_view lat, std::string_view lon, std::int32_t numero, std::string_view quoi,
                          t_constats& c)
{
    // Nearly every position.
    if (sans_faute(lat, latitude) && sans_faute(lon, longitude))
        return;
    const t_analyse a_lat = analyser(lat, latitude);
    const t_analyse a_lon = analyser(lon, longitude);
    if (!a_lat.lisible || !a_lon.lisible) {
        if (lat.empty() && lon.empty())
            c.ajouter(numero, t_id_regle::coord_illisible,
                      std::string(quoi) + " absente, la ligne est trop courte : lue 0, 0");
        else
            c.ajouter(numero, t_id_regle::coord_illisible,
                      std::string(quoi) + " " + cite(std::string(lat) + " " + std::string(lon)) +
                          " illisible : lue 0, 0");
        return;
    }
    if (a_lat.vide && a_lon.vide) {
        c.ajouter(numero, t_id_regle::position_nulle, std::string(quoi) + " vide : lue 0, 0");
        return;
    }
    if (a_lat.vide || a_lon.vide) {
        c.ajouter(numero, t_id_regle::coord_illisible,
                  std::string(quoi) + (a_lat.vide ? " : latitude vide, lue 0" : " : longitude vide, lue 0"));
    }
    if (!a_lat.vide)
        verifier_une(a_lat, lat, latitude, numero, quoi, c);
    if (!a_lon.vide)
        verifier_une(a_lon, lon, longitude, numero, quoi, c);
    if (a_lat.zero && a_lon.zero)
        c.ajouter(numero, t_id_regle::position_nulle, std::string(quoi) + " exactement en 0, 0");
}
