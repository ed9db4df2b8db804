#pragma once

#include "model/coeurs.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines of a sector text, Windows-1252 bytes without their line ends.
// A 50 MB sector holds some 700,000 lines: one std::string per line would cost
// an allocation each, so the bytes live in one growing buffer and a line is an
// offset and a length into it. A replaced line is appended to the buffer and
// its entry moved; the old bytes stay until the next `compacter`, which the
// editor asks for after each command once more than half of them are dead.
class t_texte {
  public:
    t_texte() = default;

    // Takes a whole file's bytes and splits them at CR LF, lone CR or lone LF.
    // A last line without an end is a line; an empty buffer has no line. With
    // two cores each half of the bytes is split on its own thread.
    static t_texte depuis_octets(std::string octets, t_coeurs coeurs = t_coeurs::un);

    std::size_t size() const { return lignes_.size(); }
    bool empty() const { return lignes_.empty(); }
    std::string_view operator[](std::size_t i) const
    {
        return {octets_.data() + lignes_[i].debut, lignes_[i].longueur};
    }

    void push_back(std::string_view ligne);
    void remplacer(std::size_t i, std::string_view ligne);
    void inserer(std::size_t i, std::string_view ligne);
    // The lines before line `i`, in one move of the lines after them.
    void inserer(std::size_t i, const std::vector<std::string>& lignes);
    void supprimer(std::size_t i);
    // Lines `i` to `i + nombre - 1`.
    void supprimer(std::size_t i, std::size_t nombre);
    void clear();
    void reserve(std::size_t lignes, std::size_t octets);

    // Drops the bytes no line refers to any more.
    void compacter();
    // The same when more than half of the buffer's bytes are dead; every
    // compaction then follows at least as many appended bytes as it copies,
    // so that the cost stays linear in what the edits wrote. True when it
    // compacted.
    bool compacter_si_creux();
    // The bytes of the buffer no line refers to any more.
    std::size_t octets_morts() const { return octets_.size() - vives_; }

    // Lines `i` to `i + nombre - 1` and the lines of `autres` change places,
    // in one move of the lines after them: `autres` then holds the lines
    // taken out. The whole text is swapped without a copy. When memory runs
    // out neither text has changed.
    void echanger_lignes(std::size_t i, std::size_t nombre, t_texte& autres);
    // The bytes the text holds, the replaced lines' included, and its index.
    std::size_t octets_occupes() const;

    std::vector<std::string> en_chaines() const;
    static t_texte depuis_chaines(const std::vector<std::string>& lignes);

    friend bool operator==(const t_texte& a, const t_texte& b);

  private:
    struct t_etendue {
        std::uint64_t debut;
        std::uint32_t longueur;
    };
    t_etendue ajouter_octets(std::string_view ligne);
    // The entry of the line [debut, fin) of a buffer starting at `base`.
    static t_etendue etendue(const char* base, const char* debut, const char* fin);

    std::string octets_;
    std::vector<t_etendue> lignes_;
    // The bytes the lines refer to: the buffer's size less the dead bytes.
    std::size_t vives_ = 0;
};
