#include "cli/commandes.h"
#include "cli/ecrivain_json.h"
#include "cli/texte_utf8.h"
#include "model/fichier.h"
#include "sctfile/import_detection.h"
#include "sctfile/import_secteur.h"
#include "sctfile/trace_import.h"
#include "sig/import_carte.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

// Builds the whole report as one JSON object followed by a newline. The inner block ends the
// writer so that its destructor flushes the buffer into flux before flux.str() is read; without it
// the string would miss the buffered text.
std::string json_du_rapport(const t_rapport_import& r)
{
    std::ostringstream flux;
    {
        t_ecrivain_json j(flux);
        j.debut_objet();
        j.cle("lignes_non_comprises");
        j.debut_tableau();
        for (const t_ligne_non_comprise l : r.lignes) {
            j.debut_objet();
            j.cle("ligne");
            j.entier(l.numero);
            j.cle("raison");
            // Reasons are Windows-1252 bytes and are written as UTF-8.
            j.texte_cp1252(l.raison);
            j.fin_objet();
        }
        j.fin_tableau();
        j.cle("sections");
        j.debut_tableau();
        for (const t_bilan_section& b : r.sections) {
            j.debut_objet();
            j.cle("entete");
            j.texte_cp1252(b.entete);
            j.cle("gardee_telle_quelle");
            j.booleen(b.gardee_telle_quelle);
            j.cle("lignes_lues");
            // The size_t counts are cast to the signed 64-bit integer that entier takes.
            j.entier(static_cast<std::int64_t>(b.lignes_lues));
            j.cle("elements_ecrits");
            j.entier(static_cast<std::int64_t>(b.elements_ecrits));
            j.cle("noms_coupes");
            j.entier(static_cast<std::int64_t>(b.noms_coupes));
            j.cle("couleurs_deplacees");
            j.entier(static_cast<std::int64_t>(b.couleurs_deplacees));
            j.cle("coordonnees_corrigees");
            j.entier(static_cast<std::int64_t>(b.coordonnees_corrigees));
            j.cle("noms_ambigus");
            j.entier(static_cast<std::int64_t>(b.noms_ambigus));
            j.fin_objet();
        }
        j.fin_tableau();
        j.cle("utf8");
        j.booleen(r.utf8);
        j.cle("utf16");
        j.booleen(r.utf16);
        j.cle("caracteres_remplaces");
        j.entier(static_cast<std::int64_t>(r.caracteres_remplaces));
        j.cle("sans_section");
        j.booleen(r.sans_section);
        j.cle("remarques");
        j.debut_tableau();
        for (const std::string& remarque : r.remarques)
            j.texte_cp1252(remarque);
        j.fin_tableau();
        j.cle("deja_en_colonnes");
        j.booleen(r.deja_en_colonnes);
        j.fin_objet();
    }
    flux << '\n';
    return flux.str();
}

// A sector's import, the trace of its source last: its path and digest, by
// which the export finds the source's lines again.
t_import importer_secteur_trace(const std::string& source, std::string octets)
{
    // The path is made absolute and normalised, and the digest of the raw bytes is taken before
    // the bytes are moved into the import. The text digest stays empty until the imported lines
    // exist.
    t_trace_import trace{std::filesystem::absolute(source).lexically_normal().string(), empreinte_octets(octets),
                         std::nullopt};
    t_import import = importer_fichier(std::move(octets));
    // The digest covers exactly the imported lines, counted before the trace line is appended, so
    // the trace never hashes itself.
    trace.texte = empreinte_texte(import.texte, import.texte.size());
    import.texte.push_back(ligne_trace_import(trace));
    return import;
}

// A text with a bracketed section header is a sector; any other file, or a
// folder (of shapefiles), is a map for GDAL. What is neither a file nor a
// folder (a device, a pipe, which GDAL would read without end) is refused as
// the sector reading refuses it; so is a file GDAL cannot open either.
std::optional<std::string> importer(const std::string& source, const t_arguments& arguments, t_contexte& contexte,
                                    t_import& import)
{
    t_octets_fichier fichier;
    contexte.chronometres.mesurer("read", [&] { fichier = lire_octets_fichier(source, t_utf16::accepte); });
    // A file that was read and carries a section header goes to the sector import. A read error,
    // or no header, falls through to the map path below.
    if (fichier.erreur.empty() && a_un_entete_de_section(fichier.octets)) {
        contexte.chronometres.mesurer("import",
                                      [&] { import = importer_secteur_trace(source, std::move(fichier.octets)); });
        return std::nullopt;
    }
    // The error_code overload keeps status from throwing. When it fails, etat is neither a regular
    // file nor a directory, so a read error is then returned.
    std::error_code code;
    const auto etat = std::filesystem::status(source, code);
    // Example: a pipe whose read failed returns that read error, while a folder the read could not
    // take still goes on to GDAL.
    if (!fichier.erreur.empty() && !std::filesystem::is_regular_file(etat) && !std::filesystem::is_directory(etat))
        return fichier.erreur;
    t_options_carte options;
    // All values of a repeated --calque become the layer list. --couleur and --nom each set their
    // field list to the one field given.
    if (arguments.options.contains("--calque"))
        options.calques = arguments.options.find("--calque")->second;
    if (const auto champ = arguments.option("--couleur"))
        options.champs_couleur = {*champ};
    if (const auto champ = arguments.option("--nom"))
        options.champs_nom = {*champ};
    t_import_carte carte;
    contexte.chronometres.mesurer("import", [&] { carte = importer_carte(source, options); });
    // When both readings failed, the sector read error is reported in place of GDAL's message.
    if (!carte.erreur.empty())
        return fichier.erreur.empty() ? carte.erreur : fichier.erreur;
    import = std::move(carte.import);
    return std::nullopt;
}

int executer_import(const t_arguments& arguments, t_contexte& contexte)
{
    const auto sortie = arguments.option("-o");
    const std::string& source = arguments.fichiers.front();
    t_import import;
    std::optional<std::string> erreur = importer(source, arguments, contexte, import);
    if (erreur)
        return echouer(contexte, *erreur);
    // The sector text is written first; the report file is written only if that succeeds.
    contexte.chronometres.mesurer("write", [&] { erreur = enregistrer_lignes(import.texte, *sortie); });
    if (erreur)
        return echouer(contexte, *erreur);
    if (const auto rapport = arguments.option("--report"))
        if ((erreur = enregistrer_octets(json_du_rapport(import.rapport), *rapport)))
            return echouer(contexte, *erreur);
    // Line by line: the report of a file of millions of lines not understood
    // is never held whole in another form.
    contexte.erreurs << utf8_valide(source) << " :\n";
    // texte is reused from line to line. A CR inside a report line becomes a newline before
    // conversion for the terminal.
    std::string texte;
    bool vide = true;
    pour_chaque_ligne_du_rapport(import.rapport, [&](std::string_view ligne) {
        texte = ligne;
        std::ranges::replace(texte, '\r', '\n');
        contexte.erreurs << cp1252_pour_terminal(texte) << '\n';
        vide = false;
    });
    // An empty report still leaves a blank line after the file name header.
    if (vide)
        contexte.erreurs << '\n';
    // The output file is written in both cases. Only the exit code tells whether every line was
    // understood.
    return import.rapport.tout_compris() ? sortie_succes : sortie_secteur_en_erreur;
}

} // namespace

const t_commande commande_import{
    .nom = "import",
    .usage = "import SOURCE -o SORTIE.SCT [--report RAPPORT.json] [--couleur CHAMP] [--nom CHAMP] [--calque NOM]...",
    .description =
        "lit un secteur au format libre (séparé par des espaces) et l'écrit en colonnes Veltaro (un secteur déjà "
        "en colonnes est gardé tel quel) ; une source qui "
        "n'est pas un secteur est lue comme une carte SIG à travers GDAL (GeoJSON, GeoPackage, KML, shapefile, "
        "OpenStreetMap...) : polygones en [REGIONS], lignes en [GEO], points nommés en [LABELS], ramenés en WGS 84 ; "
        "couleur et nom des champs --couleur et --nom (sinon couleur, color, rgb ; nom, name, ref), calques --calque "
        "(sinon tous) ; le rapport va sur la sortie d'erreur, et en JSON dans RAPPORT ; 1 si des lignes ou des "
        "éléments n'ont pas été compris",
    .options = {"-o", "--report", "--couleur", "--nom", "--calque"},
    .fichiers_minimum = 1,
    .fichiers_maximum = 1,
    .executer = executer_import,
    .sorties = {"-o", "--report"},
    .sortie_obligatoire = true,
};
