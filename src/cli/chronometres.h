#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The wall-clock time of each phase a sub-command ran, for --timings.
class t_chronometres {
  public:
    void mesurer(std::string_view phase, const std::function<void()>& travail);
    // A phase run `durees` times: its first run, then the median of the
    // others, "draw: 12.3 ms first, 4.1 ms median" (one run: "draw: 12.3 ms").
    void noter_repetitions(std::string_view phase, const std::vector<double>& durees);
    // One line per phase in the order they ran: "read: 12.3 ms".
    void ecrire(std::ostream& sortie) const;

  private:
    struct t_phase {
        std::string nom;
        double millisecondes = 0;
        std::optional<double> mediane; // of the runs after the first
    };
    std::vector<t_phase> phases_;
};
