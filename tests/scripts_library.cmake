# The big library's scripts, each from the checkpoint of room 50 in a data folder of its own.
foreach(name library library-caught)
  add_test(NAME script.${name}
           COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/${name}.play
                   --data-dir ${CMAKE_BINARY_DIR}/script-data-${name} --fresh --from-checkpoint 50
                   --quiet --scene Gameplay)
endforeach()
