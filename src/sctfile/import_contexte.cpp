/*
 * Helpers shared by the import steps: reporting against source lines, writing output lines paired
 * with their source line, and rebuilding comment, "#define" and padded column text from the tokens
 * `decouper_libre` yields. `t_commentaire` gathers labelled notes and the source comment into one
 * trailing comment text.
 */
#include "sctfile/import_contexte.h"

#include "model/chaines.h"
#include "model/cp1252.h"

void t_contexte_import::signaler(std::size_t i, std::string_view raison)
{
    r.rapport.lignes.ajouter(numero(i), raison);
}

std::int32_t t_contexte_import::sortir(std::string_view ligne)
{
    r.texte.push_back(ligne);
    r.lignes_source.push_back(ligne_source);
    // The size after the push is the 1-based number of the line just written.
    return static_cast<std::int32_t>(r.texte.size());
}

void t_contexte_import::sortir_en_commentaire(std::size_t i)
{
    sortir(";" + std::string(source[i]));
}

bool t_contexte_import::verifier_nom(std::size_t i, std::string_view nom)
{
    // A name exactly `longueur_maximale_nom` long is accepted, and a longer one is reported with
    // its length and refused.
    if (nom.size() <= longueur_maximale_nom)
        return true;
    signaler(i, "nom trop long (" + std::to_string(nom.size()) + " caractères)"_cp1252);
    return false;
}

std::optional<std::string> t_contexte_import::texte_sans_element(std::size_t i)
{
    const std::string_view ligne = source[i];
    if (ligne.size() > longueur_maximale_ligne) {
        signaler(i, "ligne trop longue (" + std::to_string(ligne.size()) + " caractères)"_cp1252);
        return ";" + std::string(ligne);
    }
    decouper_libre(ligne, libre);
    if (libre.jetons.empty()) {
        // Leading blanks would make a data line of a comment.
        return std::string(libre.a_commentaire ? rogner_gauche(ligne) : std::string_view());
    }
    if (libre.jetons.front().texte.front() == '#')
        return texte_diese(ligne, libre);
    // No value means the line carries an element for the caller to decode. A string is the line's
    // whole replacement text.
    return std::nullopt;
}

std::string cite_source(std::string_view texte)
{
    // Keeps the first 60 characters, so a 75-character text is quoted as its first 60 followed by
    // "...".
    return "« "_cp1252 + std::string(texte.substr(0, 60)) + (texte.size() > 60 ? "..." : "") + " »"_cp1252;
}

void completer(std::string& ligne, std::string_view texte, std::size_t largeur)
{
    ligne.append(texte.substr(0, largeur));
    // Truncates or pads: "ABC" at width 5 gives "ABC  ", and "ABCDEFG" gives "ABCDE".
    if (texte.size() < largeur)
        ligne.append(largeur - texte.size(), ' ');
}

std::string colonne(std::string_view texte, std::size_t largeur)
{
    std::string c;
    completer(c, texte, largeur);
    return c;
}

void texte_des_jetons(std::string& t, std::string_view ligne, const std::vector<t_jeton>& jetons, std::size_t debut,
                      std::size_t fin)
{
    t.clear();
    if (debut >= fin)
        return;
    // Columns are 1-based. Tokens "N1" at column 1 and "E2" at column 5 give a = 0 and b = 6, the
    // source text from the first token to the end of the second.
    const std::size_t a = jetons[debut].colonne - 1;
    const std::size_t b = jetons[fin - 1].colonne - 1 + jetons[fin - 1].texte.size();
    t.assign(ligne.substr(a, b - a));
    for (char& c : t)
        if (est_separateur(c))
            c = ' ';
}

std::string texte_diese(std::string_view ligne, const t_ligne_libre& l)
{
    // Anything other than exactly three tokens led by "#define" is kept from its first token on,
    // with only the leading blanks dropped.
    if (l.jetons.size() != 3 || l.jetons[0].texte != "#define")
        return std::string(ligne.substr(l.jetons[0].colonne - 1));
    std::string d = "#define " + std::string(l.jetons[1].texte) + " " + std::string(l.jetons[2].texte);
    if (l.a_commentaire)
        d += " ;" + std::string(l.commentaire);
    return d;
}

std::string_view rogner_gauche(std::string_view s)
{
    std::size_t k = 0;
    while (k < s.size() && est_blanc(s[k]))
        ++k;
    return s.substr(k);
}

void t_commentaire::ajouter(std::string_view etiquette, std::string_view texte)
{
    // Notes are joined by " ; ": ajouter("a", "1") then ajouter("b", "2") gives "a: 1 ; b: 2".
    if (!texte_.empty())
        texte_ += " ; ";
    texte_ += etiquette;
    texte_ += ": ";
    texte_ += texte;
}

void t_commentaire::source(const t_ligne_libre& l)
{
    if (!l.a_commentaire)
        return;
    if (!texte_.empty())
        texte_ += " ;";
    texte_ += l.commentaire;
}
