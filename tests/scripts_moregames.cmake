# The menu's more-games button and panel and the one-game promotion, from a fresh start on the
# sample documents served locally.
add_test(NAME script.publishing
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/publishing.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-publishing --fresh --quiet
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
# Hostile pictures: first served (variants/hostile-pictures/ before the sample), then, planted in
# the same data folder as if by an earlier run or a damaged disk, read when the panel opens.
set(WENDRIMAR_HOSTILE_DATA ${CMAKE_BINARY_DIR}/script-data-hostile-pictures)
set(WENDRIMAR_HOSTILE_PICTURES
    ${CMAKE_CURRENT_SOURCE_DIR}/content/remote/variants/hostile-pictures/MoreGames/pictures)
add_test(NAME script.hostile-pictures
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/hostile-pictures.play
                 --data-dir ${WENDRIMAR_HOSTILE_DATA} --fresh --quiet
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote/variants/hostile-pictures
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
add_test(NAME script.hostile-pictures-planted
         COMMAND ${CMAKE_COMMAND} -E copy ${WENDRIMAR_HOSTILE_PICTURES}/night-warden.png
                 ${WENDRIMAR_HOSTILE_PICTURES}/ghost-ferry.png
                 ${WENDRIMAR_HOSTILE_DATA}/downloaded-pictures/)
add_test(NAME script.hostile-picture-files
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/hostile-picture-files.play
                 --data-dir ${WENDRIMAR_HOSTILE_DATA} --quiet
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
set_tests_properties(script.hostile-pictures PROPERTIES FIXTURES_SETUP hostile_pictures_served)
set_tests_properties(script.hostile-pictures-planted PROPERTIES
                     FIXTURES_REQUIRED hostile_pictures_served FIXTURES_SETUP hostile_pictures_planted)
set_tests_properties(script.hostile-picture-files PROPERTIES
                     FIXTURES_REQUIRED hostile_pictures_planted)
