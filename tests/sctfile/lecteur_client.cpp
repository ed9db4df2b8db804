/*
 * Reads the route sections of a sector text the way a radar client would, so that written files
 * can be checked against rules other than the main reader's. The text is split into lines, and
 * each line into blank-separated tokens before any ';'. lire_comme_un_client walks the lines,
 * keeping the current section and a pointer to the route being extended. lire_points and
 * lire_ligne_nommee find a line's two points and its name, and point and est_coordonnee tell
 * coordinates from a repeated name. segments_par_route then sums segments per section and name.
 */
#include "lecteur_client.h"

#include <cctype>
#include <optional>

namespace {

bool est_blanc(char c)
{
    return c == ' ' || c == '\t';
}

// Splits on CR, LF or CR LF, so "a\r\nb\n\nc" gives "a", "b", "" and "c". A last line with no line
// end is kept, and no empty line follows a final line end.
std::vector<std::string_view> decouper_lignes(std::string_view t)
{
    std::vector<std::string_view> lignes;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\r' && t[i] != '\n')
            continue;
        lignes.push_back(t.substr(debut, i - debut));
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    if (debut < t.size())
        lignes.push_back(t.substr(debut));
    return lignes;
}

// The tokens before the comment.
std::vector<std::string_view> jetons(std::string_view ligne)
{
    ligne = ligne.substr(0, ligne.find(';'));
    std::vector<std::string_view> r;
    std::size_t i = 0;
    while (i < ligne.size()) {
        while (i < ligne.size() && est_blanc(ligne[i]))
            ++i;
        const std::size_t debut = i;
        while (i < ligne.size() && !est_blanc(ligne[i]))
            ++i;
        if (i > debut)
            r.push_back(ligne.substr(debut, i - debut));
    }
    return r;
}

// A hemisphere letter, 1 to 3 degree digits, then minutes and seconds, and
// optionally their fraction, after dots.
bool est_coordonnee(std::string_view t, bool latitude)
{
    if (t.empty())
        return false;
    const char h = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
    if (latitude ? (h != 'N' && h != 'S') : (h != 'E' && h != 'W'))
        return false;
    std::size_t groupes = 0;
    std::size_t i = 1;
    // The bound is <= so that a trailing dot, which leaves i at the end, enters the loop again and
    // fails on zero digits; with < the text "N1.2.3." would pass with three groups.
    while (i <= t.size()) {
        std::size_t chiffres = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            ++i;
            ++chiffres;
        }
        if (chiffres == 0 || (groupes == 0 && chiffres > 3))
            return false;
        ++groupes;
        if (i == t.size())
            break;
        if (t[i] != '.')
            return false;
        ++i;
    }
    return groupes == 3 || groupes == 4;
}

std::optional<std::string> point(std::string_view a, std::string_view b)
{
    // A latitude then a longitude is returned joined by one blank. Failing that, the same token
    // written twice, as "MTL MTL", that is itself neither form.
    if (est_coordonnee(a, true) && est_coordonnee(b, false))
        return std::string(a) + " " + std::string(b);
    if (a == b && !est_coordonnee(a, true) && !est_coordonnee(a, false))
        return std::string(a);
    return std::nullopt;
}

struct t_ligne_route {
    std::string nom;
    t_segment_client segment;
};

// The points as the last four tokens, or the four before a colour.
std::optional<t_ligne_route> lire_points(const std::vector<std::string_view>& j)
{
    // For "R N043.0.0 E005.0.0 MTL MTL COAST", the last four tokens pair E005.0.0 with MTL and
    // fail. The four before COAST give both points and the name "R". The size check keeps debut
    // from wrapping below zero.
    for (std::size_t couleur : {0, 1}) {
        if (j.size() < 4 + couleur)
            continue;
        const std::size_t debut = j.size() - couleur - 4;
        const auto p1 = point(j[debut], j[debut + 1]);
        const auto p2 = point(j[debut + 2], j[debut + 3]);
        if (!p1 || !p2)
            continue;
        t_ligne_route r{{}, {*p1, *p2}};
        // Tokens before the points are rejoined with single blanks, so tabs and runs of blanks in
        // a name collapse.
        for (std::size_t k = 0; k < debut; ++k)
            r.nom += (k ? " " : "") + std::string(j[k]);
        return r;
    }
    return std::nullopt;
}

// A line that must carry a name: a line without one has its first token
// read as the name, and the rest as the points.
std::optional<t_ligne_route> lire_ligne_nommee(std::vector<std::string_view> j)
{
    std::optional<t_ligne_route> r = lire_points(j);
    if (!r || !r->nom.empty())
        return r;
    // j is not empty here, since lire_points found four tokens in it. For "B B C C" the first B
    // becomes the name, and "B C C" holds no two points, so the line is lost.
    const std::string nom(j.front());
    j.erase(j.begin());
    r = lire_points(j);
    if (r)
        r->nom = nom + (r->nom.empty() ? "" : " " + r->nom);
    return r;
}

enum class t_genre { autre, procedure, voie };

t_genre genre(std::string_view section)
{
    if (section == "SID" || section == "STAR" || section == "ARTCC" || section == "ARTCC HIGH" ||
        section == "ARTCC LOW")
        return t_genre::procedure;
    if (section == "LOW AIRWAY" || section == "HIGH AIRWAY")
        return t_genre::voie;
    return t_genre::autre;
}

} // namespace

t_lecture_client lire_comme_un_client(std::string_view texte)
{
    if (texte.starts_with("\xEF\xBB\xBF"))
        texte.remove_prefix(3);
    t_lecture_client r;
    std::string section;
    t_route_client* courante = nullptr;
    for (std::string_view ligne : decouper_lignes(texte)) {
        const std::vector<std::string_view> j = jetons(ligne);
        if (j.empty())
            continue;
        if (j.front().starts_with('[')) {
            // The header is cut from the raw line, not from the token, so "[ARTCC HIGH]" keeps its
            // blank. Without ']' the section is empty and the lines under it are ignored.
            const std::size_t fin = ligne.find(']');
            const std::size_t debut = ligne.find('[');
            section = fin == std::string_view::npos ? "" : std::string(ligne.substr(debut + 1, fin - debut - 1));
            for (char& c : section)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // A header ends the current route: an indented line right after it has nothing to join
            // and is counted lost.
            courante = nullptr;
            continue;
        }
        const t_genre g = genre(section);
        if (g == t_genre::autre || j.front().starts_with('#'))
            continue;
        // In a procedure section an indented line continues the route, whatever tokens stand
        // before its points. In airway sections indentation is not checked, so such a line takes
        // the named path and is lost.
        if (g == t_genre::procedure && est_blanc(ligne.front())) {
            const auto l = lire_points(j);
            if (!l || !courante) {
                ++r.lignes_perdues;
                continue;
            }
            courante->segments.push_back(l->segment);
            continue;
        }
        const auto l = lire_ligne_nommee(j);
        if (!l) {
            ++r.lignes_perdues;
            continue;
        }
        // In procedure sections every named line opens a new route, even when it repeats the name
        // just used. In airway sections a line with a matching name joins the current route.
        if (!courante || courante->nom != l->nom || g == t_genre::procedure) {
            r.routes.push_back({section, l->nom, {}});
            // courante is refreshed after every push_back, so it stays inside routes when the
            // vector reallocates.
            courante = &r.routes.back();
        }
        courante->segments.push_back(l->segment);
    }
    return r;
}

std::map<std::string, std::size_t> segments_par_route(const t_lecture_client& lecture)
{
    std::map<std::string, std::size_t> r;
    for (const t_route_client& route : lecture.routes)
        r[route.section + "|" + route.nom] += route.segments.size();
    return r;
}
