/*
 * Trimming, word splitting and column cutting return views into the caller's text, while
 * upper-casing and sur_une_ligne return copies. lire_nombre checks the whole piece with
 * forme_nombre first. It then converts short runs of plain digits itself and hands everything else
 * to std::from_chars, turning overflow into zero or infinity.
 */
#include "model/chaines.h"

#include <charconv>
#include <cmath>

std::string_view rogner_droite(std::string_view s)
{
    while (!s.empty() && est_blanc(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view rogner(std::string_view s)
{
    std::size_t debut = 0;
    std::size_t fin = s.size();
    while (debut < fin && est_blanc(s[debut]))
        ++debut;
    while (fin > debut && est_blanc(s[fin - 1]))
        --fin;
    return s.substr(debut, fin - debut);
}

bool est_vide_apres_rognage(std::string_view s)
{
    return rogner(s).empty();
}

static char majuscule(char c)
{
    // Only a to z change, so egal_sans_casse treats bytes above 127 as different unless they are
    // identical.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string majuscules(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        c = majuscule(c);
    return r;
}

bool egal_sans_casse(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (majuscule(a[i]) != majuscule(b[i]))
            return false;
    return true;
}

std::string_view colonnes(std::string_view ligne, std::size_t premiere, std::size_t nombre)
{
    // colonnes("ABCDEF", 5, 4) gives "EF" because substr clips the count at the line end; column
    // 0, or a column past the end, gives the empty view.
    if (premiere == 0 || premiere > ligne.size())
        return {};
    return ligne.substr(premiere - 1, nombre);
}

std::string_view colonnes_jusqu_a_la_fin(std::string_view ligne, std::size_t premiere)
{
    if (premiere == 0 || premiere > ligne.size())
        return {};
    return ligne.substr(premiere - 1);
}

std::vector<std::string_view> mots(std::string_view texte)
{
    std::vector<std::string_view> m;
    std::size_t i = 0;
    while (i < texte.size()) {
        while (i < texte.size() && est_blanc(texte[i]))
            ++i;
        const std::size_t debut = i;
        while (i < texte.size() && !est_blanc(texte[i]))
            ++i;
        // A text that ends in blanks leaves an empty run at the end, which is dropped.
        if (i > debut)
            m.push_back(texte.substr(debut, i - debut));
    }
    return m;
}

std::string_view commentaire_de(std::string_view ligne)
{
    const std::size_t p = ligne.find(';');
    return p == std::string_view::npos ? std::string_view{} : ligne.substr(p + 1);
}

static bool est_chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the shape of a number piece and returns where its digits start.
static bool forme_nombre(std::string_view s)
{
    std::size_t i = 0;
    // "5.", ".5" and "+1e-3" pass; a lone "." or "-" has no digit and fails, as does an "e"
    // without exponent digits or any trailing byte.
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t chiffres = 0;
    while (i < s.size() && est_chiffre(s[i])) {
        ++i;
        ++chiffres;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && est_chiffre(s[i])) {
            ++i;
            ++chiffres;
        }
    }
    if (chiffres == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t exposant = 0;
        while (i < s.size() && est_chiffre(s[i])) {
            ++i;
            ++exposant;
        }
        if (exposant == 0)
            return false;
    }
    return i == s.size();
}

std::optional<double> lire_nombre(std::string_view s)
{
    std::size_t debut = 0;
    while (debut < s.size() && s[debut] == ' ')
        ++debut;
    s.remove_prefix(debut);
    if (!forme_nombre(s))
        return std::nullopt;
    // Plain digits are by far the most common piece: no need for from_chars.
    if (s.size() <= 9) {
        bool que_des_chiffres = true;
        double v = 0;
        for (char c : s) {
            if (!est_chiffre(c)) {
                que_des_chiffres = false;
                break;
            }
            v = v * 10 + (c - '0');
        }
        if (que_des_chiffres)
            return v;
    }
    bool negatif = false;
    // std::from_chars takes no leading "+", so the sign is removed here and applied afterwards;
    // "-0" gives -0.0.
    if (s.front() == '+' || s.front() == '-') {
        negatif = s.front() == '-';
        s.remove_prefix(1);
    }
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // On overflow from_chars leaves v unset, so it is chosen here: "1e-999" gives 0 and "1e999"
    // gives HUGE_VAL.
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the exponent decides which.
        const std::size_t e = s.find_first_of("eE");
        const bool exposant_negatif = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
        v = exposant_negatif ? 0.0 : HUGE_VAL;
    } else if (r.ec != std::errc{}) {
        return std::nullopt;
    }
    return negatif ? -v : v;
}

std::optional<std::int32_t> lire_entier(std::string_view s)
{
    std::int32_t valeur = 0;
    // No blank or "+" is skipped, so " 5", "+5", "5x" and values beyond 32 bits all give nullopt.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), valeur);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size())
        return std::nullopt;
    return valeur;
}

std::string sur_une_ligne(std::string_view texte)
{
    std::string ligne(texte);
    for (char& c : ligne) {
        const auto o = static_cast<unsigned char>(c);
        if ((o < 32 && c != '\t') || o == 127)
            c = '?';
    }
    return ligne;
}
