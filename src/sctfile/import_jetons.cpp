/*
 * Splits a free-form sector line into tokens with their 1-based columns and its ";" comment, and
 * reads coordinate tokens into Veltaro's 14-character form. decouper_libre fills a t_ligne_libre
 * owned by the caller, clearing and reusing its vector. Its tokens and comment are views into the
 * line, so the line must outlive them. decouper_coord makes the one shape check that
 * ressemble_a_une_coord and lire_coord_libre both rely on. Only lire_coord_libre then checks the
 * hemisphere's kind, applies the range limits, rounds the fraction and carries values of 60.
 */
#include "sctfile/import_jetons.h"

namespace {

// The bytes that end a token: the separators and ";".
constexpr std::array<bool, 256> fins_de_jeton = [] {
    // Built at compile time for all 256 byte values, so the token loop needs one lookup per byte.
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] = est_separateur(static_cast<char>(c)) || c == ';';
    return t;
}();

bool finit_un_jeton(char c)
{
    return fins_de_jeton[static_cast<unsigned char>(c)];
}

} // namespace

void decouper_libre(std::string_view ligne, t_ligne_libre& sortie, bool guillemets)
{
    // Every field is reset, so a comment or open quote from the previous line cannot remain.
    sortie.jetons.clear();
    sortie.commentaire = {};
    sortie.a_commentaire = false;
    sortie.guillemet_ouvert = false;
    std::size_t i = 0;
    const std::size_t n = ligne.size();
    const char* t = ligne.data();
    while (i < n) {
        while (i < n && est_separateur(t[i]))
            ++i;
        if (i == n)
            break;
        // A ";" met between tokens starts the comment; a ";" just after a token lands here too,
        // since the token loop stops on it.
        if (t[i] == ';') {
            sortie.a_commentaire = true;
            sortie.commentaire = ligne.substr(i + 1);
            return;
        }
        const std::size_t debut = i;
        bool entre_guillemets = false;
        // Without quotes a token ends at a separator or ";": "ABC;x" gives token ABC and comment
        // "x".
        if (!guillemets) {
            while (i < n && !finit_un_jeton(t[i]))
                ++i;
        }
        // A quote toggles the state; a quote left open lets the token run to the end of the line,
        // ";" included.
        for (; guillemets && i < n; ++i) {
            const char c = t[i];
            if (c == '"')
                entre_guillemets = !entre_guillemets;
            else if (!entre_guillemets && (est_separateur(c) || c == ';'))
                break;
        }
        sortie.guillemet_ouvert = sortie.guillemet_ouvert || entre_guillemets;
        // debut + 1 makes the column 1-based.
        sortie.jetons.push_back({ligne.substr(debut, i - debut), debut + 1});
    }
}

namespace {

bool est_chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// The pieces of a coordinate token after its letter: degrees, minutes and
// seconds as numbers, the digits of the fraction of a second.
struct t_morceaux {
    int valeurs[3] = {0, 0, 0};
    std::string_view fraction;
    std::size_t nombre = 0;
};

// One pass: 3 or 4 runs of digits separated by ".", at most 3, 2 and 2
// digits in the first three.
bool decouper_coord(std::string_view s, t_morceaux& m)
{
    // The fourth run, the fraction, has no limit on its length.
    constexpr std::size_t maximum[3] = {3, 2, 2};
    std::size_t i = 0;
    const std::size_t n = s.size();
    for (;;) {
        const std::size_t debut = i;
        int v = 0;
        // The fraction may run to any length: only the first digits count.
        for (; i < n && est_chiffre(s[i]); ++i)
            if (i - debut < 4)
                v = v * 10 + (s[i] - '0');
        const std::size_t longueur = i - debut;
        if (longueur == 0)
            return false;
        if (m.nombre < 3) {
            if (longueur > maximum[m.nombre])
                return false;
            m.valeurs[m.nombre] = v;
        } else {
            m.fraction = s.substr(debut, longueur);
        }
        ++m.nombre;
        if (i == n)
            return m.nombre >= 3;
        // A fifth run, or any character other than ".", refuses the token.
        if (s[i] != '.' || m.nombre == 4)
            return false;
        ++i;
    }
}

char majuscule(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Writes `v` in `chiffres` digits at `p`; returns the place after them.
char* ecrire_nombre(char* p, int v, int chiffres)
{
    // Written from the last digit backwards; the range checks keep each value within its count of
    // digits.
    for (int k = chiffres - 1; k >= 0; --k, v /= 10)
        p[k] = static_cast<char>('0' + v % 10);
    return p + chiffres;
}

} // namespace

bool ressemble_a_une_coord(std::string_view jeton)
{
    if (jeton.size() < 2)
        return false;
    const char l = majuscule(jeton[0]);
    if (l != 'N' && l != 'S' && l != 'E' && l != 'W')
        return false;
    t_morceaux m;
    return decouper_coord(jeton.substr(1), m);
}

t_coord_libre lire_coord_libre(std::string_view jeton, bool latitude)
{
    t_coord_libre r;
    if (jeton.size() < 2)
        return r;
    const char lettre = majuscule(jeton[0]);
    // The letter must suit the kind asked for, whereas ressemble_a_une_coord accepts any of the
    // four.
    if (latitude ? (lettre != 'N' && lettre != 'S') : (lettre != 'E' && lettre != 'W'))
        return r;
    t_morceaux m;
    if (!decouper_coord(jeton.substr(1), m))
        return r;
    int degres = m.valeurs[0];
    int minutes = m.valeurs[1];
    int secondes = m.valeurs[2];
    const int limite = latitude ? 90 : 180;
    // 60 is accepted and carried below; 61 and above are out of range.
    if (minutes > 60 || secondes > 60) {
        r.etat = t_etat_coord::hors_limites;
        return r;
    }
    r.corrigee = minutes == 60 || secondes == 60;
    // Rounding may carry into the seconds: 59.9996 is the next minute.
    int milliemes = 0;
    // The first three fraction digits are padded with zeros ("8" gives 800); the fourth rounds.
    // With "9996", 999 becomes 1000, which turns into 0 and carries one second.
    if (m.nombre == 4) {
        const std::string_view f = m.fraction;
        for (std::size_t k = 0; k < 3; ++k)
            milliemes = milliemes * 10 + (k < f.size() ? f[k] - '0' : 0);
        if (f.size() > 3 && f[3] >= '5' && ++milliemes == 1000) {
            milliemes = 0;
            ++secondes;
        }
    }
    if (secondes >= 60) {
        secondes -= 60;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        ++degres;
    }
    if (degres > limite || (degres == limite && (minutes > 0 || secondes > 0 || milliemes > 0))) {
        r.etat = t_etat_coord::hors_limites;
        return r;
    }
    r.etat = t_etat_coord::valide;
    // Letter, 3 degree digits, 2, 2 and 3, dot-separated: 14 characters.
    char* p = r.texte.data();
    *p++ = lettre;
    p = ecrire_nombre(p, degres, 3);
    *p++ = '.';
    p = ecrire_nombre(p, minutes, 2);
    *p++ = '.';
    p = ecrire_nombre(p, secondes, 2);
    *p++ = '.';
    ecrire_nombre(p, milliemes, 3);
    return r;
}
