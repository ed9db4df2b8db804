#pragma once

#include "editor/etat_editeur.h"

#include <cstddef>
#include <cstdint>

// The editor as the user leaves it after choosing element `element` of the
// section of code `code` in the element list.
inline t_etat_editeur choisir(int code, std::size_t element)
{
    t_etat_editeur etat;
    etat.section_courante = code;
    etat.element_courant = static_cast<std::int32_t>(element);
    etat.element_choisi = true;
    return etat;
}
