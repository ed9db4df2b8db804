#pragma once

#include "model/coeurs.h"

#include <exception>
#include <optional>
#include <system_error>
#include <thread>

// Runs `ailleurs` on a second thread while `ici` runs on this one, and
// returns once both are done; where no thread can be started, both run here,
// one after the other. The two must not write to the same data. An exception
// thrown by `ailleurs` comes out here once both are over; one thrown by
// `ici` comes out once `ailleurs` is over, and wins.
template <typename F, typename G> void en_parallele(F&& ici, G&& ailleurs)
{
    std::exception_ptr erreur;
    auto garde = [&] {
        try {
            ailleurs();
        } catch (...) {
            erreur = std::current_exception();
        }
    };
    {
        std::optional<std::jthread> aide;
        try {
            aide.emplace(garde);
        } catch (const std::system_error&) {
            garde();
        }
        ici();
    }
    if (erreur)
        std::rethrow_exception(erreur);
}

// Two where the machine has them.
inline t_coeurs coeurs_disponibles()
{
    static const t_coeurs coeurs = std::thread::hardware_concurrency() >= 2 ? t_coeurs::deux : t_coeurs::un;
    return coeurs;
}
