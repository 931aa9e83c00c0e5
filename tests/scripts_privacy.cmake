# The privacy buttons and notice box, and the cross-promotion pop-up, each from a fresh start on
# the sample documents served locally (privacy-again.play continues privacy.play's data folder).
set(WENDRIMAR_PRIVACY_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts)
foreach(name privacy privacy-outside-eea)
  add_test(NAME script.${name}
           COMMAND wendrimar play --script ${WENDRIMAR_PRIVACY_SCRIPTS}/${name}.play
                   --data-dir ${CMAKE_BINARY_DIR}/script-data-${name} --fresh --quiet
                   --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
endforeach()
add_test(NAME script.privacy-again
         COMMAND wendrimar play --script ${WENDRIMAR_PRIVACY_SCRIPTS}/privacy-again.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-privacy --quiet
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
set_tests_properties(script.privacy PROPERTIES FIXTURES_SETUP privacy_done)
set_tests_properties(script.privacy-again PROPERTIES FIXTURES_REQUIRED privacy_done)
# The cross-promotion pop-up switched on by its variant of the metadata.
add_test(NAME script.cross-promo
         COMMAND wendrimar play --script ${WENDRIMAR_PRIVACY_SCRIPTS}/cross-promo.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-cross-promo --fresh --quiet
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote/variants/cross-promo
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
