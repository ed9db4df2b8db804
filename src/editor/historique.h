#pragma once

// Undo and redo. Every change to a sector is one step: applying a step makes
// the change and turns the step into its own inverse, so that the same
// object undoes and redoes. A step is a list of parts applied in order:
// - a patch of lines: from a first line, a number of lines taken out and the
//   lines put in their place;
// - one record of a table put back as it was (a modification patches one
//   record in place);
// - the [INFO] values and the controller;
// - what changed in the tables, for the commands that rebuild them
//   (additions, deletions, merges, nature changes): a re-read of the text
//   would lose what the tables hold beyond it, the selection and
//   visibility flags, the merged sectors' [INFO] values, the source files
//   and sector names.
// Swapping makes both directions cost the same, and a step holds only one
// side of its change: the other is the sector itself.

#include "editor/ecarts_tables.h"
#include "model/secteur.h"
#include "sctfile/lecteur.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct t_rustine {
    std::size_t premiere = 0;
    std::size_t nombre = 0; // the lines taken out from `premiere`
    t_texte lignes;         // the lines put in their place
};

using t_enregistrement = std::variant<VOR, FIXE, Airport, RUNWAY, ROUTE, GEO, t_define>;

// One record of a table by its section and 0-based index.
struct t_entree {
    t_section section = t_section::aucune;
    std::size_t index = 0;
    t_enregistrement valeur;
};

struct t_etat_info {
    t_info info{};
    t_info_lignes info_lignes{};
    t_controller controleur;
    friend bool operator==(const t_etat_info&, const t_etat_info&) = default;
};

// The tables' difference is large as an object: held apart, so that every
// part of every step does not take its size.
using t_partie = std::variant<t_rustine, t_entree, t_etat_info, std::unique_ptr<t_ecarts_tables>>;

// What a document shows beside its sector and that a read or a merge
// changes: the two captions and the list of the sections found.
struct t_presentation {
    t_titres titres;
    std::vector<std::string> sections;
};

class t_pas {
  public:
    // What the menu names after "annuler " and "rétablir ": "modification
    // FIXES", "fusion". Windows-1252.
    std::string nom;
    // The captions and the section list as they were on the other side of
    // the step, for the commands that change them; the document swaps them
    // with its own after applying the step.
    std::optional<t_presentation> presentation;

    // Makes the change on `s` and becomes its inverse. The tables'
    // generation moves when the step changes a table.
    void appliquer(t_secteur& s);
    // The first line of the text the step changes, as the text stands after
    // it was applied; nothing when it changes no line.
    std::optional<std::size_t> premiere_ligne() const;
    // An estimate of the memory the step holds, in bytes.
    std::size_t taille() const { return taille_; }
    bool vide() const { return parties_.empty(); }

    // The parts of `suite` after those of this step: the two undo as one.
    void regrouper(t_pas suite);

  private:
    friend class t_avant;
    std::vector<t_partie> parties_;
    std::size_t taille_ = 0;
};

// What a command may change, taken before it runs.
struct t_portee {
    std::size_t premiere = 0;
    // The lines from `premiere` the command may rewrite or remove, or
    // `tout` for every line from it to the end; the lines it inserts go
    // among or after them.
    std::size_t nombre = 0;
    static constexpr std::size_t tout = static_cast<std::size_t>(-1);
    // The command rebuilds the tables.
    bool tables = false;
    // The one record it patches in place.
    std::optional<std::pair<t_section, std::size_t>> entree = std::nullopt;
    // The command changes lines only, then the whole text is read again:
    // the tables are taken as the read starts (`ceder_tables`) instead of
    // copied before the command.
    bool lignes_seules = false;
};

class t_avant {
  public:
    // The text is set aside while the tables are copied.
    t_avant(t_secteur& s, const t_portee& portee);

    // For a command of lines only, just before the read that rebuilds the
    // tables: the sector's tables go to the step as they stand, the large
    // ones moved rather than copied, the read filling the sector's anew.
    void ceder_tables(t_secteur& s);

    // The step from the sector as it was taken to the sector as it stands
    // now; an empty step when nothing changed.
    t_pas pas(const t_secteur& s, std::string nom) &&;

  private:
    std::size_t premiere_ = 0;
    std::size_t lignes_texte_ = 0;
    t_texte lignes_;
    std::optional<t_entree> entree_;
    // Nothing for a command that patches one record, which changes no
    // [INFO] value and not the controller.
    std::optional<t_etat_info> info_;
    std::unique_ptr<t_secteur> tables_;
    bool tables_a_ceder_ = false;
    std::uint64_t generation_ = 0;
};

// The steps in the order they were made, with the index of the next step to
// redo and the index at which the sector was last saved.
class t_historique {
  public:
    static constexpr std::size_t limite_par_defaut = std::size_t{256} << 20;
    explicit t_historique(std::size_t limite = limite_par_defaut) : limite_(limite) {}

    // A step just made: the steps that could have been redone go, then the
    // oldest while the history holds more than its limit. The newest step
    // always stays. An empty step is dropped.
    // `fondre`: typing goes on. The step joins the last one when that one
    // has the same name and first line, nothing was undone since, and the
    // sector was not saved after it, so that a word typed undoes at once.
    void ajouter(t_pas pas, bool fondre = false);
    // The step just undone or redone, nullptr when there was none.
    t_pas* annuler(t_secteur& s);
    t_pas* retablir(t_secteur& s);

    bool peut_annuler() const { return courant_ > 0; }
    bool peut_retablir() const { return courant_ < pas_.size(); }
    // The name of the step an undo or a redo would apply.
    const std::string& nom_annulation() const;
    const std::string& nom_retablissement() const;

    // The sector differs from the one last loaded or saved.
    bool modifie() const { return !enregistre_ || *enregistre_ != courant_; }
    void noter_enregistre() { enregistre_ = courant_; }
    // The sector is in no file yet: modified until it is saved.
    void oublier_enregistrement() { enregistre_.reset(); }
    // After a load or an import: no step, and the sector as it was read.
    void vider();

    std::size_t taille() const { return taille_; }
    std::size_t nombre_pas() const { return pas_.size(); }
    // The steps the undos could apply one after the other.
    std::size_t nombre_annulables() const { return courant_; }

  private:
    std::size_t limite_;
    // The oldest steps leave from the front, one by one once the history
    // is full: a deque keeps that from moving all the others.
    std::deque<t_pas> pas_;
    std::size_t courant_ = 0;
    // Nothing once the saved state's step is gone.
    std::optional<std::size_t> enregistre_ = 0;
    std::size_t taille_ = 0;
};
