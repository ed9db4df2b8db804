#include "sctfile/lecteur.h"

#include "model/chaines.h"
#include "model/coord.h"
#include "model/cp1252.h"
#include "sctfile/couleurs_geo.h"
#include "sctfile/decodage.h"
#include "sctfile/format_sct.h"
#include "sctfile/rapport_erreurs.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::size_t nombre_sections = static_cast<std::size_t>(t_section::geo) + 1;
constexpr std::size_t absente = SIZE_MAX;

std::size_t rang(t_section s)
{
    return static_cast<std::size_t>(s);
}

std::int32_t numero(std::size_t i)
{
    return static_cast<std::int32_t>(i + 1);
}

// One read of `s.texte_secteur` into the tables.
class t_lecture {
  public:
    t_lecture(t_secteur& s, t_progression& progression) : s_(s), texte_(s.texte_secteur), progression_(progression)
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
        lire_info();
        lire_elements(t_section::vor, s_.liste_vor, lire_vor);
        lire_elements(t_section::ndb, s_.liste_ndb, lire_ndb);
        lire_elements(t_section::fixes, s_.liste_fixes, lire_fixe);
        lire_elements(t_section::airport, s_.liste_airport, lire_airport);
        lire_elements(t_section::runway, s_.liste_runway, lire_runway);
        // Route and [GEO] points name the navaids read above.
        const t_index_points points(s_);
        for (t_section section : sections_dans_l_ordre)
            if (std::vector<ROUTE>* table = table_routes(s_, section))
                lire_routes(section, *table, points);
        lire_geos(points);
    }

  private:
    void remettre_a_zero()
    {
        s_.message_erreurs.clear();
        s_.erreur_lecture = false;
        s_.lignes_erreur.clear();
        s_.info = {};
        s_.info_lignes = {};
        s_.lignes_secteur.assign(texte_.size(), t_lignesecteur{});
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

    void avancer() { progression_.position(++compteur_); }

    void marquer(std::size_t i, t_section section, std::size_t index, std::size_t index_point = 0)
    {
        s_.lignes_secteur[i] = {static_cast<std::int32_t>(index), section, static_cast<std::int32_t>(index_point)};
    }

    // The "#define" lines, and where each section's first header stands, where
    // its section ends and how many of its lines carry an element.
    void premiere_passe()
    {
        std::size_t ouverte = absente;
        for (std::size_t i = 0; i < texte_.size(); ++i) {
            const std::string_view ligne = texte_[i];
            if (contient_define(ligne)) {
                marquer(i, t_section::define, s_.liste_define.size());
                s_.liste_define.push_back(lire_define(ligne, numero(i)));
                avancer();
            }
            if (commence_une_section(ligne)) {
                if (ouverte != absente)
                    fins_[ouverte] = i;
                ouverte = absente;
                const t_section section = section_de_l_entete(ligne);
                if (section != t_section::aucune && entetes_[rang(section)] == absente) {
                    ouverte = rang(section);
                    entetes_[ouverte] = i;
                }
            } else if (ouverte != absente && porte_un_element(ligne)) {
                ++elements_[ouverte];
            }
        }
        if (ouverte != absente)
            fins_[ouverte] = texte_.size();
    }

    // The nine values follow the header, comment lines aside; an empty line
    // or the next section's header is a value like any other.
    void lire_info()
    {
        const std::size_t entete = entetes_[rang(t_section::info)];
        if (entete == absente)
            return;
        t_info valeurs{};
        t_info_lignes numeros{};
        std::size_t k = 0;
        for (std::size_t i = entete + 1; i < texte_.size() && k < 9; ++i) {
            avancer();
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

    // Calls traiter(index, line) for each line of the section that carries an
    // element. The section ends at the next line beginning with "[".
    template <class F> void pour_chaque_element(t_section section, F&& traiter)
    {
        const std::size_t entete = entetes_[rang(section)];
        if (entete == absente)
            return;
        for (std::size_t i = entete + 1; i < fins_[rang(section)]; ++i) {
            avancer();
            const std::string_view ligne = texte_[i];
            if (porte_un_element(ligne))
                traiter(i, ligne);
        }
    }

    template <class T> void ajouter(std::size_t i, t_section section, std::vector<T>& table, t_decodage<T>&& d)
    {
        marquer(i, section, table.size());
        table.push_back(std::move(d.element));
        if (d.echec)
            signaler_ligne(s_, numero(i), *d.echec);
    }

    template <class T>
    void lire_elements(t_section section, std::vector<T>& table,
                       t_decodage<T> (*decoder)(std::string_view, std::int32_t))
    {
        table.reserve(elements_[rang(section)]);
        pour_chaque_element(section, [&](std::size_t i, std::string_view ligne) {
            ajouter(i, section, table, decoder(ligne, numero(i)));
        });
    }

    // A line continues the route being built when its name column is blank or
    // equal to the route's, blanks included; the first line of the section
    // always starts a route.
    void lire_routes(t_section section, std::vector<ROUTE>& table, const t_index_points& points)
    {
        pour_chaque_element(section, [&](std::size_t i, std::string_view ligne) {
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
            segments.push_back(d.element);
            if (d.echec)
                signaler_ligne(s_, numero(i), *d.echec);
        });
    }

    void lire_geos(const t_index_points& points)
    {
        const t_couleurs_geo couleurs(s_.liste_detail, s_.liste_define);
        s_.liste_geo.reserve(elements_[rang(t_section::geo)]);
        pour_chaque_element(t_section::geo, [&](std::size_t i, std::string_view ligne) {
            ajouter(i, t_section::geo, s_.liste_geo, lire_geo(ligne, numero(i), points, couleurs));
        });
    }

    t_secteur& s_;
    const t_texte& texte_;
    t_progression& progression_;
    int compteur_ = 0;
    std::array<std::size_t, nombre_sections> entetes_;  // the line of each section's first header
    std::array<std::size_t, nombre_sections> fins_;     // the line that ends it
    std::array<std::size_t, nombre_sections> elements_; // its lines that carry an element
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

t_resultat_lecture lire_secteur(t_secteur& s, t_progression& progression)
{
    t_lecture(s, progression).lire_tout();
    ++s.generation;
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
