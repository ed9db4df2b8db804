/*
 * Turns a sector file's bytes into Veltaro's column text. The bytes are brought to Windows-1252
 * and split into lines. A free-form source then goes through `t_importateur`, which classifies
 * each line, reads every point section before writing anything, and then writes each source line
 * in order through the point and trace writers. The result records, for each output line, the
 * source line it came from, and `ligne_de_la_source` and `ligne_du_texte` map between the two in
 * each direction. A file already in columns skips the importer and is kept line for line.
 */
#include "sctfile/import_secteur.h"

#include "model/chaines.h"
#include "model/cp1252.h"
#include "sctfile/format_sct.h"
#include "sctfile/import_classement.h"
#include "sctfile/import_contexte.h"
#include "sctfile/import_detection.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_points.h"
#include "sctfile/import_traces.h"

#include <algorithm>
#include <optional>

namespace {

// The phases in their order: the lines classified by their headers; the
// point sections read whole, so that routes and [GEO] may name any point;
// then every line written in source order; last, the [GEO] colours.
class t_importateur {
  public:
    t_importateur(t_texte source, std::size_t octets, bool avec_elements, const t_forme_source& forme)
        : x_(std::move(source), avec_elements), octets_source_(octets), forme_(forme)
    {
    }

    t_import executer()
    {
        classer_lignes(x_);
        t_import_points points(x_);
        points.lire_tout();
        // Reserves room for an eighth more lines than the source and half again its bytes, for the
        // lines the writing adds.
        x_.r.texte.reserve(x_.source.size() + x_.source.size() / 8, octets_source_ + octets_source_ / 2);
        t_import_traces traces(x_, points);
        x_.r.lignes_source.reserve(x_.source.size() + x_.source.size() / 8);
        for (std::size_t i = 0; i < x_.source.size(); ++i) {
            // Sets the current source number, which the lines written for line `i` carry.
            x_.ligne_source = t_contexte_import::numero(i);
            ecrire_ligne(i, points, traces);
        }
        // Resets the number to 0, the number of lines the import adds on its own, before the
        // colour definitions and the encoding line are written.
        x_.ligne_source = 0;
        traces.definir_couleurs_en_nombre();
        // Last, so that no line number of the source's moves.
        if (const auto ligne = ligne_forme_source(forme_))
            x_.sortir(*ligne);
        // `lire_tout` goes over every point line before this loop, so any report it makes comes
        // ahead of those for earlier lines. Sorting puts all reports back in line order.
        x_.r.rapport.lignes.trier();
        if (x_.avec_elements)
            traces.resoudre_couleurs_geo();
        else
            x_.r.elements = {};
        return std::move(x_.r);
    }

  private:
    void ecrire_ligne(std::size_t i, t_import_points& points, t_import_traces& traces)
    {
        const std::string_view ligne = x_.source[i];
        switch (x_.categories[i]) {
        case t_categorie::gardee: {
            // Headers lose their leading blanks, so that Veltaro ends the
            // section before them; "#define" lines are brought to single blanks.
            const std::string_view sans_blancs = ligne.substr(ligne.size() - rogner_gauche(ligne).size());
            if (!sans_blancs.empty() && sans_blancs.front() == '[') {
                x_.sortir(sans_blancs);
            } else if (sans_blancs.starts_with("#define")) {
                decouper_libre(ligne, x_.libre);
                x_.sortir(texte_diese(ligne, x_.libre));
            } else if (x_.sections[i] == t_section::info) {
                ecrire_info(ligne);
            } else {
                x_.sortir(ligne);
            }
            return;
        }
        case t_categorie::entete: {
            x_.sortir(entete_section(x_.sections[i]));
            // Any text after the closing bracket is kept, trimmed, as a comment line under the
            // canonical header.
            const std::string_view reste = rogner(ligne.substr(ligne.find(']') + 1));
            if (!reste.empty())
                x_.sortir(";" + std::string(reste));
            return;
        }
        case t_categorie::etiquette:
            verifier_etiquette(i);
            x_.sortir(ligne);
            return;
        case t_categorie::element: break;
        }
        // An element line goes to the point writer when it belongs to a point section. Otherwise
        // it is written as text when the context gives one, and otherwise it is read as a route or
        // [GEO] line.
        if (points.ecrire(i))
            return;
        if (std::optional<std::string> texte = x_.texte_sans_element(i))
            x_.sortir(*texte);
        else
            traces.ecrire(i);
    }

    // An [INFO] value followed by a comment: the comment goes on a line of
    // its own above it, so that the value reads clean.
    void ecrire_info(std::string_view ligne)
    {
        decouper_libre(ligne, x_.libre);
        const t_ligne_libre& l = x_.libre;
        // The line is kept as it is when it has no comment, has no value before the comment, or is
        // entirely a comment.
        if (!l.a_commentaire || l.jetons.empty() || est_ligne_commentaire(ligne)) {
            x_.sortir(ligne);
            return;
        }
        // The comment view starts just after its semicolon. For "ABC ;note" the comment begins at
        // 5, so the value is the first 4 characters, trimmed to "ABC".
        const std::size_t point_virgule = static_cast<std::size_t>(l.commentaire.data() - ligne.data()) - 1;
        x_.sortir(";" + std::string(l.commentaire));
        x_.sortir(rogner_droite(ligne.substr(0, point_virgule)));
    }

    // A label: a text in double quotes, a latitude, a longitude, a colour.
    void verifier_etiquette(std::size_t i)
    {
        decouper_libre(x_.source[i], x_.libre, true);
        const auto& j = x_.libre.jetons;
        // Empty lines and "#" lines are left alone. Any fault found below is only reported,
        // because the caller writes the label unchanged either way.
        if (j.empty() || j.front().texte.front() == '#')
            return;
        if (x_.libre.guillemet_ouvert) {
            x_.signaler(i, "guillemet non fermé : l'étiquette est gardée telle quelle"_cp1252);
            return;
        }
        if (j.size() < 3 || j[0].texte.front() != '"') {
            x_.signaler(i, "ligne non comprise : attendu \"TEXTE\" LATITUDE LONGITUDE COULEUR");
            return;
        }
        // Token 1 is checked as a latitude and token 2 as a longitude. The first bad one is
        // reported and ends the check.
        for (auto [k, latitude] : {std::pair{std::size_t{1}, true}, std::pair{std::size_t{2}, false}}) {
            const t_etat_coord etat = lire_coord_libre(j[k].texte, latitude).etat;
            if (etat != t_etat_coord::valide) {
                x_.signaler(i, std::string(etat == t_etat_coord::hors_limites ? "coordonnée hors limites "_cp1252
                                                                              : "coordonnée illisible "_cp1252) +
                                   cite_source(j[k].texte));
                return;
            }
        }
    }

    t_contexte_import x_;
    std::size_t octets_source_;
    t_forme_source forme_;
};

// What the source's bytes were, for the report and for the way back.
void noter_forme(t_import& r, const t_conversion_cp1252& conversion)
{
    r.forme = conversion.forme;
    r.rapport.utf8 = conversion.forme.codage == t_codage::utf8;
    // Either UTF-16 byte order sets the same flag.
    r.rapport.utf16 = conversion.forme.codage == t_codage::utf16le || conversion.forme.codage == t_codage::utf16be;
    r.rapport.caracteres_remplaces = conversion.remplaces;
}

// `lignes`: the source brought to Windows-1252 by `conversion`.
t_import importer_lignes(t_texte lignes, const t_conversion_cp1252& conversion, std::size_t octets_source,
                         bool avec_elements)
{
    t_importateur importateur(std::move(lignes), octets_source, avec_elements, conversion.forme);
    t_import r = importateur.executer();
    noter_forme(r, conversion);
    return r;
}

} // namespace

t_import importer_secteur(std::string octets, bool avec_elements)
{
    t_conversion_cp1252 conversion = vers_cp1252(std::move(octets));
    const std::size_t taille = conversion.octets.size();
    t_texte lignes = t_texte::depuis_octets(std::move(conversion.octets));
    return importer_lignes(std::move(lignes), conversion, taille, avec_elements);
}

t_import importer_fichier(std::string octets)
{
    t_conversion_cp1252 conversion = vers_cp1252(std::move(octets));
    const std::size_t taille = conversion.octets.size();
    t_texte lignes = t_texte::depuis_octets(std::move(conversion.octets));
    if (semble_format_libre(lignes))
        return importer_lignes(std::move(lignes), conversion, taille, false);
    t_import r;
    r.texte = std::move(lignes);
    // Each line is its own source line, numbered by `t_contexte_import::numero` as in the import's
    // loop.
    r.lignes_source.resize(r.texte.size());
    for (std::size_t i = 0; i < r.lignes_source.size(); ++i)
        r.lignes_source[i] = t_contexte_import::numero(i);
    if (const auto ligne = ligne_forme_source(conversion.forme)) {
        r.texte.push_back(*ligne);
        // The encoding line is one the import adds, so its source number is 0.
        r.lignes_source.push_back(0);
    }
    r.rapport.deja_en_colonnes = true;
    noter_forme(r, conversion);
    return r;
}

std::int32_t ligne_de_la_source(const std::vector<std::int32_t>& lignes_source, std::int32_t ligne)
{
    const auto i = static_cast<std::size_t>(ligne - 1);
    if (ligne < 1 || i >= lignes_source.size() || lignes_source[i] == 0)
        return ligne;
    return lignes_source[i];
}

std::int32_t ligne_du_texte(const std::vector<std::int32_t>& lignes_source, std::int32_t ligne)
{
    const auto i = std::ranges::find(lignes_source, ligne);
    if (i == lignes_source.end())
        return ligne;
    return static_cast<std::int32_t>(i - lignes_source.begin()) + 1;
}
