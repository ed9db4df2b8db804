#include "editor/ecarts_tables.h"

#include "editor/tables_secteur.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>

namespace {

// Line numbers move with wrapping arithmetic: moving by `d` then by
// `oppose(d)` always gives the number back.
std::int32_t plus(std::int32_t ligne, std::int32_t d)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ligne) + static_cast<std::uint32_t>(d));
}

std::int32_t oppose(std::int32_t d)
{
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(d));
}

std::int32_t ecart_lignes(std::int32_t de, std::int32_t vers)
{
    return plus(vers, oppose(de));
}

template <typename T> void decaler(T& e, std::int32_t d)
{
    e.ligne = plus(e.ligne, d);
    if constexpr (std::is_same_v<T, ROUTE>)
        for (t_segment& p : e.points)
            p.ligne = plus(p.ligne, d);
}

// `a` equals `b` once its line numbers are moved by `d`; `a` is moved and
// moved back rather than copied.
template <typename T> bool egal_decale(T& a, const T& b, std::int32_t d)
{
    decaler(a, d);
    const bool egal = a == b;
    decaler(a, oppose(d));
    return egal;
}

// Where the records kept at both ends of one table go on the other side:
// those from `depuis` on move by `ecart` places.
struct t_renvoi {
    bool table = false;
    std::size_t debut = 0;
    std::size_t depuis = 0;
    std::int64_t ecart = 0;
};

using t_renvois = std::array<t_renvoi, 16>;

// The entry of the line index as it reads on the other side; false when its
// record is not one kept at either end of its table.
bool renvoyer(t_lignesecteur& e, const t_renvois& renvois)
{
    const t_renvoi& r = renvois[static_cast<std::size_t>(e.section)];
    if (!r.table || e.index < 0)
        return true;
    const auto i = static_cast<std::size_t>(e.index);
    if (i < r.debut)
        return true;
    if (i < r.depuis)
        return false;
    e.index = static_cast<std::int32_t>(static_cast<std::int64_t>(i) + r.ecart);
    return true;
}

template <typename T> t_renvoi renvoi(const t_ecart<T>& e, std::size_t ici, std::size_t la)
{
    return {true, e.debut, ici - e.fin, static_cast<std::int64_t>(la) - static_cast<std::int64_t>(ici)};
}

// The difference from `apres` to `avant`. The records at the start of both
// tables pair up index for index, those at their end from the end; the
// longer table's records between them were added or removed. The point
// where the pairing changes is the one that leaves the fewest pairs that
// differ (records the command changed, flags the read reset): those are
// kept one by one.
template <typename T> t_ecart<T> comparer_enregistrements(std::vector<T>& avant, const std::vector<T>& apres)
{
    t_ecart<T> e;
    std::int32_t d_debut = 0;
    std::int32_t d_fin = 0;
    if (!avant.empty() && !apres.empty()) {
        d_debut = ecart_lignes(avant.front().ligne, apres.front().ligne);
        d_fin = ecart_lignes(avant.back().ligne, apres.back().ligne);
    }
    const std::size_t na = avant.size();
    const std::size_t np = apres.size();
    const std::size_t n = std::min(na, np);
    const auto egal_debut = [&](std::size_t i) { return egal_decale(avant[i], apres[i], d_debut); };
    const auto egal_fin = [&](std::size_t j) { return egal_decale(avant[na - 1 - j], apres[np - 1 - j], d_fin); };
    // The records equal at both ends are dropped: they stay moved.
    const auto egal_laisse_decale = [](T& a, const T& b, std::int32_t d) {
        decaler(a, d);
        if (a == b)
            return true;
        decaler(a, oppose(d));
        return false;
    };
    std::size_t debut = 0;
    while (debut < n && egal_laisse_decale(avant[debut], apres[debut], d_debut))
        ++debut;
    std::size_t fin = 0;
    while (fin < n - debut && egal_laisse_decale(avant[na - 1 - fin], apres[np - 1 - fin], d_fin))
        ++fin;
    // Between them, the pairs that differ on either pairing.
    const std::size_t ecart = n - debut - fin;
    std::vector<bool> differe_debut(ecart);
    std::vector<bool> differe_fin(ecart);
    for (std::size_t t = 0; t < ecart; ++t) {
        differe_debut[t] = !egal_debut(debut + t);
        differe_fin[t] = !egal_fin(fin + t);
    }
    // x pairs from the start, the others from the end.
    std::size_t meilleur = 0;
    std::size_t differents = static_cast<std::size_t>(std::count(differe_fin.begin(), differe_fin.end(), true));
    std::size_t compte = differents;
    for (std::size_t x = 1; x <= ecart; ++x) {
        compte = compte + differe_debut[x - 1] - differe_fin[ecart - x];
        if (compte < differents) {
            differents = compte;
            meilleur = x;
        }
    }
    for (std::size_t t = 0; t < meilleur; ++t)
        if (differe_debut[t])
            e.exceptions.emplace_back(debut + t, std::move(avant[debut + t]));
    for (std::size_t u = ecart - meilleur; u-- > 0;)
        if (differe_fin[u])
            e.exceptions.emplace_back(np - 1 - fin - u, std::move(avant[na - 1 - fin - u]));
    e.debut = debut + meilleur;
    e.fin = n - e.debut;
    e.milieu.assign(std::make_move_iterator(avant.begin() + static_cast<std::ptrdiff_t>(e.debut)),
                    std::make_move_iterator(avant.end() - static_cast<std::ptrdiff_t>(e.fin)));
    // Applied to `apres`, the difference leads back to `avant`.
    e.decalage_debut = oppose(d_debut);
    e.decalage_fin = oppose(d_fin);
    return e;
}

// The allocations `echanger_milieu` needs, made before any table changes.
template <typename T> void preparer(std::vector<T>& table, t_ecart<T>& e)
{
    e.ancien.reserve(table.size() - e.debut - e.fin);
    table.reserve(e.debut + e.milieu.size() + e.fin);
}

// The records between the ends of `table` and those of `e` change places,
// without an allocation once `preparer` was called.
template <typename T> void echanger_milieu(std::vector<T>& table, t_ecart<T>& e)
{
    const auto debut = static_cast<std::ptrdiff_t>(e.debut);
    const auto fin = static_cast<std::ptrdiff_t>(table.size() - e.fin);
    e.ancien.assign(std::make_move_iterator(table.begin() + debut), std::make_move_iterator(table.begin() + fin));
    const auto communs = std::min(fin - debut, static_cast<std::ptrdiff_t>(e.milieu.size()));
    std::move(e.milieu.begin(), e.milieu.begin() + communs, table.begin() + debut);
    if (communs < fin - debut)
        table.erase(table.begin() + debut + communs, table.begin() + fin);
    else
        table.insert(table.begin() + fin, std::make_move_iterator(e.milieu.begin() + communs),
                     std::make_move_iterator(e.milieu.end()));
    std::swap(e.milieu, e.ancien);
    e.ancien = std::vector<T>();
}

template <typename T> void appliquer_enregistrements(std::vector<T>& table, t_ecart<T>& e)
{
    // A record kept one by one goes in moved back by what the records
    // around it move, so that it ends as it was kept; the one it replaces
    // is kept exactly, under its index on the other side.
    const std::size_t ici = table.size();
    const std::size_t la = e.debut + e.milieu.size() + e.fin;
    for (auto& [i, enregistrement] : e.exceptions) {
        const bool au_debut = i < e.debut;
        decaler(enregistrement, oppose(au_debut ? e.decalage_debut : e.decalage_fin));
        std::swap(enregistrement, table[i]);
        i = au_debut ? i : i - ici + la;
    }
    echanger_milieu(table, e);
    if (e.decalage_debut != 0)
        for (std::size_t i = 0; i < e.debut; ++i)
            decaler(table[i], e.decalage_debut);
    if (e.decalage_fin != 0)
        for (std::size_t i = table.size() - e.fin; i < table.size(); ++i)
            decaler(table[i], e.decalage_fin);
    e.decalage_debut = oppose(e.decalage_debut);
    e.decalage_fin = oppose(e.decalage_fin);
}

// The runs fit both indexes, in order and between equal stretches.
bool morceaux_valables(const std::vector<t_morceau>& morceaux, std::size_t avant, std::size_t apres)
{
    std::size_t a = 0;
    std::size_t p = 0;
    for (const t_morceau& m : morceaux) {
        if (m.avant < a || m.apres < p || m.avant - a != m.apres - p || m.nombre_avant > avant - m.avant ||
            m.nombre_apres > apres - m.apres)
            return false;
        a = m.avant + m.nombre_avant;
        p = m.apres + m.nombre_apres;
    }
    return avant - a == apres - p;
}

t_ecart_index comparer_index(const std::vector<t_lignesecteur>& avant, const std::vector<t_lignesecteur>& apres,
                             const std::vector<t_morceau>& morceaux, const t_renvois& renvois)
{
    t_ecart_index e;
    if (!morceaux_valables(morceaux, avant.size(), apres.size())) {
        // An index that does not follow the text: kept whole.
        e.morceaux.push_back({0, apres.size(), avant});
        return e;
    }
    std::size_t a = 0;
    std::size_t p = 0;
    const auto egaux_jusqu_a = [&](std::size_t fin) {
        for (; p < fin; ++a, ++p) {
            t_lignesecteur renvoyee = avant[a];
            if (!renvoyer(renvoyee, renvois) || renvoyee != apres[p])
                e.exceptions.emplace_back(p, avant[a]);
        }
    };
    for (const t_morceau& m : morceaux) {
        egaux_jusqu_a(m.apres);
        const auto debut = avant.begin() + static_cast<std::ptrdiff_t>(m.avant);
        e.morceaux.push_back({m.apres, m.nombre_apres, {debut, debut + static_cast<std::ptrdiff_t>(m.nombre_avant)}});
        a = m.avant + m.nombre_avant;
        p = m.apres + m.nombre_apres;
    }
    egaux_jusqu_a(apres.size());
    return e;
}

// The entries outside the changed runs as they read on the other side, in
// place: the exceptions put in (the new exceptions, under their positions
// on the other side, get the entries they replace) and the others sent on.
void renvoyer_hors_morceaux(std::vector<t_lignesecteur>& index, t_ecart_index& e, const t_renvois& renvois,
                            decltype(t_ecart_index::exceptions)& exceptions)
{
    // Only the entries of a table whose kept records move can change.
    std::array<bool, std::tuple_size_v<t_renvois>> bougent{};
    for (std::size_t k = 0; k < renvois.size(); ++k)
        bougent[k] = renvois[k].table && (renvois[k].ecart != 0 || renvois[k].depuis != renvois[k].debut);
    std::size_t i = 0;
    std::size_t decalage = 0; // lines the runs before `i` add on the other side, wrapping
    auto exception = e.exceptions.begin();
    const auto renvoyer_jusqu_a = [&](std::size_t fin) {
        for (; i < fin; ++i) {
            t_lignesecteur& entree = index[i];
            if (exception != e.exceptions.end() && exception->first == i) {
                exceptions.emplace_back(i + decalage, entree);
                entree = (exception++)->second;
            } else if (bougent[static_cast<std::size_t>(entree.section)]) {
                renvoyer(entree, renvois);
            }
        }
    };
    for (const auto& m : e.morceaux) {
        renvoyer_jusqu_a(m.ligne);
        i = m.ligne + m.nombre;
        decalage += m.autres.size() - m.nombre;
    }
    renvoyer_jusqu_a(index.size());
}

// The index of the other side, and `e` turned into the difference back.
void appliquer_index(std::vector<t_lignesecteur>& index, t_ecart_index& e, const t_renvois& renvois)
{
    // Every allocation first: the runs' entries taken out, the new
    // exceptions, the room of the index on the other side.
    std::size_t taille = index.size();
    for (const auto& m : e.morceaux)
        taille = taille - m.nombre + m.autres.size();
    std::vector<std::vector<t_lignesecteur>> sortants(e.morceaux.size());
    for (std::size_t k = 0; k < e.morceaux.size(); ++k) {
        const auto debut = index.begin() + static_cast<std::ptrdiff_t>(e.morceaux[k].ligne);
        sortants[k].assign(debut, debut + static_cast<std::ptrdiff_t>(e.morceaux[k].nombre));
    }
    decltype(e.exceptions) exceptions;
    exceptions.reserve(e.exceptions.size());
    // One run (an addition, a deletion) is put in place, at the same line
    // on both sides; several are put in a new index.
    std::vector<t_lignesecteur> nouvel;
    if (e.morceaux.size() == 1)
        index.reserve(taille);
    else if (!e.morceaux.empty())
        nouvel.reserve(taille);

    renvoyer_hors_morceaux(index, e, renvois, exceptions);
    if (e.morceaux.size() == 1) {
        const auto& m = e.morceaux.front();
        const auto debut = index.begin() + static_cast<std::ptrdiff_t>(m.ligne);
        const auto communs = static_cast<std::ptrdiff_t>(std::min(m.nombre, m.autres.size()));
        std::copy(m.autres.begin(), m.autres.begin() + communs, debut);
        if (m.nombre > m.autres.size())
            index.erase(debut + communs, debut + static_cast<std::ptrdiff_t>(m.nombre));
        else
            index.insert(debut + communs, m.autres.begin() + communs, m.autres.end());
    } else if (!e.morceaux.empty()) {
        std::size_t i = 0;
        for (auto& m : e.morceaux) {
            nouvel.insert(nouvel.end(), index.begin() + static_cast<std::ptrdiff_t>(i),
                          index.begin() + static_cast<std::ptrdiff_t>(m.ligne));
            i = m.ligne + m.nombre;
            m.ligne = nouvel.size();
            nouvel.insert(nouvel.end(), m.autres.begin(), m.autres.end());
        }
        nouvel.insert(nouvel.end(), index.begin() + static_cast<std::ptrdiff_t>(i), index.end());
        index = std::move(nouvel);
    }
    // The runs on the other side hold the entries taken out.
    for (std::size_t k = 0; k < e.morceaux.size(); ++k) {
        auto& m = e.morceaux[k];
        m.nombre = m.autres.size();
        std::swap(m.autres, sortants[k]);
    }
    e.exceptions = std::move(exceptions);
}

} // namespace

template <typename F> void t_ecarts_tables::pour_chaque_ecart(F&& f)
{
    f(define_, t_section::define);
    f(vor_, t_section::vor);
    f(ndb_, t_section::ndb);
    f(fixes_, t_section::fixes);
    f(airport_, t_section::airport);
    f(runway_, t_section::runway);
    std::size_t k = 0;
    for (const t_section section : sections_dans_l_ordre)
        if (section >= t_section::sid && section <= t_section::artcc_high)
            f(routes_.at(k++), section);
    f(geo_, t_section::geo);
}

void echanger_grandes_tables(t_secteur& s, t_secteur& autre)
{
    std::swap(s.lignes_secteur, autre.lignes_secteur);
    std::swap(s.liste_define, autre.liste_define);
    std::swap(s.liste_vor, autre.liste_vor);
    std::swap(s.liste_ndb, autre.liste_ndb);
    std::swap(s.liste_fixes, autre.liste_fixes);
    std::swap(s.liste_airport, autre.liste_airport);
    std::swap(s.liste_runway, autre.liste_runway);
    for (const t_section section : sections_dans_l_ordre)
        if (std::vector<ROUTE>* routes = table_routes(s, section))
            std::swap(*routes, *table_routes(autre, section));
    std::swap(s.liste_geo, autre.liste_geo);
}

namespace {

// Every field but the large tables, the text, the path of the file, the GEO
// colours of the display settings and the generation, which are not the
// sector's content or are applied apart.
void echanger_reste(t_secteur& s, t_secteur& reste)
{
    t_secteur grandes;
    echanger_grandes_tables(s, grandes);
    t_texte texte = std::move(s.texte_secteur);
    std::string fichier = std::move(s.fichier_secteur);
    std::vector<t_define> detail = std::move(s.liste_detail);
    const t_generation generation = s.generation;
    std::swap(s, reste);
    s.texte_secteur = std::move(texte);
    s.fichier_secteur = std::move(fichier);
    s.liste_detail = std::move(detail);
    s.generation = generation;
    echanger_grandes_tables(s, grandes);
}

} // namespace

t_ecarts_tables::t_ecarts_tables(t_secteur& avant, const t_secteur& apres, const std::vector<t_morceau>& morceaux)
{
    t_renvois renvois{};
    pour_chaque_ecart([&](auto& ecart, t_section section) {
        using T = typename std::decay_t<decltype(ecart)>::t_element;
        auto& table = table_de<T>(avant, section);
        const auto& autre = table_de<T>(apres, section);
        ecart = comparer_enregistrements(table, autre);
        renvois[static_cast<std::size_t>(section)] = renvoi(ecart, table.size(), autre.size());
    });
    lignes_ = comparer_index(avant.lignes_secteur, apres.lignes_secteur, morceaux, renvois);
    t_secteur grandes;
    echanger_grandes_tables(avant, grandes);
    reste_ = std::make_unique<t_secteur>(std::move(avant));
    reste_->texte_secteur.clear();
    reste_->fichier_secteur.clear();
    reste_->liste_detail.clear();
}

void t_ecarts_tables::appliquer(t_secteur& s)
{
    // Where the records kept go, from the tables' lengths on both sides,
    // before any table changes.
    t_renvois renvois{};
    pour_chaque_ecart([&](auto& ecart, t_section section) {
        using T = typename std::decay_t<decltype(ecart)>::t_element;
        const std::size_t ici = table_de<T>(s, section).size();
        renvois[static_cast<std::size_t>(section)] = renvoi(ecart, ici, ecart.debut + ecart.milieu.size() + ecart.fin);
    });
    // Every allocation first: memory running out leaves the sector whole.
    pour_chaque_ecart([&](auto& ecart, t_section section) {
        using T = typename std::decay_t<decltype(ecart)>::t_element;
        preparer(table_de<T>(s, section), ecart);
    });
    // The index is built anew and takes its place at once.
    appliquer_index(s.lignes_secteur, lignes_, renvois);
    pour_chaque_ecart([&](auto& ecart, t_section section) {
        using T = typename std::decay_t<decltype(ecart)>::t_element;
        appliquer_enregistrements(table_de<T>(s, section), ecart);
    });
    echanger_reste(s, *reste_);
}

std::size_t t_ecarts_tables::octets() const
{
    std::size_t n =
        sizeof(*this) + octets_secteur(*reste_) + lignes_.exceptions.capacity() * sizeof(lignes_.exceptions.front());
    for (const auto& m : lignes_.morceaux)
        n += sizeof(m) + octets_table(m.autres);
    const_cast<t_ecarts_tables*>(this)->pour_chaque_ecart([&](const auto& ecart, t_section) {
        n += octets_table(ecart.milieu);
        for (const auto& [i, enregistrement] : ecart.exceptions)
            n += sizeof(i) + octets_element(enregistrement);
    });
    return n;
}

std::size_t octets_secteur(const t_secteur& s)
{
    std::size_t n = sizeof(t_secteur) + s.lignes_secteur.capacity() * sizeof(t_lignesecteur) +
                    s.liste_info.capacity() * (sizeof(t_info) + sizeof(t_info_lignes)) + octets(s.message_erreurs) +
                    s.lignes_erreur.capacity() * sizeof(std::int32_t);
    n += octets_table(s.liste_define) + octets_table(s.liste_detail) + octets_table(s.liste_vor) +
         octets_table(s.liste_ndb) + octets_table(s.liste_fixes) + octets_table(s.liste_airport) +
         octets_table(s.liste_runway) + octets_table(s.liste_geo) + octets_table(s.sections_trouvees) +
         octets_table(s.fichiers_sources) + octets_table(s.noms_secteurs);
    for (const auto* routes : {&s.liste_sid, &s.liste_star, &s.liste_low_airway, &s.liste_high_airway, &s.liste_artcc,
                               &s.liste_artcc_high, &s.liste_artcc_low})
        n += octets_table(*routes);
    return n;
}
