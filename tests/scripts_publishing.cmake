# The publishing features' scripts, each from a fresh start on the sample documents served locally.
set(WENDRIMAR_PUBLISHING_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts)
add_test(NAME script.game-services
         COMMAND wendrimar play --script ${WENDRIMAR_PUBLISHING_SCRIPTS}/game-services.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-game-services --fresh --quiet
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
add_test(NAME script.monitor
         COMMAND wendrimar play --script ${WENDRIMAR_PUBLISHING_SCRIPTS}/monitor.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-monitor --fresh --quiet
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
