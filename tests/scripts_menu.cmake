# The settings pop-up in the menu and in the hotel, on an upright phone from a fresh start.
add_test(NAME script.settings
         COMMAND wendrimar play --script ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts/settings.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-settings --fresh --quiet
                 --screen 1080x2400)
