#pragma once

// What the import tells of its work: the lines it could not understand and
// what it did with each section.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A line the import could not understand: its number in the source and why,
// a French sentence in Windows-1252 (a view into the list that holds it).
struct t_ligne_non_comprise {
    std::int32_t numero = 0;
    std::string_view raison;
};

// The lines not understood, in order. A file of millions of lines nobody
// can read gives as many entries: each is a number and the place of its
// reason in one buffer, and the reason of the entry before is not stored
// again.
class t_lignes_non_comprises {
  public:
    class iterateur {
      public:
        iterateur(const t_lignes_non_comprises& lignes, std::size_t i) : lignes_(&lignes), i_(i) {}
        t_ligne_non_comprise operator*() const { return (*lignes_)[i_]; }
        iterateur& operator++()
        {
            ++i_;
            return *this;
        }
        bool operator==(const iterateur& autre) const { return i_ == autre.i_; }

      private:
        const t_lignes_non_comprises* lignes_;
        std::size_t i_;
    };

    void ajouter(std::int32_t numero, std::string_view raison);
    // The entries of `autres` come first, in their order.
    void inserer_devant(const t_lignes_non_comprises& autres);
    // By line number, the entries of one line in the order they came.
    void trier();

    std::size_t size() const { return entrees_.size(); }
    bool empty() const { return entrees_.empty(); }
    t_ligne_non_comprise operator[](std::size_t i) const
    {
        return {entrees_[i].numero, std::string_view(raisons_).substr(entrees_[i].debut, entrees_[i].longueur)};
    }
    t_ligne_non_comprise front() const { return (*this)[0]; }
    iterateur begin() const { return {*this, 0}; }
    iterateur end() const { return {*this, size()}; }

  private:
    struct t_entree {
        std::int32_t numero;
        std::uint32_t longueur;
        std::size_t debut;
    };
    std::vector<t_entree> entrees_;
    std::string raisons_;
};

// What the import did with one section of the source, in file order.
struct t_bilan_section {
    std::string entete;                 // "[VOR]", "[REGIONS]", ...
    bool gardee_telle_quelle = false;   // a section Veltaro does not read, carried unchanged
    std::size_t lignes_lues = 0;        // the lines after its header
    std::size_t elements_ecrits = 0;    // element lines written (route segments one by one)
    std::size_t noms_coupes = 0;        // names cut to their column
    std::size_t couleurs_deplacees = 0; // route colours moved into the comment
    // Coordinates whose seconds or minutes were written 60, written as the
    // next minute or degree.
    std::size_t coordonnees_corrigees = 0;
    // Points named by a name several entries hold at different places,
    // taken as the one nearest the segment's other end.
    std::size_t noms_ambigus = 0;
};

struct t_rapport_import {
    t_lignes_non_comprises lignes;
    std::vector<t_bilan_section> sections;
    bool utf8 = false;                    // the source was UTF-8
    bool utf16 = false;                   // the source was UTF-16
    std::size_t caracteres_remplaces = 0; // characters Windows-1252 lacks, written "?"
    bool sans_section = false;            // the source holds no section header
    // What the reading of a map file says besides, one sentence each.
    std::vector<std::string> remarques;
    bool deja_en_colonnes = false; // the source was in Veltaro's columns, kept as it stands

    bool tout_compris() const { return lignes.empty() && !sans_section; }
};

// The report's lines one by one, in the order below, each without its end.
void pour_chaque_ligne_du_rapport(const t_rapport_import& rapport,
                                  const std::function<void(std::string_view ligne)>& ligne);

// The report in the shape of the reader's: the lines not understood, one a
// line ("12: raison"), then one line per section; lines separated by a
// carriage return, Windows-1252.
std::string texte_rapport_import(const t_rapport_import& rapport);
