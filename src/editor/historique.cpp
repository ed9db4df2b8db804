#include "editor/historique.h"

#include "editor/tables_secteur.h"
#include "model/cp1252.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace {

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

std::size_t octets_partie(const t_partie& partie)
{
    if (const auto* r = std::get_if<t_rustine>(&partie))
        return sizeof(t_partie) + r->lignes.octets_occupes();
    if (const auto* e = std::get_if<t_entree>(&partie))
        return sizeof(t_partie) + std::visit([](const auto& v) { return octets_element(v); }, e->valeur);
    if (const auto* t = std::get_if<std::unique_ptr<t_ecarts_tables>>(&partie))
        return sizeof(t_partie) + (*t)->octets();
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
    void operator()(std::unique_ptr<t_ecarts_tables>& t) const { t->appliquer(s); }
};

// The lines that start a section, among `nombre` lines from `premiere`.
std::vector<std::size_t> entetes(const t_texte& texte, std::size_t premiere, std::size_t nombre)
{
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < nombre; ++i)
        if (texte[premiere + i].starts_with('['))
            r.push_back(i);
    return r;
}

// The one run of differing lines between `avant` and the `apres` lines of
// `texte` from `premiere`, the lines equal at both ends left out; nothing
// when all are equal.
std::optional<t_morceau> morceau_change(const t_texte& avant, std::size_t a, std::size_t na, const t_texte& texte,
                                        std::size_t p, std::size_t np)
{
    std::size_t debut = 0;
    while (debut < na && debut < np && avant[a + debut] == texte[p + debut])
        ++debut;
    std::size_t fin = 0;
    while (fin < na - debut && fin < np - debut && avant[a + na - 1 - fin] == texte[p + np - 1 - fin])
        ++fin;
    if (debut == na - fin && debut == np - fin)
        return std::nullopt;
    return t_morceau{a + debut, na - debut - fin, p + debut, np - debut - fin};
}

// The section headers the two sides share, in order: the longest common
// run of their texts, as pairs of positions.
std::vector<std::pair<std::size_t, std::size_t>> entetes_communs(const t_texte& avant,
                                                                 const std::vector<std::size_t>& a,
                                                                 const t_texte& texte, std::size_t premiere,
                                                                 const std::vector<std::size_t>& p)
{
    const auto meme = [&](std::size_t i, std::size_t j) { return avant[a[i]] == texte[premiere + p[j]]; };
    // longueurs[i][j]: the longest common run of a[i..] and p[j..].
    std::vector<std::vector<std::size_t>> longueurs(a.size() + 1, std::vector<std::size_t>(p.size() + 1, 0));
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = p.size(); j-- > 0;)
            longueurs[i][j] =
                meme(i, j) ? longueurs[i + 1][j + 1] + 1 : std::max(longueurs[i + 1][j], longueurs[i][j + 1]);
    std::vector<std::pair<std::size_t, std::size_t>> r;
    for (std::size_t i = 0, j = 0; i < a.size() && j < p.size();) {
        if (meme(i, j) && longueurs[i][j] == longueurs[i + 1][j + 1] + 1)
            r.emplace_back(a[i++], p[j++]);
        else if (longueurs[i + 1][j] >= longueurs[i][j + 1])
            ++i;
        else
            ++j;
    }
    return r;
}

// The runs of lines a command changed, in order, positions counted from
// `premiere` in the text. A command that rewrites the whole text (a merge)
// adds lines at the end of several sections: each section is compared with
// the one of the same header on the other side, so that the lines kept
// between the additions are not taken.
std::vector<t_morceau> morceaux_changes(const t_texte& avant, const t_texte& texte, std::size_t premiere,
                                        std::size_t apres)
{
    std::vector<std::pair<std::size_t, std::size_t>> bornes;
    const std::vector<std::size_t> a = entetes(avant, 0, avant.size());
    const std::vector<std::size_t> p = entetes(texte, premiere, apres);
    // A few dozen headers in a sector; a text of many more is compared whole,
    // as are lines without a header on either side (most commands).
    if (!a.empty() && !p.empty() && a.size() * p.size() <= std::size_t{1} << 16)
        bornes = entetes_communs(avant, a, texte, premiere, p);
    bornes.emplace_back(avant.size(), apres);
    std::vector<t_morceau> r;
    std::size_t i = 0;
    std::size_t j = 0;
    for (const auto& [fin_avant, fin_apres] : bornes) {
        if (const auto m = morceau_change(avant, i, fin_avant - i, texte, premiere + j, fin_apres - j))
            r.push_back({m->avant, m->nombre_avant, m->apres - premiere, m->nombre_apres});
        i = fin_avant;
        j = fin_apres;
    }
    return r;
}

} // namespace

void t_pas::appliquer(t_secteur& s)
{
    // The lines first, then the tables. A patch or a table's difference
    // may run out of memory, and the parts already applied are then taken
    // back from the last, so that the text and the tables never part.
    const t_application application{s};
    const auto rustine = [](const t_partie& p) { return std::holds_alternative<t_rustine>(p); };
    std::size_t appliquees = 0;
    try {
        for (const bool rustines : {true, false})
            for (t_partie& partie : parties_)
                if (rustine(partie) == rustines) {
                    std::visit(application, partie);
                    ++appliquees;
                }
    } catch (...) {
        // The same order walked backwards, from the part after the last one
        // applied.
        std::size_t rang = parties_.size();
        for (const bool rustines : {false, true})
            for (auto partie = parties_.rbegin(); partie != parties_.rend(); ++partie)
                if (rustine(*partie) == rustines && --rang < appliquees)
                    std::visit(application, *partie);
        throw;
    }
    if (!std::ranges::all_of(parties_, rustine))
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
      generation_(s.generation.valeur)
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
    else
        info_ = etat_info(s);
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
    // Undone, the patches apply from the last: each one's first line stays
    // where the text after the command has it.
    const std::vector<t_morceau> morceaux = morceaux_changes(lignes_, texte, premiere_, apres);
    const bool texte_change = !morceaux.empty();
    std::vector<t_morceau> morceaux_texte;
    morceaux_texte.reserve(morceaux.size());
    for (const t_morceau& m : morceaux)
        morceaux_texte.push_back({premiere_ + m.avant, m.nombre_avant, premiere_ + m.apres, m.nombre_apres});
    for (auto m = morceaux.rbegin(); m != morceaux.rend(); ++m) {
        t_rustine r{premiere_ + m->apres, m->nombre_apres, {}};
        if (m->avant == 0 && m->nombre_avant == avant)
            r.lignes = std::move(lignes_);
        else
            for (std::size_t i = m->avant; i < m->avant + m->nombre_avant; ++i)
                r.lignes.push_back(lignes_[i]);
        pas.parties_.emplace_back(std::move(r));
    }
    if (tables_) {
        if (texte_change || s.generation.valeur != generation_)
            pas.parties_.emplace_back(std::make_unique<t_ecarts_tables>(*tables_, s, morceaux_texte));
    } else {
        if (entree_ && !meme_entree(s, *entree_))
            pas.parties_.emplace_back(std::move(*entree_));
        if (info_ && !meme_info(*info_, s))
            pas.parties_.emplace_back(std::move(*info_));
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
