# The bundled play scripts run as tests: the demo from a fresh start on the sample documents, as
# `--demo` plays it, then a second run that continues from the demo's save.
set(WENDRIMAR_SCRIPT_DATA ${CMAKE_BINARY_DIR}/script-data)
add_test(NAME script.demo
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/demo.play
                 --data-dir ${WENDRIMAR_SCRIPT_DATA} --fresh --quiet
                 --map ${CMAKE_BINARY_DIR}/demo-map.svg
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
add_test(NAME script.continue
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/continue.play
                 --data-dir ${WENDRIMAR_SCRIPT_DATA} --quiet)
set_tests_properties(script.demo PROPERTIES FIXTURES_SETUP demo_save)
set_tests_properties(script.continue PROPERTIES FIXTURES_REQUIRED demo_save)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_audio.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_library.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_menu.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_monsters.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_faults.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_firstscene.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_lights.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_wiring.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_ads.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_publishing.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_directads.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_moregames.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_privacy.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_rating.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scripts_whole.cmake)
