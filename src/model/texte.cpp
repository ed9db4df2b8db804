#include "model/texte.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

t_texte t_texte::depuis_octets(std::string octets)
{
    t_texte t;
    t.octets_ = std::move(octets);
    const char* const debut = t.octets_.data();
    const char* const fin = debut + t.octets_.size();
    t.lignes_.reserve(t.octets_.size() / 48 + 1);
    auto ajouter = [&](const char* d, const char* f) {
        const auto longueur = static_cast<std::size_t>(f - d);
        if (longueur > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("ligne trop longue");
        t.lignes_.push_back({static_cast<std::uint64_t>(d - debut), static_cast<std::uint32_t>(longueur)});
        t.vives_ += longueur;
    };
    // memchr finds the ends far faster than a loop over the bytes. The next LF
    // is kept from line to line, so that a text of lone CRs is not scanned to
    // its end again for every line.
    const char* lf = nullptr;
    const char* p = debut;
    while (p < fin) {
        if (lf == nullptr || lf < p) {
            lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)));
            if (lf == nullptr)
                lf = fin;
        }
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(lf - p)));
        const char* fin_ligne = cr != nullptr ? cr : lf;
        if (fin_ligne == fin)
            break;
        ajouter(p, fin_ligne);
        p = fin_ligne + 1;
        if (cr != nullptr && p < fin && *p == '\n')
            ++p;
    }
    // A last line without an end is a line.
    if (p < fin)
        ajouter(p, fin);
    return t;
}

t_texte::t_etendue t_texte::ajouter_octets(std::string_view ligne)
{
    if (ligne.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("ligne trop longue");
    t_etendue e{octets_.size(), static_cast<std::uint32_t>(ligne.size())};
    octets_.append(ligne);
    return e;
}

// The callers count the appended bytes as alive once their line is in place:
// bytes appended for an entry that could not be inserted are dead.

void t_texte::push_back(std::string_view ligne)
{
    lignes_.push_back(ajouter_octets(ligne));
    vives_ += ligne.size();
}

void t_texte::remplacer(std::size_t i, std::string_view ligne)
{
    t_etendue& e = lignes_.at(i);
    const std::size_t ancienne = e.longueur;
    e = ajouter_octets(ligne);
    vives_ = vives_ - ancienne + e.longueur;
}

void t_texte::inserer(std::size_t i, std::string_view ligne)
{
    if (i > lignes_.size())
        throw std::out_of_range("t_texte::inserer");
    const t_etendue e = ajouter_octets(ligne);
    lignes_.insert(lignes_.begin() + static_cast<std::ptrdiff_t>(i), e);
    vives_ += e.longueur;
}

void t_texte::inserer(std::size_t i, const std::vector<std::string>& lignes)
{
    if (i > lignes_.size())
        throw std::out_of_range("t_texte::inserer");
    std::vector<t_etendue> etendues;
    etendues.reserve(lignes.size());
    std::size_t ajoutes = 0;
    for (const std::string& l : lignes) {
        etendues.push_back(ajouter_octets(l));
        ajoutes += l.size();
    }
    lignes_.insert(lignes_.begin() + static_cast<std::ptrdiff_t>(i), etendues.begin(), etendues.end());
    vives_ += ajoutes;
}

void t_texte::supprimer(std::size_t i)
{
    supprimer(i, 1);
}

void t_texte::supprimer(std::size_t i, std::size_t nombre)
{
    if (i > lignes_.size() || nombre > lignes_.size() - i)
        throw std::out_of_range("t_texte::supprimer");
    const auto debut = lignes_.begin() + static_cast<std::ptrdiff_t>(i);
    const auto fin = debut + static_cast<std::ptrdiff_t>(nombre);
    for (auto it = debut; it != fin; ++it)
        vives_ -= it->longueur;
    lignes_.erase(debut, fin);
}

void t_texte::clear()
{
    octets_.clear();
    lignes_.clear();
    vives_ = 0;
}

void t_texte::reserve(std::size_t lignes, std::size_t octets)
{
    lignes_.reserve(lignes);
    octets_.reserve(octets);
}

void t_texte::compacter()
{
    t_texte neuf;
    neuf.reserve(lignes_.size(), vives_);
    for (std::size_t i = 0; i < size(); ++i)
        neuf.push_back((*this)[i]);
    *this = std::move(neuf);
}

bool t_texte::compacter_si_creux()
{
    if (octets_morts() <= octets_.size() / 2)
        return false;
    compacter();
    return true;
}

void t_texte::echanger_lignes(std::size_t i, std::size_t nombre, t_texte& autres)
{
    if (i > lignes_.size() || nombre > lignes_.size() - i)
        throw std::out_of_range("t_texte::echanger_lignes");
    if (i == 0 && nombre == lignes_.size()) {
        std::swap(*this, autres);
        return;
    }
    t_texte sorties;
    std::size_t total = 0;
    for (std::size_t k = i; k < i + nombre; ++k)
        total += lignes_[k].longueur;
    sorties.reserve(nombre, total);
    for (std::size_t k = i; k < i + nombre; ++k)
        sorties.push_back((*this)[k]);
    std::vector<t_etendue> entrees;
    entrees.reserve(autres.size());
    for (std::size_t k = 0; k < autres.size(); ++k)
        entrees.push_back(ajouter_octets(autres[k]));
    // The insertion, which may run out of memory, before any entry changes.
    const auto a = [&](std::size_t k) { return lignes_.begin() + static_cast<std::ptrdiff_t>(k); };
    const std::size_t communes = std::min(nombre, entrees.size());
    lignes_.insert(a(i + nombre), entrees.begin() + static_cast<std::ptrdiff_t>(communes), entrees.end());
    std::copy_n(entrees.begin(), communes, a(i));
    lignes_.erase(a(i + communes), a(i + nombre));
    vives_ = vives_ - total + autres.vives_;
    autres = std::move(sorties);
}

std::size_t t_texte::octets_occupes() const
{
    return octets_.capacity() + lignes_.capacity() * sizeof(t_etendue);
}

std::vector<std::string> t_texte::en_chaines() const
{
    std::vector<std::string> v;
    v.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        v.emplace_back((*this)[i]);
    return v;
}

t_texte t_texte::depuis_chaines(const std::vector<std::string>& lignes)
{
    t_texte t;
    for (const std::string& l : lignes)
        t.push_back(l);
    return t;
}

bool operator==(const t_texte& a, const t_texte& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}
