# The run's two ways back after a catch, the touch interface checked from outside, and a look
# input far past any swipe; each in a data folder of its own, started in the hotel from a fresh
# save.
foreach(script revive hud look-flick)
  add_test(NAME script.${script}
           COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/${script}.play
                   --data-dir ${CMAKE_BINARY_DIR}/script-data-${script} --fresh --quiet
                   --scene Gameplay)
endforeach()

# Standard output on a full disk: the program ends with exit code 1 and says where it could not
# write, instead of reporting a run nobody could read as a success.
add_test(NAME cli.stdout-full
         COMMAND sh -c [=[said=$("$1" play --frames 60 --data-dir "$2" --fresh 2>&1 >/dev/full)
                          code=$?
                          echo "$said"
                          [ "$code" -eq 1 ] || { echo "exit code $code, not 1"; exit 1; }
                          case "$said" in
                            *"cannot write the trace to standard output"*) ;;
                            *) exit 1 ;;
                          esac]=]
                 sh $<TARGET_FILE:wendrimar> ${CMAKE_BINARY_DIR}/script-data-stdout-full)

# A revive video closed before its reward, caught in room 5 just past its checkpoint: the
# game-over panel stays with its buttons.
add_test(NAME script.revive-closed-early
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/revive-closed-early.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-revive-closed-early --fresh
                 --from-checkpoint 5 --quiet --scene Gameplay)
