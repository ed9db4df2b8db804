/*
 * Turns a sector that has been read into GIS features in a fixed order: beacons, fixes and
 * airports as points, runways as two-vertex lines, each route table in the order of
 * sections_dans_l_ordre as multi-lines, then GEO lines, region polygons and labels. t_construction
 * accumulates the features in entites_. Each feature's line is translated to the source file
 * through ligne_du_fichier. Text goes from Windows-1252 to UTF-8, and a colour comes either from
 * the section's setting or from the feature's own line.
 */
#include "sig/entites_secteur.h"

#include "model/chaines.h"
#include "sctfile/commentaire_import.h"
#include "sctfile/format_sct.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_jetons.h"

#include <string_view>

namespace {

t_sommet sommet(t_coord c)
{
    return {c.lat, c.lon};
}

std::string utf8(std::string_view cp1252)
{
    return depuis_cp1252(cp1252, t_codage::utf8, false);
}

// The full name the import kept in the comment, else the column trimmed.
std::string nom_entier(std::string_view colonne, std::string_view commentaire)
{
    // The name the import kept in its comment wins over the column, which holds only what fits in
    // it.
    const t_commentaire_import c = lire_commentaire_import(commentaire);
    if (const auto complet = c.texte(etiquette_nom))
        return utf8(*complet);
    return utf8(rogner(colonne));
}

class t_construction {
  public:
    explicit t_construction(const t_source_carte& source) : x_(source) {}

    std::vector<t_entite> construire()
    {
        const t_secteur& s = x_.secteur;
        points(t_section::vor, s.liste_vor, [](const VOR&, t_entite&) {});
        // NDB rows are of type VOR, so they also get a "frequence" field through the
        // requires-check in points.
        points(t_section::ndb, s.liste_ndb, [](const VOR&, t_entite&) {});
        points(t_section::fixes, s.liste_fixes, [](const FIXE&, t_entite&) {});
        points(t_section::airport, s.liste_airport,
               [](const Airport& a, t_entite& e) { e.champs.emplace_back("classe", utf8(rogner(a.classe))); });
        pistes();
        for (const t_section section : sections_dans_l_ordre)
            if (const std::vector<ROUTE>* table = table_routes(s, section))
                routes(section, *table);
        geo();
        regions();
        labels();
        return std::move(entites_);
    }

  private:
    t_entite& nouvelle(t_geometrie g, std::string_view section, std::int32_t ligne)
    {
        t_entite& e = entites_.emplace_back();
        e.geometrie = g;
        e.section = section;
        // A line of 0 or less means the feature has no line in the text; it stays 0 instead of
        // being mapped.
        e.ligne = ligne > 0 ? x_.ligne_du_fichier(ligne) : 0;
        return e;
    }

    void couleur_de_section(t_entite& e, t_section section) const
    {
        const t_couleur& c = x_.parametres.couleurs[static_cast<std::size_t>(entree_couleur(section))];
        e.couleur = utf8(c.nom);
        e.rgb = texte_rgb(c.couleur);
    }

    template <typename T, typename F> void points(t_section section, const std::vector<T>& table, F&& propres)
    {
        for (const T& p : table) {
            t_entite& e = nouvelle(t_geometrie::point, texte_section(section), p.ligne);
            e.sommets.push_back(sommet(p.position));
            e.nom = nom_entier(p.nom, p.commentaire);
            couleur_de_section(e, section);
            // Only row types that have a frequence member get the field; this is decided at
            // compile time.
            if constexpr (requires { p.frequence; })
                e.champs.emplace_back("frequence", utf8(rogner(p.frequence)));
            propres(p, e);
        }
    }

    void pistes()
    {
        for (const RUNWAY& r : x_.secteur.liste_runway) {
            t_entite& e = nouvelle(t_geometrie::ligne, "RUNWAY", r.ligne);
            e.sommets = {sommet(r.extremite1), sommet(r.extremite2)};
            e.nom = utf8(std::string(rogner(r.numero1)) + "/" + std::string(rogner(r.numero2)));
            couleur_de_section(e, t_section::runway);
            // For example, headings "090" and "270" give the field "090 270"; the name is built
            // the same way as "09/27".
            e.champs.emplace_back("caps", utf8(std::string(rogner(r.cap1)) + " " + std::string(rogner(r.cap2))));
        }
    }

    // The segments that follow one another make one line.
    void routes(t_section section, const std::vector<ROUTE>& table)
    {
        const t_texte& texte = x_.secteur.texte_secteur;
        for (const ROUTE& r : table) {
            t_entite& e = nouvelle(t_geometrie::lignes, texte_section(section), r.ligne);
            // A route whose line is missing or past the end of the text gets an empty first line,
            // and therefore its column name.
            const std::string_view premiere =
                r.ligne > 0 && static_cast<std::size_t>(r.ligne) <= texte.size() ? texte[r.ligne - 1] : "";
            e.nom = nom_entier(r.nom, commentaire_de(premiere));
            couleur_de_section(e, section);
            for (const t_segment& seg : r.points) {
                // A segment that starts where the previous one ended extends the current line;
                // otherwise a new line starts. Segments A–B, B–C, D–E give vertices A, B, C, D, E
                // with debuts {3}.
                if (e.sommets.empty() || e.sommets.back() != sommet(seg.point1)) {
                    if (!e.sommets.empty())
                        e.debuts.push_back(static_cast<std::uint32_t>(e.sommets.size()));
                    e.sommets.push_back(sommet(seg.point1));
                }
                e.sommets.push_back(sommet(seg.point2));
            }
        }
    }

    void geo()
    {
        const t_texte& texte = x_.secteur.texte_secteur;
        for (const GEO& g : x_.secteur.liste_geo) {
            t_entite& e = nouvelle(t_geometrie::ligne, "GEO", g.ligne);
            e.sommets = {sommet(g.point1), sommet(g.point2)};
            e.couleur = utf8(rogner(g.nom_couleur));
            e.rgb = texte_rgb(g.couleur);
            // The import writes a description on a comment line just above.
            if (g.ligne >= 2) {
                // g.ligne is 1-based, so index g.ligne - 2 is the line just above it.
                const std::string_view avant = texte[static_cast<std::size_t>(g.ligne - 2)];
                if (!avant.empty() && avant.front() == ';') {
                    // The description is a view into the comment read: it lives as long.
                    const t_commentaire_import commentaire = lire_commentaire_import(avant.substr(1));
                    if (const auto d = commentaire.texte(etiquette_description))
                        e.nom = utf8(*d);
                }
            }
        }
    }

    // The first token of line `i` of the text, or its token `n` with quoted texts.
    std::string jeton(std::size_t i, std::size_t n, bool guillemets)
    {
        // libre_ is reused from call to call, so its tokens are valid only until the next call;
        // the token is therefore copied into a string.
        decouper_libre(x_.secteur.texte_secteur[i], libre_, guillemets);
        return n < libre_.jetons.size() ? std::string(libre_.jetons[n].texte) : std::string();
    }

    void regions()
    {
        const t_regions& r = x_.regions;
        for (const t_polygone_region& p : r.polygones) {
            // Region and label lines are 0-based (they index the text in jeton), so one is added
            // for nouvelle, which expects 1-based lines.
            t_entite& e = nouvelle(t_geometrie::polygone, "REGIONS", static_cast<std::int32_t>(p.ligne + 1));
            for (std::uint32_t i = 0; i < p.nombre_sommets; ++i)
                e.sommets.push_back(sommet(r.sommets[p.premier_sommet + i]));
            // region_sans_nom marks a polygon without a name; any other value indexes r.noms.
            if (p.nom != region_sans_nom)
                e.nom = utf8(r.noms[static_cast<std::size_t>(p.nom)]);
            // The colour name is the first token of the region's line.
            e.couleur = utf8(jeton(p.ligne, 0, false));
            e.rgb = texte_rgb(p.couleur);
        }
    }

    void labels()
    {
        for (const t_label& l : x_.regions.labels) {
            t_entite& e = nouvelle(t_geometrie::point, "LABELS", static_cast<std::int32_t>(l.ligne + 1));
            e.sommets.push_back(sommet(l.position));
            e.nom = utf8(l.texte);
            // The colour is token 3 of the label's line, counting a quoted text as one token.
            e.couleur = utf8(jeton(l.ligne, 3, true));
            e.rgb = texte_rgb(l.couleur);
        }
    }

    const t_source_carte& x_;
    std::vector<t_entite> entites_;
    t_ligne_libre libre_;
};

} // namespace

std::vector<t_entite> entites_du_secteur(const t_source_carte& source)
{
    return t_construction(source).construire();
}
