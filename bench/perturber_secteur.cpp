#include "perturber_secteur.h"

#include "model/chaines.h"
#include "sctfile/format_sct.h"

#include <cstddef>

namespace {

// The tens of seconds of a coordinate text starting at `debut`, turned by
// three: a move of some 900 m north or south.
void deplacer(std::string& ligne, std::size_t debut)
{
    const std::size_t dizaines = debut + 8; // N045.30.[0]0.000
    if (ligne.size() > dizaines && ligne[dizaines] >= '0' && ligne[dizaines] <= '5')
        ligne[dizaines] = static_cast<char>('0' + (ligne[dizaines] - '0' + 3) % 6);
}

void changer_chiffre(std::string& ligne, std::size_t i)
{
    if (ligne.size() > i && ligne[i] >= '0' && ligne[i] <= '9')
        ligne[i] = static_cast<char>('0' + (ligne[i] - '0' + 1) % 10);
}

// A name nobody else has: the first letter in lower case.
void renommer(std::string& ligne)
{
    if (!ligne.empty() && ligne[0] >= 'A' && ligne[0] <= 'Z')
        ligne[0] = static_cast<char>(ligne[0] - 'A' + 'a');
}

class t_perturbation {
  public:
    std::string sortie;

    void ligne(std::string_view l, t_section section)
    {
        std::string s(l);
        const std::size_t n = rang_++;
        switch (section) {
        case t_section::fixes: return fixe(std::move(s), n);
        case t_section::vor:
            if (n % 75 == 5)
                changer_chiffre(s, 9); // the frequency's first decimal
            if (n % 75 == 6)
                deplacer(s, 13);
            return garder(s);
        case t_section::ndb:
            if (n % 125 != 7)
                garder(s);
            return;
        case t_section::airport:
            if (n % 75 == 8 && s.size() >= 44)
                s[43] = s[43] == 'C' ? 'D' : 'C';
            return garder(s);
        case t_section::low_airway: return airway(std::move(s), n);
        case t_section::geo: return ligne_geo(std::move(s), n);
        default: return garder(s);
        }
    }

    void nouvelle_section() { rang_ = 0; }

    void garder(std::string_view l)
    {
        sortie += l;
        sortie += "\r\n";
    }

  private:
    void fixe(std::string s, std::size_t n)
    {
        switch (n % 80) {
        case 1: deplacer(s, 6); break;
        case 2: renommer(s); break;
        case 3: return; // withdrawn
        case 4: {
            garder(s);
            std::string nouveau = s;
            renommer(nouveau);
            if (nouveau.size() > 1)
                nouveau[1] = 'z';
            deplacer(nouveau, 6);
            garder(nouveau);
            return;
        }
        }
        garder(s);
    }

    // The 41st segment of the section and the one after it: the segment that
    // ends at a point and the one that leaves it go through another point.
    void airway(std::string s, std::size_t n)
    {
        constexpr std::string_view detour = "N047.11.11.000 E003.33.33.000";
        if (n == 40 && s.size() >= 56)
            s.replace(56, std::string::npos, detour);
        if (n == 41 && s.size() >= 55)
            s.replace(26, 29, detour);
        garder(s);
    }

    void ligne_geo(std::string s, std::size_t n)
    {
        switch (n % 6500) {
        case 9: return; // removed
        case 10: deplacer(s, 30); break;
        case 11:
            garder(s);
            changer_chiffre(s, 12); // a new line beside it
            changer_chiffre(s, 42);
            break;
        }
        garder(s);
    }

    std::size_t rang_ = 0;
};

} // namespace

std::string perturber_secteur(const t_texte& lignes)
{
    t_perturbation p;
    t_section section = t_section::aucune;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string_view l = lignes[i];
        if (commence_une_section(l)) {
            section = section_de_l_entete(l);
            p.nouvelle_section();
            p.garder(l);
        } else if (porte_un_element(l)) {
            p.ligne(l, section);
        } else {
            p.garder(l);
        }
    }
    return std::move(p.sortie);
}
