/*
 * Records each drawing call as a t_dessin that carries the pen, brush and font state in force at
 * that moment, and lists the recorded lines, in order, for the tests to check.
 */
#include "canevas_enregistreur.h"

t_dessin& canevas_enregistreur::ajouter(t_dessin::t_genre genre)
{
    // Copying etat_ means a later pen or brush change leaves earlier entries as they were.
    dessins.push_back(etat_);
    dessins.back().genre = genre;
    return dessins.back();
}

void canevas_enregistreur::tracer_vers(t_pixel p)
{
    t_dessin& d = ajouter(t_dessin::t_genre::trait);
    d.de = position_;
    d.a = p;
    // The next tracer_vers starts from this end, so successive calls chain into a polyline.
    position_ = p;
}

void canevas_enregistreur::ecrire(t_pixel p, std::string_view texte)
{
    t_dessin& d = ajouter(t_dessin::t_genre::texte);
    d.de = p;
    d.texte = texte;
}

void canevas_enregistreur::copier(const t_image&, t_rect depuis, t_rect vers)
{
    t_dessin& d = ajouter(t_dessin::t_genre::copie);
    d.depuis = depuis;
    d.rect = vers;
}

std::vector<t_trait_enregistre> traits_enregistres(const std::vector<t_dessin>& dessins)
{
    std::vector<t_trait_enregistre> t;
    for (const t_dessin& d : dessins)
        if (d.genre == t_dessin::t_genre::trait)
            t.emplace_back(d.de.x, d.de.y, d.a.x, d.a.y, d.stylo);
    return t;
}
