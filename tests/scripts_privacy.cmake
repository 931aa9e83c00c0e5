# The privacy buttons and notice box, each from a fresh start on the sample documents served
# locally.
set(WENDRIMAR_PRIVACY_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts)
foreach(name privacy privacy-outside-eea)
  add_test(NAME script.${name}
           COMMAND wendrimar play --script ${WENDRIMAR_PRIVACY_SCRIPTS}/${name}.play
                   --data-dir ${CMAKE_BINARY_DIR}/script-data-${name} --fresh --quiet
                   --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
endforeach()
