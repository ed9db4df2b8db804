/*
 * Checks, normalizes and converts the boxes of one coordinate in the entry dialog. Each box's text
 * goes through verifier_boite, which either refuses it or returns the padded or reformatted text
 * the box then shows. verifier_forme runs that check on every box of a form in order and writes
 * the results back. changer_forme works on a copy: it checks the source form, brings decimal
 * minutes or decimal degrees back to the degree, minute, second and thousandth boxes, and derives
 * the target form from those boxes, so the first form is the pivot of every conversion. The
 * private value helpers dereference parsed numbers without checking them, so they run only after
 * verifier_forme has accepted the form.
 */
#include "editor/saisie_coord.h"

#include "model/chaines.h"
#include "model/coord.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Width and upper bound of an integer box; the lower bound is 0.
struct t_boite_entiere {
    std::size_t largeur;
    std::int32_t maximum;
};

// Degrees take three digits up to 90 or 180 depending on the axis; minutes and seconds take two
// digits up to 60; the remaining box, thousandths, takes three digits up to 999.
t_boite_entiere boite_entiere(t_boite_coord boite, t_axe axe)
{
    switch (boite) {
    case t_boite_coord::degres: return {3, axe == t_axe::latitude ? 90 : 180};
    case t_boite_coord::minutes:
    case t_boite_coord::secondes: return {2, 60};
    default: return {3, 999};
    }
}

// Pads on the left with zeros to the width: 5 at width 2 gives "05". A number already longer than
// the width is left as it is.
std::string chiffres(std::int32_t valeur, std::size_t largeur)
{
    std::string t = std::to_string(valeur);
    if (t.size() < largeur)
        t.insert(0, largeur - t.size(), '0');
    return t;
}

// A trimmed text longer than the box is refused before it is parsed. In a minutes box "7" gives
// "07", while "61" and "123" are refused.
std::optional<std::string> verifier_entier(t_boite_entiere b, std::string_view texte)
{
    texte = rogner(texte);
    if (texte.size() > b.largeur)
        return std::nullopt;
    const auto v = lire_entier(texte);
    if (!v || *v < 0 || *v > b.maximum)
        return std::nullopt;
    return chiffres(*v, b.largeur);
}

// The number of a decimal box, blanks left by the mask dropped.
std::optional<double> nombre_sans_blancs(std::string_view texte)
{
    std::string sans_blancs;
    for (char c : texte)
        if (!est_blanc(c))
            sans_blancs.push_back(c);
    const auto v = lire_nombre(sans_blancs);
    // A text that parses to infinity or NaN is refused, so the range checks of verifier_boite see
    // a real number.
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

double degres_maximum(t_axe axe)
{
    return axe == t_axe::latitude ? 90.0 : 180.0;
}

// Eight decimals (a hundred-millionth of a degree is some 0.04 thousandths
// of a second), trailing zeros dropped; zero has no sign.
std::string texte_degres_decimaux(long double v)
{
    char t[64];
    std::snprintf(t, sizeof t, "%.8Lf", v);
    std::string texte(t);
    // %.8Lf always writes a point, so stripping zeros stops there. 45.5 gives "45.50000000", then
    // "45.5"; 0 gives "0." and then "0".
    while (texte.back() == '0')
        texte.pop_back();
    if (texte.back() == '.')
        texte.pop_back();
    // A tiny negative value prints as "-0.00000000" and would otherwise keep its minus sign after
    // stripping.
    if (texte == "-0")
        texte = "0";
    return texte;
}

char lettre(bool negatif, t_axe axe)
{
    if (axe == t_axe::latitude)
        return negatif ? 'S' : 'N';
    return negatif ? 'W' : 'E';
}

std::vector<t_boite_coord> boites_de_la_forme(t_forme_coord forme)
{
    switch (forme) {
    case t_forme_coord::minutes_secondes:
        return {t_boite_coord::degres, t_boite_coord::minutes, t_boite_coord::secondes, t_boite_coord::milliemes};
    case t_forme_coord::minutes_decimales: return {t_boite_coord::degres, t_boite_coord::minutes_decimales};
    default: return {t_boite_coord::degres_decimaux};
    }
}

std::string& texte_de(t_saisie_coord& s, t_boite_coord boite)
{
    switch (boite) {
    case t_boite_coord::degres: return s.degres;
    case t_boite_coord::minutes: return s.minutes;
    case t_boite_coord::secondes: return s.secondes;
    case t_boite_coord::milliemes: return s.milliemes;
    case t_boite_coord::minutes_decimales: return s.minutes_decimales;
    default: return s.degres_decimaux;
    }
}

// Every box of `forme` replaced by its checked text; the first refused box
// otherwise, `s` then half done.
std::optional<t_boite_coord> verifier_forme(t_saisie_coord& s, t_axe axe, t_forme_coord forme)
{
    // Boxes are checked in the form's order, so the first refused box is the one reported, and the
    // boxes before it are already rewritten.
    for (const t_boite_coord boite : boites_de_la_forme(forme)) {
        std::string& texte = texte_de(s, boite);
        const auto verifie = verifier_boite(boite, axe, texte);
        if (!verifie)
            return boite;
        texte = *verifie;
    }
    return std::nullopt;
}

// Decimal degrees are held in the widest float: a 32-bit one cannot tell
// thousandths of a second apart beyond a few degrees.
long double valeur_degres_decimaux(const t_saisie_coord& s)
{
    // The optional is dereferenced unchecked: this box must already have passed verifier_forme.
    return *nombre_sans_blancs(s.degres_decimaux);
}

// The first form's boxes as a signed number of degrees.
long double valeur_minutes_secondes(const t_saisie_coord& s)
{
    // 45 degrees, 30 minutes, 15 seconds and 500 thousandths give 45 + (30 + 15.5/60)/60, about
    // 45.5043056.
    const long double v =
        *lire_entier(s.degres) +
        (*lire_entier(s.minutes) + (*lire_entier(s.secondes) + *lire_entier(s.milliemes) / 1000.0L) / 60) / 60;
    return s.negatif ? -v : v;
}

// Decimal degrees into the first form, truncated as a sector file is written.
void depuis_degres_decimaux(t_saisie_coord& s, t_axe axe)
{
    const long double v = valeur_degres_decimaux(s);
    std::string texte;
    ajouter_une_coord(texte, v, lettre(false, axe), lettre(true, axe));
    // Zero has no hemisphere: the one chosen stays.
    if (v != 0)
        s.negatif = v < 0;
    s.degres = texte.substr(1, 3);
    s.minutes = texte.substr(5, 2);
    s.secondes = texte.substr(8, 2);
    s.milliemes = texte.substr(11, 3);
}

void depuis_minutes_decimales(t_saisie_coord& s)
{
    // Only the minutes, seconds and thousandths change; the degrees and the hemisphere keep their
    // boxes. The value is narrowed to a 32-bit float and each step truncates.
    const t_minutes_secondes m = minutes_secondes(static_cast<float>(*nombre_sans_blancs(s.minutes_decimales)));
    s.minutes = chiffres(m.minutes, 2);
    s.secondes = chiffres(m.secondes, 2);
    s.milliemes = chiffres(m.milliemes, 3);
}

} // namespace

std::optional<std::string> verifier_boite(t_boite_coord boite, t_axe axe, std::string_view texte)
{
    // Decimal minutes accept 0 to 60 inclusive. Decimal degrees accept any sign up to the axis
    // maximum in magnitude, because the sign is the hemisphere.
    if (boite == t_boite_coord::minutes_decimales) {
        const auto v = nombre_sans_blancs(texte);
        if (!v || *v < 0 || *v > 60)
            return std::nullopt;
        return texte_minutes_decimales(static_cast<float>(*v));
    }
    if (boite == t_boite_coord::degres_decimaux) {
        const auto v = nombre_sans_blancs(texte);
        if (!v || std::fabs(*v) > degres_maximum(axe))
            return std::nullopt;
        return texte_degres_decimaux(*v);
    }
    return verifier_entier(boite_entiere(boite, axe), texte);
}

std::optional<t_boite_coord> boite_refusee(const t_saisie_coord& s, t_axe axe, t_forme_coord forme)
{
    // Checking rewrites the boxes, so it runs on a copy and `s` keeps the user's text.
    t_saisie_coord copie = s;
    return verifier_forme(copie, axe, forme);
}

bool changer_forme(t_saisie_coord& s, t_axe axe, t_forme_coord depuis, t_forme_coord vers)
{
    t_saisie_coord r = s;
    // The source form is checked and normalized on the copy. `s` is assigned only at the end, so a
    // refused box leaves it untouched.
    if (verifier_forme(r, axe, depuis))
        return false;
    // The first form needs no conversion; the other two are brought back to its boxes.
    if (depuis == t_forme_coord::minutes_decimales)
        depuis_minutes_decimales(r);
    else if (depuis == t_forme_coord::degres_decimaux)
        depuis_degres_decimaux(r, axe);
    // The target is computed from the first-form boxes. When the target is the first form, those
    // boxes already hold it.
    if (vers == t_forme_coord::minutes_decimales)
        r.minutes_decimales = texte_minutes_decimales(
            minutes_decimales(*lire_entier(r.minutes), *lire_entier(r.secondes), *lire_entier(r.milliemes)));
    else if (vers == t_forme_coord::degres_decimaux)
        r.degres_decimaux = texte_degres_decimaux(valeur_minutes_secondes(r));
    s = std::move(r);
    return true;
}

void lire_texte_coord(t_saisie_coord& s, t_axe axe, std::string_view texte)
{
    if (texte.find('.') == std::string_view::npos)
        return;
    const t_tranches morceaux = decouper('.', texte);
    const std::string& premier = morceaux[0];
    if (!premier.empty() && premier[0] == lettre(false, axe))
        s.negatif = false;
    else if (!premier.empty() && premier[0] == lettre(true, axe))
        s.negatif = true;
    s.degres = premier.size() > 1 ? premier.substr(1, 3) : std::string();
    auto morceau = [&morceaux](std::size_t i) { return i < morceaux.size() ? morceaux[i] : std::string(); };
    s.minutes = morceau(1);
    s.secondes = morceau(2);
    s.milliemes = morceau(3);
}

std::string texte_coord(const t_saisie_coord& s, t_axe axe)
{
    std::string t(1, lettre(s.negatif, axe));
    t += s.degres;
    t += '.';
    t += s.minutes;
    t += '.';
    t += s.secondes;
    t += '.';
    t += s.milliemes;
    return t;
}

float minutes_decimales(std::int32_t minutes, std::int32_t secondes, std::int32_t milliemes)
{
    // 30, 15 and 250 give 30 + 15.25/60, about 30.2541667. This is computed in long double and
    // then narrowed to float.
    return static_cast<float>(minutes + (secondes + milliemes / 1000.0L) / 60);
}

std::string texte_minutes_decimales(float d)
{
    char t[64];
    // The text is zero-padded to seven characters: 5.5 gives "05.5000", and 60 gives "60.0000".
    std::snprintf(t, sizeof t, "%07.4f", static_cast<double>(d));
    return t;
}

t_minutes_secondes minutes_secondes(float d)
{
    // Non-finite, negative or very large values give all zeros, which keeps the int32 casts below
    // in range.
    if (!std::isfinite(d) || d < 0 || d >= 1e6f)
        return {};
    const float minutes = std::trunc(d);
    const float r = (d - minutes) * 60.0f; // rounded to a 32-bit float
    const float secondes = std::trunc(r);
    // The leftover of the float product is widened before it is scaled, so the float's error shows
    // up here as truncated thousandths.
    const long double milliemes = std::trunc(static_cast<long double>(r - secondes) * 1000);
    return {static_cast<std::int32_t>(minutes), static_cast<std::int32_t>(secondes),
            static_cast<std::int32_t>(milliemes)};
}

std::optional<std::pair<std::string, std::string>> paire_degres(std::string_view texte)
{
    texte = rogner(texte);
    // A comma separates the two numbers when there is one; otherwise the first blank after
    // trimming does. A single word gives nothing.
    std::size_t separateur = texte.find(',');
    if (separateur == std::string_view::npos) {
        separateur = 0;
        while (separateur < texte.size() && !est_blanc(texte[separateur]))
            ++separateur;
        if (separateur == texte.size())
            return std::nullopt;
    }
    const std::string_view lat = rogner(texte.substr(0, separateur));
    const std::string_view lon = rogner(texte.substr(separateur + 1));
    // Both halves must parse as numbers; each is returned trimmed, as typed.
    if (!lire_nombre(lat) || !lire_nombre(lon))
        return std::nullopt;
    return std::pair{std::string(lat), std::string(lon)};
}
