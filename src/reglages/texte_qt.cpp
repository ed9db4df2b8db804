#include "reglages/texte_qt.h"

#include <QFile>

#include <array>

namespace {

// Bytes 0x80 to 0x9F; the five bytes Windows-1252 leaves unassigned keep
// their Latin-1 value so that every byte survives a round trip.
constexpr std::array<char16_t, 32> plage_80_9f = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char vers_octet(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < plage_80_9f.size(); ++i)
        if (plage_80_9f[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QString vers_qt(std::string_view octets)
{
    QString texte(static_cast<qsizetype>(octets.size()), Qt::Uninitialized);
    QChar* sortie = texte.data();
    for (const char o : octets) {
        const auto u = static_cast<unsigned char>(o);
        *sortie++ = QChar(u >= 0x80 && u <= 0x9F ? plage_80_9f[u - 0x80] : char16_t{u});
    }
    return texte;
}

std::string depuis_qt(const QString& texte)
{
    std::string octets;
    octets.reserve(static_cast<std::size_t>(texte.size()));
    for (const QChar c : texte)
        octets.push_back(vers_octet(c.unicode()));
    return octets;
}

std::string vers_chemin(const QString& chemin)
{
    return QFile::encodeName(chemin).toStdString();
}

std::string chemin_en_cp1252(std::string_view chemin)
{
    return depuis_qt(QFile::decodeName(QByteArray(chemin.data(), static_cast<qsizetype>(chemin.size()))));
}
