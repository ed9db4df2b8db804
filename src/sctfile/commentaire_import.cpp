/*
 * Reads and writes the comments the import attaches to lines: "label: text" items joined by " ; ",
 * then the source's own comment after " ;". parcourir walks a comment from the front and
 * recognises only the eight labels in `etiquettes`. It passes each item to a callback and returns
 * what is left as the source's comment. Three readers are callbacks on that walk, and
 * ecrire_commentaire_import writes the same form back.
 */
#include "sctfile/commentaire_import.h"

#include "model/chaines.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array etiquettes = {etiquette_nom,     etiquette_frequence,   etiquette_suite, etiquette_avant,
                                   etiquette_couleur, etiquette_description, etiquette_piste, etiquette_cap};

// The label of the item `t` starts with, when it starts with one.
std::optional<std::string_view> etiquette_en_tete(std::string_view t)
{
    // The size test makes sure ": " fits after the label. An item with empty text, such as "nom:
    // ", still matches. The first label in table order that fits wins.
    for (std::string_view e : etiquettes)
        if (t.size() > e.size() + 1 && t.starts_with(e) && t.substr(e.size(), 2) == ": ")
            return e;
    return std::nullopt;
}

} // namespace

std::optional<std::string_view> t_commentaire_import::texte(std::string_view etiquette) const
{
    for (const t_element_commentaire& e : elements)
        if (e.etiquette == etiquette)
            return e.texte;
    return std::nullopt;
}

std::vector<std::string_view> t_commentaire_import::textes(std::string_view etiquette) const
{
    std::vector<std::string_view> r;
    for (const t_element_commentaire& e : elements)
        if (e.etiquette == etiquette)
            r.emplace_back(e.texte);
    return r;
}

namespace {

// Calls `element(étiquette, texte)` for each item the import wrote, in
// order, and gives the source's own comment that follows them.
template <typename F> std::string_view parcourir(std::string_view commentaire, F&& element)
{
    std::string_view t = commentaire;
    while (const auto e = etiquette_en_tete(t)) {
        t.remove_prefix(e->size() + 2);
        // The item's text runs to the next " ;". When there is none, the text runs to the end and
        // no source comment is left.
        const std::size_t fin = t.find(" ;");
        element(*e, t.substr(0, fin));
        if (fin == std::string_view::npos)
            return {};
        t.remove_prefix(fin + 2);
        // Items are joined by " ; "; the source's comment follows " ;".
        if (!t.starts_with(' ') || !etiquette_en_tete(t.substr(1)))
            return t;
        t.remove_prefix(1);
    }
    // A comment that does not start with a known label comes back whole as the source's comment.
    return t;
}

} // namespace

t_commentaire_import lire_commentaire_import(std::string_view commentaire)
{
    t_commentaire_import c;
    c.source = parcourir(commentaire, [&](std::string_view etiquette, std::string_view texte) {
        c.elements.push_back({std::string(etiquette), std::string(texte)});
    });
    return c;
}

std::optional<std::string_view> texte_commentaire_import(std::string_view commentaire, std::string_view etiquette)
{
    std::optional<std::string_view> r;
    parcourir(commentaire, [&](std::string_view e, std::string_view texte) {
        // The `!r` test keeps the first item with this label and ignores any later ones.
        if (!r && e == etiquette)
            r = texte;
    });
    return r;
}

std::string_view commentaire_de_la_source(std::string_view commentaire)
{
    return parcourir(commentaire, [](std::string_view, std::string_view) {});
}

std::string ecrire_commentaire_import(const t_commentaire_import& c)
{
    std::string t;
    for (const t_element_commentaire& e : c.elements) {
        if (!t.empty())
            t += " ; ";
        t += e.etiquette;
        t += ": ";
        t += e.texte;
    }
    if (!c.source.empty()) {
        // A plain " ;" with no blank after it comes before the source comment, so parcourir does
        // not read it as another item.
        if (!t.empty())
            t += " ;";
        t += c.source;
    }
    return t;
}

bool nom_complet_appartient(std::string_view complet, std::string_view colonne, std::size_t largeur)
{
    const std::string_view nom = rogner(colonne);
    // This is the first test: the full name cut to the column's width and trimmed gives the column
    // back. Example: width 5, "ABCDEFG" gives "ABCDE".
    if (rogner(complet.substr(0, largeur)) == nom)
        return true;
    // Otherwise the column must end in "~" followed by at least one digit. The mark's length is
    // taken off the width, and what comes before the "~" must match the shorter cut. Example:
    // "ABC~2" at width 5 gives marque 2, so "ABCDEFG" is cut to "ABC" and matches.
    const std::size_t tilde = nom.rfind('~');
    if (tilde == std::string_view::npos || tilde + 1 == nom.size() ||
        !std::ranges::all_of(nom.substr(tilde + 1), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const std::size_t marque = nom.size() - tilde;
    return marque < largeur && rogner(complet.substr(0, largeur - marque)) == rogner(nom.substr(0, tilde));
}

std::string sans_nom_complet(std::string_view commentaire)
{
    t_commentaire_import c = lire_commentaire_import(commentaire);
    // A comment with no full name comes back as it was, without being rewritten.
    if (!c.texte(etiquette_nom))
        return std::string(commentaire);
    // Every "nom" item is removed, not only the first one.
    std::erase_if(c.elements, [](const t_element_commentaire& e) { return e.etiquette == etiquette_nom; });
    return ecrire_commentaire_import(c);
}
