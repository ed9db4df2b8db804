/*
 * Opens the sector a sub-command works on into a t_session, either by the editor's direct load or,
 * for a file that looks free-form, through the import. Settings from --params are always read
 * before any sector file, so the document is loaded with them in place. Each read is timed under a
 * named phase ("read", "import", "merge") with a silent progress object. Every function returns an
 * optional message, where nullopt means success; fusionner_fichiers then merges further files into
 * the same document and reports the read errors met along the way.
 */
#include "cli/session.h"

#include "cli/texte_utf8.h"
#include "model/fichier.h"
#include "model/progression.h"
#include "sctfile/import_detection.h"
#include "sctfile/import_encodage.h"
#include "sctfile/import_secteur.h"

namespace {

// The --params file, read as the editor reads params.ini at start-up.
std::optional<std::string> lire_reglages(t_session& session, const t_arguments& arguments)
{
    // Without --params nothing is touched, and the session keeps its built-in defaults.
    if (const auto params = arguments.option("--params")) {
        const t_lecture_ini lecture = lire_fichier_ini(*params);
        // A non-empty erreur is returned as it stands, and none of the settings are applied.
        if (!lecture.erreur.empty())
            return lecture.erreur;
        std::vector<t_define> details;
        // The details read with the settings go to the document before the screen font is read
        // from the same ini.
        lire_parametres(lecture.ini, session.parametres, details);
        session.document.regler_details(std::move(details));
        lire_police_ecran(lecture.ini, session.parametres);
    }
    return std::nullopt;
}

std::optional<std::string> charger(t_session& session, const std::string& chemin, t_chronometres& chronometres)
{
    t_progression_muette progression;
    t_resultat_chargement chargement;
    // The load runs inside the timer, and the lambda copies its result out into chargement.
    chronometres.mesurer("read", [&] { chargement = session.document.charger(chemin, progression); });
    if (!chargement.reussi)
        return chargement.erreur;
    return std::nullopt;
}

} // namespace

std::int32_t t_session::ligne_du_fichier(std::int32_t ligne) const
{
    // Maps through lignes_source, which only the import path fills.
    return ligne_de_la_source(lignes_source, ligne);
}

std::optional<std::string> ouvrir_session(t_session& session, const std::string& chemin, const t_arguments& arguments,
                                          t_chronometres& chronometres)
{
    if (auto erreur = lire_reglages(session, arguments))
        return erreur;
    return charger(session, chemin, chronometres);
}

std::optional<std::string> ouvrir_session_libre(t_session& session, const std::string& chemin,
                                                const t_arguments& arguments, t_contexte& contexte,
                                                t_garde_source garde)
{
    // There are three ways to read the file: --colonnes goes straight to ouvrir_session, --libre
    // forces the import, and with neither flag the file's look decides. Giving both flags is
    // refused before anything is read.
    const bool libre = arguments.drapeau("--libre");
    if (libre && arguments.drapeau("--colonnes"))
        return std::string("--libre et --colonnes ne vont pas ensemble");
    if (arguments.drapeau("--colonnes"))
        return ouvrir_session(session, chemin, arguments, contexte.chronometres);
    if (auto erreur = lire_reglages(session, arguments))
        return erreur;
    t_octets_fichier fichier;
    // A lambda, because the bytes may be read twice: once to judge the look of the file, and again
    // for the import after the first copy was moved into the lines.
    const auto lire = [&] {
        contexte.chronometres.mesurer(
            "read", [&] { fichier = lire_octets_fichier(chemin, t_utf16::accepte, coeurs_disponibles()); });
        return fichier.erreur;
    };
    if (auto erreur = lire(); !erreur.empty())
        return erreur;
    if (!libre) {
        // The bytes are split once: a file without a byte-order mark is
        // loaded from the same lines when it does not look free-form, as
        // "charger secteur" reads it, without conversion. Its columns are
        // told on those bytes, as the load reads them.
        const std::string_view octets = fichier.octets;
        // These are the byte-order marks for UTF-16 LE, UTF-16 BE and UTF-8.
        const bool marque =
            octets.starts_with("\xFF\xFE") || octets.starts_with("\xFE\xFF") || octets.starts_with("\xEF\xBB\xBF");
        // A marked file is converted to Windows-1252 before it is split; an unmarked one is split
        // as it is, across the available cores.
        t_texte lignes = marque ? t_texte::depuis_octets(vers_cp1252(std::move(fichier.octets)).octets)
                                : t_texte::depuis_octets(std::move(fichier.octets), coeurs_disponibles());
        if (!semble_format_libre(lignes)) {
            // A marked file is read as "charger secteur" reads it, which
            // refuses UTF-16.
            if (marque)
                return charger(session, chemin, contexte.chronometres);
            t_progression_muette progression;
            contexte.chronometres.mesurer("read",
                                          [&] { session.document.charger(chemin, std::move(lignes), progression); });
            return std::nullopt;
        }
        // Releases the lines, which took the bytes, before the file is read again for the import.
        lignes = {};
        // The import starts from the file's own bytes.
        if (auto erreur = lire(); !erreur.empty())
            return erreur;
    }
    contexte.erreurs << "veltaro-cli : « " << utf8_valide(chemin)
                     << (libre ? " » lu à travers l'import (--libre)\n"
                               : " » semble au format libre : lu à travers l'import (--colonnes pour lire les "
                                 "colonnes)\n");
    // The raw bytes are copied before they are moved into the import, and only when garde asks for
    // it.
    std::string octets = garde == t_garde_source::oui ? fichier.octets : std::string();
    t_import import;
    contexte.chronometres.mesurer("import", [&] {
        import = importer_secteur(std::move(fichier.octets));
        // The room the import kept for a text longer than the source would
        // stay taken for the whole command (twice for diff).
        import.texte.compacter();
    });
    // Built before import.texte is moved into the document, so source_libre keeps its own copy of
    // the imported text.
    if (garde == t_garde_source::oui)
        session.source_libre = t_source_libre{std::move(octets), import.texte, import.lignes_source};
    t_progression_muette progression;
    const t_resultat_chargement r = session.document.importer(chemin, std::move(import.texte), progression);
    if (!r.reussi)
        return r.erreur;
    // The line map is kept only once the document has accepted the text; on failure, lignes_source
    // stays as it was.
    session.lignes_source = std::move(import.lignes_source);
    return std::nullopt;
}

std::optional<std::string>
fusionner_fichiers(t_session& session, const std::vector<std::string>& chemins, t_chronometres& chronometres,
                   const std::function<void(const std::string& chemin, const std::string& message_erreurs)>& rapporter)
{
    // `s` refers to the document's sector, so after each merge it shows the latest state,
    // erreur_lecture included.
    const t_secteur& s = session.secteur;
    if (s.erreur_lecture)
        rapporter(s.fichier_secteur, s.message_erreurs);
    for (const std::string& chemin : chemins) {
        t_progression_muette progression;
        t_resultat_fusion fusion;
        chronometres.mesurer("merge", [&] { fusion = session.document.fusionner(chemin, progression); });
        // The first failing merge stops the loop: later files are not merged, while earlier merges
        // stay in the document.
        if (!fusion.reussi)
            return fusion.erreur;
        if (s.erreur_lecture)
            rapporter(chemin, s.message_erreurs);
    }
    return std::nullopt;
}
