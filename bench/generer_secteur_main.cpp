// generer_secteur [--terrain] <megaoctets> <fichier>: writes a synthetic
// sector file; with --terrain, a clean one shaped like the field's files.

#include "generer_secteur.h"
#include "generer_terrain.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string_view>

int main(int argc, char** argv)
{
    const bool terrain = argc == 4 && std::string_view(argv[1]) == "--terrain";
    const int premier = terrain ? 2 : 1;
    std::size_t megaoctets = 0;
    const std::string_view taille = argc == premier + 2 ? argv[premier] : "";
    const auto r = std::from_chars(taille.data(), taille.data() + taille.size(), megaoctets);
    if (argc != premier + 2 || r.ec != std::errc{} || r.ptr != taille.data() + taille.size() || megaoctets == 0) {
        std::fprintf(stderr, "usage : generer_secteur [--terrain] <mégaoctets> <fichier>\n");
        return 2;
    }
    const std::string octets = terrain ? generer_secteur_terrain(megaoctets << 20) : generer_secteur(megaoctets << 20);
    const char* chemin = argv[premier + 1];
    std::ofstream f(chemin, std::ios::binary);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!f.flush()) {
        std::fprintf(stderr, "impossible d'écrire le fichier « %s »\n", chemin);
        return 2;
    }
    return 0;
}
