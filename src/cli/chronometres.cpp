#include "cli/chronometres.h"

#include <charconv>
#include <chrono>

void t_chronometres::mesurer(std::string_view phase, const std::function<void()>& travail)
{
    const auto debut = std::chrono::steady_clock::now();
    travail();
    const std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
    // A phase that runs more than once (one merge per file) is one line, its times added.
    for (auto& [nom, millisecondes] : phases_)
        if (nom == phase) {
            millisecondes += duree.count();
            return;
        }
    phases_.emplace_back(phase, duree.count());
}

void t_chronometres::ecrire(std::ostream& sortie) const
{
    for (const auto& [phase, millisecondes] : phases_) {
        char texte[32];
        const auto r = std::to_chars(texte, texte + sizeof texte, millisecondes, std::chars_format::fixed, 1);
        sortie << phase << ": " << std::string_view(texte, static_cast<std::size_t>(r.ptr - texte)) << " ms\n";
    }
}
