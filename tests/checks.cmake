# Checks on the source tree itself.
add_test(NAME check.includes
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check-includes.sh
                 ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME check.includes-self-test
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/check_includes_test.sh
                 ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check-includes.sh)
