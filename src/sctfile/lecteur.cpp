#include "sctfile/lecteur.h"

#include "model/chaines.h"
#include "model/coord.h"
#include "model/cp1252.h"
#include "model/pages.h"
#include "model/parallele.h"
#include "sctfile/couleurs_geo.h"
#include "sctfile/decodage.h"
#include "sctfile/format_sct.h"
#include "sctfile/rapport_erreurs.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t nombre_sections = static_cast<std::size_t>(t_section::geo) + 1;
constexpr std::size_t absente = SIZE_MAX;
// The first pass visits the text in blocks of this many lines and counts the
// element lines of each, so that any stretch of [GEO] lines knows the index
// of its first element; its lines are then decoded block by block.
constexpr std::size_t lignes_par_bloc = 16384;

std::size_t rang(t_section s)
{
    return static_cast<std::size_t>(s);
}

std::int32_t numero(std::size_t i)
{
    return static_cast<std::int32_t>(i + 1);
}

// A line that carries an element when it lies inside a section.
bool ligne_a_element(std::string_view ligne)
{
    return porte_un_element(ligne) && !commence_une_section(ligne);
}

// The progress of a read whose lines two threads visit. The progress window
// belongs to the thread that called the read: it shows each line it visits
// at once, and the lines the other thread has published when it catches up
// with them, each as one step of the bar, as on one core.
class alignas(64) t_avancement {
  public:
    explicit t_avancement(t_progression& progression) : progression_(progression) {}

    void montrer_une() { progression_.position(++position_); }
    void publier(int lignes) { publiees_.store(lignes, std::memory_order_release); }
    void rattraper()
    {
        for (const int publiees = publiees_.load(std::memory_order_acquire); rattrapees_ < publiees; ++rattrapees_)
            montrer_une();
    }

  private:
    t_progression& progression_;
    int position_ = 0;
    int rattrapees_ = 0;
    alignas(64) std::atomic<int> publiees_{0}; // written by the other thread
};

// The lines one thread has visited. Each thread counts every line it visits:
// the two counters, and the progress this thread shows, stand on cache lines
// of their own, or each count would take the line from the other core.
class alignas(64) t_compteur {
  public:
    t_compteur(t_avancement& avancement, bool appelant) : avancement_(avancement), appelant_(appelant) {}

    void avancer()
    {
        ++lignes_;
        const bool etape = lignes_ % 1024 == 0;
        if (appelant_) {
            avancement_.montrer_une();
            if (etape)
                avancement_.rattraper();
        } else if (etape) {
            avancement_.publier(lignes_);
        }
    }
    void publier()
    {
        if (!appelant_)
            avancement_.publier(lignes_);
    }

  private:
    t_avancement& avancement_;
    bool appelant_;
    int lignes_ = 0;
};

// A coordinate that did not convert, reported once the read is over: the
// report follows the order of the sections and of their lines, whichever
// thread decoded them.
struct t_echec_ligne {
    std::int32_t numero;
    t_echec_coord echec;
};
using t_echecs = std::vector<t_echec_ligne>;

template <class T> void noter(t_echecs& echecs, std::size_t i, const t_decodage<T>& d)
{
    if (d.echec)
        echecs.push_back({numero(i), *d.echec});
}

// What the first pass finds in one block of lines.
struct t_releve {
    std::vector<std::size_t> defines;  // the lines holding "#define"
    std::vector<std::size_t> crochets; // the lines beginning with "["
    std::size_t elements = 0;          // the other lines that carry an element
};

// One read of `s.texte_secteur` into the tables. The work is cut into tasks
// run in turn; with two cores, two threads take them as they come, each
// writing only its own tables, lines of the line map and [GEO] records.
class t_lecture {
  public:
    t_lecture(t_secteur& s, t_progression& progression, t_coeurs coeurs, const t_taches_lecture& taches)
        : s_(s), texte_(s.texte_secteur), progression_(progression), taches_(taches), deux_(coeurs == t_coeurs::deux),
          avancement_(progression), ici_(avancement_, true), ailleurs_(avancement_, !deux_)
    {
        entetes_.fill(absente);
        fins_.fill(absente);
        elements_.fill(0);
    }

    void lire_tout()
    {
        remettre_a_zero();
        progression_.maximum(static_cast<int>(texte_.size() + 1));
        premiere_passe();
        // The [INFO] values may run over the lines of the next section, whose
        // elements then take their lines in the line map.
        lire_info(ici_);
        lire_balises();
        // Route and [GEO] points name the navaids read above.
        const t_index_points points(s_);
        lire_le_reste(points);
        for (const t_echecs& echecs : echecs_)
            for (const t_echec_ligne& e : echecs)
                signaler_ligne(s_, e.numero, e.echec);
    }

  private:
    void remettre_a_zero()
    {
        s_.message_erreurs.clear();
        s_.erreur_lecture = false;
        s_.lignes_erreur.clear();
        s_.info = {};
        s_.info_lignes = {};
        s_.lignes_secteur = {};
        s_.liste_info = {};
        s_.liste_info_lignes = {};
        s_.liste_define = {};
        s_.liste_vor = {};
        s_.liste_ndb = {};
        s_.liste_fixes = {};
        s_.liste_airport = {};
        s_.liste_runway = {};
        for (t_section section : sections_dans_l_ordre)
            if (std::vector<ROUTE>* table = table_routes(s_, section))
                *table = {};
        s_.liste_geo = {};
    }

    // Runs tache(k, compteur) once for each k from 0 to `nombre` - 1: in
    // order on this thread, or on two threads, each taking the next k as soon
    // as it is free.
    template <class F> void repartir(std::size_t nombre, F&& tache)
    {
        if (!deux_) {
            for (std::size_t k = 0; k < nombre; ++k)
                tache(k, ici_);
            return;
        }
        std::atomic<std::size_t> suivante{0};
        auto prendre = [&](t_compteur& compteur) {
            for (std::size_t k; (k = suivante.fetch_add(1, std::memory_order_relaxed)) < nombre;)
                tache(k, compteur);
            compteur.publier();
        };
        en_parallele([&] { prendre(ici_); }, [&] { prendre(ailleurs_); });
        avancement_.rattraper();
    }

    // `n` fresh entries, their pages given at once.
    static void dimensionner(std::vector<t_lignesecteur>& v, std::size_t n)
    {
        v.reserve(n);
        amorcer_pages(v.data(), n * sizeof(t_lignesecteur), t_coeurs::un);
        v.assign(n, t_lignesecteur{});
    }

    void marquer(std::size_t i, t_section section, std::size_t index, std::size_t index_point = 0)
    {
        s_.lignes_secteur[i] = {static_cast<std::int32_t>(index), section, static_cast<std::int32_t>(index_point)};
    }

    // The "#define" lines, and where each section's first header stands, where
    // its section ends and how many of its lines carry an element.
    void premiere_passe()
    {
        const std::size_t blocs = (texte_.size() + lignes_par_bloc - 1) / lignes_par_bloc;
        std::vector<t_releve> releves(blocs);
        repartir(1 + blocs, [&](std::size_t k, t_compteur&) {
            if (k == 0)
                dimensionner(s_.lignes_secteur, texte_.size());
            else
                releves[k - 1] = relever((k - 1) * lignes_par_bloc, std::min(texte_.size(), k * lignes_par_bloc));
        });
        elements_des_blocs_.assign(blocs + 1, 0);
        for (std::size_t k = 0; k < blocs; ++k)
            elements_des_blocs_[k + 1] = elements_des_blocs_[k] + releves[k].elements;
        for (const t_releve& r : releves)
            for (std::size_t i : r.defines) {
                marquer(i, t_section::define, s_.liste_define.size());
                s_.liste_define.push_back(lire_define(texte_[i], numero(i)));
                ici_.avancer();
            }
        std::size_t ouverte = absente;
        for (const t_releve& r : releves)
            for (std::size_t i : r.crochets) {
                if (ouverte != absente)
                    fins_[ouverte] = i;
                ouverte = absente;
                const t_section section = section_de_l_entete(texte_[i]);
                if (section != t_section::aucune && entetes_[rang(section)] == absente) {
                    ouverte = rang(section);
                    entetes_[ouverte] = i;
                }
            }
        if (ouverte != absente)
            fins_[ouverte] = texte_.size();
        for (std::size_t k = 0; k < nombre_sections; ++k)
            if (entetes_[k] != absente)
                elements_[k] = elements_avant(fins_[k]) - elements_avant(entetes_[k] + 1);
    }

    t_releve relever(std::size_t debut, std::size_t fin) const
    {
        t_releve r;
        for (std::size_t i = debut; i < fin; ++i) {
            const std::string_view ligne = texte_[i];
            if (contient_define(ligne))
                r.defines.push_back(i);
            if (commence_une_section(ligne))
                r.crochets.push_back(i);
            else if (porte_un_element(ligne))
                ++r.elements;
        }
        return r;
    }

    // The element lines before line `i`, headers aside.
    std::size_t elements_avant(std::size_t i) const
    {
        const std::size_t bloc = i / lignes_par_bloc;
        std::size_t n = elements_des_blocs_[bloc];
        for (std::size_t k = bloc * lignes_par_bloc; k < i; ++k)
            if (ligne_a_element(texte_[k]))
                ++n;
        return n;
    }

    // The four tables of named points, and room for the [GEO] records: the
    // pages of each half of it taken as a task of its own, the records made
    // once they are all there.
    void lire_balises()
    {
        const std::size_t geos = elements_[rang(t_section::geo)];
        s_.liste_geo.reserve(geos);
        const std::size_t octets_geo = geos * sizeof(GEO);
        std::byte* const place_geo = reinterpret_cast<std::byte*>(s_.liste_geo.data());
        std::array<t_echecs, 4> echecs;
        repartir(6, [&](std::size_t k, t_compteur& c) {
            switch (k) {
            case 0: amorcer_pages(place_geo, octets_geo / 2, t_coeurs::un); break;
            case 1: amorcer_pages(place_geo + octets_geo / 2, octets_geo - octets_geo / 2, t_coeurs::un); break;
            case 2: echecs[0] = lire_elements(t_section::vor, s_.liste_vor, lire_vor, c); break;
            case 3: echecs[1] = lire_elements(t_section::ndb, s_.liste_ndb, lire_ndb, c); break;
            case 4: echecs[2] = lire_elements(t_section::fixes, s_.liste_fixes, lire_fixe, c); break;
            default: echecs[3] = lire_elements(t_section::airport, s_.liste_airport, lire_airport, c); break;
            }
        });
        s_.liste_geo.resize(geos);
        for (t_echecs& e : echecs)
            echecs_.push_back(std::move(e));
    }

    // [RUNWAY], the route sections, and [GEO] in blocks of lines. Whoever
    // waits for [GEO] has it as soon as its last block is read: on two
    // cores, while this thread reads [RUNWAY] and the routes.
    void lire_le_reste(const t_index_points& points)
    {
        std::vector<t_section> routes;
        for (t_section section : sections_dans_l_ordre)
            if (table_routes(s_, section) != nullptr)
                routes.push_back(section);
        const std::vector<std::pair<std::size_t, std::size_t>> blocs_geo = decouper_geo();
        const std::size_t premier_geo = 1 + routes.size();
        const std::size_t avant_geo = elements_avant(debut_geo());
        const std::size_t premier_echec = echecs_.size();
        echecs_.resize(premier_echec + premier_geo + blocs_geo.size());
        const auto tache = [&](std::size_t k, t_compteur& c) {
            if (k == 0) {
                echecs_[premier_echec] = lire_elements(t_section::runway, s_.liste_runway, lire_runway, c);
            } else if (k <= routes.size()) {
                const t_section section = routes[k - 1];
                echecs_[premier_echec + k] = lire_routes(section, *table_routes(s_, section), points, c);
            } else {
                const auto [debut, fin] = blocs_geo[k - premier_geo];
                echecs_[premier_echec + k] = lire_geos(debut, fin, elements_avant(debut) - avant_geo, points, c);
            }
        };
        const auto tables_lues = [&] {
            if (taches_.tables_lues)
                taches_.tables_lues();
        };
        if (!taches_.geo_lu) {
            repartir(premier_geo + blocs_geo.size(), tache);
            tables_lues();
            return;
        }
        repartir(blocs_geo.size(), [&](std::size_t k, t_compteur& c) { tache(premier_geo + k, c); });
        const auto autres_tables = [&] {
            for (std::size_t k = 0; k < premier_geo; ++k)
                tache(k, ici_);
            tables_lues();
        };
        if (deux_)
            en_parallele(autres_tables, taches_.geo_lu);
        else {
            autres_tables();
            taches_.geo_lu();
        }
    }

    std::size_t debut_geo() const
    {
        const std::size_t entete = entetes_[rang(t_section::geo)];
        return entete == absente ? 0 : entete + 1;
    }

    // The lines of [GEO] cut at the blocks' edges.
    std::vector<std::pair<std::size_t, std::size_t>> decouper_geo() const
    {
        std::vector<std::pair<std::size_t, std::size_t>> blocs;
        if (entetes_[rang(t_section::geo)] == absente)
            return blocs;
        const std::size_t fin = fins_[rang(t_section::geo)];
        for (std::size_t debut = debut_geo(); debut < fin;) {
            const std::size_t bord = std::min(fin, (debut / lignes_par_bloc + 1) * lignes_par_bloc);
            blocs.emplace_back(debut, bord);
            debut = bord;
        }
        return blocs;
    }

    // The nine values follow the header, comment lines aside; an empty line
    // or the next section's header is a value like any other.
    void lire_info(t_compteur& compteur)
    {
        const std::size_t entete = entetes_[rang(t_section::info)];
        if (entete == absente)
            return;
        t_info valeurs{};
        t_info_lignes numeros{};
        std::size_t k = 0;
        for (std::size_t i = entete + 1; i < texte_.size() && k < 9; ++i) {
            compteur.avancer();
            const std::string_view ligne = texte_[i];
            if (est_ligne_commentaire(ligne))
                continue;
            valeurs[k] = ligne;
            numeros[k] = numero(i);
            marquer(i, t_section::info, k);
            ++k;
        }
        s_.liste_info.push_back(std::move(valeurs));
        s_.liste_info_lignes.push_back(numeros);
    }

    // Calls traiter(index, line) for each line from `debut` to `fin` that
    // carries an element.
    template <class F> void pour_chaque_element(std::size_t debut, std::size_t fin, t_compteur& compteur, F&& traiter)
    {
        for (std::size_t i = debut; i < fin; ++i) {
            compteur.avancer();
            const std::string_view ligne = texte_[i];
            if (porte_un_element(ligne))
                traiter(i, ligne);
        }
    }

    // The same over a whole section, which ends at the next line beginning
    // with "[".
    template <class F> void pour_chaque_element(t_section section, t_compteur& compteur, F&& traiter)
    {
        const std::size_t entete = entetes_[rang(section)];
        if (entete != absente)
            pour_chaque_element(entete + 1, fins_[rang(section)], compteur, std::forward<F>(traiter));
    }

    // The tables are filled aside and moved in whole: their headers stand
    // side by side in the sector, where each element added would take the
    // cache line from the other thread.
    template <class T>
    t_echecs lire_elements(t_section section, std::vector<T>& table,
                           t_decodage<T> (*decoder)(std::string_view, std::int32_t), t_compteur& compteur)
    {
        t_echecs echecs;
        std::vector<T> elements;
        elements.reserve(elements_[rang(section)]);
        pour_chaque_element(section, compteur, [&](std::size_t i, std::string_view ligne) {
            t_decodage<T> d = decoder(ligne, numero(i));
            marquer(i, section, elements.size());
            noter(echecs, i, d);
            elements.push_back(std::move(d.element));
        });
        table = std::move(elements);
        return echecs;
    }

    // A line continues the route being built when its name column is blank or
    // equal to the route's, blanks included; the first line of the section
    // always starts a route. The table too is filled aside.
    t_echecs lire_routes(t_section section, std::vector<ROUTE>& table_secteur, const t_index_points& points,
                         t_compteur& compteur)
    {
        t_echecs echecs;
        std::vector<ROUTE> table;
        pour_chaque_element(section, compteur, [&](std::size_t i, std::string_view ligne) {
            const std::string_view nom = nom_de_route(ligne, section);
            if (table.empty() || (nom != table.back().nom && !est_vide_apres_rognage(nom))) {
                ROUTE route;
                route.nom = nom;
                route.ligne = numero(i);
                table.push_back(std::move(route));
            }
            std::vector<t_segment>& segments = table.back().points;
            t_decodage<t_segment> d = lire_segment(ligne, section, numero(i), points);
            marquer(i, section, table.size() - 1, segments.size());
            noter(echecs, i, d);
            segments.push_back(d.element);
        });
        table_secteur = std::move(table);
        return echecs;
    }

    // Lines `debut` to `fin` of [GEO], whose first element is `index` in
    // `liste_geo`, already sized.
    t_echecs lire_geos(std::size_t debut, std::size_t fin, std::size_t index, const t_index_points& points,
                       t_compteur& compteur)
    {
        // Each task its own: the colours remember the last name searched.
        const t_couleurs_geo couleurs(s_.liste_detail, s_.liste_define);
        t_echecs echecs;
        pour_chaque_element(debut, fin, compteur, [&](std::size_t i, std::string_view ligne) {
            t_decodage<GEO> d = lire_geo(ligne, numero(i), points, couleurs);
            marquer(i, t_section::geo, index);
            noter(echecs, i, d);
            s_.liste_geo[index++] = std::move(d.element);
        });
        return echecs;
    }

    t_secteur& s_;
    const t_texte& texte_;
    t_progression& progression_;
    const t_taches_lecture& taches_;
    const bool deux_;
    t_avancement avancement_;
    t_compteur ici_;                                    // the lines this thread visits
    t_compteur ailleurs_;                               // those of the second thread
    std::array<std::size_t, nombre_sections> entetes_;  // the line of each section's first header
    std::array<std::size_t, nombre_sections> fins_;     // the line that ends it
    std::array<std::size_t, nombre_sections> elements_; // its lines that carry an element
    // Element lines, headers aside, before each block of lines.
    std::vector<std::size_t> elements_des_blocs_;
    // The coordinates that did not convert, section by section in the order
    // they are read, then block by block.
    std::vector<t_echecs> echecs_;
};

// The controller record from the [INFO] values.
void regler_controleur(t_secteur& s)
{
    if (!s.liste_info.empty()) {
        s.info = s.liste_info.front();
        s.info_lignes = s.liste_info_lignes.front();
    }
    t_controller& c = s.controleur;
    c.nom = s.info[0];
    c.indicatif = s.info[1];
    const auto position = lire_coord(s.info[3], s.info[4]);
    c.position = position.value_or(t_coord{});
    if (!position)
        signaler_info(s);
}

constexpr std::string_view declinaison = "déclinaison magnétique:"_cp1252;

t_titres titres_longs(const t_secteur& s)
{
    const t_info& info = s.info;
    const t_texte_coord position = ecrire_coord_dm(s.controleur.position);
    t_titres t;
    t.secteur = info[0] + "   " + info[1] + "   " + std::string(declinaison) + info[7] +
                "      position: " + position.lat + "  " + position.lon;
    t.radar = titre_radar(s);
    return t;
}

} // namespace

t_resultat_lecture lire_secteur(t_secteur& s, t_progression& progression, t_coeurs coeurs,
                                const t_taches_lecture& taches)
{
    // Counted first: whatever `taches` build from the tables sees the
    // generation they will have.
    ++s.generation;
    t_lecture(s, progression, coeurs, taches).lire_tout();
    regler_controleur(s);
    s.secteur_charge = true;
    return {titres_longs(s), s.controleur.position, static_cast<float>(lire_nombre(s.info[7]).value_or(0.0))};
}

std::string titre_radar(const t_secteur& s)
{
    const t_controller& c = s.controleur;
    return c.nom + " " + c.indicatif + " " + std::string(declinaison) + s.info[7] +
           "      visu: " + std::to_string(c.distance_visu) + "nm";
}
