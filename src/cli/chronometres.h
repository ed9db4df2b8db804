#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The wall-clock time of each phase a sub-command ran, for --timings.
class t_chronometres {
  public:
    void mesurer(std::string_view phase, const std::function<void()>& travail);
    // One line per phase in the order they ran: "read: 12.3 ms".
    void ecrire(std::ostream& sortie) const;

  private:
    std::vector<std::pair<std::string, double>> phases_; // milliseconds
};
