/*
 * Records how long each named phase took, in the order the phases first ran, and prints them for
 * --timings. mesurer times a callback and adds repeated runs of the same name into one entry.
 * noter_repetitions stores durations measured elsewhere as a first run plus a median. ecrire
 * prints one line per entry.
 */
#include "cli/chronometres.h"

#include <algorithm>
#include <charconv>
#include <chrono>

// travail runs synchronously; if it throws, the exception leaves before any time is recorded.
void t_chronometres::mesurer(std::string_view phase, const std::function<void()>& travail)
{
    const auto debut = std::chrono::steady_clock::now();
    travail();
    // steady_clock is unaffected by changes to the system clock; the difference becomes double
    // milliseconds.
    const std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
    // A phase that runs more than once (one merge per file) is one line, its times added.
    for (t_phase& p : phases_)
        if (p.nom == phase) {
            p.millisecondes += duree.count();
            return;
        }
    // A new name is appended at the end, so the list keeps first-run order and has no median.
    phases_.push_back({std::string(phase), duree.count(), std::nullopt});
}

// Always adds a new entry, even when the name is already listed.
void t_chronometres::noter_repetitions(std::string_view phase, const std::vector<double>& durees)
{
    if (durees.empty())
        return;
    // Example: {12.3, 5, 3, 4.1} keeps 12.3 as the first run; the others sort to {3, 4.1, 5}, m is
    // 1 and the count is odd, so the median is 4.1.
    t_phase p{std::string(phase), durees.front(), std::nullopt};
    std::vector<double> autres(durees.begin() + 1, durees.end());
    if (!autres.empty()) {
        std::ranges::sort(autres);
        const std::size_t m = autres.size() / 2;
        // With an even count, such as {3, 5}, m is 1 and the median is (3 + 5) / 2 = 4.
        p.mediane = autres.size() % 2 ? autres[m] : (autres[m - 1] + autres[m]) / 2;
    }
    phases_.push_back(std::move(p));
}

void t_chronometres::ecrire(std::ostream& sortie) const
{
    const auto ms = [](double millisecondes) {
        char texte[32];
        // Fixed notation with one decimal, so 12.345 prints as "12.3 ms"; the 32-character buffer
        // holds the text.
        const auto r = std::to_chars(texte, texte + sizeof texte, millisecondes, std::chars_format::fixed, 1);
        return std::string(texte, static_cast<std::size_t>(r.ptr - texte)) + " ms";
    };
    for (const t_phase& p : phases_) {
        sortie << p.nom << ": " << ms(p.millisecondes);
        if (p.mediane)
            sortie << " first, " << ms(*p.mediane) << " median";
        sortie << '\n';
    }
}
