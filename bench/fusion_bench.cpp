// Merging and writing generated 50 MB sectors. The second sector is the
// first with half of its names changed: the merge then meets a known name in
// about half of the named elements, and about half of its runways and GEO
// lines are new.

#include "chargement_mesure.h"
#include "generer_secteur.h"

#include "model/chaines.h"
#include "model/fichier.h"
#include "sctfile/chargement.h"
#include "sctfile/ecrivain.h"
#include "sctfile/format_sct.h"
#include "sctfile/fusion.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

bool section_nommee(t_section s)
{
    return s != t_section::runway && s != t_section::geo && s != t_section::aucune;
}

// Half of the names get a lower-case first letter, which the merge's exact
// comparison sees as another name; the same name always gets the same
// treatment, so that a route keeps its continuation lines. Half of the
// runway and GEO lines get another first millisecond digit.
std::string changer_la_moitie(const t_texte& lignes)
{
    std::string sortie;
    t_section section = t_section::aucune;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        std::string ligne(lignes[i]);
        if (commence_une_section(ligne)) {
            section = section_de_l_entete(ligne);
        } else if (porte_un_element(ligne) && section_nommee(section) && ligne[0] >= 'A' && ligne[0] <= 'Z') {
            const std::size_t largeur = section == t_section::vor || section == t_section::airport ? 4 : 5;
            if (std::hash<std::string_view>{}(rogner(colonnes(ligne, 1, largeur))) % 2 == 1)
                ligne[0] = static_cast<char>(ligne[0] - 'A' + 'a');
        } else if (porte_un_element(ligne) && (section == t_section::runway || section == t_section::geo) &&
                   i % 2 == 1) {
            const std::size_t chiffre = section == t_section::runway ? 27 : 11; // a millisecond digit
            if (ligne.size() > chiffre && ligne[chiffre] >= '0' && ligne[chiffre] <= '8')
                ++ligne[chiffre];
        }
        sortie += ligne;
        sortie += "\r\n";
    }
    return sortie;
}

struct t_fichiers {
    std::string a;
    std::string b;
};

const t_fichiers& fichiers()
{
    static const t_fichiers f = [] {
        t_fichiers r;
        r.a = fichier_secteur_de_mesure(50);
        r.b = (fs::temp_directory_path() / "veltaro-fusion-v2-b-50mo.sct").string();
        if (!fs::exists(r.b))
            std::ofstream(r.b, std::ios::binary) << changer_la_moitie(lire_fichier(r.a).lignes);
        return r;
    }();
    return f;
}

t_textes_info boites(const t_secteur& s)
{
    t_textes_info b;
    std::copy_n(s.info.begin(), b.size(), b.begin());
    return b;
}

// "charger secteur" on A then "ajouter secteur" with B: load, merge, rewrite.
void BM_chargement_et_fusion(benchmark::State& etat)
{
    t_progression_muette p;
    std::size_t geo = 0;
    for (auto _ : etat) {
        t_secteur s;
        if (!charger(etat, s, fichiers().a))
            break;
        const t_resultat_fusion r = fusionner_secteur(s, boites(s), fichiers().b, {}, p);
        if (!r.reussi)
            etat.SkipWithError(r.erreur.c_str());
        geo = s.liste_geo.size();
        benchmark::DoNotOptimize(s.texte_secteur.size());
    }
    etat.counters["geo"] = static_cast<double>(geo);
}

// The load alone of each file, for comparison.
void BM_chargement(benchmark::State& etat, bool second)
{
    for (auto _ : etat) {
        t_secteur s;
        if (!charger(etat, s, second ? fichiers().b : fichiers().a))
            break;
        benchmark::DoNotOptimize(s.liste_geo.data());
    }
}

// The tables of a loaded sector back to text.
void BM_ecrire_secteur(benchmark::State& etat)
{
    t_secteur s;
    if (!charger(etat, s, fichiers().a))
        return;
    t_progression_muette p;
    const t_textes_info b = boites(s);
    for (auto _ : etat) {
        ecrire_secteur(s, b, p);
        benchmark::DoNotOptimize(s.texte_secteur.size());
    }
}

// "enregistrer secteur": a loaded sector's text to disk.
void BM_enregistrer(benchmark::State& etat)
{
    t_secteur s;
    if (!charger(etat, s, fichiers().a))
        return;
    const std::string cible = (fs::temp_directory_path() / "veltaro-enregistrement-bench.sct").string();
    for (auto _ : etat) {
        if (const auto erreur = enregistrer_lignes(s.texte_secteur, cible))
            etat.SkipWithError(erreur->c_str());
    }
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations()) *
                           static_cast<std::int64_t>(fs::file_size(cible)));
    fs::remove(cible);
}

} // namespace

BENCHMARK(BM_chargement_et_fusion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_chargement, a, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_chargement, b, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ecrire_secteur)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_enregistrer)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
