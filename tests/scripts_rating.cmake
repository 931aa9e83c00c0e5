# The rating prompts and the social links, each from a fresh start on the sample documents served
# locally.
set(WENDRIMAR_RATING_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/content/scripts)
add_test(NAME script.rating
         COMMAND wendrimar play --script ${WENDRIMAR_RATING_SCRIPTS}/rating.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-rating --fresh --quiet
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
add_test(NAME script.social
         COMMAND wendrimar play --script ${WENDRIMAR_RATING_SCRIPTS}/social.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-social --fresh --quiet
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
add_test(NAME script.social-foreign-links
         COMMAND wendrimar play --script ${WENDRIMAR_RATING_SCRIPTS}/social-foreign-links.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-social-foreign-links --fresh --quiet
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote/variants/foreign-links
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
add_test(NAME script.in-app-review
         COMMAND wendrimar play --script ${WENDRIMAR_RATING_SCRIPTS}/in-app-review.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-in-app-review --fresh --quiet
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote/variants/in-app-review
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
add_test(NAME script.rating-ios
         COMMAND wendrimar play --script ${WENDRIMAR_RATING_SCRIPTS}/rating-ios.play
                 --data-dir ${CMAKE_BINARY_DIR}/script-data-rating-ios --fresh --quiet --platform ios
                 --serve ${CMAKE_CURRENT_SOURCE_DIR}/content/remote)
