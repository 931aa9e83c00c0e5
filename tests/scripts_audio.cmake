# The music and scare scripts, each from a fresh start in a data folder of its own.
add_test(NAME script.scares
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/scares.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-scares --fresh --quiet --scene Gameplay)
