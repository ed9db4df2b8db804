/*
 * Compares two loaded sectors and lists their differences section by section: [INFO], "#define",
 * the five point sections, each route section, [GEO], then ground regions and labels. Each element
 * becomes an object made of a family number, taken from a t_noms_numerotes, and its end points.
 * Named points are paired by apparier_elements, so a pair can be reported as moved, renamed or
 * with changed fields. Route and [GEO] segments only go through presences, which says whether a
 * segment has a match on the other side. comparer_secteurs runs the table comparisons while the
 * ground regions are read on a second thread, and sorts each section's differences by line.
 */
#include "sctfile/comparaison.h"

#include "model/chaines.h"
#include "model/cp1252.h"
#include "model/parallele.h"
#include "sctfile/appariement_elements.h"
#include "sctfile/comparaison_regions.h"
#include "sctfile/import_jetons.h"
#include "sctfile/import_secteur.h"
#include "sctfile/noms_numerotes.h"
#include "sctfile/regions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

// ---- navaids, fixes, airports, runways ----

// An element of the five sections whose elements have a name and a place.
struct t_ponctuel {
    std::string nom; // trimmed
    t_coord point1;
    t_coord point2; // a runway's second end; the position again otherwise
    // A 1-based line of the sector text; 0 means the element has no line.
    std::int32_t ligne = 0;
    std::array<std::string_view, 3> champs{}; // trimmed, in the order of the section's field names
};

// For one section: the names reported as `champ` for the first nombre_champs entries of
// t_ponctuel::champs. Entries past that count are never compared.
struct t_genre_ponctuel {
    t_section section;
    std::array<std::string_view, 3> noms_champs;
    std::size_t nombre_champs;
};

// `champs(element)` gives the compared fields of an element of `table`.
template <class T, class F> std::vector<t_ponctuel> ponctuels(const std::vector<T>& table, F&& champs)
{
    std::vector<t_ponctuel> r;
    r.reserve(table.size());
    for (const T& e : table)
        r.push_back({std::string(rogner(e.nom)), e.position, e.position, e.ligne, champs(e)});
    return r;
}

using t_champs = std::array<std::string_view, 3>;

std::vector<t_ponctuel> ponctuels(const std::vector<VOR>& table)
{
    // The third slot stays empty. The VOR genre counts two fields, so that slot is never compared.
    return ponctuels(table, [](const VOR& v) { return t_champs{rogner(v.frequence), rogner(v.commentaire)}; });
}

std::vector<t_ponctuel> ponctuels(const std::vector<FIXE>& table)
{
    return ponctuels(table, [](const FIXE& f) { return t_champs{rogner(f.commentaire)}; });
}

std::vector<t_ponctuel> ponctuels(const std::vector<Airport>& table)
{
    return ponctuels(table, [](const Airport& a) {
        return t_champs{rogner(a.frequence), rogner(a.classe), rogner(a.commentaire)};
    });
}

// A runway written from its other end ("31R 13L") is the same runway: its
// designators are put in order, with their ends and headings.
std::vector<t_ponctuel> ponctuels(const std::vector<RUNWAY>& table)
{
    std::vector<t_ponctuel> r;
    r.reserve(table.size());
    for (const RUNWAY& p : table) {
        std::string_view n1 = rogner(p.numero1), n2 = rogner(p.numero2);
        std::string_view c1 = rogner(p.cap1), c2 = rogner(p.cap2);
        t_coord e1 = p.extremite1, e2 = p.extremite2;
        // Example: "31R 13L" becomes "13L/31R" because "13L" sorts first. Its headings and ends
        // are swapped with it, so both spellings give the same name and the same point order.
        if (n2 < n1) {
            std::swap(n1, n2);
            std::swap(c1, c2);
            std::swap(e1, e2);
        }
        r.push_back({std::string(n1) + "/" + std::string(n2), e1, e2, p.ligne, {c1, c2, rogner(p.commentaire)}});
    }
    return r;
}

// A label is named by its text; its colour as written is compared.
std::vector<t_ponctuel> ponctuels(const t_sol_compare& sol)
{
    std::vector<t_ponctuel> r;
    r.reserve(sol.regions.labels.size());
    t_ligne_libre libre;
    for (const t_label& l : sol.regions.labels) {
        // A label that was read is a line of four tokens.
        decouper_libre(sol.secteur.texte_secteur[l.ligne], libre, true);
        // The fourth token is the colour. The label's index is 0-based into the text, so it is
        // raised by 1 to match the 1-based lines of the other elements.
        r.push_back({l.texte, l.position, l.position, static_cast<std::int32_t>(l.ligne + 1), {libre.jetons[3].texte}});
    }
    return r;
}

t_trace trace_de(const t_ponctuel& e, t_section section)
{
    t_trace t;
    // A runway is drawn as a trait between its two ends; any other element as one point.
    if (section == t_section::runway)
        t.traits.push_back({e.point1, e.point2});
    else
        t.points.push_back(e.point1);
    return t;
}

std::vector<t_objet_apparie> objets(const std::vector<t_ponctuel>& elements, t_noms_numerotes* noms)
{
    std::vector<t_objet_apparie> r;
    r.reserve(elements.size());
    for (const t_ponctuel& e : elements)
        r.push_back({noms ? noms->numero(e.nom) : 0u, e.point1, e.point2});
    return r;
}

void comparer_champs(const t_genre_ponctuel& genre, const t_ponctuel& a, const t_ponctuel& b,
                     std::vector<t_difference>& sortie)
{
    for (std::size_t k = 0; k < genre.nombre_champs; ++k) {
        if (a.champs[k] == b.champs[k])
            continue;
        t_difference d = nouvelle_difference(genre.section, b.nom, t_changement::modifie, a.ligne, b.ligne);
        d.champ = genre.noms_champs[k];
        d.avant = a.champs[k];
        d.apres = b.champs[k];
        d.trace_b = trace_de(b, genre.section);
        sortie.push_back(std::move(d));
    }
}

void comparer_ponctuels(const t_genre_ponctuel& genre, const std::vector<t_ponctuel>& a,
                        const std::vector<t_ponctuel>& b, double tolerance, std::vector<t_difference>& sortie)
{
    t_noms_numerotes noms;
    // One naming table serves both sides, so a name found on both sides gets one family number.
    // That shared number is what lets a pair with different families be reported as renamed.
    const std::vector<t_objet_apparie> objets_a = objets(a, &noms);
    const std::vector<t_objet_apparie> objets_b = objets(b, &noms);
    const std::vector<std::int32_t> partenaires = apparier_elements(objets_a, objets_b, tolerance, t_sens::ordonne);
    std::vector<bool> pris_b(b.size(), false);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const t_ponctuel& ea = a[i];
        if (partenaires[i] == sans_partenaire) {
            t_difference d = nouvelle_difference(genre.section, ea.nom, t_changement::supprime, ea.ligne, 0);
            d.trace_a = trace_de(ea, genre.section);
            sortie.push_back(std::move(d));
            continue;
        }
        const auto j = static_cast<std::size_t>(partenaires[i]);
        const t_ponctuel& eb = b[j];
        // pris_b records which elements of b were paired. Those left unrecorded are reported as
        // added after the loop.
        pris_b[j] = true;
        // A pair whose names differ is reported only as renamed: its distance and fields are not
        // compared.
        if (objets_a[i].famille != objets_b[j].famille) {
            t_difference d = nouvelle_difference(genre.section, ea.nom, t_changement::renomme, ea.ligne, eb.ligne);
            d.nouveau_nom = eb.nom;
            d.trace_b = trace_de(eb, genre.section);
            sortie.push_back(std::move(d));
            continue;
        }
        const double ecart = ecart_metres(objets_a[i], objets_b[j], t_sens::ordonne);
        // Because the test is written as a negation, a NaN distance also counts as moved.
        if (!(ecart <= tolerance)) {
            t_difference d = nouvelle_difference(genre.section, eb.nom, t_changement::deplace, ea.ligne, eb.ligne);
            d.distance_m = ecart;
            d.trace_a = trace_de(ea, genre.section);
            d.trace_b = trace_de(eb, genre.section);
            sortie.push_back(std::move(d));
        }
        // Fields are compared even after a move, so one element can give a move and several field
        // changes.
        comparer_champs(genre, ea, eb, sortie);
    }
    for (std::size_t j = 0; j < b.size(); ++j)
        if (!pris_b[j]) {
            t_difference d = nouvelle_difference(genre.section, b[j].nom, t_changement::ajoute, 0, b[j].ligne);
            d.trace_b = trace_de(b[j], genre.section);
            sortie.push_back(std::move(d));
        }
}

// ---- routes ----

struct t_groupe_routes {
    std::string_view nom;
    // Which sides hold a route of this name, the line of the first such route on each side, and
    // the segment counts reported as before and after.
    bool dans_a = false, dans_b = false;
    std::int32_t ligne_a = 0, ligne_b = 0;
    std::size_t segments_a = 0, segments_b = 0;
    std::vector<t_extremites> supprimes, ajoutes;
};

// Every segment of a route table, its family the route's trimmed name; the
// routes of one name gather in one group.
std::vector<t_objet_apparie> segments(const std::vector<ROUTE>& routes, bool cote_a, t_noms_numerotes& noms,
                                      std::vector<t_groupe_routes>& groupes)
{
    std::vector<t_objet_apparie> r;
    for (const ROUTE& route : routes) {
        const std::uint32_t f = noms.numero(rogner(route.nom));
        // A family number equal to the group count is taken as a new name and given a group.
        // groups[f] is then indexed directly.
        if (f == groupes.size())
            groupes.push_back({});
        t_groupe_routes& g = groupes[f];
        g.nom = noms.nom(f);
        bool& present = cote_a ? g.dans_a : g.dans_b;
        // Each side keeps the line of the first route of this name it meets.
        if (!present)
            (cote_a ? g.ligne_a : g.ligne_b) = route.ligne;
        present = true;
        (cote_a ? g.segments_a : g.segments_b) += route.points.size();
        for (const t_segment& s : route.points)
            r.push_back({f, s.point1, s.point2});
    }
    return r;
}

void comparer_routes(t_section section, const std::vector<ROUTE>& a, const std::vector<ROUTE>& b, double tolerance,
                     std::vector<t_difference>& sortie)
{
    t_noms_numerotes noms;
    std::vector<t_groupe_routes> groupes;
    const std::vector<t_objet_apparie> objets_a = segments(a, true, noms, groupes);
    const std::vector<t_objet_apparie> objets_b = segments(b, false, noms, groupes);
    // Only a yes or no per segment comes back, so segments are never reported as moved, only as
    // removed and added.
    const t_presences p = presences(objets_a, objets_b, tolerance, t_sens::indifferent);
    for (std::size_t i = 0; i < objets_a.size(); ++i)
        if (!p.a_dans_b[i])
            groupes[objets_a[i].famille].supprimes.push_back({objets_a[i].point1, objets_a[i].point2});
    for (std::size_t j = 0; j < objets_b.size(); ++j)
        if (!p.b_dans_a[j])
            groupes[objets_b[j].famille].ajoutes.push_back({objets_b[j].point1, objets_b[j].point2});

    for (t_groupe_routes& g : groupes) {
        // A route whose segments all have matches is not reported, even when its segment count
        // differs between the two sides.
        if (g.supprimes.empty() && g.ajoutes.empty())
            continue;
        // Example: a route found only in b gives ajoute. A route on both sides with one segment
        // changed gives modifie, with the counts, the unmatched segment of a as trace_a and the
        // new one as trace_b.
        const t_changement c = !g.dans_b   ? t_changement::supprime
                               : !g.dans_a ? t_changement::ajoute
                                           : t_changement::modifie;
        t_difference d = nouvelle_difference(section, std::string(g.nom), c, g.ligne_a, g.ligne_b);
        if (c == t_changement::modifie) {
            d.champ = "segments";
            d.avant = std::to_string(g.segments_a);
            d.apres = std::to_string(g.segments_b);
        }
        d.trace_a.traits = std::move(g.supprimes);
        d.trace_b.traits = std::move(g.ajoutes);
        sortie.push_back(std::move(d));
    }
}

// ---- [GEO] ----

// The colour name of a [GEO] line as the reader looks it up: columns 61 to
// the end of its line, trimmed, in upper case. Lines come in long runs of
// one colour, so the last name is kept at hand.
class t_couleurs_geo {
  public:
    explicit t_couleurs_geo(t_noms_numerotes& noms) : noms_(noms) {}

    std::uint32_t numero(const t_secteur& s, const GEO& g)
    {
        std::string_view brut = g.nom_couleur;
        // When the 1-based line exists in the text, the colour is cut from it; otherwise
        // g.nom_couleur is used.
        if (g.ligne >= 1 && static_cast<std::size_t>(g.ligne) <= s.texte_secteur.size())
            brut = rogner(colonnes_jusqu_a_la_fin(s.texte_secteur[static_cast<std::size_t>(g.ligne) - 1], 61));
        // The cache compares the raw text, so "Red" and "RED" each get numbered, but both are
        // upper-cased to the same number.
        if (!connu_ || brut != dernier_) {
            dernier_numero_ = noms_.numero(majuscules(brut));
            dernier_ = std::string(brut);
            connu_ = true;
        }
        return dernier_numero_;
    }

  private:
    t_noms_numerotes& noms_;
    std::string dernier_;
    std::uint32_t dernier_numero_ = 0;
    bool connu_ = false;
};

std::vector<t_objet_apparie> lignes_geo(const t_secteur& s, t_couleurs_geo& couleurs)
{
    std::vector<t_objet_apparie> r;
    r.reserve(s.liste_geo.size());
    for (const GEO& g : s.liste_geo)
        r.push_back({couleurs.numero(s, g), g.point1, g.point2});
    return r;
}

void comparer_geo(const t_secteur& a, const t_secteur& b, double tolerance, std::vector<t_difference>& sortie)
{
    t_noms_numerotes noms;
    std::vector<t_objet_apparie> objets_a, objets_b;
    {
        // Each side has its own cache, but both feed the same `noms`, so one colour name gets one
        // number on both sides.
        t_couleurs_geo couleurs(noms);
        objets_a = lignes_geo(a, couleurs);
    }
    {
        t_couleurs_geo couleurs(noms);
        objets_b = lignes_geo(b, couleurs);
    }
    const t_presences p = presences(objets_a, objets_b, tolerance, t_sens::indifferent);
    const auto ajouter = [&](const t_objet_apparie& o, t_changement c, std::int32_t ligne_a, std::int32_t ligne_b) {
        t_difference d = nouvelle_difference(t_section::geo, noms.nom(o.famille), c, ligne_a, ligne_b);
        (c == t_changement::ajoute ? d.trace_b : d.trace_a).traits.push_back({o.point1, o.point2});
        sortie.push_back(std::move(d));
    };
    for (std::size_t i = 0; i < objets_a.size(); ++i)
        if (!p.a_dans_b[i])
            ajouter(objets_a[i], t_changement::supprime, a.liste_geo[i].ligne, 0);
    for (std::size_t j = 0; j < objets_b.size(); ++j)
        if (!p.b_dans_a[j])
            ajouter(objets_b[j], t_changement::ajoute, 0, b.liste_geo[j].ligne);
}

// ---- [INFO] and "#define" ----

constexpr std::array<const char*, 9> valeurs_info = {
    "nom du secteur",
    "indicatif",
    "aéroport"_cp1252,
    "latitude du contrôleur"_cp1252,
    "longitude du contrôleur"_cp1252,
    "milles par degré de latitude"_cp1252,
    "milles par degré de longitude"_cp1252,
    "déclinaison magnétique"_cp1252,
    "échelle"_cp1252,
};

// A value whose line is 0 is not in the file (no [INFO] section, or one
// cut short).
void comparer_info(const t_secteur& a, const t_secteur& b, std::vector<t_difference>& sortie)
{
    for (std::size_t k = 0; k < valeurs_info.size(); ++k) {
        const std::int32_t la = a.info_lignes[k], lb = b.info_lignes[k];
        const std::string_view va = rogner(a.info[k]), vb = rogner(b.info[k]);
        if (la == 0 && lb == 0)
            continue;
        // A line of 0 on one side means the value is missing there, so the change is an addition
        // or a removal.
        const t_changement c = la == 0   ? t_changement::ajoute
                               : lb == 0 ? t_changement::supprime
                                         : t_changement::modifie;
        // A value on both sides is reported only if its trimmed text differs. An added or removed
        // value is reported even when it is empty.
        if (c == t_changement::modifie && va == vb)
            continue;
        // The name is the index as text, "0" to "8", and the readable name goes in champ.
        t_difference d = nouvelle_difference(t_section::info, std::to_string(k), c, la, lb);
        d.champ = valeurs_info[k];
        d.avant = va;
        d.apres = vb;
        sortie.push_back(std::move(d));
    }
}

// The definition in force for each name: the last one.
std::unordered_map<std::string_view, const t_define*> definitions(const t_secteur& s)
{
    std::unordered_map<std::string_view, const t_define*> r;
    for (const t_define& d : s.liste_define)
        r[d.nom] = &d;
    return r;
}

void comparer_defines(const t_secteur& a, const t_secteur& b, std::vector<t_difference>& sortie)
{
    const auto da = definitions(a), db = definitions(b);
    for (const t_define& d : a.liste_define) {
        // Only the definition in force is compared. Redefining a name with the same final value
        // therefore reports nothing.
        if (da.at(d.nom) != &d)
            continue;
        const auto i = db.find(d.nom);
        if (i == db.end()) {
            sortie.push_back(nouvelle_difference(t_section::define, d.nom, t_changement::supprime, d.ligne, 0));
        } else if (rogner(d.valeur) != rogner(i->second->valeur)) {
            t_difference m =
                nouvelle_difference(t_section::define, d.nom, t_changement::modifie, d.ligne, i->second->ligne);
            m.champ = "valeur";
            m.avant = rogner(d.valeur);
            m.apres = rogner(i->second->valeur);
            sortie.push_back(std::move(m));
        }
    }
    for (const t_define& d : b.liste_define)
        if (db.at(d.nom) == &d && !da.contains(d.nom))
            sortie.push_back(nouvelle_difference(t_section::define, d.nom, t_changement::ajoute, 0, d.ligne));
}

// Those of elements of `a` in the order of its lines, then the others in
// the order of the lines of `b`.
void ranger(std::vector<t_difference>& section)
{
    std::ranges::stable_sort(section, [](const t_difference& x, const t_difference& y) {
        // Example: ligne_a values 0 (b 5), 12, 3, 0 (b 2) sort as 3, 12, b 2, b 5. The stable sort
        // keeps equal lines in the order they were produced, such as several field changes of one
        // element.
        const bool x_dans_a = x.ligne_a != 0, y_dans_a = y.ligne_a != 0;
        if (x_dans_a != y_dans_a)
            return x_dans_a;
        return x_dans_a ? x.ligne_a < y.ligne_a : x.ligne_b < y.ligne_b;
    });
}

} // namespace

t_difference nouvelle_difference(t_section section, std::string nom, t_changement changement, std::int32_t ligne_a,
                                 std::int32_t ligne_b)
{
    // Only the fields shared by every difference are set here; callers fill champ, avant, apres
    // and the traces.
    t_difference d;
    d.section = section;
    d.nom = std::move(nom);
    d.changement = changement;
    d.ligne_a = ligne_a;
    d.ligne_b = ligne_b;
    return d;
}

std::string_view texte_changement(t_changement c)
{
    switch (c) {
    case t_changement::ajoute: return "ajoute";
    case t_changement::supprime: return "supprime";
    case t_changement::deplace: return "deplace";
    case t_changement::renomme: return "renomme";
    case t_changement::modifie: return "modifie";
    }
    // Reached only for a value that is none of the five named cases.
    return "";
}

std::vector<t_difference> comparer_secteurs(const t_secteur& a, const t_secteur& b, double tolerance_m)
{
    std::vector<t_difference> resultat;
    // Each section is sorted on its own before being appended, so sections stay in the order they
    // are added.
    const auto ajouter_section = [&](std::vector<t_difference> section) {
        ranger(section);
        std::ranges::move(section, std::back_inserter(resultat));
    };
    // The ground maps are read from the texts on a second thread while the
    // tables are compared.
    t_regions regions_a, regions_b;
    en_parallele(
        [&] {
            std::vector<t_difference> section;
            comparer_info(a, b, section);
            ajouter_section(std::exchange(section, {}));
            comparer_defines(a, b, section);
            ajouter_section(std::exchange(section, {}));

            // These names fill `champ` and line up with the order of the fields in each ponctuels
            // overload.
            static constexpr t_genre_ponctuel balise_vor{t_section::vor, {"frequence", "commentaire"}, 2};
            static constexpr t_genre_ponctuel balise_ndb{t_section::ndb, {"frequence", "commentaire"}, 2};
            static constexpr t_genre_ponctuel fixe{t_section::fixes, {"commentaire"}, 1};
            static constexpr t_genre_ponctuel aeroport{t_section::airport, {"frequence", "classe", "commentaire"}, 3};
            static constexpr t_genre_ponctuel piste{t_section::runway, {"cap1", "cap2", "commentaire"}, 3};
            comparer_ponctuels(balise_vor, ponctuels(a.liste_vor), ponctuels(b.liste_vor), tolerance_m, section);
            ajouter_section(std::exchange(section, {}));
            comparer_ponctuels(balise_ndb, ponctuels(a.liste_ndb), ponctuels(b.liste_ndb), tolerance_m, section);
            ajouter_section(std::exchange(section, {}));
            comparer_ponctuels(fixe, ponctuels(a.liste_fixes), ponctuels(b.liste_fixes), tolerance_m, section);
            ajouter_section(std::exchange(section, {}));
            comparer_ponctuels(aeroport, ponctuels(a.liste_airport), ponctuels(b.liste_airport), tolerance_m, section);
            ajouter_section(std::exchange(section, {}));
            comparer_ponctuels(piste, ponctuels(a.liste_runway), ponctuels(b.liste_runway), tolerance_m, section);
            ajouter_section(std::exchange(section, {}));

            for (const t_section s : sections_dans_l_ordre)
                if (const auto* routes_a = table_routes(a, s)) {
                    comparer_routes(s, *routes_a, *table_routes(b, s), tolerance_m, section);
                    ajouter_section(std::exchange(section, {}));
                }
            comparer_geo(a, b, tolerance_m, section);
            ajouter_section(std::move(section));
        },
        [&] {
            regions_a = lire_regions(a);
            regions_b = lire_regions(b);
        });

    std::vector<t_difference> section;
    // Regions and labels come after all the tables because they use the regions read on the second
    // thread, which are used only after en_parallele returns.
    const t_sol_compare sol_a{a, regions_a}, sol_b{b, regions_b};
    comparer_regions(sol_a, sol_b, tolerance_m, section);
    ajouter_section(std::exchange(section, {}));
    // Labels are paired by text and position like points, and only their colour token is compared.
    static constexpr t_genre_ponctuel label{t_section::labels, {"couleur"}, 1};
    comparer_ponctuels(label, ponctuels(sol_a), ponctuels(sol_b), tolerance_m, section);
    ajouter_section(std::move(section));
    return resultat;
}

void vers_lignes_des_fichiers(std::vector<t_difference>& differences, const std::vector<std::int32_t>& lignes_a,
                              const std::vector<std::int32_t>& lignes_b)
{
    for (t_difference& d : differences) {
        // A line of 0 keeps its meaning of "not on this side", so only lines that are set go
        // through ligne_de_la_source, each with its own side's table.
        if (d.ligne_a != 0)
            d.ligne_a = ligne_de_la_source(lignes_a, d.ligne_a);
        if (d.ligne_b != 0)
            d.ligne_b = ligne_de_la_source(lignes_b, d.ligne_b);
    }
}
