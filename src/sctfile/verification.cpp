#include "sctfile/verification.h"

#include "model/cp1252.h"
#include "sctfile/regles.h"

#include <algorithm>
#include <cmath>

namespace {

// clang-format off
constexpr t_regle regles[] = {
    {"point-inconnu", t_gravite::erreur,
     "un point de route ou de [GEO] ne nomme aucun fixe, NDB, VOR ou aéroport (lu 0, 0)"_cp1252},
    {"couleur-inconnue", t_gravite::erreur,
     "une couleur de [GEO] absente des détails et des #define (tracée en noir)"_cp1252},
    {"define-invalide", t_gravite::erreur,
     "la valeur d'un #define n'est ni un nom de couleur ni un entier"},
    {"coord-illisible", t_gravite::erreur,
     "une coordonnée qui ne se convertit pas (lue 0, 0) ou dont un nombre est illisible (lu 0)"_cp1252},
    {"coord-hors-limites", t_gravite::erreur,
     "latitude au-delà de 90°, longitude au-delà de 180°, minutes ou secondes de 60 ou plus, ou négatives"_cp1252},
    {"hemisphere", t_gravite::erreur,
     "lettre d'hémisphère en minuscule ou autre que N/S, E/W (lue comme N ou E)"_cp1252},
    {"position-nulle", t_gravite::avertissement,
     "un élément exactement en 0, 0"_cp1252},
    {"nom-double", t_gravite::avertissement,
     "deux VOR, NDB, fixes ou aéroports de même nom à des positions différentes (les routes prennent le dernier)"_cp1252},
    {"nom-masque", t_gravite::avertissement,
     "un nom qu'un point de route ne peut atteindre : VOR de plus de 3 caractères, nom masqué par une table lue avant"_cp1252},
    {"frequence", t_gravite::avertissement,
     "fréquence de VOR hors de 108,00-117,95 MHz, de NDB hors de 190-1750 kHz, ou illisible"_cp1252},
    {"piste", t_gravite::avertissement,
     "caps non opposés à 1° près, cap à plus de 10° du relèvement de la piste (vrai + déclinaison [INFO], "
     "comme le radar), désignation à plus de 10° du cap, ou texte illisible"_cp1252},
    {"trou", t_gravite::avertissement,
     "un segment qui ne part pas à moins de 0,01 NM de la fin du précédent de la même route"_cp1252},
    {"non-ferme", t_gravite::avertissement,
     "une limite ARTCC dont la fin est à 0,01 NM ou plus de son début"_cp1252},
    {"segment-nul", t_gravite::avertissement,
     "un segment de route, une ligne [GEO] ou une piste de longueur nulle"},
    {"ligne-double", t_gravite::avertissement,
     "le même élément deux fois : balise, piste, segment d'une route, ligne [GEO] de même couleur"_cp1252},
    {"section-ignoree", t_gravite::erreur,
     "un second en-tête d'une section, ou un en-tête précédé d'un blanc : ses lignes ne sont pas lues"_cp1252},
    {"section-inconnue", t_gravite::avertissement,
     "un en-tête que le lecteur ne connaît pas : ses lignes sont ignorées"_cp1252},
    {"colonnes", t_gravite::erreur,
     "un champ qui déborde sur la colonne suivante (un nom de VOR de 5 lettres mange la fréquence)"_cp1252},
    {"info", t_gravite::avertissement,
     "pas de section [INFO], moins de neuf valeurs, ou une valeur qui n'est pas un nombre là où il en faut un"_cp1252},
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
    std::string r = "« "_cp1252;
    r += texte;
    r += " »"_cp1252;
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
