#include "sctfile/retour_libre.h"

#include "model/chaines.h"
#include "model/cp1252.h"
#include "model/fichier.h"
#include "sctfile/appariement_lignes.h"
#include "sctfile/export_libre.h"
#include "sctfile/format_sct.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_secteur.h"
#include "sctfile/trace_import.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// A line of the source as its bytes hold it: where it starts, how long it
// is without its end, how long its end is (0 for a last line without one).
struct t_ligne_brute {
    std::size_t debut;
    std::size_t longueur;
    std::size_t fin;
};

// The bytes of a text in its encoding, read one character unit at a time:
// enough to find line ends and the ASCII at the start of a line.
class t_unites {
  public:
    t_unites(std::string_view octets, const t_forme_source& f)
        : octets_(octets), seize_(f.codage == t_codage::utf16le || f.codage == t_codage::utf16be),
          petit_(f.codage == t_codage::utf16le)
    {
    }
    std::size_t taille() const { return seize_ ? 2 : 1; }
    char32_t lire(std::size_t i) const
    {
        const auto o = [&](std::size_t k) { return static_cast<unsigned char>(octets_[k]); };
        if (!seize_)
            return o(i);
        return petit_ ? (o(i + 1) << 8) | o(i) : (o(i) << 8) | o(i + 1);
    }
    // The characters below 128 at the start of the line, up to `nombre`.
    std::string debut_ascii(const t_ligne_brute& l, std::size_t nombre) const
    {
        std::string r;
        for (std::size_t i = l.debut; i + taille() <= l.debut + l.longueur && r.size() < nombre; i += taille()) {
            const char32_t c = lire(i);
            if (c >= 0x80)
                break;
            r.push_back(static_cast<char>(c));
        }
        return r;
    }

  private:
    std::string_view octets_;
    bool seize_;
    bool petit_;
};

std::size_t longueur_marque(const t_forme_source& f)
{
    if (!f.marque)
        return 0;
    return f.codage == t_codage::utf8 ? 3 : 2;
}

// Split as the import splits: at CR LF, lone CR or lone LF.
std::vector<t_ligne_brute> lignes_brutes(std::string_view octets, const t_forme_source& f)
{
    const t_unites u(octets, f);
    const std::size_t n = u.taille();
    std::vector<t_ligne_brute> r;
    std::size_t debut = longueur_marque(f);
    std::size_t i = debut;
    while (i + n <= octets.size()) {
        const char32_t c = u.lire(i);
        if (c != '\r' && c != '\n') {
            i += n;
            continue;
        }
        std::size_t fin = n;
        if (c == '\r' && i + 2 * n <= octets.size() && u.lire(i + n) == '\n')
            fin = 2 * n;
        r.push_back({debut, i - debut, fin});
        i += fin;
        debut = i;
    }
    if (debut < octets.size())
        r.push_back({debut, octets.size() - debut, 0});
    return r;
}

// The blanks that start the source's first continuation line in each of
// [SID], [STAR] and the ARTCC sections.
t_retraits retraits_source(std::string_view octets, const t_forme_source& f, const std::vector<t_ligne_brute>& lignes)
{
    const t_unites u(octets, f);
    t_retraits r;
    t_section section = t_section::aucune;
    for (const t_ligne_brute& l : lignes) {
        const std::string debut = u.debut_ascii(l, 64);
        if (commence_une_section(rogner(debut))) {
            section = section_de_l_entete(rogner(debut));
            continue;
        }
        const bool procedure = section == t_section::sid || section == t_section::star ||
                               section == t_section::artcc || section == t_section::artcc_high ||
                               section == t_section::artcc_low;
        std::string& retrait = r[static_cast<std::size_t>(section)];
        if (!procedure || !retrait.empty() || debut.empty() || !est_blanc(debut.front()))
            continue;
        const std::size_t blancs = debut.find_first_not_of(" \t");
        if (blancs != std::string::npos && debut[blancs] != ';')
            retrait = debut.substr(0, blancs);
    }
    return r;
}

// The text the import made, the line that traces the source left aside.
bool meme_texte(const t_texte& texte, const t_texte& import)
{
    std::size_t n = texte.size();
    while (n > import.size() && est_ligne_trace_import(texte[n - 1]))
        --n;
    if (n != import.size())
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (texte[i] != import[i])
            return false;
    return true;
}

class t_retour {
  public:
    // `lignes`, when given, gets per line of the sector's text the line of
    // the export it is written on.
    t_retour(const t_secteur& s, const t_source_libre& source, std::vector<std::int32_t>* lignes = nullptr)
        : s_(s), source_(source), forme_(lire_forme_source(source.texte)),
          brutes_(lignes_brutes(source.octets, forme_)), lignes_(lignes)
    {
    }

    std::optional<std::string> executer()
    {
        const std::vector<std::int32_t>& origine = source_.lignes_source;
        if (std::ranges::any_of(origine, [&](std::int32_t j) { return j < 0 || std::cmp_greater(j, brutes_.size()); }))
            return std::nullopt;
        // A source line comes back as it stood when every line the import
        // made of it is still in the text.
        const std::vector<std::int32_t> gardees = apparier_lignes(source_.texte, s_.texte_secteur);
        std::vector<std::int32_t> depuis_import(s_.texte_secteur.size(), -1);
        intactes_.assign(brutes_.size() + 1, 1);
        a_des_lignes_.assign(brutes_.size() + 1, 0);
        for (std::size_t k = 0; k < gardees.size(); ++k) {
            const auto j = static_cast<std::size_t>(origine[k]);
            a_des_lignes_[j] = 1;
            if (gardees[k] < 0)
                intactes_[j] = 0;
            else
                depuis_import[static_cast<std::size_t>(gardees[k])] = static_cast<std::int32_t>(k);
        }
        // The lines of the text written anew: changed, added, or of a source
        // line that changed.
        std::vector<char> a_ecrire(s_.texte_secteur.size(), 0);
        for (std::size_t m = 0; m < a_ecrire.size(); ++m) {
            const std::int32_t k = depuis_import[m];
            const std::size_t j = k < 0 ? 0 : static_cast<std::size_t>(origine[static_cast<std::size_t>(k)]);
            a_ecrire[m] = static_cast<char>(k < 0 || (j != 0 && !intactes_[j]));
        }
        const t_lignes_libres libres = lignes_format_libre(s_, retraits_source(source_.octets, forme_, brutes_), a_ecrire);
        preparer_fins();
        if (lignes_) {
            lignes_->assign(s_.texte_secteur.size(), 0);
            rang_brute_.assign(brutes_.size() + 1, 0);
        }
        sortie_.reserve(source_.octets.size() + source_.octets.size() / 8);
        sortie_.assign(source_.octets, 0, longueur_marque(forme_));
        std::size_t rendue = 0;
        std::size_t remplacee = 0; // the next line of the import's text a new line may stand for
        for (std::size_t m = 0; m < s_.texte_secteur.size(); ++m) {
            const std::int32_t k = depuis_import[m];
            std::size_t j = 0;
            if (k >= 0) {
                remplacee = static_cast<std::size_t>(k) + 1;
                j = static_cast<std::size_t>(origine[static_cast<std::size_t>(k)]);
                if (j == 0 || intactes_[j]) {
                    // An added line of the import's own, or a source line.
                    if (j > derniere_)
                        ecrire_brutes_jusqu_a(j);
                    noter_ligne(m, j == 0 ? 0 : rang_de(j));
                    continue;
                }
            } else if (remplacee < gardees.size() && gardees[remplacee] < 0) {
                // A changed line keeps the end of the line it replaces.
                j = static_cast<std::size_t>(origine[remplacee]);
                while (remplacee < gardees.size() && gardees[remplacee] < 0 &&
                       origine[remplacee] == static_cast<std::int32_t>(j))
                    ++remplacee;
            }
            const std::string_view fin = j != 0 && brutes_[j - 1].fin != 0 ? fin_de(j) : fin_courante_;
            // The lines the export writes for this line of the text.
            for (; rendue < libres.origines.size() && libres.origines[rendue] < m; ++rendue) {
            }
            if (rendue < libres.origines.size() && libres.origines[rendue] == m)
                noter_ligne(m, ecrites_ + 1);
            for (; rendue < libres.origines.size() && libres.origines[rendue] == m; ++rendue)
                ecrire(depuis_cp1252(libres.lignes[rendue], forme_.codage, false), fin);
        }
        // The source lines after the last one written that the import left out.
        ecrire_orphelines(brutes_.size() + 1);
        if (brutes_.empty() || brutes_.back().fin != 0)
            sortie_ += fin_due_;
        return std::move(sortie_);
    }

  private:
    void preparer_fins()
    {
        const auto premiere = std::ranges::find_if(brutes_, [](const t_ligne_brute& l) { return l.fin != 0; });
        if (premiere != brutes_.end()) {
            fin_courante_ = std::string(source_.octets, premiere->debut + premiere->longueur, premiere->fin);
        } else {
            fin_courante_ = depuis_cp1252(forme_.fins == t_fins_de_ligne::lf   ? "\n"
                                          : forme_.fins == t_fins_de_ligne::cr ? "\r"
                                                                                : "\r\n",
                                          forme_.codage, false);
        }
    }

    void noter_ligne(std::size_t m, std::int32_t rang)
    {
        if (lignes_)
            (*lignes_)[m] = rang;
    }

    std::int32_t rang_de(std::size_t j) const { return rang_brute_.empty() ? 0 : rang_brute_[j]; }

    // A line: the end of the line before it first.
    void ecrire(std::string_view contenu, std::string_view fin)
    {
        ++ecrites_;
        sortie_ += fin_due_;
        sortie_ += contenu;
        fin_due_ = fin;
    }

    // The end of source line `j`.
    std::string_view fin_de(std::size_t j) const
    {
        const t_ligne_brute& l = brutes_[j - 1];
        return std::string_view(source_.octets).substr(l.debut + l.longueur, l.fin);
    }

    void ecrire_brute(std::size_t j)
    {
        const t_ligne_brute& l = brutes_[j - 1];
        if (l.fin != 0)
            fin_courante_ = fin_de(j);
        if (!rang_brute_.empty())
            rang_brute_[j] = ecrites_ + 1;
        ecrire(std::string_view(source_.octets).substr(l.debut, l.longueur), fin_courante_);
    }

    void ecrire_orphelines(std::size_t jusqu_a)
    {
        for (std::size_t o = derniere_ + 1; o < jusqu_a; ++o)
            if (!a_des_lignes_[o])
                ecrire_brute(o);
    }

    // Source line `j`, after the lines before it that the import left out.
    void ecrire_brutes_jusqu_a(std::size_t j)
    {
        ecrire_orphelines(j);
        ecrire_brute(j);
        derniere_ = j;
    }

    const t_secteur& s_;
    const t_source_libre& source_;
    t_forme_source forme_;
    std::vector<t_ligne_brute> brutes_;
    std::vector<char> intactes_, a_des_lignes_; // per source line, from 1
    std::size_t derniere_ = 0;                  // the last source line written
    std::string sortie_;
    std::string fin_courante_; // the end of the source line nearest above
    std::string fin_due_;
    std::vector<std::int32_t>* lignes_;
    std::vector<std::int32_t> rang_brute_; // per source line, from 1: its line in the export
    std::int32_t ecrites_ = 0;             // the lines written so far
};

} // namespace

std::string exporter_format_libre(const t_secteur& s, const t_source_libre& source)
{
    if (meme_texte(s.texte_secteur, source.texte))
        return source.octets;
    if (auto r = t_retour(s, source).executer())
        return std::move(*r);
    return exporter_format_libre(s);
}

std::optional<std::string> enregistrer_format_libre(const t_secteur& s, const t_source_libre& source,
                                                    const std::string& chemin)
{
    if (meme_texte(s.texte_secteur, source.texte))
        return enregistrer_octets(source.octets, chemin);
    return enregistrer_octets(exporter_format_libre(s, source), chemin);
}

std::vector<std::int32_t> lignes_apres_retour(const t_secteur& s, const t_source_libre& source)
{
    if (meme_texte(s.texte_secteur, source.texte))
        return source.lignes_source;
    std::vector<std::int32_t> lignes;
    if (!t_retour(s, source, &lignes).executer())
        lignes.clear();
    return lignes;
}

t_source_retrouvee retrouver_source(const t_texte& texte)
{
    const std::optional<t_trace_import> trace = lire_trace_import(texte);
    if (!trace)
        return {};
    const std::string suite = " : chaque ligne est écrite à neuf";
    t_octets_fichier f = lire_octets_fichier(trace->chemin, t_utf16::accepte);
    if (!f.erreur.empty())
        return {std::nullopt, "source importée illisible (" + f.erreur + ")" + suite};
    if (empreinte_octets(f.octets) != trace->empreinte)
        return {std::nullopt, "la source importée « " + trace->chemin + " » a changé depuis l'import" + suite};
    if (trace->texte && *trace->texte == empreinte_texte(texte, lignes_avant_trace(texte)))
        return {t_source_libre{std::move(f.octets), {}, {}}, {}, true};
    std::string octets = f.octets;
    t_import i = importer_fichier(std::move(f.octets));
    return {t_source_libre{std::move(octets), std::move(i.texte), std::move(i.lignes_source)}, {}, false};
}
