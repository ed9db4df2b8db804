// generer_secteur <megaoctets> <fichier>: writes a synthetic sector file.

#include "generer_secteur.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string_view>

int main(int argc, char** argv)
{
    std::size_t megaoctets = 0;
    const std::string_view taille = argc == 3 ? argv[1] : "";
    const auto r = std::from_chars(taille.data(), taille.data() + taille.size(), megaoctets);
    if (argc != 3 || r.ec != std::errc{} || r.ptr != taille.data() + taille.size() || megaoctets == 0) {
        std::fprintf(stderr, "usage : generer_secteur <mégaoctets> <fichier>\n");
        return 2;
    }
    const std::string octets = generer_secteur(megaoctets << 20);
    std::ofstream f(argv[2], std::ios::binary);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!f.flush()) {
        std::fprintf(stderr, "impossible d'écrire le fichier « %s »\n", argv[2]);
        return 2;
    }
    return 0;
}
