/*
 * Turns one ground map edit value into a t_retouche_sol by visiting the variant with
 * t_preparation, which forwards each alternative to the function that builds its lines or refusal.
 * Edits on regions and labels work on the sector's text and the parsed t_regions. Edits on [GEO]
 * lines and every addition take the whole sector. The visitor holds only references, which are
 * valid for the single call.
 */
#include "editor/carte_sol_edition.h"

#include "editor/carte_sol_geo.h"
#include "model/cp1252.h"

namespace {

t_retouche_sol sans_sommet()
{
    return refus_sol("une étiquette n'a pas de sommet"_cp1252);
}

class t_preparation {
  public:
    // texte_ refers to the sector's own text and is kept beside s_ for the functions that need
    // only the text.
    t_preparation(const t_secteur& s, const t_regions& regions) : s_(s), texte_(s.texte_secteur), regions_(regions) {}

    t_retouche_sol operator()(const t_deplacement_sommet& e) const
    {
        // Corners exist only on regions and [GEO] lines, so a label gets the refusal.
        switch (e.objet.genre) {
        case t_genre_sol::region: return deplacer_sommet_region(texte_, regions_, e.objet.ligne, e.sommet, e.position);
        case t_genre_sol::ligne_geo: return deplacer_sommet_geo(s_, e.objet.ligne, e.sommet, e.position);
        default: return sans_sommet();
        }
    }
    t_retouche_sol operator()(const t_deplacement_label& e) const
    {
        return deplacer_label(texte_, regions_, e.label, e.position);
    }
    t_retouche_sol operator()(const t_modification_label& e) const
    {
        return modifier_label(s_, regions_, e.label, e.texte, e.couleur);
    }
    t_retouche_sol operator()(const t_deplacement_region& e) const
    {
        return deplacer_region(texte_, regions_, e.region, e.dlat, e.dlon);
    }
    t_retouche_sol operator()(const t_insertion_sommet& e) const
    {
        switch (e.objet.genre) {
        case t_genre_sol::region: return inserer_sommet_region(texte_, regions_, e.objet.ligne, e.arete, e.position);
        case t_genre_sol::ligne_geo: return inserer_sommet_geo(s_, e.objet.ligne, e.arete, e.position);
        // A label has no edges to insert a corner on, so it gets the same refusal.
        default: return sans_sommet();
        }
    }
    t_retouche_sol operator()(const t_suppression_sommet& e) const
    {
        switch (e.objet.genre) {
        case t_genre_sol::region: return supprimer_sommet_region(texte_, regions_, e.objet.ligne, e.sommet);
        case t_genre_sol::ligne_geo: return supprimer_sommet_geo(s_, e.objet.ligne, e.sommet);
        default: return sans_sommet();
        }
    }
    t_retouche_sol operator()(const t_suppression_objet& e) const
    {
        switch (e.objet.genre) {
        case t_genre_sol::region: return supprimer_region(texte_, regions_, e.objet.ligne);
        case t_genre_sol::label: return supprimer_label(texte_, regions_, e.objet.ligne);
        // Any kind other than region or label falls through to the [GEO] line removal.
        default: return supprimer_ligne_geo(s_, e.objet.ligne);
        }
    }
    t_retouche_sol operator()(const t_nouvelle_region& e) const { return ajouter_region(s_, regions_, e); }
    t_retouche_sol operator()(const t_nouveau_label& e) const { return ajouter_label(s_, regions_, e); }
    t_retouche_sol operator()(const t_nouvelle_ligne_geo& e) const
    {
        return ajouter_ligne_geo(s_, e.sommets, e.nature);
    }

  private:
    const t_secteur& s_;
    const t_texte& texte_;
    const t_regions& regions_;
};

} // namespace

t_retouche_sol preparer_edition_sol(const t_secteur& s, const t_regions& regions, const t_edition_sol& e)
{
    // std::visit calls the operator() for whichever alternative `e` holds; a new alternative with
    // no matching operator() would not compile.
    return std::visit(t_preparation(s, regions), e);
}
