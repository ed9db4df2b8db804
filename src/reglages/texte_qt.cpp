/*
 * Converts between the core's Windows-1252 byte strings and QString one character at a time, and
 * between Qt file names and the platform's encoded path bytes. chemin_en_cp1252 chains the two: it
 * decodes path bytes through Qt, then re-encodes them as Windows-1252.
 */
#include "reglages/texte_qt.h"

#include "model/cp1252.h"

#include <QFile>

QString vers_qt(std::string_view octets)
{
    // Each byte gives exactly one QChar, so the string is sized once and filled in place.
    QString texte(static_cast<qsizetype>(octets.size()), Qt::Uninitialized);
    QChar* sortie = texte.data();
    for (const char o : octets) {
        const auto u = static_cast<unsigned char>(o);
        *sortie++ = QChar(static_cast<char16_t>(caractere_cp1252(u)));
    }
    return texte;
}

std::string depuis_qt(const QString& texte)
{
    std::string octets;
    octets.reserve(static_cast<std::size_t>(texte.size()));
    // The reserve above holds one byte per QChar.
    for (const QChar c : texte)
        octets.push_back(octet_cp1252(c.unicode()).value_or('?'));
    return octets;
}

std::string vers_chemin(const QString& chemin)
{
    return QFile::encodeName(chemin).toStdString();
}

QString chemin_qt(std::string_view chemin)
{
    return QFile::decodeName(QByteArray(chemin.data(), static_cast<qsizetype>(chemin.size())));
}

std::string chemin_en_cp1252(std::string_view chemin)
{
    return depuis_qt(chemin_qt(chemin));
}
