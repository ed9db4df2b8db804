/*
 * Turns features read through GDAL into free-form sector text, then runs that text through the
 * sector import. t_ecriture_libre walks the features once. It sorts each feature into a [GEO],
 * [REGIONS] or [LABELS] buffer, and gives each distinct colour value one name and one "#define".
 * The text is then put together in this order: the defines, [INFO], then the sections that are not
 * empty. importer_carte reads the map, writes this text and imports it, then adds the reading's
 * left-out features and remarks to the import's report.
 */
#include "sig/import_carte.h"

#include "model/coord.h"
#include "reglages/texte_couleur.h"
#include "sctfile/import_encodage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

namespace {

// The value written in the "#define" for features whose colour could not be read.
constexpr std::int32_t blanc = 0xFFFFFF;
constexpr std::string_view couleur_par_defaut = "DEFAUT";

// What a text must not hold where it stands: a ";" would start a comment, a
// double quote would end a label's text.
std::string nettoye(std::string_view utf8)
{
    // ';' and '"' are ASCII, so replacing them after the Windows-1252 conversion catches the same
    // characters as before it.
    std::string s = vers_cp1252(std::string(utf8)).octets;
    std::ranges::replace(s, ';', ',');
    std::ranges::replace(s, '"', '\'');
    // A line break or tab inside a name would split or shift a line of the sector text.
    std::ranges::replace_if(s, [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    return s;
}

class t_ecriture_libre {
  public:
    std::string ecrire(const std::vector<t_entite>& entites, std::string_view nom)
    {
        std::string geo, regions, labels;
        for (const t_entite& e : entites) {
            // The colour is registered before the switch, so every feature of every geometry adds
            // its "#define" the first time its colour is met.
            const std::string& c = couleur(e.rgb);
            switch (e.geometrie) {
            case t_geometrie::polygone: polygone(regions, e, c); break;
            case t_geometrie::point: label(labels, e, c); break;
            case t_geometrie::ligne:
            case t_geometrie::lignes: lignes(geo, e, c); break;
            }
        }
        std::string texte;
        // The defines come out in the order their colours were first met, because defines_ is a
        // vector.
        for (const auto& [nom_couleur, valeur] : defines_)
            texte += "#define " + nom_couleur + " " + std::to_string(valeur) + "\r\n";
        info(texte, entites, nom);
        // A section with no lines is left out, header included.
        const auto section = [&](std::string_view entete, const std::string& corps) {
            if (!corps.empty())
                texte.append(entete).append("\r\n").append(corps);
        };
        section("[GEO]", geo);
        section("[REGIONS]", regions);
        section("[LABELS]", labels);
        return texte;
    }

  private:
    const std::string& couleur(std::string_view rgb)
    {
        const auto valeur = lire_rgb(rgb);
        // Every unreadable colour shares the key -1, so all such features share the one "DEFAUT"
        // name; try_emplace keeps the name given the first time a value is seen.
        const auto [it, nouveau] = noms_.try_emplace(valeur.value_or(-1), nom_couleur(rgb, valeur));
        if (nouveau)
            defines_.emplace_back(it->second, valeur.value_or(blanc));
        return it->second;
    }

    static std::string nom_couleur(std::string_view rgb, std::optional<std::int32_t> valeur)
    {
        if (!valeur)
            return std::string(couleur_par_defaut);
        std::string nom = ecrire_couleur(*valeur);
        // When the colour writer gives a '$' form instead of a name, the name is built from rgb
        // without its first character: "#12ab34" gives "C_12ab34".
        if (nom.starts_with('$'))
            nom = "C_" + std::string(rgb.substr(1));
        return nom;
    }

    // Written to the nearest thousandth of a second: 45.05 gives
    // N045.03.00.000, where the truncating writer would give N045.02.59.999.
    static long double au_millieme(double v)
    {
        const long double millis = std::nearbyint(static_cast<long double>(v) * 3600000.0L);
        // Rounding to whole milliseconds and then pushing a quarter millisecond away from zero
        // makes the truncating writer land on the rounded millisecond.
        return (millis + std::copysign(0.25L, millis)) / 3600000.0L;
    }

    static void point(std::string& sortie, t_sommet p)
    {
        ajouter_une_coord(sortie, au_millieme(p.lat), 'N', 'S');
        sortie.push_back(' ');
        ajouter_une_coord(sortie, au_millieme(p.lon), 'E', 'W');
    }

    static void lignes(std::string& sortie, const t_entite& e, const std::string& c)
    {
        const std::string description = nettoye(e.nom);
        // Each vertex from index 1 on is joined to the one before it. An index listed in debuts
        // starts a new part, so no segment bridges two parts. With debuts {3} and six vertices,
        // the segments are 0-1, 1-2, 3-4 and 4-5.
        for (std::size_t i = 1; i < e.sommets.size(); ++i) {
            if (std::ranges::find(e.debuts, i) != e.debuts.end())
                continue;
            if (!description.empty())
                sortie.append(description).push_back(' ');
            point(sortie, e.sommets[i - 1]);
            sortie.push_back(' ');
            point(sortie, e.sommets[i]);
            sortie.append(" ").append(c).append("\r\n");
        }
    }

    static void polygone(std::string& sortie, const t_entite& e, const std::string& c)
    {
        const std::string nom = nettoye(e.nom);
        if (!nom.empty())
            sortie.append("REGIONNAME ").append(nom).append("\r\n");
        // The colour opens the region's first line, before the first vertex; each later vertex
        // gets a line of its own.
        sortie.append(c).push_back(' ');
        for (const t_sommet& p : e.sommets) {
            point(sortie, p);
            sortie.append("\r\n");
        }
    }

    static void label(std::string& sortie, const t_entite& e, const std::string& c)
    {
        sortie.append("\"").append(nettoye(e.nom)).append("\" ");
        // A label is placed at its feature's first vertex only.
        point(sortie, e.sommets.front());
        sortie.append(" ").append(c).append("\r\n");
    }

    // The nine values: the name, a callsign and an airport of the name, the
    // centre of the extent, the miles per degree there, no variation.
    static void info(std::string& texte, const std::vector<t_entite>& entites, std::string_view nom)
    {
        // The bounds start inverted, so any vertex resets them; with no vertices at all, the
        // centre comes out as 0, 0.
        double sud = 90, nord = -90, ouest = 180, est = -180;
        for (const t_entite& e : entites)
            for (const t_sommet& p : e.sommets) {
                sud = std::min(sud, p.lat);
                nord = std::max(nord, p.lat);
                ouest = std::min(ouest, p.lon);
                est = std::max(est, p.lon);
            }
        const t_sommet centre{(sud + nord) / 2, (ouest + est) / 2};
        std::string lat, lon;
        ajouter_une_coord(lat, au_millieme(centre.lat), 'N', 'S');
        ajouter_une_coord(lon, au_millieme(centre.lon), 'E', 'W');
        // A degree of longitude shrinks with the cosine of the latitude: at 43.5° this gives 60 ×
        // 0.725 ≈ 43.5, written as 44.
        const long double nm_lon = 60.0L * std::cos(centre.lat * std::numbers::pi_v<long double> / 180);
        const std::string valeurs[] = {std::string(nom), "SIG", "SIG", lat, lon, "60",
                                       std::to_string(static_cast<int>(std::lround(nm_lon))), "0", "1"};
        texte += "[INFO]\r\n";
        for (const std::string& v : valeurs)
            texte.append(v).append("\r\n");
    }

    // Keyed by the colour's value, so two spellings of the same value share one name.
    std::map<std::int32_t, std::string> noms_;
    std::vector<std::pair<std::string, std::int32_t>> defines_;
};

} // namespace

std::string texte_libre_de_la_carte(const std::vector<t_entite>& entites, std::string_view nom)
{
    // A new writer for each call, so colour names and defines never carry over from one map to the
    // next.
    return t_ecriture_libre().ecrire(entites, nom);
}

t_import_carte importer_carte(const std::string& chemin, const t_options_carte& options)
{
    t_import_carte r;
    t_carte_lue carte = lire_carte(chemin, options);
    if (!carte.erreur.empty()) {
        r.erreur = std::move(carte.erreur);
        return r;
    }
    // The sector is named after the file's stem ("aprons" for ".../aprons.geojson"), cleaned like
    // any other text.
    const std::string nom = nettoye(std::filesystem::path(chemin).stem().string());
    r.import = importer_secteur(texte_libre_de_la_carte(carte.entites, nom));
    t_rapport_import& rapport = r.import.rapport;
    // The features the reading left out are placed ahead of the import's own lines that were not
    // understood.
    rapport.lignes.inserer_devant(carte.ignorees);
    rapport.remarques.insert(rapport.remarques.end(), carte.remarques.begin(), carte.remarques.end());
    return r;
}
