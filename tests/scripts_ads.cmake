# The ads state: a first run saves it, a later run applies it before the document, and a
# document that turns ads off holds them off for the run. The three share one data folder, in
# this order.
set(WENDRIMAR_ADS_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts)
set(WENDRIMAR_ADS_REMOTE ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
add_test(NAME script.ads-state
         COMMAND wendrimar play --script ${WENDRIMAR_ADS_SCRIPTS}/ads-state.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-ads --fresh --quiet
                 --serve ${WENDRIMAR_ADS_REMOTE})
add_test(NAME script.ads-state-again
         COMMAND wendrimar play --script ${WENDRIMAR_ADS_SCRIPTS}/ads-state-again.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-ads --quiet
                 --serve ${WENDRIMAR_ADS_REMOTE})
add_test(NAME script.ads-off
         COMMAND wendrimar play --script ${WENDRIMAR_ADS_SCRIPTS}/ads-off.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-ads --quiet
                 --serve ${WENDRIMAR_ADS_REMOTE}/variants/ads-off --serve ${WENDRIMAR_ADS_REMOTE})
set_tests_properties(script.ads-state PROPERTIES FIXTURES_SETUP ads_saved)
set_tests_properties(script.ads-state-again PROPERTIES FIXTURES_REQUIRED ads_saved
                     FIXTURES_SETUP ads_saved_again)
set_tests_properties(script.ads-off PROPERTIES FIXTURES_REQUIRED "ads_saved;ads_saved_again")
