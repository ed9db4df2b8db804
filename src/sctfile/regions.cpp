/*
 * Reads [REGIONS] and [LABELS] in one pass over the sector text, splitting each line into
 * free-form tokens. Polygons, corners and labels are stored flat in `t_regions`. A polygon's
 * corners are appended to the shared list as they are read and cut back if the polygon turns out
 * unreadable. Colours resolve through the details and defines, and named points through a lazily
 * built map of the sector's tables.
 */
#include "sctfile/regions.h"

#include "model/chaines.h"
#include "model/coord.h"
#include "sctfile/couleurs_geo.h"
#include "sctfile/format_sct.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_jetons.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace {

enum class t_section_sol { aucune, regions, labels };

// Blanks are trimmed and letter case is ignored. Any other bracketed line starts a section that is
// skipped.
t_section_sol section_sol(std::string_view entete)
{
    const std::string_view nom = rogner(entete);
    if (egal_sans_casse(nom, "[REGIONS]"))
        return t_section_sol::regions;
    if (egal_sans_casse(nom, "[LABELS]"))
        return t_section_sol::labels;
    return t_section_sol::aucune;
}

// The positions of the named points by their whole name, trimmed: the
// fixes first, then the NDBs, the VORs and the airports; in a table the
// last element with the name. Built at the first name met.
class t_noms_entiers {
  public:
    explicit t_noms_entiers(const t_secteur& s) : s_(s) {}

    std::optional<t_coord> chercher(std::string_view nom)
    {
        if (!construit_)
            construire();
        const auto it = positions_.find(nom);
        if (it == positions_.end())
            return std::nullopt;
        return it->second;
    }

  private:
    // Each table overwrites the ones searched after it.
    void construire()
    {
        construit_ = true;
        const auto ajouter = [&](const auto& table) {
            for (const auto& e : table)
                positions_.insert_or_assign(rogner(e.nom), e.position);
        };
        // Insertion runs opposite to the search order: the fixes, inserted last, overwrite an NDB,
        // VOR or airport of the same name. The keys are views into the sector's names.
        ajouter(s_.liste_airport);
        ajouter(s_.liste_vor);
        ajouter(s_.liste_ndb);
        ajouter(s_.liste_fixes);
    }

    const t_secteur& s_;
    bool construit_ = false;
    std::unordered_map<std::string_view, t_coord> positions_;
};

// Both halves must read as valid free-form coordinates before the pair is converted. Any other
// state gives no point.
std::optional<t_coord> lire_coordonnees(std::string_view lat, std::string_view lon)
{
    const t_coord_libre a = lire_coord_libre(lat, true);
    const t_coord_libre b = lire_coord_libre(lon, false);
    if (a.etat != t_etat_coord::valide || b.etat != t_etat_coord::valide)
        return std::nullopt;
    return lire_coord(a.vue(), b.vue());
}

// A label's text between its quotes, in Windows-1252.
std::string texte_du_label(std::string_view jeton)
{
    // The token is assumed to open and close with a quote, which `lire_label` checks; for example
    // "ABC" gives ABC.
    const std::string_view texte = jeton.substr(1, jeton.rfind('"') - 1);
    t_conversion_cp1252 c = vers_cp1252(std::string(texte));
    // Only text read as UTF-8 with nothing replaced is converted. Any other text keeps its bytes.
    if (c.forme.codage == t_codage::utf8 && c.remplaces == 0)
        return std::move(c.octets);
    return std::string(texte);
}

class t_lecture_regions {
  public:
    explicit t_lecture_regions(const t_secteur& s) : s_(s), couleurs_(s.liste_detail, s.liste_define), noms_(s) {}

    t_regions lire()
    {
        const t_texte& texte = s_.texte_secteur;
        t_section_sol section = t_section_sol::aucune;
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const std::string_view ligne = texte[i];
            if (commence_une_section(ligne)) {
                // A header closes any open polygon and resets the region name, so neither carries
                // across sections.
                finir_polygone();
                nom_ = region_sans_nom;
                section = section_sol(ligne);
                continue;
            }
            if (section == t_section_sol::aucune)
                continue;
            decouper_libre(ligne, libre_, section == t_section_sol::labels);
            const std::vector<t_jeton>& j = libre_.jetons;
            // Blank and comment lines, and "#define" lines, carry nothing.
            if (j.empty() || j.front().texte.front() == '#')
                continue;
            if (section == t_section_sol::regions)
                lire_ligne_region(i);
            else
                lire_label(i);
        }
        finir_polygone();
        return std::move(r_);
    }

  private:
    std::optional<std::int32_t> couleur(std::string_view nom) const
    {
        const t_couleur_geo c = couleurs_.resoudre(nom);
        if (c.nom.empty())
            return std::nullopt;
        return c.couleur;
    }

    std::optional<t_coord> point(std::string_view a, std::string_view b)
    {
        if (const auto p = lire_coordonnees(a, b))
            return p;
        // A name counts only when written as both halves and not shaped like a coordinate, so a
        // malformed coordinate is never looked up as a name.
        if (a == b && !ressemble_a_une_coord(a))
            return noms_.chercher(a);
        return std::nullopt;
    }

    void lire_ligne_region(std::size_t i)
    {
        const std::vector<t_jeton>& j = libre_.jetons;
        if (egal_sans_casse(j[0].texte, "REGIONNAME")) {
            finir_polygone();
            // With the keyword alone, `debut` is the keyword's end and the name is empty.
            // Otherwise the name runs from the second token to the end of the last, inner blanks
            // kept.
            const char* debut = j.size() > 1 ? j[1].texte.data() : j[0].texte.data() + j[0].texte.size();
            nom_ = static_cast<std::int32_t>(r_.noms.size());
            r_.noms.emplace_back(debut, j.back().texte.data() + j.back().texte.size());
            return;
        }
        // A colour and a point; three tokens beginning with a coordinate are
        // a corner with something after it.
        if (j.size() == 3 && !ressemble_a_une_coord(j[0].texte)) {
            finir_polygone();
            commencer_polygone(i);
            const auto c = couleur(j[0].texte);
            // An unknown colour still opens the polygon, so its corners are consumed, but marks it
            // to be dropped at its end.
            polygone_.couleur = c.value_or(0);
            lisible_ = c.has_value();
            ajouter_sommet(j[1].texte, j[2].texte);
            return;
        }
        // Corners with no colour line before them form a polygon that
        // cannot be drawn.
        if (!en_cours_) {
            commencer_polygone(i);
            lisible_ = false;
        }
        // A corner line with other than two tokens spoils the whole polygon rather than being
        // skipped.
        if (j.size() == 2)
            ajouter_sommet(j[0].texte, j[1].texte);
        else
            lisible_ = false;
    }

    void commencer_polygone(std::size_t i)
    {
        en_cours_ = true;
        polygone_ = {};
        polygone_.ligne = i;
        polygone_.nom = nom_;
        polygone_.premier_sommet = static_cast<std::uint32_t>(r_.sommets.size());
    }

    void ajouter_sommet(std::string_view a, std::string_view b)
    {
        const auto p = point(a, b);
        if (p && lisible_)
            r_.sommets.push_back(*p);
        else
            lisible_ = false;
    }

    void finir_polygone()
    {
        if (!en_cours_)
            return;
        en_cours_ = false;
        const std::size_t premier = polygone_.premier_sommet;
        const std::size_t nombre = r_.sommets.size() - premier;
        // A dropped polygon gives its corners back. For example, a two-corner polygon begun at
        // index 10 resizes `sommets` to 10, so the next `premier_sommet` is 10 again.
        if (!lisible_ || nombre < 3) {
            r_.sommets.resize(premier);
            ++r_.polygones_illisibles;
            return;
        }
        polygone_.nombre_sommets = static_cast<std::uint32_t>(nombre);
        const auto debut = r_.sommets.begin() + static_cast<std::ptrdiff_t>(premier);
        // Latitudes and longitudes are taken separately. For example, corners (1,5), (3,2), (2,4)
        // give south-west (1,2) and north-east (3,5).
        const auto [sud, nord] =
            std::minmax_element(debut, r_.sommets.end(), [](t_coord a, t_coord b) { return a.lat < b.lat; });
        const auto [ouest, est] =
            std::minmax_element(debut, r_.sommets.end(), [](t_coord a, t_coord b) { return a.lon < b.lon; });
        polygone_.sud_ouest = {sud->lat, ouest->lon};
        polygone_.nord_est = {nord->lat, est->lon};
        r_.polygones.push_back(polygone_);
    }

    void lire_label(std::size_t i)
    {
        const std::vector<t_jeton>& j = libre_.jetons;
        // The text must be one quoted token. `guillemet_ouvert` flags a quote left open to the
        // line's end.
        const bool forme = !libre_.guillemet_ouvert && j.size() == 4 && j[0].texte.size() >= 2 &&
                           j[0].texte.front() == '"' && j[0].texte.back() == '"';
        const auto position = forme ? lire_coordonnees(j[1].texte, j[2].texte) : std::nullopt;
        // A bad position skips the colour look-up. Either failure counts the label as unreadable.
        const auto c = position ? couleur(j[3].texte) : std::nullopt;
        if (!c) {
            ++r_.labels_illisibles;
            return;
        }
        r_.labels.push_back({texte_du_label(j[0].texte), *position, *c, i});
    }

    const t_secteur& s_;
    const t_couleurs_geo couleurs_;
    t_noms_entiers noms_;
    t_ligne_libre libre_;
    t_regions r_;
    std::int32_t nom_ = region_sans_nom; // of the polygons that follow
    // The polygon being read.
    bool en_cours_ = false;
    bool lisible_ = true;
    t_polygone_region polygone_;
};

} // namespace

bool est_entete_sol(std::string_view ligne)
{
    return section_sol(ligne) != t_section_sol::aucune;
}

t_regions lire_regions(const t_secteur& s)
{
    // A fresh reader per call, so the name map is built from the sector as it stands.
    return t_lecture_regions(s).lire();
}
