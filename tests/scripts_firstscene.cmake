# The first scene's scripts, each from a fresh start on the sample documents served locally
# (offline.play has no server at all).
set(WENDRIMAR_FIRSTSCENE_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts)
set(WENDRIMAR_REMOTE ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
add_test(NAME script.startup
         COMMAND wendrimar play --script ${WENDRIMAR_FIRSTSCENE_SCRIPTS}/startup.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-startup --fresh --quiet
                 --serve ${WENDRIMAR_REMOTE}/variants/france --serve ${WENDRIMAR_REMOTE})
add_test(NAME script.consent-popup
         COMMAND wendrimar play --script ${WENDRIMAR_FIRSTSCENE_SCRIPTS}/consent-popup.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-consent --fresh --quiet
                 --serve ${WENDRIMAR_REMOTE})
add_test(NAME script.consent-popup-again
         COMMAND wendrimar play --script ${WENDRIMAR_FIRSTSCENE_SCRIPTS}/consent-popup-again.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-consent --quiet
                 --serve ${WENDRIMAR_REMOTE})
set_tests_properties(script.consent-popup PROPERTIES FIXTURES_SETUP consent_done)
set_tests_properties(script.consent-popup-again PROPERTIES FIXTURES_REQUIRED consent_done)
add_test(NAME script.offline
         COMMAND wendrimar play --script ${WENDRIMAR_FIRSTSCENE_SCRIPTS}/offline.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-offline --fresh --quiet)
add_test(NAME script.ios-tracking
         COMMAND wendrimar play --script ${WENDRIMAR_FIRSTSCENE_SCRIPTS}/ios-tracking.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-ios --fresh --quiet --platform ios
                 --serve ${WENDRIMAR_REMOTE})
add_test(NAME script.consent-late
         COMMAND wendrimar play --script ${WENDRIMAR_FIRSTSCENE_SCRIPTS}/consent-late.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-consent-late --fresh --quiet
                 --serve ${WENDRIMAR_REMOTE})
add_test(NAME script.menu-start
         COMMAND wendrimar play --script ${WENDRIMAR_FIRSTSCENE_SCRIPTS}/menu-start.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-menu-start --fresh --quiet
                 --scene MainMenu --serve ${WENDRIMAR_REMOTE})
