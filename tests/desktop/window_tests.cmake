# The window plays a short script to its end with no display and no sound card.
add_test(NAME desktop/window_script
         COMMAND escape --script "${CMAKE_CURRENT_SOURCE_DIR}/desktop/fixtures/window_walk.play" --fast)
set_tests_properties(desktop/window_script PROPERTIES
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;SDL_RENDER_VSYNC=0")
