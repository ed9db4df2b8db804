#include "model/texte.h"

#include <cstring>
#include <limits>
#include <stdexcept>

t_texte t_texte::depuis_octets(std::string octets)
{
    t_texte t;
    t.octets_ = std::move(octets);
    const char* debut = t.octets_.data();
    const std::size_t n = t.octets_.size();
    t.lignes_.reserve(n / 48 + 1);
    std::size_t i = 0;
    std::size_t debut_ligne = 0;
    while (i < n) {
        const char c = debut[i];
        if (c == '\n' || c == '\r') {
            const std::size_t longueur = i - debut_ligne;
            if (longueur > std::numeric_limits<std::uint32_t>::max())
                throw std::length_error("ligne trop longue");
            t.lignes_.push_back({debut_ligne, static_cast<std::uint32_t>(longueur)});
            i += (c == '\r' && i + 1 < n && debut[i + 1] == '\n') ? 2 : 1;
            debut_ligne = i;
        } else {
            ++i;
        }
    }
    if (debut_ligne < n)
        t.lignes_.push_back({debut_ligne, static_cast<std::uint32_t>(n - debut_ligne)});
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

void t_texte::push_back(std::string_view ligne) { lignes_.push_back(ajouter_octets(ligne)); }

void t_texte::remplacer(std::size_t i, std::string_view ligne) { lignes_.at(i) = ajouter_octets(ligne); }

void t_texte::inserer(std::size_t i, std::string_view ligne)
{
    if (i > lignes_.size())
        throw std::out_of_range("t_texte::inserer");
    const t_etendue e = ajouter_octets(ligne);
    lignes_.insert(lignes_.begin() + static_cast<std::ptrdiff_t>(i), e);
}

void t_texte::supprimer(std::size_t i)
{
    if (i >= lignes_.size())
        throw std::out_of_range("t_texte::supprimer");
    lignes_.erase(lignes_.begin() + static_cast<std::ptrdiff_t>(i));
}

void t_texte::clear()
{
    octets_.clear();
    lignes_.clear();
}

void t_texte::reserve(std::size_t lignes, std::size_t octets)
{
    lignes_.reserve(lignes);
    octets_.reserve(octets);
}

void t_texte::compacter()
{
    t_texte neuf;
    std::size_t total = 0;
    for (const t_etendue& e : lignes_)
        total += e.longueur;
    neuf.reserve(lignes_.size(), total);
    for (std::size_t i = 0; i < size(); ++i)
        neuf.push_back((*this)[i]);
    *this = std::move(neuf);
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
