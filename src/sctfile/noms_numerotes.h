#pragma once

// Names turned into small numbers, the same number for the same name in
// both sectors of a comparison: the families of the pairing.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class t_noms_numerotes {
  public:
    std::uint32_t numero(std::string_view nom)
    {
        const auto i = table_.find(nom);
        if (i != table_.end())
            return i->second;
        const auto n = static_cast<std::uint32_t>(noms_.size());
        noms_.emplace_back(nom);
        table_.emplace(noms_.back(), n);
        return n;
    }
    const std::string& nom(std::uint32_t numero) const { return noms_[numero]; }

  private:
    struct t_hachage {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::uint32_t, t_hachage, std::equal_to<>> table_;
    std::deque<std::string> noms_; // a name stays where it is while others are added
};
