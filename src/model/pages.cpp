#include "model/pages.h"

#include "model/parallele.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t taille_minimale = std::size_t{1} << 20;

// The whole pages inside the range; those at its edges, shared with other
// data, are left to their first write.
void amorcer(void* debut, std::size_t taille)
{
#ifdef MADV_POPULATE_WRITE
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto d = reinterpret_cast<std::uintptr_t>(debut);
    const std::uintptr_t premiere = (d + page - 1) / page * page;
    const std::uintptr_t fin = (d + taille) / page * page;
    // A system that does not know this advice refuses it: the pages then
    // come with their first writes.
    if (fin > premiere)
        (void)::madvise(static_cast<char*>(debut) + (premiere - d), fin - premiere, MADV_POPULATE_WRITE);
#else
    (void)debut;
    (void)taille;
#endif
}

} // namespace

void amorcer_pages(void* debut, std::size_t taille, t_coeurs coeurs)
{
    if (taille < taille_minimale)
        return;
    if (coeurs == t_coeurs::un) {
        amorcer(debut, taille);
        return;
    }
    const std::size_t moitie = taille / 2;
    char* const octets = static_cast<char*>(debut);
    en_parallele([&] { amorcer(octets, moitie); }, [&] { amorcer(octets + moitie, taille - moitie); });
}
