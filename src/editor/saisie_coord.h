#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The rules of the coordinate entry dialog: one coordinate (a latitude or a
// longitude) typed box by box in one of three forms, converted between them
// and written as the file form N045.30.00.000.

// In the order of the dialog's choice of form.
enum class t_forme_coord { minutes_secondes, minutes_decimales, degres_decimaux };

// A latitude has the letters N and S and at most 90 degrees, a longitude E
// and W and at most 180.
enum class t_axe { latitude, longitude };

enum class t_boite_coord { degres, minutes, secondes, milliemes, minutes_decimales, degres_decimaux };

// The boxes of one coordinate as the dialog shows them.
struct t_saisie_coord {
    bool negatif = false; // S or W chosen
    std::string degres = "000";
    std::string minutes = "00";
    std::string secondes = "00";
    std::string milliemes = "000";
    std::string minutes_decimales = "00.0000";
    // Signed: the sign is the hemisphere in this form.
    std::string degres_decimaux = "0";
    friend bool operator==(const t_saisie_coord&, const t_saisie_coord&) = default;
};

// The check made when the user leaves a box: the text the box should then
// show (integers padded with zeros to the box's width, decimal minutes as
// two digits, "." and four, decimal degrees with eight decimals at most),
// or nothing when the text is refused. Each box is checked alone: 90 degrees
// and 30 minutes pass, so do 60 minutes.
std::optional<std::string> verifier_boite(t_boite_coord boite, t_axe axe, std::string_view texte);

// The first box of `forme` whose text is refused, in the order degrees,
// minutes, seconds, thousandths (or the one box of the other forms).
std::optional<t_boite_coord> boite_refusee(const t_saisie_coord& s, t_axe axe, t_forme_coord forme);

// Converts the boxes of `depuis` into those of `vers`; the degrees and the
// hemisphere stay, except from and to decimal degrees, where the sign is the
// hemisphere. Decimal minutes are held as a 32-bit float, decimal degrees in
// the widest float; every step from them truncates. False, and nothing
// changed, when a box of `depuis` is refused.
bool changer_forme(t_saisie_coord& s, t_axe axe, t_forme_coord depuis, t_forme_coord vers);

// Fills the boxes of the first form from a coordinate text split at ".":
// the letter chooses the hemisphere (another letter leaves it), characters 2
// to 4 give the degrees, the next three pieces the minutes, seconds and
// thousandths (empty when missing). A text without "." changes nothing.
void lire_texte_coord(t_saisie_coord& s, t_axe axe, std::string_view texte);

// The first form's boxes as a coordinate text: letter, degrees, ".",
// minutes, ".", seconds, ".", thousandths.
std::string texte_coord(const t_saisie_coord& s, t_axe axe);

// Minutes, seconds and thousandths as decimal minutes, held as a 32-bit float.
float minutes_decimales(std::int32_t minutes, std::int32_t secondes, std::int32_t milliemes);
// Exactly four decimals, rounded, and two digits before the point.
std::string texte_minutes_decimales(float d);

struct t_minutes_secondes {
    std::int32_t minutes = 0;
    std::int32_t secondes = 0;
    std::int32_t milliemes = 0;
    friend bool operator==(const t_minutes_secondes&, const t_minutes_secondes&) = default;
};
// Every step truncates: 5.1 (just below it as a 32-bit float) gives 5
// minutes, 5 seconds and 999 thousandths.
t_minutes_secondes minutes_secondes(float d);

// A latitude and a longitude pasted together, "45.50833, -1.25" or
// "45.50833 -1.25": the two number texts, or nothing when the text is not
// exactly two numbers.
std::optional<std::pair<std::string, std::string>> paire_degres(std::string_view texte);
