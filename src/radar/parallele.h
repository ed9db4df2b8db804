#pragma once

#include <optional>
#include <system_error>
#include <thread>

// Runs `ailleurs` on a second thread while `ici` runs on this one, and
// returns once both are done; where no thread can be started, both run here,
// one after the other. The two must not write to the same data.
template <typename F, typename G> void en_parallele(F&& ici, G&& ailleurs)
{
    std::optional<std::jthread> aide;
    try {
        aide.emplace(ailleurs);
    } catch (const std::system_error&) {
        ailleurs();
    }
    ici();
}
