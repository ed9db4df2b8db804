#include "sctfile/ecrivain.h"

#include "model/chaines.h"
#include "model/coord.h"
#include "model/cp1252.h"
#include "reglages/texte_qt.h"
#include "sctfile/colonnes_sct.h"

namespace {

// Appends lines to the text and their entries to the line map together, so
// that the two never fall out of step.
class t_redaction {
  public:
    t_redaction(t_secteur& s, t_progression& progression) : s_(s), progression_(progression)
    {
        s_.texte_secteur.clear();
        s_.lignes_secteur.clear();
    }

    // The 1-based number the line gets.
    std::int32_t ajouter(std::string_view ligne, t_lignesecteur entree = {})
    {
        s_.texte_secteur.push_back(ligne);
        s_.lignes_secteur.push_back(entree);
        return static_cast<std::int32_t>(s_.lignes_secteur.size());
    }

    void ajouter_entete(std::string_view entete)
    {
        for (int i = 0; i < 3; ++i)
            ajouter(";");
        ajouter(entete);
    }

    void avancer() { progression_.position(static_cast<int>(s_.lignes_secteur.size()) - 1); }

    // The line being composed, reused from one line to the next.
    std::string ligne;

  private:
    t_secteur& s_;
    t_progression& progression_;
};

void completer(std::string& ligne, std::string_view texte, std::size_t largeur)
{
    ligne.append(texte);
    if (texte.size() < largeur)
        ligne.append(largeur - texte.size(), ' ');
}

std::string entete(t_section section)
{
    return "[" + std::string(texte_section(section)) + "]";
}

// Point sections: one line per element, its columns, then " ;" and the
// comment, even when the comment is empty.
template <class T, class F> void ecrire_points(t_redaction& r, std::vector<T>& table, t_section section, F colonnes)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        T& e = table[i];
        r.ligne.clear();
        colonnes(r.ligne, e);
        r.ligne += " ;";
        r.ligne += e.commentaire;
        e.ligne = r.ajouter(r.ligne, {static_cast<std::int32_t>(i), section, 0});
        r.avancer();
    }
}

// VOR and NDB lines differ only in the name's width.
void ecrire_balises(t_redaction& r, std::vector<VOR>& table, t_section section, const t_colonnes_balise& c)
{
    ecrire_points(r, table, section, [&c](std::string& ligne, const VOR& v) {
        completer(ligne, v.nom, c.nom.largeur());
        ligne += ' ';
        completer(ligne, v.frequence, c.frequence.largeur());
        ligne += ' ';
        ajouter_coord(ligne, v.position);
    });
}

void ecrire_fixes(t_redaction& r, std::vector<FIXE>& table)
{
    ecrire_points(r, table, t_section::fixes, [](std::string& ligne, const FIXE& f) {
        completer(ligne, f.nom, colonnes_fixes.nom.largeur());
        ligne += ' ';
        ajouter_coord(ligne, f.position);
    });
}

void ecrire_airports(t_redaction& r, std::vector<Airport>& table)
{
    ecrire_points(r, table, t_section::airport, [](std::string& ligne, const Airport& a) {
        const t_colonnes_airport& c = colonnes_airport;
        completer(ligne, a.nom, c.nom.largeur());
        ligne += ' ';
        completer(ligne, a.frequence, c.frequence.largeur());
        ligne += ' ';
        ajouter_coord(ligne, a.position);
        ligne += ' ';
        completer(ligne, a.classe, c.classe.largeur());
    });
}

void ecrire_runways(t_redaction& r, std::vector<RUNWAY>& table)
{
    ecrire_points(r, table, t_section::runway, [](std::string& ligne, const RUNWAY& p) {
        const t_colonnes_runway& c = colonnes_runway;
        for (const auto& [texte, champ] : {std::pair{&p.numero1, c.designation1}, std::pair{&p.numero2, c.designation2},
                                           std::pair{&p.cap1, c.cap1}, std::pair{&p.cap2, c.cap2}}) {
            completer(ligne, *texte, champ.largeur());
            ligne += ' ';
        }
        ajouter_coord(ligne, p.extremite1);
        ligne += ' ';
        ajouter_coord(ligne, p.extremite2);
    });
}

// The name stands on the first segment's line only; later lines leave its
// column blank, which the reader takes as a continuation.
void ecrire_routes(t_redaction& r, std::vector<ROUTE>& table, t_section section)
{
    const std::size_t largeur_nom = colonnes_de_route(section).nom.largeur();
    for (std::size_t i = 0; i < table.size(); ++i) {
        ROUTE& route = table[i];
        for (std::size_t k = 0; k < route.points.size(); ++k) {
            t_segment& segment = route.points[k];
            r.ligne.clear();
            completer(r.ligne, k == 0 ? std::string_view(route.nom) : std::string_view(), largeur_nom);
            r.ligne += ' ';
            ajouter_coord(r.ligne, segment.point1);
            r.ligne += ' ';
            ajouter_coord(r.ligne, segment.point2);
            segment.ligne = r.ajouter(r.ligne, {static_cast<std::int32_t>(i), section, static_cast<std::int32_t>(k)});
        }
        if (!route.points.empty())
            route.ligne = route.points.front().ligne;
        r.avancer();
    }
}

void ecrire_geo(t_redaction& r, std::vector<GEO>& table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        GEO& g = table[i];
        r.ligne.clear();
        ajouter_coord(r.ligne, g.point1);
        r.ligne += ' ';
        ajouter_coord(r.ligne, g.point2);
        r.ligne += ' ';
        r.ligne += g.nom_couleur;
        g.ligne = r.ajouter(r.ligne, {static_cast<std::int32_t>(i), t_section::geo, 0});
        r.avancer();
    }
}

void ecrire_section(t_redaction& r, t_secteur& s, t_section section)
{
    r.ajouter_entete(entete(section));
    switch (section) {
    case t_section::vor: ecrire_balises(r, s.liste_vor, section, colonnes_vor); break;
    case t_section::ndb: ecrire_balises(r, s.liste_ndb, section, colonnes_ndb); break;
    case t_section::fixes: ecrire_fixes(r, s.liste_fixes); break;
    case t_section::airport: ecrire_airports(r, s.liste_airport); break;
    case t_section::runway: ecrire_runways(r, s.liste_runway); break;
    case t_section::geo: ecrire_geo(r, s.liste_geo); break;
    default: ecrire_routes(r, *table_routes(s, section), section); break;
    }
}

std::size_t lignes_prevues(const t_secteur& s)
{
    std::size_t n = 40 + s.fichiers_sources.size() + s.noms_secteurs.size() + s.liste_define.size() +
                    s.liste_vor.size() + s.liste_ndb.size() + s.liste_fixes.size() + s.liste_airport.size() +
                    s.liste_runway.size() + s.liste_geo.size();
    for (t_section section : sections_dans_l_ordre)
        if (const auto* routes = table_routes(s, section))
            for (const ROUTE& route : *routes)
                n += route.points.size();
    return n;
}

} // namespace

void ecrire_secteur(t_secteur& s, const t_textes_info& textes_info, t_progression& progression)
{
    progression.titre("ecriture secteur en cours");
    // A fixed maximum, whatever the size of the sector.
    progression.maximum(2000);
    const std::size_t prevues = lignes_prevues(s);
    t_redaction r(s, progression);
    s.texte_secteur.reserve(prevues, prevues * 64);
    s.lignes_secteur.reserve(prevues);

    r.ajouter("; Ce fichier secteur a été écrit par le logiciel Veltaro"_cp1252);
    r.ajouter("; par réunion des fichiers secteurs"_cp1252);
    // Paths are held as the platform names files; the text is Windows-1252.
    // A file's name may hold a line end: it must not add lines to the text.
    for (const std::string& chemin : s.fichiers_sources)
        r.ajouter(";  " + sur_une_ligne(chemin_en_cp1252(chemin)));
    r.ajouter("; réunion des secteurs"_cp1252);
    for (const std::string& nom : s.noms_secteurs)
        r.ajouter(";  " + sur_une_ligne(nom));
    r.ajouter_entete("[INFO]");
    for (std::size_t k = 0; k < textes_info.size(); ++k)
        s.info_lignes[k] = r.ajouter(textes_info[k], {static_cast<std::int32_t>(k), t_section::info, 0});
    for (int i = 0; i < 3; ++i)
        r.ajouter(";");
    // A definition takes the line written for it, as the reader would give
    // it: one the merge added has no line of its own text, which the
    // rewritten text no longer holds anyway.
    for (std::size_t i = 0; i < s.liste_define.size(); ++i) {
        t_define& d = s.liste_define[i];
        d.ligne = r.ajouter("#define " + d.nom + " " + d.valeur, {static_cast<std::int32_t>(i), t_section::define, 0});
    }

    for (t_section section : sections_dans_l_ordre)
        ecrire_section(r, s, section);
    r.ajouter(";");
    r.ajouter(";");
}
