# The first twenty rooms from a fresh start in the hotel, in a data folder of their own.
add_test(NAME script.rooms-1-to-20
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/rooms-1-to-20.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-rooms-1-to-20 --fresh --quiet --scene Gameplay)
