#include "model/texte.h"

#include "model/pages.h"
#include "model/parallele.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// Calls ligne(debut, fin) for each line of [debut, fin), split at CR LF, lone
// CR or lone LF; a last line without an end is a line.
template <class F> void parcourir_lignes(const char* const debut, const char* const fin, F&& ligne)
{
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
        ligne(p, fin_ligne);
        p = fin_ligne + 1;
        if (cr != nullptr && p < fin && *p == '\n')
            ++p;
    }
    if (p < fin)
        ligne(p, fin);
}

// The lines of [debut, fin) as `parcourir_lignes` visits them: one per LF,
// one per CR not followed by an LF, and a last line without an end. The
// bytes are counted in blocks of 64, which the compiler turns into vector
// instructions, at memory speed rather than a line at a time.
std::size_t nombre_de_lignes(const char* const debut, const char* const fin)
{
    if (debut == fin)
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(debut);
    const auto* const f = reinterpret_cast<const unsigned char*>(fin);
    std::size_t n = 0;
    constexpr std::ptrdiff_t bloc = 64;
    // Each block also reads the byte after it.
    for (; f - p > bloc; p += bloc) {
        unsigned char fins = 0;
        for (std::ptrdiff_t j = 0; j < bloc; ++j)
            fins += static_cast<unsigned char>((p[j] == '\n') | ((p[j] == '\r') & (p[j + 1] != '\n')));
        n += fins;
    }
    for (; p < f; ++p)
        n += static_cast<std::size_t>(*p == '\n' || (*p == '\r' && (p + 1 == f || p[1] != '\n')));
    const char dernier = fin[-1];
    return n + static_cast<std::size_t>(dernier != '\n' && dernier != '\r');
}

// Just after the first LF at or after `p`, where a line always starts; `fin`
// when there is none.
const char* apres_un_lf(const char* p, const char* fin)
{
    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)));
    return lf == nullptr ? fin : lf + 1;
}

} // namespace

t_texte::t_etendue t_texte::etendue(const char* base, const char* debut, const char* fin)
{
    const auto longueur = static_cast<std::size_t>(fin - debut);
    if (longueur > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("ligne trop longue");
    return {static_cast<std::uint64_t>(debut - base), static_cast<std::uint32_t>(longueur)};
}

t_texte t_texte::depuis_octets(std::string octets, t_coeurs coeurs)
{
    t_texte t;
    t.octets_ = std::move(octets);
    const char* const debut = t.octets_.data();
    const char* const fin = debut + t.octets_.size();
    // With two cores the text is cut after a line end near its middle: each
    // part splits as the whole would.
    const char* const coupe = coeurs == t_coeurs::deux ? apres_un_lf(debut + t.octets_.size() / 2, fin) : fin;
    if (coupe == fin) {
        t.lignes_.reserve(t.octets_.size() / 48 + 1);
        parcourir_lignes(debut, fin, [&](const char* d, const char* f) {
            t.lignes_.push_back(etendue(debut, d, f));
            t.vives_ += t.lignes_.back().longueur;
        });
        return t;
    }
    // The lines of each part are counted first, so that the index is made
    // once, at its size, and each thread fills its own entries: an index of
    // its own for the second part would be held beside the whole one.
    std::size_t lignes_avant = 0;
    std::size_t lignes_apres = 0;
    en_parallele([&] { lignes_avant = nombre_de_lignes(debut, coupe); },
                 [&] { lignes_apres = nombre_de_lignes(coupe, fin); });
    t.lignes_.reserve(lignes_avant + lignes_apres);
    amorcer_pages(t.lignes_.data(), (lignes_avant + lignes_apres) * sizeof(t_etendue), t_coeurs::deux);
    t.lignes_.resize(lignes_avant + lignes_apres);
    std::size_t vives_avant = 0;
    std::size_t vives_apres = 0;
    // Each thread adds up its live bytes where the other does not write.
    const auto remplir = [&](const char* d, const char* f, t_etendue* entree, std::size_t& vives) {
        std::size_t octets = 0;
        parcourir_lignes(d, f, [&](const char* dl, const char* fl) {
            *entree = etendue(debut, dl, fl);
            octets += entree->longueur;
            ++entree;
        });
        vives = octets;
    };
    en_parallele([&] { remplir(debut, coupe, t.lignes_.data(), vives_avant); },
                 [&] { remplir(coupe, fin, t.lignes_.data() + lignes_avant, vives_apres); });
    t.vives_ = vives_avant + vives_apres;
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
