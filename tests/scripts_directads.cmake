# The direct ad network: app-open ads, its banner, and the mediation banner beside it, each from a
# fresh start on a variant of the sample metadata document.
set(WENDRIMAR_DIRECTADS_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts)
set(WENDRIMAR_DIRECTADS_REMOTE ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
foreach(name IN ITEMS app-open direct-banner mediation-banner)
  if(name STREQUAL "app-open")
    set(variant app-open)
  elseif(name STREQUAL "direct-banner")
    set(variant ads-direct-banner)
  else()
    set(variant ads-mediation-banner)
  endif()
  add_test(NAME script.${name}
           COMMAND wendrimar play --script ${WENDRIMAR_DIRECTADS_SCRIPTS}/${name}.play
                   --data-dir ${CMAKE_BINARY_DIR}/script-data-${name} --fresh --quiet
                   --serve ${WENDRIMAR_DIRECTADS_REMOTE}/variants/${variant}
                   --serve ${WENDRIMAR_DIRECTADS_REMOTE})
endforeach()
# A second run on app-open.play's data folder: the saved switch starts the network early.
add_test(NAME script.app-open-again
         COMMAND wendrimar play --script ${WENDRIMAR_DIRECTADS_SCRIPTS}/app-open-again.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-app-open --quiet
                 --serve ${WENDRIMAR_DIRECTADS_REMOTE}/variants/app-open
                 --serve ${WENDRIMAR_DIRECTADS_REMOTE})
set_tests_properties(script.app-open PROPERTIES FIXTURES_SETUP app_open_saved)
set_tests_properties(script.app-open-again PROPERTIES FIXTURES_REQUIRED app_open_saved)
