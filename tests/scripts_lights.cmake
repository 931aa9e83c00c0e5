# Locks, levers, closets and the flashlight's power, from a fresh start in the hotel.
add_test(NAME script.lights-and-closets
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/lights-and-closets.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-lights --fresh --quiet --scene Gameplay)
