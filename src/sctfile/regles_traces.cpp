#include "model/chaines.h"
#include "model/cp1252.h"
#include "sctfile/colonnes_sct.h"
#include "sctfile/decodage.h"
#include "sctfile/extremites.h"
#include "sctfile/format_sct.h"
#include "sctfile/morceaux_route.h"
#include "sctfile/regles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <unordered_map>

namespace {

constexpr double radians = 3.14159265358979323846 / 180;

std::string degres(double valeur)
{
    char t[64];
    std::snprintf(t, sizeof t, "%.0f°"_cp1252, valeur);
    return t;
}

std::string ligne_de(std::int32_t ligne)
{
    return "ligne " + std::to_string(ligne);
}

bool est_nulle(t_coord p)
{
    return p == t_coord{};
}

// The angle between two headings, 0 to 180 degrees.
double ecart_angles(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// The true bearing from a to b, 0 to 360 degrees.
double relevement(t_coord a, t_coord b)
{
    const double p1 = a.lat * radians;
    const double p2 = b.lat * radians;
    const double dl = (static_cast<double>(b.lon) - a.lon) * radians;
    const double r = std::atan2(std::sin(dl) * std::cos(p2),
                                std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl)) /
                     radians;
    return r < 0 ? r + 360 : r;
}

void verifier_frequences(const std::vector<VOR>& balises, std::string_view sorte, double minimum, double maximum,
                         std::string_view plage, t_constats& c)
{
    for (const VOR& b : balises) {
        const std::string_view f = rogner(b.frequence);
        const auto valeur = lire_nombre(f);
        const std::string quoi = std::string(sorte) + " " + cite(rogner(b.nom)) + " : ";
        // Files hold a few of them: one finding for all the beacons of a kind.
        const std::string groupe = "les fréquences de "_cp1252 + std::string(sorte);
        if (!valeur)
            c.ajouter(b.ligne, t_id_regle::frequence,
                      quoi + (f.empty() ? std::string("fréquence absente"_cp1252)
                                        : "fréquence "_cp1252 + cite(f) + " illisible"),
                      groupe);
        else if (*valeur < minimum || *valeur > maximum + 1e-9)
            c.ajouter(b.ligne, t_id_regle::frequence,
                      quoi + "fréquence "_cp1252 + std::string(f) + " hors de " + std::string(plage), groupe);
    }
}

// "13L" to 13: one or two digits, then at most one of L, C, R.
std::optional<int> numero_de_piste(std::string_view designation)
{
    std::size_t i = 0;
    int n = 0;
    while (i < designation.size() && i < 2 && designation[i] >= '0' && designation[i] <= '9')
        n = n * 10 + (designation[i++] - '0');
    if (i == 0 || n < 1 || n > 36)
        return std::nullopt;
    const std::string_view reste = designation.substr(i);
    if (reste.size() > 1 || (reste.size() == 1 && std::string_view("LCR").find(reste[0]) == std::string_view::npos))
        return std::nullopt;
    return n;
}

// A heading read from its text; 000 means "unknown" and reads as nothing.
std::optional<int> cap_connu(std::string_view texte)
{
    const auto cap = lire_entier(rogner(texte));
    if (cap && *cap == 0)
        return std::nullopt;
    return cap;
}

void verifier_designation(const RUNWAY& p, std::string_view designation, std::string_view texte_cap, t_constats& c)
{
    const std::string_view d = rogner(designation);
    const auto n = numero_de_piste(d);
    const auto cap = cap_connu(texte_cap);
    if (!n)
        c.ajouter(p.ligne, t_id_regle::piste, "désignation "_cp1252 + cite(d) + " illisible");
    else if (cap && ecart_angles(*n * 10, *cap) > tolerance_designation)
        c.ajouter(p.ligne, t_id_regle::piste,
                  "désignation "_cp1252 + std::string(d) + " à plus de "_cp1252 + degres(tolerance_designation) +
                      " du cap " + std::string(rogner(texte_cap)));
}

void verifier_piste(const RUNWAY& p, double declinaison, t_constats& c)
{
    const auto cap1 = cap_connu(p.cap1);
    const auto cap2 = cap_connu(p.cap2);
    for (const std::string* cap : {&p.cap1, &p.cap2})
        if (!lire_entier(rogner(*cap)))
            c.ajouter(p.ligne, t_id_regle::piste, "cap " + cite(rogner(*cap)) + " illisible");
    verifier_designation(p, p.numero1, p.cap1, c);
    verifier_designation(p, p.numero2, p.cap2, c);
    if (cap1 && cap2) {
        const double ecart = ecart_angles(*cap1, *cap2);
        if (std::fabs(ecart - 180) > tolerance_caps_opposes)
            c.ajouter(p.ligne, t_id_regle::piste,
                      "caps " + std::string(rogner(p.cap1)) + " et " + std::string(rogner(p.cap2)) +
                          " non opposés (écart de "_cp1252 + degres(ecart) + ")");
    }
    if (p.extremite1 == p.extremite2) {
        if (!est_nulle(p.extremite1))
            c.ajouter(p.ligne, t_id_regle::segment_nul,
                      "piste de longueur nulle : ses deux extrémités se confondent"_cp1252);
        return;
    }
    if ((!cap1 && !cap2) || est_nulle(p.extremite1) || est_nulle(p.extremite2))
        return;
    // The first known heading, from its own end.
    const double attendu = cap1 ? relevement(p.extremite1, p.extremite2) + declinaison
                                : relevement(p.extremite2, p.extremite1) + declinaison;
    const int cap = cap1 ? *cap1 : *cap2;
    const std::string_view texte = rogner(cap1 ? p.cap1 : p.cap2);
    if (ecart_angles(cap, attendu) > tolerance_cap_piste)
        c.ajouter(p.ligne, t_id_regle::piste,
                  "cap " + std::string(texte) + " à "_cp1252 + degres(ecart_angles(cap, attendu)) +
                      " du relèvement de la piste ("_cp1252 + degres(std::fmod(attendu + 360, 360)) +
                      ", déclinaison comprise)"_cp1252);
}

// Every line of a family (route segments, [GEO] lines) of some length whose
// ends, whichever way it is drawn, an earlier line of the same group (a
// route, a colour in a diagram) already has, told after the other findings
// of the family. The low 32 bits of a group are the rank in `noms` of the
// route or diagram that names the findings' group.
class t_doubles {
  public:
    t_doubles(std::string_view quoi, std::size_t n) : quoi_(quoi), ensemble_(t_sens::indifferent)
    {
        ensemble_.reserver(n);
        lignes_.reserve(n);
    }

    void ajouter(t_coord p1, t_coord p2, std::uint64_t groupe, std::int32_t ligne)
    {
        // A line of no length draws nothing, however often: its own rule
        // tells it.
        if (p1 == p2)
            return;
        ensemble_.ajouter(extremites(p1, p2), groupe);
        lignes_.push_back(ligne);
    }

    void signaler(const std::vector<std::string>& noms, t_constats& c)
    {
        const std::vector<std::uint32_t> premiers = ensemble_.premiers_egaux();
        for (std::size_t k = 0; k < premiers.size(); ++k)
            if (premiers[k] != k)
                c.ajouter(lignes_[k], t_id_regle::ligne_double, quoi_ + " " + ligne_de(lignes_[premiers[k]]),
                          noms[static_cast<std::uint32_t>(ensemble_.groupe(k))]);
    }

  private:
    std::string quoi_;
    t_ensemble_extremites ensemble_;
    std::vector<std::int32_t> lignes_; // of each ends added, in order
};

// A route as grouped findings name it: its name and first line.
std::string nom_de_groupe(const ROUTE& r)
{
    return "la route "_cp1252 + cite(rogner(r.nom)) + " (" + ligne_de(r.ligne) + ")";
}

// Where a route runs on from one segment to the next: airways and
// boundaries. Procedures are drawn as separate strokes on purpose.
bool continue_ses_segments(t_section section)
{
    return section == t_section::low_airway || section == t_section::high_airway || est_section_artcc(section);
}

void verifier_fermeture(const ROUTE& r, t_constats& c)
{
    const std::vector<t_segment>& segments = r.points;
    if (segments.empty())
        return;
    const t_coord debut = segments.front().point1;
    const t_coord fin = segments.back().point2;
    if (est_nulle(debut) || est_nulle(fin))
        return;
    double longueur = 0;
    for (const t_segment& g : segments)
        longueur += distance_nm(g.point1, g.point2);
    const double ecart = distance_nm(fin, debut);
    // A line left open on purpose ends far from its start.
    if (ecart >= ecart_points_nm && ecart < part_non_fermee * longueur)
        c.ajouter(r.ligne, t_id_regle::non_ferme,
                  "limite " + cite(rogner(r.nom)) + " non fermée : sa fin ("_cp1252 + ligne_de(segments.back().ligne) +
                      ") est à "_cp1252 + texte_nm(ecart) + " de son début, sur "_cp1252 + texte_nm(longueur) +
                      " de tracé"_cp1252);
}

// An airway or a boundary whose segments, taken in any order, do not chain:
// one finding per gap, on the first segment of a piece it leaves apart.
void verifier_morceaux(const ROUTE& r, const t_zone& zone, const std::string& groupe, t_constats& c)
{
    const t_coupures coupures = coupures_route(r.points, zone);
    for (const t_morceau_isole& m : coupures.isoles)
        c.ajouter(r.points[m.segment].ligne, t_id_regle::trou,
                  "morceau détaché : aucun ordre des segments ne le relie au reste (écart de "_cp1252 +
                      texte_nm(m.ecart_nm) + ", route en " + std::to_string(coupures.morceaux) + " morceaux)",
                  groupe);
}

void verifier_route(const ROUTE& r, t_section section, const t_zone& zone, std::uint32_t groupe, t_doubles& doubles,
                    const std::vector<std::string>& noms, t_constats& c)
{
    for (const t_segment& g : r.points) {
        if (g.point1 == g.point2 && !est_nulle(g.point1))
            c.ajouter(g.ligne, t_id_regle::segment_nul, "segment de longueur nulle", noms[groupe]);
        doubles.ajouter(g.point1, g.point2, groupe, g.ligne);
    }
    if (continue_ses_segments(section))
        verifier_morceaux(r, zone, noms[groupe], c);
    if (est_section_artcc(section))
        verifier_fermeture(r, c);
}

constexpr std::string_view debut_description = ";description: ";

// The diagram of each [GEO] line, the lines taken in order: the description
// the import keeps on a comment line just above it, lines of one description
// under one of the user's comments being one diagram wherever they stand (a
// diagram drawn again under another comment is another one); otherwise the
// run of lines since the last blank or comment line.
class t_diagrammes {
  public:
    explicit t_diagrammes(const t_texte& texte) : texte_(texte) {}

    // The rank in `noms` of the diagram of `g`, the [GEO] line after the
    // one asked before.
    std::uint32_t suivant(const GEO& g)
    {
        const std::size_t i = static_cast<std::size_t>(std::max(g.ligne, 1) - 1);
        if (i >= texte_.size() || i < suivante_) {
            // Numbers out of order (a merge rewrote the text): the run goes on.
            if (suite_ == aucune)
                suite_ = nouveau("les lignes [GEO]");
            return suite_;
        }
        // Right after the line before, of a run going on: the line between is
        // that [GEO] line, no description, and the text is not read at all.
        if (i == suivante_ && suite_ != aucune) {
            suivante_ = i + 1;
            return suite_;
        }
        const std::string_view avant = i > 0 ? texte_[i - 1] : std::string_view{};
        if (avant.starts_with(debut_description)) {
            for (std::size_t k = suivante_; k + 1 < i; ++k)
                if (est_commentaire_de_l_auteur(texte_[k]))
                    rubrique_ = texte_[k];
            std::string_view description = avant.substr(debut_description.size());
            description = rogner(description.substr(0, description.find(" ;")));
            const auto [j, ajoute] = decrits_.try_emplace(std::pair(rubrique_, description), 0);
            if (ajoute)
                j->second = nouveau("le diagramme "_cp1252 + cite(description));
            suivante_ = i + 1;
            suite_ = aucune; // a line without description after it starts a run
            return j->second;
        }
        bool coupe = suite_ == aucune;
        for (std::size_t k = suivante_; k < i && !coupe; ++k)
            coupe = !porte_un_element(texte_[k]);
        if (coupe)
            suite_ = nouveau("le diagramme [GEO] de la "_cp1252 + ligne_de(g.ligne));
        suivante_ = i + 1;
        return suite_;
    }

    const std::vector<std::string>& noms() const { return noms_; }

  private:
    static constexpr std::uint32_t aucune = UINT32_MAX;

    std::uint32_t nouveau(std::string nom)
    {
        noms_.push_back(std::move(nom));
        return static_cast<std::uint32_t>(noms_.size() - 1);
    }

    static bool est_commentaire_de_l_auteur(std::string_view ligne)
    {
        return ligne.starts_with(';') && !ligne.starts_with(debut_description);
    }

    struct t_hachage_paire {
        std::size_t operator()(const std::pair<std::string_view, std::string_view>& p) const
        {
            const std::hash<std::string_view> h;
            return h(p.first) * 31 + h(p.second);
        }
    };

    const t_texte& texte_;
    std::vector<std::string> noms_;
    std::string_view rubrique_; // the last comment of the user's above the line
    // By comment and description.
    std::unordered_map<std::pair<std::string_view, std::string_view>, std::uint32_t, t_hachage_paire> decrits_;
    std::size_t suivante_ = 0;     // the text line after the previous [GEO] line
    std::uint32_t suite_ = aucune; // the diagram of the run going on
};

void verifier_geo(const t_secteur& s, t_constats& c)
{
    t_diagrammes diagrammes(s.texte_secteur);
    t_doubles lignes_geo("ligne [GEO] de même couleur déjà donnée"_cp1252, s.liste_geo.size());
    // The group of the doubles: a colour's rank in the high bits, the diagram
    // in the low ones.
    std::unordered_map<std::uint64_t, std::uint32_t> rangs_couleurs;
    std::uint64_t derniere_couleur = 0;
    std::uint32_t dernier_rang = 0;
    for (std::size_t k = 0; k < s.liste_geo.size(); ++k) {
        const GEO& g = s.liste_geo[k];
        const std::uint32_t diagramme = diagrammes.suivant(g);
        if (g.point1 == g.point2 && !est_nulle(g.point1))
            c.ajouter(g.ligne, t_id_regle::segment_nul, "ligne [GEO] de longueur nulle", diagrammes.noms()[diagramme]);
        const std::uint64_t couleur =
            std::uint64_t{static_cast<std::uint32_t>(g.couleur)} << 32 | static_cast<std::uint32_t>(g.index_detail);
        // Map lines come in runs of one colour.
        if (k == 0 || couleur != derniere_couleur) {
            const auto nouveau_rang = static_cast<std::uint32_t>(rangs_couleurs.size());
            dernier_rang = rangs_couleurs.try_emplace(couleur, nouveau_rang).first->second;
            derniere_couleur = couleur;
        }
        const std::uint64_t groupe = std::uint64_t{dernier_rang} << 32 | diagramme;
        lignes_geo.ajouter(g.point1, g.point2, groupe, g.ligne);
    }
    lignes_geo.signaler(diagrammes.noms(), c);
}

} // namespace

void verifier_balises_et_pistes(const t_secteur& s, t_constats& c)
{
    verifier_frequences(s.liste_vor, "VOR", vor_min, vor_max, "108,00-117,95 MHz", c);
    verifier_frequences(s.liste_ndb, "NDB", ndb_min, ndb_max, "190-1750 kHz", c);
    const double declinaison = lire_nombre(s.info[7]).value_or(0.0);
    for (const RUNWAY& p : s.liste_runway)
        verifier_piste(p, declinaison, c);
}

void verifier_traces(const t_secteur& s, t_constats& c)
{
    std::size_t n = 0;
    std::vector<std::string> noms;
    for (t_section section : sections_dans_l_ordre)
        if (const std::vector<ROUTE>* routes = table_routes(s, section))
            for (const ROUTE& r : *routes) {
                n += r.points.size();
                noms.push_back(nom_de_groupe(r));
            }
    t_doubles segments("segment déjà donné"_cp1252, n);
    const t_zone zone = zone_du_secteur(s);
    std::uint32_t groupe = 0;
    for (t_section section : sections_dans_l_ordre)
        if (const std::vector<ROUTE>* routes = table_routes(s, section))
            for (const ROUTE& r : *routes)
                verifier_route(r, section, zone, groupe++, segments, noms, c);
    segments.signaler(noms, c);
    verifier_geo(s, c);
}

void verifier_suites(const t_secteur& s, t_constats& c)
{
    const t_texte& texte = s.texte_secteur;
    // Only the lines between two segments of a route, seldom any, are read.
    auto blanc_avant = [&](std::int32_t avant, std::int32_t ligne) {
        for (std::int32_t l = std::max(avant, 0) + 1; l < ligne && static_cast<std::size_t>(l) <= texte.size(); ++l)
            if (texte[static_cast<std::size_t>(l - 1)].empty())
                return true;
        return false;
    };
    for (t_section section : sections_dans_l_ordre)
        if (const std::vector<ROUTE>* routes = table_routes(s, section))
            for (const ROUTE& r : *routes)
                for (std::size_t k = 1; k < r.points.size(); ++k) {
                    const std::int32_t ligne = r.points[k].ligne;
                    if (ligne < 1 || static_cast<std::size_t>(ligne) > texte.size() ||
                        !blanc_avant(r.points[k - 1].ligne, ligne) ||
                        !est_vide_apres_rognage(nom_de_route(texte[static_cast<std::size_t>(ligne - 1)], section)))
                        continue;
                    c.ajouter(ligne, t_id_regle::suite_apres_blanc,
                              "ligne sans nom après une ligne vide : elle continue "_cp1252 + nom_de_groupe(r) +
                                  ", sa première ligne a-t-elle été supprimée ?"_cp1252);
                }
}
