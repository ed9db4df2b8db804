#include "sctfile/fusion.h"

#include "model/chaines.h"
#include "model/fichier.h"
#include "model/parallele.h"
#include "sctfile/couleurs_geo.h"
#include "sctfile/decodage.h"
#include "sctfile/extremites.h"
#include "sctfile/format_sct.h"
#include "sctfile/rapport_erreurs.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace {

struct t_hachage_texte {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using t_noms = std::unordered_set<std::string, t_hachage_texte, std::equal_to<>>;
// A name and the index of the last element that bears it.
using t_derniers = std::unordered_map<std::string, std::size_t, t_hachage_texte, std::equal_to<>>;

template <class T> t_noms noms_de(const std::vector<T>& table)
{
    t_noms noms;
    for (const T& e : table)
        noms.insert(e.nom);
    return noms;
}

// A merged file finds its headers by the whole line, letter case ignored but
// trailing blanks not; the first occurrence counts. Returns the index of the
// header line for each section.
std::unordered_map<t_section, std::size_t> entetes_de_la_fusion(const t_texte& lignes)
{
    std::unordered_map<t_section, std::size_t> trouves;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (!commence_une_section(lignes[i]))
            continue;
        for (t_section s : sections_dans_l_ordre)
            if (egal_sans_casse(lignes[i], entete_section(s)))
                trouves.try_emplace(s, i);
        if (egal_sans_casse(lignes[i], entete_section(t_section::info)))
            trouves.try_emplace(t_section::info, i);
    }
    return trouves;
}

class t_fusion {
  public:
    // `retenues`, when given, gets the index of each line of `lignes` whose
    // element the tables took.
    t_fusion(t_secteur& s, t_texte& lignes, t_progression& progression, std::vector<std::size_t>* retenues = nullptr)
        : s_(s), lignes_(lignes), progression_(progression), retenues_(retenues)
    {
    }

    void executer();

  private:
    // Line numbers in the merged file, 1-based, for the report.
    static std::int32_t numero(std::size_t i) { return static_cast<std::int32_t>(i + 1); }
    void avancer() { progression_.position(++avancement_); }

    void fusionner_defines();
    void fusionner_info(std::size_t entete);
    // Visits the element lines of the section whose header is at `entete`;
    // the last line of the list is never handled.
    template <class F> void parcourir(std::size_t entete, F traiter);

    template <class T, class D> void fusionner_points(std::size_t entete, std::vector<T>& table, D decoder);
    void fusionner_runways(std::size_t entete);
    void fusionner_routes(std::size_t entete, t_section section, const t_index_points& points);
    void fusionner_geo(std::size_t entete, const t_index_points& points, t_ensemble_extremites& avant);

    void retenir(std::size_t i)
    {
        if (retenues_)
            retenues_->push_back(i);
    }

    void signaler(std::size_t i, const std::optional<t_echec_coord>& echec)
    {
        if (echec)
            signaler_ligne(s_, numero(i), *echec);
    }

    t_secteur& s_;
    t_texte& lignes_;
    t_progression& progression_;
    std::vector<std::size_t>* retenues_;
    int avancement_ = 0;
};

template <class F> void t_fusion::parcourir(std::size_t entete, F traiter)
{
    for (std::size_t i = entete + 1; i + 1 < lignes_.size() && !commence_une_section(lignes_[i]); ++i) {
        avancer();
        if (porte_un_element(lignes_[i]))
            traiter(i, lignes_[i]);
    }
}

void t_fusion::fusionner_defines()
{
    t_noms noms = noms_de(s_.liste_define);
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        if (!contient_define(lignes_[i]))
            continue;
        avancer();
        t_define d = lire_define(lignes_[i], 0);
        if (noms.insert(d.nom).second) {
            s_.liste_define.push_back(std::move(d));
            retenir(i);
        }
    }
}

void t_fusion::fusionner_info(std::size_t entete)
{
    t_info info{};
    std::size_t k = 0;
    for (std::size_t i = entete + 1; k < 9 && i + 1 < lignes_.size(); ++i)
        if (!est_ligne_commentaire(lignes_[i]))
            info[k++] = lignes_[i];
    s_.liste_info.push_back(std::move(info));
}

// VOR, NDB, fixes and airports: a name already in the table (appended earlier
// in this merge included) keeps the element there; a new one is appended
// even when its coordinates fail, at 0, 0, and reported.
template <class T, class D> void t_fusion::fusionner_points(std::size_t entete, std::vector<T>& table, D decoder)
{
    t_noms noms = noms_de(table);
    parcourir(entete, [&](std::size_t i, std::string_view ligne) {
        t_decodage<T> d = decoder(ligne, 0);
        if (!noms.insert(d.element.nom).second)
            return;
        table.push_back(std::move(d.element));
        retenir(i);
        signaler(i, d.echec);
    });
}

// A runway is appended only when both ends convert and no runway has the
// same two ends, in the same order.
void t_fusion::fusionner_runways(std::size_t entete)
{
    t_ensemble_extremites presents;
    for (const RUNWAY& r : s_.liste_runway)
        presents.inserer(extremites(r.extremite1, r.extremite2));
    parcourir(entete, [&](std::size_t i, std::string_view ligne) {
        t_decodage<RUNWAY> d = lire_runway(ligne, 0);
        if (d.echec) {
            signaler(i, d.echec);
            return;
        }
        if (!presents.inserer(extremites(d.element.extremite1, d.element.extremite2))) {
            s_.liste_runway.push_back(std::move(d.element));
            retenir(i);
        }
    });
}

void t_fusion::fusionner_routes(std::size_t entete, t_section section, const t_index_points& points)
{
    std::vector<ROUTE>& table = *table_routes(s_, section);
    t_derniers derniers;
    for (std::size_t k = 0; k < table.size(); ++k)
        derniers.insert_or_assign(table[k].nom, k);
    const bool ajoute_aux_homonymes = section == t_section::low_airway;
    const bool toujours_nouvelle = section == t_section::high_airway;

    // The route that continuation lines extend: none at the start; a skipped
    // duplicate swallows its continuation lines.
    constexpr std::size_t aucune = static_cast<std::size_t>(-1);
    std::size_t courante = aucune;
    std::string nom_saute;
    bool saute = false;

    parcourir(entete, [&](std::size_t i, std::string_view ligne) {
        const std::string_view nom = nom_de_route(ligne, section);
        const bool blanc = est_vide_apres_rognage(nom);
        if (saute && (blanc || nom == nom_saute))
            return;
        auto segment = [&]() {
            t_decodage<t_segment> d = lire_segment(ligne, section, 0, points);
            signaler(i, d.echec);
            return d.element;
        };
        if (!saute && courante != aucune && (blanc || nom == table[courante].nom)) {
            table[courante].points.push_back(segment());
            retenir(i);
            return;
        }
        saute = false;
        if (!blanc) {
            const auto homonyme = derniers.find(nom);
            if (!toujours_nouvelle && homonyme != derniers.end()) {
                if (ajoute_aux_homonymes) {
                    courante = homonyme->second;
                    table[courante].points.push_back(segment());
                    retenir(i);
                } else {
                    saute = true;
                    nom_saute = nom;
                    courante = aucune;
                }
                return;
            }
        }
        ROUTE route;
        route.nom = nom;
        route.points.push_back(segment());
        retenir(i);
        table.push_back(std::move(route));
        courante = table.size() - 1;
        derniers.insert_or_assign(std::string(nom), courante);
    });
}

// A GEO line is compared only with the lines present before the merge: one
// that repeats a line added earlier in the same merge is added again.
void t_fusion::fusionner_geo(std::size_t entete, const t_index_points& points, t_ensemble_extremites& avant)
{
    const t_couleurs_geo couleurs(s_.liste_detail, s_.liste_define);
    parcourir(entete, [&](std::size_t i, std::string_view ligne) {
        t_decodage<GEO> d = lire_geo(ligne, 0, points, couleurs);
        signaler(i, d.echec);
        if (!avant.contient(extremites(d.element.point1, d.element.point2))) {
            s_.liste_geo.push_back(std::move(d.element));
            retenir(i);
        }
    });
}

void t_fusion::executer()
{
    s_.message_erreurs.clear();
    s_.erreur_lecture = false;
    lignes_.push_back(";");
    lignes_.push_back(";");
    progression_.maximum(static_cast<int>(lignes_.size()) - 1);

    t_ensemble_extremites geo_avant;
    geo_avant.reserver(s_.liste_geo.size());
    for (const GEO& g : s_.liste_geo)
        geo_avant.inserer(extremites(g.point1, g.point2));

    fusionner_defines();
    const auto entetes = entetes_de_la_fusion(lignes_);
    auto entete = [&](t_section s) -> std::optional<std::size_t> {
        const auto it = entetes.find(s);
        return it == entetes.end() ? std::nullopt : std::optional(it->second);
    };
    if (const auto e = entete(t_section::info))
        fusionner_info(*e);
    if (const auto e = entete(t_section::vor))
        fusionner_points(*e, s_.liste_vor, lire_vor);
    if (const auto e = entete(t_section::ndb))
        fusionner_points(*e, s_.liste_ndb, lire_ndb);
    if (const auto e = entete(t_section::fixes))
        fusionner_points(*e, s_.liste_fixes, lire_fixe);
    if (const auto e = entete(t_section::airport))
        fusionner_points(*e, s_.liste_airport, lire_airport);
    if (const auto e = entete(t_section::runway))
        fusionner_runways(*e);

    // Route and GEO points resolve against the point tables as merged.
    const t_index_points points(s_);
    for (t_section section : sections_dans_l_ordre)
        if (table_routes(s_, section) != nullptr)
            if (const auto e = entete(section))
                fusionner_routes(*e, section, points);
    if (const auto e = entete(t_section::geo))
        fusionner_geo(*e, points, geo_avant);
}

} // namespace

void ajouter_secteur(t_secteur& s, t_texte& lignes, t_progression& progression)
{
    t_fusion(s, lignes, progression).executer();
    ++s.generation;
}

t_texte lignes_nouvelles(t_secteur& s, t_texte lignes, t_progression& progression)
{
    std::vector<std::size_t> retenues;
    t_fusion(s, lignes, progression, &retenues).executer();
    ++s.generation;
    std::ranges::sort(retenues);
    retenues.erase(std::unique(retenues.begin(), retenues.end()), retenues.end());
    // The "#define" lines first, then each section's lines under its header.
    t_texte r;
    for (const std::size_t i : retenues)
        if (contient_define(lignes[i]))
            r.push_back(lignes[i]);
    std::string_view entete;
    std::size_t suivante = 0;
    for (std::size_t i = 0; i < lignes.size() && suivante < retenues.size(); ++i) {
        if (commence_une_section(lignes[i]))
            entete = lignes[i];
        if (i != retenues[suivante])
            continue;
        ++suivante;
        if (contient_define(lignes[i]))
            continue;
        if (!entete.empty()) {
            r.push_back(entete);
            entete = {};
        }
        r.push_back(lignes[i]);
    }
    return r;
}

t_resultat_fusion fusionner_secteur(t_secteur& s, const t_textes_info& textes_info, const std::string& chemin,
                                    const std::vector<std::string>& sections_affichees, t_progression& progression)
{
    t_resultat_fusion r;
    t_lecture_fichier lecture = lire_fichier(chemin, coeurs_disponibles());
    if (!lecture.erreur.empty()) {
        r.erreur = std::move(lecture.erreur);
        return r;
    }
    s.fichier_secteur = chemin;
    s.fichiers_sources.push_back(chemin);

    s.sections_trouvees = noms_des_sections(lecture.lignes);
    std::vector<std::string> affichees = sections_affichees;
    for (const std::string& nom : s.sections_trouvees) {
        bool present = false;
        for (const std::string& a : affichees)
            present = present || egal_sans_casse(a, nom);
        if (!present) {
            affichees.push_back(nom);
            r.nouvelles_sections.push_back(nom);
        }
    }

    // The writer rebuilds the text from the tables: the sections it does not
    // read, of the loaded text then of the merged file, follow its end.
    t_texte gardees = sections_non_lues(s.texte_secteur);
    const t_texte gardees_fusion = sections_non_lues(lecture.lignes);
    for (std::size_t i = 0; i < gardees_fusion.size(); ++i)
        gardees.push_back(gardees_fusion[i]);

    s.texte_secteur = std::move(lecture.lignes);
    ajouter_secteur(s, s.texte_secteur, progression);

    for (const t_info& info : s.liste_info)
        r.titre_secteur = info[0] + ", " + r.titre_secteur;
    if (!s.liste_info.empty())
        s.noms_secteurs.push_back(s.liste_info.back()[0]);
    ecrire_secteur(s, textes_info, progression);
    for (std::size_t i = 0; i < gardees.size(); ++i) {
        s.texte_secteur.push_back(gardees[i]);
        s.lignes_secteur.emplace_back();
    }
    r.reussi = true;
    return r;
}
