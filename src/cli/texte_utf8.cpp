/*
 * Turns Windows-1252 sector text and command-line bytes into UTF-8 through Qt, and has a terminal
 * variant that escapes control bytes.
 */
#include "cli/texte_utf8.h"

#include "reglages/texte_qt.h"

std::string cp1252_vers_utf8(std::string_view octets)
{
    return vers_qt(octets).toStdString();
}

std::string cp1252_pour_terminal(std::string_view octets)
{
    static constexpr char chiffres[] = "0123456789ABCDEF";
    std::string texte;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < octets.size(); ++i) {
        const auto o = static_cast<unsigned char>(octets[i]);
        // For example, ESC (0x1B) becomes the four characters \x1B: the high nibble 1 gives "1"
        // and the low nibble 0xB gives "B".
        const bool controle = (o < 0x20 && o != '\n' && o != '\t') || o == 0x7F;
        if (!controle)
            continue;
        // Runs between control bytes are converted in one piece; debut marks the first byte not
        // yet written.
        texte += cp1252_vers_utf8(octets.substr(debut, i - debut));
        texte += "\\x";
        texte += chiffres[o >> 4];
        texte += chiffres[o & 0xF];
        debut = i + 1;
    }
    // The tail after the last control byte, or the whole text when there is none.
    texte += cp1252_vers_utf8(octets.substr(debut));
    return texte;
}

std::string utf8_valide(std::string_view octets)
{
    return QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size())).toStdString();
}
