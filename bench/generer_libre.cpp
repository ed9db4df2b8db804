/*
 * Rewrites a sector given in column form into the free, whitespace-separated form. lire_colonnes
 * parses the column text into a t_secteur, then t_redacteur_libre walks its tables section by
 * section and appends CR LF lines to texte_. It stops adding GEO lines once the byte target is
 * reached and cuts the text at a line end. Route points that sit exactly at a fix or VOR are
 * written by name, found through a map keyed by the position's float bits that the constructor
 * builds.
 */
#include "generer_libre.h"

#include "generer_carte_sol.h"
#include "generer_secteur.h"

#include "model/chaines.h"
#include "model/coord.h"
#include "sctfile/lecteur.h"

#include <bit>
#include <unordered_map>

namespace {

// N045.30.00.000 written N45.30.00.000.
void ajouter_coordonnee(std::string& s, const std::string& texte)
{
    s += texte[0];
    std::size_t k = 1;
    while (k < 3 && texte[k] == '0')
        ++k;
    s.append(texte, k);
}

// GEO lines pass a tab as the separator; the other sections use a blank.
void ajouter_position(std::string& s, t_coord c, char separateur = ' ')
{
    const t_texte_coord t = ecrire_coord(c);
    ajouter_coordonnee(s, t.lat);
    s += separateur;
    ajouter_coordonnee(s, t.lon);
}

std::uint64_t cle(t_coord c)
{
    // Matches only bit-identical float positions; a point even slightly off a fix is written as
    // coordinates.
    return std::uint64_t{std::bit_cast<std::uint32_t>(c.lat)} << 32 | std::bit_cast<std::uint32_t>(c.lon);
}

class t_redacteur_libre {
  public:
    explicit t_redacteur_libre(const t_secteur& s) : s_(s)
    {
        // try_emplace keeps the first name for a position, and fixes go in before VORs, so when a
        // fix and a VOR share a position the fix's name is used.
        for (const FIXE& f : s.liste_fixes)
            noms_.try_emplace(cle(f.position), rogner(f.nom));
        for (const VOR& v : s.liste_vor)
            noms_.try_emplace(cle(v.position), rogner(v.nom));
    }

    std::string ecrire(std::size_t octets)
    {
        ligne("; secteur de mesure au format libre");
        for (const t_define& d : s_.liste_define)
            ligne("#define " + d.nom + " " + d.valeur);
        ligne("[INFO]");
        // Assumes info holds at least nine entries.
        for (std::size_t k = 0; k < 9; ++k)
            ligne(s_.info[k]);
        balises("[VOR]", s_.liste_vor);
        // NDBs are held in the same VOR type and written by the same routine.
        balises("[NDB]", s_.liste_ndb);
        ligne("[FIXES]");
        for (const FIXE& f : s_.liste_fixes) {
            std::string l(rogner(f.nom));
            l += '\t';
            ajouter_position(l, f.position);
            ligne(l);
        }
        ligne("[AIRPORT]");
        for (const Airport& a : s_.liste_airport) {
            std::string l = std::string(rogner(a.nom)) + " " + std::string(rogner(a.frequence)) + " ";
            ajouter_position(l, a.position);
            ligne(l + " " + std::string(rogner(a.classe)));
        }
        ligne("[RUNWAY]");
        for (const RUNWAY& r : s_.liste_runway) {
            std::string l = std::string(rogner(r.numero1)) + " " + std::string(rogner(r.numero2)) + " " +
                            std::string(rogner(r.cap1)) + " " + std::string(rogner(r.cap2)) + " ";
            ajouter_position(l, r.extremite1);
            l += ' ';
            ajouter_position(l, r.extremite2);
            ligne(l);
        }
        // Writes only the sections for which table_routes returns a table, in the order of
        // sections_dans_l_ordre.
        for (t_section section : sections_dans_l_ordre)
            if (const auto* routes = table_routes(s_, section))
                ecrire_routes(section, *routes);
        ligne("[REGIONS]");
        // At most 200 airports, each as a two-corner region: the airport's position, then a point
        // 0.01 degree north and east, on a line indented to the width of "BUILDINGS ".
        for (std::size_t k = 0; k < s_.liste_airport.size() && k < 200; ++k) {
            const t_coord c = s_.liste_airport[k].position;
            ligne("REGIONNAME " + std::string(rogner(s_.liste_airport[k].nom)) + " apron");
            for (const float d : {0.0f, 0.01f}) {
                std::string l = d == 0.0f ? "BUILDINGS " : "          ";
                ajouter_position(l, {c.lat + d, c.lon + d});
                ligne(l);
            }
        }
        ligne("[LABELS]");
        for (std::size_t k = 0; k < s_.liste_vor.size() && k < 500; ++k) {
            std::string l = "\"" + std::string(rogner(s_.liste_vor[k].nom)) + " radio\" ";
            ajouter_position(l, s_.liste_vor[k].position);
            ligne(l + " COASTLINE");
        }
        ligne("[GEO]");
        for (const GEO& g : s_.liste_geo) {
            // Only GEO lines are held back by the size check. It runs before each line, so the
            // text can pass octets by one line, which the cut below removes.
            if (texte_.size() >= octets)
                break;
            std::string l;
            ajouter_position(l, g.point1, '\t');
            l += ' ';
            ajouter_position(l, g.point2, '\t');
            ligne(l + " " + g.nom_couleur);
        }
        if (texte_.size() > octets)
            texte_.resize(texte_.rfind('\n', octets) + 1);
        return std::move(texte_);
    }

  private:
    void ligne(std::string_view l)
    {
        texte_ += l;
        texte_ += "\r\n";
    }

    void balises(std::string_view entete, const std::vector<VOR>& table)
    {
        ligne(entete);
        for (const VOR& v : table) {
            std::string l = std::string(rogner(v.nom)) + "\t" + std::string(rogner(v.frequence)) + "\t";
            ajouter_position(l, v.position);
            ligne(l);
        }
    }

    void point(std::string& l, t_coord c)
    {
        // A named point becomes the name twice, one token where the latitude would be and one
        // where the longitude would be.
        if (const auto it = noms_.find(cle(c)); it != noms_.end())
            l += it->second + " " + it->second;
        else
            ajouter_position(l, c);
    }

    void ecrire_routes(t_section section, const std::vector<ROUTE>& routes)
    {
        ligne("[" + std::string(texte_section(section)) + "]");
        std::size_t n = 0;
        for (const ROUTE& r : routes)
            for (const t_segment& g : r.points) {
                std::string l(rogner(r.nom));
                l += "  ";
                point(l, g.point1);
                l += ' ';
                point(l, g.point2);
                // n runs over the whole section, so every third segment line gets the COASTLINE
                // colour, whatever route it belongs to.
                if (++n % 3 == 0)
                    l += " COASTLINE";
                ligne(l);
            }
    }

    const t_secteur& s_;
    std::unordered_map<std::uint64_t, std::string> noms_;
    std::string texte_;
};

t_secteur lire_colonnes(std::string colonnes)
{
    t_secteur s;
    // The text is taken by value and moved into the sector, which lire_secteur then parses into
    // its tables.
    s.texte_secteur = t_texte::depuis_octets(std::move(colonnes));
    t_progression_muette progression;
    lire_secteur(s, progression);
    return s;
}

} // namespace

std::string ecrire_en_libre(std::string colonnes, std::size_t octets)
{
    return t_redacteur_libre(lire_colonnes(std::move(colonnes))).ecrire(octets);
}

std::string generer_secteur_libre(std::size_t octets)
{
    // The free form is shorter than the columns: a larger sector is written,
    // then cut within its map lines.
    return ecrire_en_libre(generer_secteur(octets + octets / 4), octets);
}

std::string generer_secteur_libre_sol(std::size_t octets)
{
    // Generates 5/8 of octets in columns and writes it cut to half of octets, then fills the rest
    // with ground maps. The line count is estimated at 33 bytes a line, so the total is only
    // approximate.
    const t_secteur s = lire_colonnes(generer_secteur(octets / 2 + octets / 8));
    std::string texte = t_redacteur_libre(s).ecrire(octets / 2);
    std::vector<t_coord> aeroports;
    for (const Airport& a : s.liste_airport)
        aeroports.push_back(a.position);
    // Some 33 bytes a line.
    texte += generer_carte_sol(aeroports, (octets - texte.size()) / 33);
    return texte;
}
