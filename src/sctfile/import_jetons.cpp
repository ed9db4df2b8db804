#include "sctfile/import_jetons.h"

#include <array>

void decouper_libre(std::string_view ligne, t_ligne_libre& sortie)
{
    sortie.jetons.clear();
    sortie.commentaire = {};
    sortie.a_commentaire = false;
    sortie.guillemet_ouvert = false;
    std::size_t i = 0;
    const std::size_t n = ligne.size();
    while (i < n) {
        while (i < n && est_separateur(ligne[i]))
            ++i;
        if (i == n)
            break;
        if (ligne[i] == ';') {
            sortie.a_commentaire = true;
            sortie.commentaire = ligne.substr(i + 1);
            return;
        }
        const std::size_t debut = i;
        bool entre_guillemets = false;
        for (; i < n; ++i) {
            const char c = ligne[i];
            if (c == '"')
                entre_guillemets = !entre_guillemets;
            else if (!entre_guillemets && (est_separateur(c) || c == ';'))
                break;
        }
        sortie.guillemet_ouvert = sortie.guillemet_ouvert || entre_guillemets;
        sortie.jetons.push_back({ligne.substr(debut, i - debut), debut + 1});
    }
}

namespace {

bool est_chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// The digits of each piece of a coordinate token, without its letter.
struct t_morceaux {
    std::array<std::string_view, 4> parties;
    std::size_t nombre = 0;
};

bool decouper_coord(std::string_view s, t_morceaux& m)
{
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && est_chiffre(s[i]))
            continue;
        if (i < s.size() && s[i] != '.')
            return false;
        if (i == debut || m.nombre == 4)
            return false;
        m.parties[m.nombre++] = s.substr(debut, i - debut);
        debut = i + 1;
    }
    if (m.nombre < 3 || m.parties[0].size() > 3 || m.parties[1].size() > 2 || m.parties[2].size() > 2)
        return false;
    return true;
}

int valeur(std::string_view chiffres)
{
    int v = 0;
    for (char c : chiffres)
        v = v * 10 + (c - '0');
    return v;
}

char majuscule(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

void ecrire_nombre(std::string& sortie, int v, int chiffres)
{
    char t[3];
    for (int k = chiffres - 1; k >= 0; --k, v /= 10)
        t[k] = static_cast<char>('0' + v % 10);
    sortie.append(t, static_cast<std::size_t>(chiffres));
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
    if (latitude ? (lettre != 'N' && lettre != 'S') : (lettre != 'E' && lettre != 'W'))
        return r;
    t_morceaux m;
    if (!decouper_coord(jeton.substr(1), m))
        return r;
    const int degres = valeur(m.parties[0]);
    const int minutes = valeur(m.parties[1]);
    int secondes = valeur(m.parties[2]);
    const int limite = latitude ? 90 : 180;
    if (minutes >= 60 || secondes >= 60) {
        r.etat = t_etat_coord::hors_limites;
        return r;
    }
    // Rounding may carry into the seconds: 59.9996 is written 60.000, which
    // reads as the same value.
    int milliemes = 0;
    if (m.nombre == 4) {
        const std::string_view f = m.parties[3];
        for (std::size_t k = 0; k < 3; ++k)
            milliemes = milliemes * 10 + (k < f.size() ? f[k] - '0' : 0);
        if (f.size() > 3 && f[3] >= '5' && ++milliemes == 1000) {
            milliemes = 0;
            ++secondes;
        }
    }
    if (degres > limite || (degres == limite && (minutes > 0 || secondes > 0 || milliemes > 0))) {
        r.etat = t_etat_coord::hors_limites;
        return r;
    }
    r.etat = t_etat_coord::valide;
    r.texte.reserve(14);
    r.texte.push_back(lettre);
    ecrire_nombre(r.texte, degres, 3);
    r.texte.push_back('.');
    ecrire_nombre(r.texte, minutes, 2);
    r.texte.push_back('.');
    ecrire_nombre(r.texte, secondes, 2);
    r.texte.push_back('.');
    ecrire_nombre(r.texte, milliemes, 3);
    return r;
}
