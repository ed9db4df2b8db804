#include "cli/commandes.h"
#include "cli/ecrivain_json.h"
#include "cli/texte_utf8.h"
#include "model/fichier.h"
#include "sctfile/import_secteur.h"
#include "sctfile/trace_import.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

std::string json_du_rapport(const t_rapport_import& r)
{
    std::ostringstream flux;
    {
        t_ecrivain_json j(flux);
        j.debut_objet();
        j.cle("lignes_non_comprises");
        j.debut_tableau();
        for (const t_ligne_non_comprise& l : r.lignes) {
            j.debut_objet();
            j.cle("ligne");
            j.entier(l.numero);
            j.cle("raison");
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
        j.cle("deja_en_colonnes");
        j.booleen(r.deja_en_colonnes);
        j.fin_objet();
    }
    flux << '\n';
    return flux.str();
}

int executer_import(const t_arguments& arguments, t_contexte& contexte)
{
    const auto sortie = arguments.option("-o");
    const std::string& source = arguments.fichiers.front();
    t_octets_fichier fichier;
    contexte.chronometres.mesurer("read", [&] { fichier = lire_octets_fichier(source, t_utf16::accepte); });
    if (!fichier.erreur.empty())
        return echouer(contexte, fichier.erreur);
    t_import import;
    contexte.chronometres.mesurer("import", [&] {
        // The trace of the source, last, by which the export finds its lines.
        t_trace_import trace{std::filesystem::absolute(source).lexically_normal().string(),
                             empreinte_octets(fichier.octets), std::nullopt};
        import = importer_fichier(std::move(fichier.octets));
        trace.texte = empreinte_texte(import.texte, import.texte.size());
        import.texte.push_back(ligne_trace_import(trace));
    });
    std::optional<std::string> erreur;
    contexte.chronometres.mesurer("write", [&] { erreur = enregistrer_lignes(import.texte, *sortie); });
    if (erreur)
        return echouer(contexte, *erreur);
    if (const auto rapport = arguments.option("--report"))
        if ((erreur = enregistrer_octets(json_du_rapport(import.rapport), *rapport)))
            return echouer(contexte, *erreur);
    std::string texte = texte_rapport_import(import.rapport);
    std::ranges::replace(texte, '\r', '\n');
    contexte.erreurs << utf8_valide(source) << " :\n" << cp1252_vers_utf8(texte) << '\n';
    return import.rapport.tout_compris() ? sortie_succes : sortie_secteur_en_erreur;
}

} // namespace

const t_commande commande_import{
    .nom = "import",
    .usage = "import SOURCE.SCT -o SORTIE.SCT [--report RAPPORT.json]",
    .description =
        "lit un secteur au format libre (séparé par des espaces) et l'écrit en colonnes Veltaro (un secteur déjà "
        "en colonnes est gardé tel quel) ; "
        "le rapport va sur la sortie d'erreur, et en JSON dans RAPPORT ; 1 si des lignes n'ont pas été comprises",
    .options = {"-o", "--report"},
    .fichiers_minimum = 1,
    .fichiers_maximum = 1,
    .executer = executer_import,
    .sorties = {"-o", "--report"},
    .sortie_obligatoire = true,
};
