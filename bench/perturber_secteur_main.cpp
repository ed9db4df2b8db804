// perturber_secteur <A.SCT> <B.SCT>: writes B, the sector A after an update.

#include "perturber_secteur.h"

#include "model/fichier.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage : perturber_secteur <A.SCT> <B.SCT>\n");
        return 2;
    }
    // A failed read shows as a non-empty error text; every failure, like a wrong argument count,
    // ends with status 2.
    const t_lecture_fichier a = lire_fichier(argv[1]);
    if (!a.erreur.empty()) {
        std::fprintf(stderr, "%s\n", a.erreur.c_str());
        return 2;
    }
    const std::string b = perturber_secteur(a.lignes);
    // A set result from the write is its error message.
    if (const auto erreur = enregistrer_octets(b, argv[2])) {
        std::fprintf(stderr, "%s\n", erreur->c_str());
        return 2;
    }
    return 0;
}
