#include "sctfile/verification.h"

#include "sctfile/regles.h"

#include <algorithm>
#include <cmath>

namespace {

// clang-format off
constexpr t_regle regles[] = {
    {"point-inconnu", t_gravite::erreur,
     "un point de route ou de [GEO] ne nomme aucun fixe, NDB, VOR ou a\xE9roport (lu 0, 0)"},
    {"couleur-inconnue", t_gravite::erreur,
     "une couleur de [GEO] absente des d\xE9tails et des #define (trac\xE9" "e en noir)"},
    {"define-invalide", t_gravite::erreur,
     "la valeur d'un #define n'est ni un nom de couleur ni un entier"},
    {"coord-illisible", t_gravite::erreur,
     "une coordonn\xE9" "e qui ne se convertit pas (lue 0, 0) ou dont un nombre est illisible (lu 0)"},
    {"coord-hors-limites", t_gravite::erreur,
     "latitude au-del\xE0 de 90\xB0, longitude au-del\xE0 de 180\xB0, minutes ou secondes de 60 ou plus, ou n\xE9gatives"},
    {"hemisphere", t_gravite::erreur,
     "lettre d'h\xE9misph\xE8re en minuscule ou autre que N/S, E/W (lue comme N ou E)"},
    {"position-nulle", t_gravite::avertissement,
     "un \xE9l\xE9ment exactement en 0, 0"},
    {"nom-double", t_gravite::avertissement,
     "deux VOR, NDB, fixes ou a\xE9roports de m\xEAme nom \xE0 des positions diff\xE9rentes (les routes prennent le dernier)"},
    {"nom-masque", t_gravite::avertissement,
     "un nom qu'un point de route ne peut atteindre : VOR de plus de 3 caract\xE8res, nom masqu\xE9 par une table lue avant"},
    {"frequence", t_gravite::avertissement,
     "fr\xE9quence de VOR hors de 108,00-117,95 MHz, de NDB hors de 190-1750 kHz, ou illisible"},
    {"piste", t_gravite::avertissement,
     "caps non oppos\xE9s \xE0 1\xB0 pr\xE8s, cap \xE0 plus de 10\xB0 du rel\xE8vement de la piste (vrai + d\xE9" "clinaison [INFO], "
     "comme le radar), d\xE9signation \xE0 plus de 10\xB0 du cap, ou texte illisible"},
    {"trou", t_gravite::avertissement,
     "un segment qui ne part pas \xE0 moins de 0,01 NM de la fin du pr\xE9" "c\xE9" "dent de la m\xEAme route"},
    {"non-ferme", t_gravite::avertissement,
     "une limite ARTCC dont la fin est \xE0 0,01 NM ou plus de son d\xE9" "but"},
    {"segment-nul", t_gravite::avertissement,
     "un segment de route, une ligne [GEO] ou une piste de longueur nulle"},
    {"ligne-double", t_gravite::avertissement,
     "le m\xEAme \xE9l\xE9ment deux fois : balise, piste, segment d'une route, ligne [GEO] de m\xEAme couleur"},
    {"section-ignoree", t_gravite::erreur,
     "un second en-t\xEAte d'une section, ou un en-t\xEAte pr\xE9" "c\xE9" "d\xE9 d'un blanc : ses lignes ne sont pas lues"},
    {"section-inconnue", t_gravite::avertissement,
     "un en-t\xEAte que le lecteur ne conna\xEEt pas : ses lignes sont ignor\xE9" "es"},
    {"colonnes", t_gravite::erreur,
     "un champ qui d\xE9" "borde sur la colonne suivante (un nom de VOR de 5 lettres mange la fr\xE9quence)"},
    {"info", t_gravite::avertissement,
     "pas de section [INFO], moins de neuf valeurs, ou une valeur qui n'est pas un nombre l\xE0 o\xF9 il en faut un"},
};
// clang-format on

} // namespace

std::string_view texte_gravite(t_gravite g)
{
    return g == t_gravite::erreur ? "erreur" : "avertissement";
}

std::span<const t_regle> regles_verification()
{
    return regles;
}

const t_regle* trouver_regle(std::string_view identifiant)
{
    const auto i = std::ranges::find(regles, identifiant, &t_regle::identifiant);
    return i == std::end(regles) ? nullptr : &*i;
}

void t_constats::ajouter(std::int32_t ligne, t_id_regle regle, std::string message)
{
    const t_regle& r = regles[static_cast<std::size_t>(regle)];
    liste_.push_back({ligne, r.identifiant, r.gravite, std::move(message)});
}

double distance_nm(t_coord a, t_coord b)
{
    constexpr double radians = 3.14159265358979323846 / 180;
    const double dlat = (static_cast<double>(b.lat) - a.lat) * 60;
    const double dlon =
        (static_cast<double>(b.lon) - a.lon) * 60 * std::cos((static_cast<double>(a.lat) + b.lat) / 2 * radians);
    return std::sqrt(dlat * dlat + dlon * dlon);
}

std::string cite(std::string_view texte)
{
    std::string r = "\xAB ";
    r += texte;
    r += " \xBB";
    return r;
}

std::vector<t_constat> verifier_secteur(const t_secteur& s)
{
    std::vector<t_constat> liste;
    t_constats c(liste);
    verifier_texte(s, c);
    verifier_info(s, c);
    verifier_lignes(s, c);
    verifier_noms(s, c);
    verifier_couleurs(s, c);
    verifier_balises_et_pistes(s, c);
    verifier_traces(s, c);
    std::ranges::stable_sort(liste, {}, &t_constat::ligne);
    return liste;
}
