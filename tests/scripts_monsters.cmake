# The monster scripts, each in a data folder of its own, started where the player meets them.
foreach(script eyes-chase eyes-caught)
  add_test(NAME script.${script}
           COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/${script}.play
                   --data-dir ${CMAKE_BINARY_DIR}/script-data-${script} --fresh --from-checkpoint 36
                   --quiet --scene Gameplay)
endforeach()
add_test(NAME script.ghost
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/ghost.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-ghost --fresh --from-checkpoint 61 --quiet --scene Gameplay)
