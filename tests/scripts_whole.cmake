# The whole game, from the first scene to the finish and back in the menu, on the sample
# documents served locally; its map is written beside the build.
add_test(NAME script.whole-game
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/whole-game.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-whole-game --fresh --quiet
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote
                 --map ${CMAKE_BINARY_DIR}/whole-game-map.svg)
# The whole game again for two more seeds (the release build plays twenty, scripts/seeds.sh): the
# library's cubes lie elsewhere, its monster walks another round and the ads come at other uses.
foreach(seed 2 3)
  add_test(NAME script.whole-game-seed-${seed}
           COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/whole-game.play
                   --data-dir ${CMAKE_BINARY_DIR}/script-data-whole-game-seed-${seed} --fresh --quiet
                   --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote --seed ${seed})
endforeach()
# Caught once by each kind of monster, from the checkpoint of room 50.
add_test(NAME script.deaths
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/deaths.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-deaths --fresh --from-checkpoint 50
                 --quiet --scene Gameplay)
