#include "editor/historique.h"

#include "model/cp1252.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace {

template <typename T, typename S> auto& table_de(S& s, t_section section)
{
    if constexpr (std::is_same_v<T, VOR>)
        return section == t_section::ndb ? s.liste_ndb : s.liste_vor;
    else if constexpr (std::is_same_v<T, FIXE>)
        return s.liste_fixes;
    else if constexpr (std::is_same_v<T, Airport>)
        return s.liste_airport;
    else if constexpr (std::is_same_v<T, RUNWAY>)
        return s.liste_runway;
    else if constexpr (std::is_same_v<T, GEO>)
        return s.liste_geo;
    else if constexpr (std::is_same_v<T, t_define>)
        return s.liste_define;
    else {
        static_assert(std::is_same_v<T, ROUTE>);
        auto* routes = table_routes(s, section);
        if (routes == nullptr)
            throw std::invalid_argument("pas de table pour cette section");
        return *routes;
    }
}

t_enregistrement copie_entree(const t_secteur& s, t_section section, std::size_t i)
{
    switch (section) {
    case t_section::vor:
    case t_section::ndb: return table_de<VOR>(s, section).at(i);
    case t_section::fixes: return s.liste_fixes.at(i);
    case t_section::airport: return s.liste_airport.at(i);
    case t_section::runway: return s.liste_runway.at(i);
    case t_section::geo: return s.liste_geo.at(i);
    case t_section::define: return s.liste_define.at(i);
    default: return table_de<ROUTE>(s, section).at(i);
    }
}

bool meme_entree(const t_secteur& s, const t_entree& e)
{
    return std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            const auto& table = table_de<T>(s, e.section);
            return e.index < table.size() && table[e.index] == v;
        },
        e.valeur);
}

t_etat_info etat_info(const t_secteur& s)
{
    return {s.info, s.info_lignes, s.controleur};
}

bool meme_info(const t_etat_info& i, const t_secteur& s)
{
    return i.info == s.info && i.info_lignes == s.info_lignes && i.controleur == s.controleur;
}

// The tables a read of the whole text rebuilds from nothing, swapped
// between two sectors.
void echanger_grandes_tables(t_secteur& a, t_secteur& b)
{
    std::swap(a.lignes_secteur, b.lignes_secteur);
    std::swap(a.liste_info, b.liste_info);
    std::swap(a.liste_info_lignes, b.liste_info_lignes);
    std::swap(a.liste_define, b.liste_define);
    std::swap(a.liste_vor, b.liste_vor);
    std::swap(a.liste_ndb, b.liste_ndb);
    std::swap(a.liste_fixes, b.liste_fixes);
    std::swap(a.liste_airport, b.liste_airport);
    std::swap(a.liste_runway, b.liste_runway);
    for (const t_section section : sections_dans_l_ordre)
        if (std::vector<ROUTE>* routes = table_routes(a, section))
            std::swap(*routes, *table_routes(b, section));
    std::swap(a.liste_geo, b.liste_geo);
}

// The sector's tables swapped with those `autre` holds. The text has its
// patches; the path of the file, the GEO colours of the display settings and
// the generation are not the sector's content and stay.
void echanger_tables(t_secteur& s, t_secteur& autre)
{
    t_texte texte = std::move(s.texte_secteur);
    std::string fichier = std::move(s.fichier_secteur);
    std::vector<t_define> detail = std::move(s.liste_detail);
    const t_generation generation = s.generation;
    std::swap(s, autre);
    s.texte_secteur = std::move(texte);
    s.fichier_secteur = std::move(fichier);
    s.liste_detail = std::move(detail);
    s.generation = generation;
    autre.texte_secteur.clear();
    autre.fichier_secteur.clear();
    autre.liste_detail.clear();
}

std::unique_ptr<t_secteur> copie_tables(t_secteur& s)
{
    // The text is set aside so that it is not copied with the rest.
    struct t_mise_de_cote {
        t_secteur& s;
        t_texte texte;
        ~t_mise_de_cote() { s.texte_secteur = std::move(texte); }
    } cote{s, std::move(s.texte_secteur)};
    auto copie = std::make_unique<t_secteur>(s);
    copie->fichier_secteur.clear();
    return copie;
}

std::size_t octets(const std::string& texte)
{
    // Short strings live inside the object.
    return texte.capacity() > 15 ? texte.capacity() + 1 : 0;
}

template <typename T> std::size_t octets_table(const std::vector<T>& table)
{
    std::size_t n = table.capacity() * sizeof(T);
    for (const T& e : table) {
        if constexpr (std::is_same_v<T, ROUTE>)
            n += e.points.capacity() * sizeof(t_segment) + octets(e.nom);
        else if constexpr (std::is_same_v<T, GEO>)
            n += octets(e.nom_couleur);
        else if constexpr (std::is_same_v<T, t_define>)
            n += octets(e.nom) + octets(e.valeur);
        else if constexpr (std::is_same_v<T, std::string>)
            n += octets(e);
        else if constexpr (std::is_same_v<T, RUNWAY>)
            n += octets(e.commentaire);
        else if constexpr (std::is_same_v<T, VOR> || std::is_same_v<T, FIXE> || std::is_same_v<T, Airport>)
            n += octets(e.nom) + octets(e.commentaire);
    }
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

std::size_t octets_partie(const t_partie& partie)
{
    if (const auto* r = std::get_if<t_rustine>(&partie))
        return sizeof(t_partie) + r->lignes.octets_occupes();
    if (const auto* e = std::get_if<t_entree>(&partie))
        return sizeof(t_partie) + std::visit(
                                      [](const auto& v) {
                                          using T = std::decay_t<decltype(v)>;
                                          return octets_table(std::vector<T>{v});
                                      },
                                      e->valeur);
    if (const auto* t = std::get_if<t_tables>(&partie))
        return sizeof(t_partie) + octets_secteur(*t->secteur);
    return sizeof(t_partie);
}

struct t_application {
    t_secteur& s;
    void operator()(t_rustine& r) const
    {
        const std::size_t mises = r.lignes.size();
        s.texte_secteur.echanger_lignes(r.premiere, r.nombre, r.lignes);
        r.nombre = mises;
    }
    void operator()(t_entree& e) const
    {
        std::visit(
            [&](auto& v) {
                using T = std::decay_t<decltype(v)>;
                std::swap(v, table_de<T>(s, e.section).at(e.index));
            },
            e.valeur);
    }
    void operator()(t_etat_info& i) const
    {
        std::swap(i.info, s.info);
        std::swap(i.info_lignes, s.info_lignes);
        std::swap(i.controleur, s.controleur);
    }
    void operator()(t_tables& t) const { echanger_tables(s, *t.secteur); }
};

} // namespace

void t_pas::appliquer(t_secteur& s)
{
    // The lines first: a patch may run out of memory, and the ones already
    // applied are then taken back, so that the text and the tables never
    // part. Swapping the tables cannot fail.
    const t_application application{s};
    std::vector<t_rustine*> rustines;
    for (t_partie& partie : parties_)
        if (auto* r = std::get_if<t_rustine>(&partie))
            rustines.push_back(r);
    std::size_t appliquees = 0;
    try {
        for (; appliquees < rustines.size(); ++appliquees)
            application(*rustines[appliquees]);
    } catch (...) {
        while (appliquees > 0)
            application(*rustines[--appliquees]);
        throw;
    }
    bool tables = false;
    for (t_partie& partie : parties_)
        if (!std::holds_alternative<t_rustine>(partie)) {
            std::visit(application, partie);
            tables = true;
        }
    if (tables)
        ++s.generation;
    std::reverse(parties_.begin(), parties_.end());
    taille_ = 0;
    for (const t_partie& partie : parties_)
        taille_ += octets_partie(partie);
}

std::optional<std::size_t> t_pas::premiere_ligne() const
{
    std::optional<std::size_t> premiere;
    for (const t_partie& partie : parties_)
        if (const auto* r = std::get_if<t_rustine>(&partie))
            premiere = std::min(premiere.value_or(r->premiere), r->premiere);
    return premiere;
}

void t_pas::regrouper(t_pas suite)
{
    // Undone, the later step goes first.
    suite.parties_.insert(suite.parties_.end(), std::make_move_iterator(parties_.begin()),
                          std::make_move_iterator(parties_.end()));
    parties_ = std::move(suite.parties_);
    taille_ += suite.taille_;
}

t_avant::t_avant(t_secteur& s, const t_portee& portee)
    : premiere_(std::min(portee.premiere, s.texte_secteur.size())), lignes_texte_(s.texte_secteur.size()),
      info_(etat_info(s)), generation_(s.generation.valeur)
{
    const t_texte& texte = s.texte_secteur;
    const std::size_t fin =
        portee.nombre == t_portee::tout ? texte.size() : std::min(texte.size(), premiere_ + portee.nombre);
    for (std::size_t i = premiere_; i < fin; ++i)
        lignes_.push_back(texte[i]);
    if (portee.tables && portee.lignes_seules)
        tables_a_ceder_ = true;
    else if (portee.tables)
        tables_ = copie_tables(s);
    else if (portee.entree)
        entree_ = t_entree{portee.entree->first, portee.entree->second,
                           copie_entree(s, portee.entree->first, portee.entree->second)};
}

void t_avant::ceder_tables(t_secteur& s)
{
    if (!tables_a_ceder_)
        throw std::logic_error("la commande ne cède pas ses tables"_cp1252);
    tables_a_ceder_ = false;
    t_secteur grandes;
    echanger_grandes_tables(s, grandes);
    // The rest is small: copied, so that the sector keeps what the read
    // does not rebuild.
    tables_ = copie_tables(s);
    echanger_grandes_tables(*tables_, grandes);
}

t_pas t_avant::pas(const t_secteur& s, std::string nom) &&
{
    if (tables_a_ceder_)
        throw std::logic_error("la commande n'a pas cédé ses tables avant la lecture"_cp1252);
    t_pas pas;
    pas.nom = std::move(nom);
    const t_texte& texte = s.texte_secteur;
    const std::size_t avant = lignes_.size();
    if (texte.size() + avant < lignes_texte_)
        throw std::logic_error("la commande a retiré des lignes hors de sa portée"_cp1252);
    const std::size_t apres = texte.size() + avant - lignes_texte_;
    std::size_t debut = 0;
    while (debut < avant && debut < apres && lignes_[debut] == texte[premiere_ + debut])
        ++debut;
    std::size_t fin = 0;
    while (fin < avant - debut && fin < apres - debut && lignes_[avant - 1 - fin] == texte[premiere_ + apres - 1 - fin])
        ++fin;
    const bool texte_change = debut < avant - fin || debut < apres - fin;
    if (texte_change) {
        t_rustine r{premiere_ + debut, apres - debut - fin, {}};
        if (debut == 0 && fin == 0)
            r.lignes = std::move(lignes_);
        else
            for (std::size_t i = debut; i < avant - fin; ++i)
                r.lignes.push_back(lignes_[i]);
        pas.parties_.emplace_back(std::move(r));
    }
    if (tables_) {
        if (texte_change || s.generation.valeur != generation_)
            pas.parties_.emplace_back(t_tables{std::move(tables_)});
    } else {
        if (entree_ && !meme_entree(s, *entree_))
            pas.parties_.emplace_back(std::move(*entree_));
        if (!meme_info(info_, s))
            pas.parties_.emplace_back(std::move(info_));
    }
    for (const t_partie& partie : pas.parties_)
        pas.taille_ += octets_partie(partie);
    return pas;
}

void t_historique::ajouter(t_pas pas, bool fondre)
{
    if (pas.vide())
        return;
    if (fondre && courant_ > 0 && courant_ == pas_.size() && enregistre_ != courant_) {
        t_pas& dernier = pas_.back();
        if (dernier.nom == pas.nom && dernier.premiere_ligne() == pas.premiere_ligne()) {
            taille_ += pas.taille();
            dernier.regrouper(std::move(pas));
            return;
        }
    }
    while (pas_.size() > courant_) {
        taille_ -= pas_.back().taille();
        pas_.pop_back();
    }
    if (enregistre_ && *enregistre_ > courant_)
        enregistre_.reset();
    taille_ += pas.taille();
    pas_.push_back(std::move(pas));
    ++courant_;
    std::size_t retires = 0;
    while (taille_ > limite_ && pas_.size() - retires > 1)
        taille_ -= pas_[retires++].taille();
    if (retires > 0) {
        pas_.erase(pas_.begin(), pas_.begin() + static_cast<std::ptrdiff_t>(retires));
        courant_ -= retires;
        if (enregistre_ && *enregistre_ >= retires)
            *enregistre_ -= retires;
        else
            enregistre_.reset();
    }
}

t_pas* t_historique::annuler(t_secteur& s)
{
    if (!peut_annuler())
        return nullptr;
    t_pas& pas = pas_[courant_ - 1];
    const std::size_t avant = pas.taille();
    pas.appliquer(s);
    taille_ = taille_ - avant + pas.taille();
    --courant_;
    return &pas;
}

t_pas* t_historique::retablir(t_secteur& s)
{
    if (!peut_retablir())
        return nullptr;
    t_pas& pas = pas_[courant_];
    const std::size_t avant = pas.taille();
    pas.appliquer(s);
    taille_ = taille_ - avant + pas.taille();
    ++courant_;
    return &pas;
}

const std::string& t_historique::nom_annulation() const
{
    static const std::string rien;
    return peut_annuler() ? pas_[courant_ - 1].nom : rien;
}

const std::string& t_historique::nom_retablissement() const
{
    static const std::string rien;
    return peut_retablir() ? pas_[courant_].nom : rien;
}

void t_historique::vider()
{
    pas_.clear();
    courant_ = 0;
    enregistre_ = 0;
    taille_ = 0;
}
