#pragma once

#include "model/secteur.h"
#include "reglages/fichier_ini.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One entry of the colour table: the key name in [couleur] and [afich], the
// colour (0x00BBGGRR) and the "shown" switch.
struct t_couleur {
    std::string nom;
    std::int32_t couleur = 0;
    bool visible = false;
};

// Entry 0 is the background, 1 to 13 the sections in section-code order,
// 14 the range rings, 15 the highlight; 16 to 19 are only stored.
constexpr int nombre_couleurs = 20;
constexpr int couleur_fond = 0;
constexpr int couleur_cercles = 14;
constexpr int couleur_selection = 15;

using t_table_couleurs = std::array<t_couleur, nombre_couleurs>;

// The colour table entry of a section: its place in the section order, from 1.
constexpr int entree_couleur(t_section section)
{
    for (std::size_t i = 0; i < std::size(sections_dans_l_ordre); ++i)
        if (sections_dans_l_ordre[i] == section)
            return static_cast<int>(i) + 1;
    return couleur_fond;
}

using t_noms_sections = std::array<std::string, 14>;

// The colour table of a newly written params.ini: a dark radar picture with
// one readable colour per section. Entries 1 to 13 are named after the
// section tags; the free entries "fond", "cercles", "selection", "libre16" to
// "libre19".
t_table_couleurs couleurs_par_defaut();
// Index 1 to 13: the thirteen section tags; index 0 stays empty.
t_noms_sections noms_sections_par_defaut();

// A default-constructed value holds the built-in settings.
struct t_parametres {
    std::string police_ecran = "Arial";
    std::int32_t taille_ecran = 8;
    // The editor lists' font: edited in the display settings dialog and kept
    // in params.ini, for the settings files it shares; the lists keep Qt's.
    std::string police_liste = "Arial";
    std::int32_t taille_liste = 8;
    t_table_couleurs couleurs = couleurs_par_defaut();
    // Index 1 to 13: the key names 1 to 13 of [couleur], which the editor
    // compares with the section tags.
    t_noms_sections noms_sections = noms_sections_par_defaut();
    // The "shown" switches of the ground maps, [REGIONS] and [LABELS], which
    // carry their own colours and so have no entry in the colour table.
    bool regions_visibles = true;
    bool labels_visibles = true;
    // "noms sans chevauchement": a name of an airport, VOR, NDB or fix that
    // would overlap a name already written is left out.
    bool noms_sans_chevauchement = false;
};

// Their keys in [afich].
constexpr std::string_view cle_regions = "REGIONS";
constexpr std::string_view cle_labels = "LABELS";
constexpr std::string_view cle_noms_sans_chevauchement = "NOMS_SANS_CHEVAUCHEMENT";

// Start-up reading: list font, colour table, section names and, replacing
// `liste_detail`, the colour details. What is missing or does not convert
// keeps the value `parametres` held: a font whose name is missing or empty,
// a size that is not an integer from 1 to 200, a colour text that is not a colour. When
// [couleur] has fewer than 20 keys, the entries past its last key keep their
// whole entry (name, colour and switch). The switches of [REGIONS] and
// [LABELS] and "noms sans chevauchement" follow their keys in [afich]
// ("true" alone sets them), and like the rest keep their value when the key
// is missing: a file written before they existed leaves them as they were.
void lire_parametres(const t_fichier_ini& ini, t_parametres& parametres, std::vector<t_define>& liste_detail);

// A font size as typed or stored: a decimal integer within the bounds a
// font can be drawn at.
constexpr std::int32_t taille_police_minimale = 1;
constexpr std::int32_t taille_police_maximale = 200;
enum class t_erreur_taille { aucune, non_entiere, hors_limites };
struct t_saisie_taille {
    std::int32_t taille = 0; // when no error
    t_erreur_taille erreur = t_erreur_taille::aucune;
};
t_saisie_taille lire_taille_police(std::string_view texte);

// The radar picture's font, read when the radar window is created; the same
// rules for what is missing.
void lire_police_ecran(const t_fichier_ini& ini, t_parametres& parametres);

// Writing at exit: every value replaces its key where it stands; a missing
// key is added at the end of its section.
void ecrire_parametres(t_fichier_ini& ini, const t_parametres& parametres, const std::vector<t_define>& liste_detail);

// The arc function whose argument left -1..1 when a bearing was computed.
enum class t_fonction_arc { arcsin, arccos };

// Keeps in [erreur] the values of a bearing that could not be computed:
// "module" the distance, and "y2-y1" (arcsin) or "x2-x1" (arccos) the
// difference, each 16 characters wide with 8 decimals.
void noter_erreur_angle(t_fichier_ini& ini, t_fonction_arc fonction, long double module, long double difference);
