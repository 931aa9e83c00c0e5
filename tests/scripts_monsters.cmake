# The monster scripts, each in a data folder of its own, started where the player meets them.
foreach(script eyes-chase eyes-caught eyes-hidden)
  add_test(NAME script.${script}
           COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/${script}.play
                   --data-dir ${CMAKE_BINARY_DIR}/script-data-${script} --fresh --from-checkpoint 36
                   --quiet --scene Gameplay)
endforeach()
add_test(NAME script.ghost
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/ghost.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-ghost --fresh --from-checkpoint 61 --quiet --scene Gameplay)
# The ambush lessons: room 7 from a fresh run, room 9 past room 7 from the checkpoint in room 5,
# room 16 from the checkpoint in room 15.
add_test(NAME script.ambush-room-7
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/ambush-room-7.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-ambush-room-7 --fresh --quiet --scene Gameplay)
add_test(NAME script.ambush-room-9
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/ambush-room-9.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-ambush-room-9 --fresh --from-checkpoint 5
                 --quiet --scene Gameplay)
add_test(NAME script.ambush-room-16
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/ambush-room-16.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-ambush-room-16 --fresh --from-checkpoint 15
                 --quiet --scene Gameplay)
