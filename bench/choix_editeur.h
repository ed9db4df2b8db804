#pragma once

#include "editor/selection_courante.h"

#include <cstddef>
#include <cstdint>

// The editor as the user leaves it after choosing element `element` of the
// section of code `code` in the element list.
inline t_selection choisir(int code, std::size_t element)
{
    t_selection etat;
    etat.section_courante = section_de(code);
    etat.element_courant = static_cast<std::int32_t>(element);
    etat.element_choisi = true;
    return etat;
}
