/*
 * Holds the table of check rules and the functions that run, group and renumber findings.
 * verifier_secteur runs most checks on this thread and the route and map-line checks on a second
 * one, each thread writing to its own list. It then appends the second list, runs verifier_suites,
 * and stable-sorts everything by severity and then line. grouper_constats folds findings that
 * share a rule and a group into one finding. vers_lignes_du_fichier moves every line number,
 * including those written inside messages, to the line numbers of the imported file. Findings
 * reach their rule through the table's index, so `regles` must stay in the order of t_id_regle.
 */
#include "sctfile/verification.h"

#include "model/cp1252.h"
#include "model/parallele.h"
#include "sctfile/import_secteur.h"
#include "sctfile/regles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace {

// clang-format off
constexpr t_regle regles[] = {
    {"point-non-defini", t_gravite::erreur,
     "un point de route ou de [GEO] nomme un fixe, NDB, VOR ou aéroport que rien ne définit "
     "(renommé ou supprimé ?) : lu 0, 0"_cp1252,
     "le trait part vers 0, 0 au lieu du point voulu"},
    {"point-inconnu", t_gravite::erreur,
     "un point de route ou de [GEO] vide, ou des coordonnées qui ne remplissent pas leurs colonnes (lu 0, 0)"_cp1252,
     "le trait part vers 0, 0"},
    {"couleur-inconnue", t_gravite::erreur,
     "une couleur de [GEO] absente des détails et des #define (tracée en noir)"_cp1252,
     "une ligne noire est invisible sur le fond du radar"},
    {"define-invalide", t_gravite::erreur,
     "la valeur d'un #define n'est ni un nom de couleur ni un entier",
     "les lignes de cette couleur sont tracées en noir"_cp1252},
    {"coord-illisible", t_gravite::erreur,
     "une coordonnée qui ne se convertit pas (lue 0, 0) ou dont un nombre est illisible (lu 0)"_cp1252,
     "l'élément est dessiné ailleurs qu'à sa place"_cp1252},
    {"coord-hors-limites", t_gravite::erreur,
     "latitude au-delà de 90°, longitude au-delà de 180°, minutes ou secondes au-delà de 60 ou négatives "
     "(60 tout rond est la minute ou le degré suivant, un arrondi courant)"_cp1252,
     "l'élément est dessiné ailleurs qu'à sa place"_cp1252},
    {"hemisphere", t_gravite::erreur,
     "lettre d'hémisphère en minuscule ou autre que N/S, E/W (lue comme N ou E)"_cp1252,
     "l'élément est dessiné dans l'autre hémisphère"_cp1252},
    {"section-ignoree", t_gravite::erreur,
     "un second en-tête d'une section, ou un en-tête précédé d'un blanc : ses lignes ne sont pas lues"_cp1252,
     "des éléments du fichier manquent au dessin"_cp1252},
    {"colonnes", t_gravite::erreur,
     "un champ qui déborde sur la colonne suivante (un nom de VOR de 5 lettres mange la fréquence)"_cp1252,
     "le champ suivant est lu de travers"},
    {"nom-double", t_gravite::avertissement,
     "deux VOR, NDB, fixes ou aéroports de même nom à des positions différentes, ce nom servant à un point de "
     "route ou de [GEO] (qui prend le dernier)"_cp1252,
     "la route passe peut-être par l'autre ; un nom que rien n'emploie ne gêne pas"_cp1252},
    {"nom-masque", t_gravite::avertissement,
     "un nom qu'un point de route ou de [GEO] emploie mais ne peut atteindre : VOR de plus de 3 caractères, "
     "nom pris par une table lue avant, à une autre position"_cp1252,
     "la route passe par un autre point que celui nommé"_cp1252},
    {"frequence", t_gravite::avertissement,
     "fréquences de VOR hors de 108,00-117,95 MHz, de NDB hors de 190-1750 kHz, ou illisibles : "
     "un constat par sorte de balise"_cp1252,
     "une fréquence fausse trompe qui règle sa radio ; les fichiers en portent souvent quelques-unes"_cp1252},
    {"piste", t_gravite::avertissement,
     "caps non opposés à 1° près, cap à plus de 10° du relèvement de la piste (vrai + déclinaison [INFO], "
     "comme le radar), désignation à plus de 10° du cap, ou texte illisible ; un cap 000 est inconnu, "
     "il n'est pas comparé"_cp1252,
     "une piste mal orientée ou mal nommée"},
    {"trou", t_gravite::avertissement,
     "dans une airway ou une limite ARTCC, des segments qu'aucun ordre n'enchaîne (extrémités à 0,01 NM ou "
     "plus), sauf là où la route sort de la zone du secteur (l'étendue de ses limites ARTCC, à défaut de ses "
     "points) et y revient ; un constat par route"_cp1252,
     "une airway ou une limite coupée ; les SID et STAR sont des traits séparés exprès"_cp1252},
    {"non-ferme", t_gravite::avertissement,
     "une limite ARTCC dont la fin est à 0,01 NM ou plus de son début, mais à moins du dixième de sa longueur"_cp1252,
     "une limite presque fermée devait l'être ; une ligne ouverte exprès finit loin de son début"_cp1252},
    {"suite-apres-blanc", t_gravite::avertissement,
     "des lignes de route sans nom après une ligne vide : elles continuent la route d'avant le blanc"_cp1252,
     "la première ligne d'une route a souvent été supprimée : sa suite s'accroche à la route d'avant"_cp1252},
    {"ligne-double", t_gravite::avertissement,
     "le même élément deux fois : balise au même endroit, piste, segment d'une route, ligne [GEO] de même "
     "couleur dans le même diagramme ; un constat par route ou diagramme"_cp1252,
     "un doublon cache une modification faite sur l'autre exemplaire"},
    {"section-inconnue", t_gravite::avertissement,
     "un en-tête que le lecteur ne connaît pas ([REGIONS] et [LABELS] sont lus pour le dessin) : "
     "ses lignes sont ignorées"_cp1252,
     "des lignes du fichier manquent au dessin"},
    {"info", t_gravite::avertissement,
     "pas de section [INFO], moins de neuf valeurs, ou une valeur qui n'est pas un nombre là où il en faut un"_cp1252,
     "le radar s'ouvre loin du secteur ou à une mauvaise échelle"_cp1252},
    {"segment-nul", t_gravite::info,
     "un segment de route, une ligne [GEO] ou une piste de longueur nulle ; un constat par route ou diagramme",
     "la ligne ne dessine rien"},
    {"position-nulle", t_gravite::info,
     "un élément exactement en 0, 0"_cp1252,
     "souvent exprès (une ligne qui ne porte qu'un nom), parfois une coordonnée oubliée"_cp1252},
};
// clang-format on
static_assert(std::size(regles) == static_cast<std::size_t>(t_id_regle::nombre));

} // namespace

std::string_view texte_gravite(t_gravite g)
{
    switch (g) {
    case t_gravite::erreur: return "erreur";
    case t_gravite::avertissement: return "avertissement";
    case t_gravite::info: return "info";
    }
    // Reached only by a value outside the three enumerators, such as one made by a cast; it is
    // then named as an error.
    return "erreur";
}

std::span<const t_regle> regles_verification()
{
    return regles;
}

const t_regle* trouver_regle(std::string_view identifiant)
{
    // A linear search over the static table that compares each rule's identifier; the pointer it
    // returns points into the table, so it stays valid for the whole run.
    const auto i = std::ranges::find(regles, identifiant, &t_regle::identifiant);
    return i == std::end(regles) ? nullptr : &*i;
}

void t_constats::ajouter(std::int32_t ligne, t_id_regle regle, std::string message, std::string groupe)
{
    // The enum value is used directly as the index, so t_id_regle must list the rules in the same
    // order as `regles`; the static_assert only checks that the two counts match.
    const t_regle& r = regles[static_cast<std::size_t>(regle)];
    // The identifier is a view into the static table, so the finding can outlive any text being
    // checked; autres_lignes starts empty and only grouper_constats fills it.
    liste_.push_back({ligne, r.identifiant, r.gravite, std::move(message), std::move(groupe), {}});
}

// A flat approximation: one degree of latitude is 60 NM, and longitude is scaled by the cosine of
// the mean latitude. For (0, 0) to (0, 1) it gives 60 NM; at latitude 60 the same one-degree step
// in longitude gives 60 × 0.5 = 30 NM.
double distance_nm(t_coord a, t_coord b)
{
    constexpr double radians = 3.14159265358979323846 / 180;
    // Each coordinate is widened to double before the subtraction, so the difference is computed
    // in double precision.
    const double dlat = (static_cast<double>(b.lat) - a.lat) * 60;
    const double dlon =
        (static_cast<double>(b.lon) - a.lon) * 60 * std::cos((static_cast<double>(a.lat) + b.lat) / 2 * radians);
    return std::sqrt(dlat * dlat + dlon * dlon);
}

std::string texte_nm(double distance)
{
    char t[64];
    // Two decimals, then the point becomes the French decimal comma: 3.5 gives "3,50 NM".
    std::snprintf(t, sizeof t, "%.2f NM", distance);
    std::string r = t;
    std::ranges::replace(r, '.', ',');
    return r;
}

std::string cite(std::string_view texte)
{
    // The French quote marks are converted to Windows-1252 like the rest of the messages;
    // renumeroter_texte relies on these exact bytes to skip line numbers that appear inside a
    // quoted name.
    std::string r = "« "_cp1252;
    r += texte;
    r += " »"_cp1252;
    return r;
}

std::vector<t_constat> verifier_secteur(const t_secteur& s)
{
    std::vector<t_constat> liste;
    std::vector<t_constat> traces;
    // Findings of the first thread go to `liste` and those of the second to `traces`, so the two
    // threads never push to the same vector.
    t_constats c(liste);
    // The routes and map lines are checked on a second thread while the
    // lines are; their findings then follow the others as they would in turn.
    en_parallele(
        [&] {
            verifier_texte(s, c);
            verifier_info(s, c);
            t_noms_employes employes;
            verifier_lignes(s, c, employes);
            verifier_noms(s, employes, c);
            verifier_couleurs(s, c);
            verifier_balises_et_pistes(s, c);
        },
        [&] {
            t_constats c_traces(traces);
            verifier_traces(s, c_traces);
        });
    // The second thread's findings are placed after the first thread's, which reproduces the order
    // the checks would have had if run in sequence on one thread.
    liste.insert(liste.end(), std::make_move_iterator(traces.begin()), std::make_move_iterator(traces.end()));
    // Runs after both threads have finished and writes to `liste` alone, so its findings come
    // after all the others before the sort.
    verifier_suites(s, c);
    std::ranges::stable_sort(liste, [](const t_constat& a, const t_constat& b) {
        return std::pair(a.gravite, a.ligne) < std::pair(b.gravite, b.ligne);
    });
    return liste;
}

namespace {

// Lines listed in a grouped message; the count says how many there are.
constexpr std::size_t lignes_citees = 10;

// Builds "group, N lines : message ; also line(s) …", where N counts the first finding as well.
// For the group "la route « UN12 » (ligne 230)" with other lines {240, 250}, the result is "…, 3
// lignes : message ; aussi lignes 240, 250".
std::string message_groupe(const t_constat& c)
{
    std::string m = c.groupe + ", " + std::to_string(c.autres_lignes.size() + 1) + " lignes : " + c.message;
    m += " ; aussi ligne";
    // Singular when exactly one other line is listed, plural otherwise.
    m += c.autres_lignes.size() > 1 ? "s " : " ";
    for (std::size_t k = 0; k < c.autres_lignes.size() && k < lignes_citees; ++k)
        m += (k == 0 ? "" : ", ") + std::to_string(c.autres_lignes[k]);
    if (c.autres_lignes.size() > lignes_citees)
        m += ", ...";
    return m;
}

} // namespace

// The first finding of each rule-and-group pair keeps its place in the output; each later finding
// of that pair only adds its line to the first one. Findings without a group are copied as they
// stand.
std::vector<t_constat> grouper_constats(const std::vector<t_constat>& constats)
{
    std::vector<t_constat> groupes;
    std::unordered_map<std::string, std::size_t> rangs; // rule and group to rank in `groupes`
    for (const t_constat& c : constats) {
        if (c.groupe.empty()) {
            groupes.push_back(c);
            continue;
        }
        // The newline separates the rule from the group in the key; no rule identifier in the
        // table contains one, so two different pairs cannot build the same key.
        std::string cle(c.regle);
        cle += '\n';
        cle += c.groupe;
        const auto [i, nouveau] = rangs.try_emplace(std::move(cle), groupes.size());
        if (nouveau)
            groupes.push_back(c);
        else
            groupes[i->second].autres_lignes.push_back(c.ligne);
    }
    // Messages are rewritten only after every finding has been folded in, so the count is
    // complete; a group that ended up with a single finding keeps its original message.
    for (t_constat& c : groupes)
        if (!c.autres_lignes.empty())
            c.message = message_groupe(c);
    return groupes;
}

namespace {

// Copies the text byte by byte, replacing the number after each "ligne " with the number
// ligne_de_la_source gives for it. Text between « and » is copied unchanged, so a quoted name that
// contains "ligne 5" is not altered.
void renumeroter_texte(std::string& texte, const std::vector<std::int32_t>& lignes_source)
{
    constexpr std::string_view mot = "ligne ";
    std::string r;
    r.reserve(texte.size());
    bool cite = false;
    for (std::size_t i = 0; i < texte.size();) {
        const char c = texte[i];
        // In Windows-1252, 0xAB opens a quote and 0xBB closes it; the mark itself is still copied
        // by the branch below.
        if (c == '\xAB' || c == '\xBB')
            cite = c == '\xAB';
        std::size_t fin = i + mot.size();
        if (cite || std::string_view(texte).substr(i, mot.size()) != mot) {
            r += c;
            ++i;
            continue;
        }
        while (fin < texte.size() && texte[fin] >= '0' && texte[fin] <= '9')
            ++fin;
        std::int32_t n = 0;
        // If no digit follows "ligne ", or the digits overflow an int32, only the current byte is
        // copied, and the rest of the text is then copied as it stands.
        if (fin == i + mot.size() ||
            std::from_chars(texte.data() + i + mot.size(), texte.data() + fin, n).ec != std::errc()) {
            r += c;
            ++i;
            continue;
        }
        r += mot;
        r += std::to_string(ligne_de_la_source(lignes_source, n));
        // Jumps past the digits so the new number is not scanned again.
        i = fin;
    }
    texte = std::move(r);
}

} // namespace

// Maps each finding's line and other lines. The group text is mapped as well, because it names
// lines such as "(ligne 230)".
void vers_lignes_du_fichier(std::vector<t_constat>& constats, const std::vector<std::int32_t>& lignes_source)
{
    for (t_constat& c : constats) {
        c.ligne = ligne_de_la_source(lignes_source, c.ligne);
        for (std::int32_t& l : c.autres_lignes)
            l = ligne_de_la_source(lignes_source, l);
        renumeroter_texte(c.message, lignes_source);
        renumeroter_texte(c.groupe, lignes_source);
    }
}
