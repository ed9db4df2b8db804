#pragma once

#include "model/coord.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// A sector text written line by line, each field at its column, for the
// generators: the line being built, then the text with CR LF line ends.
class t_redaction_sct {
  protected:
    explicit t_redaction_sct(std::size_t octets) { sortie_.reserve(octets + 4096); }

    // Pads the line being built with blanks up to 1-based column `colonne`,
    // then appends `texte` there.
    void champ(std::size_t colonne, std::string_view texte)
    {
        ligne_.resize(std::max(ligne_.size(), colonne - 1), ' ');
        ligne_ += texte;
    }
    void champ_coord(std::size_t colonne, t_coord c)
    {
        ligne_.resize(std::max(ligne_.size(), colonne - 1), ' ');
        ajouter_coord(ligne_, c);
    }
    void finir_ligne()
    {
        sortie_ += ligne_;
        sortie_ += "\r\n";
        ligne_.clear();
    }
    void ligne(std::string_view texte)
    {
        ligne_ = texte;
        finir_ligne();
    }

    std::string sortie_;
    std::string ligne_;
};
