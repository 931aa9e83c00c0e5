# The menu's more-games button and panel and the one-game promotion, from a fresh start on the
# sample documents served locally.
add_test(NAME script.publishing
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/publishing.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-publishing --fresh --quiet
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
