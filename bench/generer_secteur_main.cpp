// generer_secteur [--terrain | --libre | --libre-terrain | --libre-sol] <megaoctets> <fichier>:
// writes a synthetic sector file; with --terrain, a clean one shaped like
// the field's files; with --libre, the generated sector in the free form;
// --libre-terrain, the clean one in the free form; --libre-sol, half the
// free form, half ground maps ([REGIONS] and [LABELS]).

#include "generer_libre.h"
#include "generer_secteur.h"
#include "generer_terrain.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace {

std::string generer(std::string_view forme, std::size_t octets)
{
    if (forme == "--terrain")
        return generer_secteur_terrain(octets);
    if (forme == "--libre")
        return generer_secteur_libre(octets);
    if (forme == "--libre-terrain")
        return ecrire_en_libre(generer_secteur_terrain(octets + octets / 4), octets);
    if (forme == "--libre-sol")
        return generer_secteur_libre_sol(octets);
    return generer_secteur(octets);
}

bool forme_connue(std::string_view forme)
{
    return forme == "--terrain" || forme == "--libre" || forme == "--libre-terrain" || forme == "--libre-sol";
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view forme = argc == 4 ? argv[1] : "";
    const int premier = argc == 4 ? 2 : 1;
    std::size_t megaoctets = 0;
    const std::string_view taille = argc == premier + 2 ? argv[premier] : "";
    const auto r = std::from_chars(taille.data(), taille.data() + taille.size(), megaoctets);
    if (argc != premier + 2 || (argc == 4 && !forme_connue(forme)) || r.ec != std::errc{} ||
        r.ptr != taille.data() + taille.size() || megaoctets == 0) {
        std::fprintf(stderr, "usage : generer_secteur [--terrain | --libre | --libre-terrain | --libre-sol] "
                             "<mégaoctets> <fichier>\n");
        return 2;
    }
    const std::string octets = generer(forme, megaoctets << 20);
    const char* chemin = argv[premier + 1];
    std::ofstream f(chemin, std::ios::binary);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!f.flush()) {
        std::fprintf(stderr, "impossible d'écrire le fichier « %s »\n", chemin);
        return 2;
    }
    return 0;
}
