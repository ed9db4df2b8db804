/*
 * Strips a leading UTF-8 byte-order mark, reporting whether one was there.
 */
#include "model/marque_utf8.h"

bool oter_marque_utf8(std::string& octets)
{
    if (!octets.starts_with(marque_utf8))
        return false;
    octets.erase(0, marque_utf8.size());
    return true;
}
