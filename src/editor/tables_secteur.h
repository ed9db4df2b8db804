#pragma once

// The table of a sector that holds records of type T in a section, and
// estimates of the memory tables hold, in bytes, for the history's bound.

#include "model/secteur.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// The table of records T of `section`; the route sections name their own.
template <typename T, typename S> auto& table_de(S& s, t_section section)
{
    if constexpr (std::is_same_v<T, VOR>)
        return section == t_section::ndb ? s.liste_ndb : s.liste_vor;
    else if constexpr (std::is_same_v<T, FIXE>)
        return s.liste_fixes;
    else if constexpr (std::is_same_v<T, Airport>)
        return s.liste_airport;
    else if constexpr (std::is_same_v<T, RUNWAY>)
        return s.liste_runway;
    else if constexpr (std::is_same_v<T, GEO>)
        return s.liste_geo;
    else if constexpr (std::is_same_v<T, t_define>)
        return s.liste_define;
    else {
        static_assert(std::is_same_v<T, ROUTE>);
        auto* routes = table_routes(s, section);
        if (routes == nullptr)
            throw std::invalid_argument("pas de table pour cette section");
        return *routes;
    }
}

inline std::size_t octets(const std::string& texte)
{
    // Short strings live inside the object.
    return texte.capacity() > 15 ? texte.capacity() + 1 : 0;
}

// What one record holds beyond its own size.
template <typename T> std::size_t octets_element(const T& e)
{
    if constexpr (std::is_same_v<T, ROUTE>)
        return e.points.capacity() * sizeof(t_segment) + octets(e.nom);
    else if constexpr (std::is_same_v<T, GEO>)
        return octets(e.nom_couleur);
    else if constexpr (std::is_same_v<T, t_define>)
        return octets(e.nom) + octets(e.valeur);
    else if constexpr (std::is_same_v<T, std::string>)
        return octets(e);
    else if constexpr (std::is_same_v<T, RUNWAY>)
        return octets(e.commentaire);
    else if constexpr (std::is_same_v<T, VOR> || std::is_same_v<T, FIXE> || std::is_same_v<T, Airport>)
        return octets(e.nom) + octets(e.commentaire);
    else
        return 0;
}

template <typename T> std::size_t octets_table(const std::vector<T>& table)
{
    std::size_t n = table.capacity() * sizeof(T);
    for (const T& e : table)
        n += octets_element(e);
    return n;
}

std::size_t octets_secteur(const t_secteur& s);
