# The run's two ways back after a catch, the touch interface checked from outside, and a look
# input far past any swipe; each in a data folder of its own, started in the hotel from a fresh
# save.
foreach(script revive hud look-flick)
  add_test(NAME script.${script}
           COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/${script}.play
                   --data-dir ${CMAKE_BINARY_DIR}/script-data-${script} --fresh --quiet
                   --scene Gameplay)
endforeach()
