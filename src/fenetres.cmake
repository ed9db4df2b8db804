# The windows (Qt Widgets) and the `veltaro` program. Window files live in
# the folders of their subsystem, beside the core files they call.
add_library(veltaro_fenetres STATIC
  ${CMAKE_CURRENT_LIST_DIR}/app/clic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/fenetre_choix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/fenetre_couleur.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/fenetre_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/fenetre_message.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/fenetre_message2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/fenetres.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/groupe_radio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/interactions_qt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor/fenetre_coord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor/fenetre_secteur.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor/fenetre_secteur_commandes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor/fenetre_secteur_edition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor/fenetre_secteur_fichier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor/fenetre_secteur_historique.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor/fenetre_secteur_import.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor/fenetre_secteur_liste.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor/fenetre_secteur_selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor/fenetre_suivi_choix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor/fenetre_secteur_verification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor/fenetre_verification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor/modele_texte.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radar/fenetre_centrer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radar/fenetre_radar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radar/fenetre_radar_clic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radar/fenetre_radar_menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radar/fenetre_range.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radar/fenetre_rot.cpp
)
target_include_directories(veltaro_fenetres PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(veltaro_fenetres PUBLIC veltaro_noyau veltaro_canevas_qt Qt6::Widgets)

add_executable(veltaro ${CMAKE_CURRENT_LIST_DIR}/app/main.cpp)
target_link_libraries(veltaro PRIVATE veltaro_fenetres)

if(VELTARO_BENCH)
  # The windows on the generated 50 MB sector (the generator is in bench/).
  find_package(benchmark REQUIRED)
  add_executable(bench_fenetres ${CMAKE_CURRENT_LIST_DIR}/../bench/fenetres_bench.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/../bench/programme_charge.cpp)
  target_link_libraries(bench_fenetres PRIVATE veltaro_fenetres veltaro_generateur benchmark::benchmark)
  # A left click on the radar in select mode.
  add_executable(bench_selection ${CMAKE_CURRENT_LIST_DIR}/../bench/selection_bench.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/../bench/programme_charge.cpp)
  target_link_libraries(bench_selection PRIVATE veltaro_fenetres veltaro_generateur benchmark::benchmark)
  # An addition undone and redone in the editor window.
  add_executable(bench_annuler_fenetre ${CMAKE_CURRENT_LIST_DIR}/../bench/annuler_fenetre_bench.cpp
                                       ${CMAKE_CURRENT_LIST_DIR}/../bench/programme_charge.cpp)
  target_link_libraries(bench_annuler_fenetre PRIVATE veltaro_fenetres veltaro_generateur benchmark::benchmark)
endif()
