/*
 * Each value is appended to an in-memory buffer, which goes to the stream once it passes 64 KiB or
 * when vider is called. avant_valeur places the comma between siblings. It uses one flag per open
 * container and a flag that skips the comma right after a key; ouvrir pushes a container's flag
 * and fermer pops it.
 */
#include "cli/ecrivain_json.h"

#include "cli/texte_utf8.h"

#include <charconv>
#include <cmath>

namespace {

// Checked before each value, so the buffer can pass this size by one value.
constexpr std::size_t taille_vidage = 1 << 16;

void echapper(std::string& sortie, std::string_view texte)
{
    for (const char c : texte) {
        switch (c) {
        case '"': sortie += "\\\""; break;
        case '\\': sortie += "\\\\"; break;
        case '\b': sortie += "\\b"; break;
        case '\f': sortie += "\\f"; break;
        case '\n': sortie += "\\n"; break;
        case '\r': sortie += "\\r"; break;
        case '\t': sortie += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char hex[] = "0123456789abcdef";
                sortie += "\\u00";
                sortie += hex[(c >> 4) & 0xF];
                sortie += hex[c & 0xF];
            } else {
                sortie += c;
            }
        }
    }
}

} // namespace

void t_ecrivain_json::avant_valeur()
{
    if (tampon_.size() >= taille_vidage)
        vider();
    // The value that follows a key takes no comma; the key already marked its container as filled.
    if (apres_cle_) {
        apres_cle_ = false;
        return;
    }
    // At top level, with no open container, no comma is written.
    if (!rempli_.empty()) {
        if (rempli_.back())
            tampon_ += ',';
        rempli_.back() = true;
    }
}

void t_ecrivain_json::ouvrir(char c)
{
    avant_valeur();
    tampon_ += c;
    rempli_.push_back(false);
}

// No avant_valeur here: a closing bracket never takes a comma, and the parent was marked filled
// when this container was opened.
void t_ecrivain_json::fermer(char c)
{
    tampon_ += c;
    rempli_.pop_back();
}

void t_ecrivain_json::debut_objet()
{
    ouvrir('{');
}
void t_ecrivain_json::fin_objet()
{
    fermer('}');
}
void t_ecrivain_json::debut_tableau()
{
    ouvrir('[');
}
void t_ecrivain_json::fin_tableau()
{
    fermer(']');
}

void t_ecrivain_json::cle(std::string_view nom)
{
    avant_valeur();
    tampon_ += '"';
    echapper(tampon_, nom);
    tampon_ += "\":";
    apres_cle_ = true;
}

void t_ecrivain_json::texte(std::string_view utf8)
{
    avant_valeur();
    tampon_ += '"';
    echapper(tampon_, utf8);
    tampon_ += '"';
}

void t_ecrivain_json::texte_cp1252(std::string_view octets)
{
    texte(cp1252_vers_utf8(octets));
}

bool t_ecrivain_json::non_fini(double valeur)
{
    if (std::isnan(valeur))
        texte("nan");
    else if (std::isinf(valeur))
        texte(valeur > 0 ? "inf" : "-inf");
    else
        return false;
    return true;
}

void t_ecrivain_json::nombre_fixe(double valeur, int decimales)
{
    if (non_fini(valeur))
        return;
    avant_valeur();
    char chiffres[400];
    const auto r = std::to_chars(chiffres, chiffres + sizeof chiffres, valeur, std::chars_format::fixed, decimales);
    tampon_.append(chiffres, r.ptr);
}

void t_ecrivain_json::nombre(float valeur)
{
    if (non_fini(valeur))
        return;
    avant_valeur();
    // As printf "%.9g" would write it, whatever the locale.
    char chiffres[32];
    // Example: 0.1f is written 0.100000001.
    const auto r =
        std::to_chars(chiffres, chiffres + sizeof chiffres, static_cast<double>(valeur), std::chars_format::general, 9);
    tampon_.append(chiffres, r.ptr);
}

void t_ecrivain_json::entier(std::int64_t valeur)
{
    avant_valeur();
    tampon_ += std::to_string(valeur);
}

void t_ecrivain_json::booleen(bool valeur)
{
    avant_valeur();
    tampon_ += valeur ? "true" : "false";
}

void t_ecrivain_json::vider()
{
    sortie_.write(tampon_.data(), static_cast<std::streamsize>(tampon_.size()));
    tampon_.clear();
}
