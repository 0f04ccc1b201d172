# The window plays a short script to its end with no display and no sound card.
add_test(NAME desktop/window_script
         COMMAND escape --script "${CMAKE_CURRENT_SOURCE_DIR}/desktop/fixtures/window_walk.play" --fast)
set_tests_properties(desktop/window_script PROPERTIES
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;SDL_RENDER_VSYNC=0")

# The command line: help, and the mistakes that must end in a clear error, never a false success.
set(expect_failure "${CMAKE_CURRENT_SOURCE_DIR}/scripts/broken/expect_failure.cmake")
add_test(NAME desktop/help COMMAND escape --help)
set_tests_properties(desktop/help PROPERTIES PASS_REGULAR_EXPRESSION "usage: escape")
set(desktop_env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;SDL_RENDER_VSYNC=0;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test_data")
foreach(case
    "record_into_missing_folder|/nonexistent/folder/x.play: cannot be written|--record;/nonexistent/folder/x.play;--frames;2"
    "screenshot_into_missing_folder|no folder /nonexistent/folder|--screenshot;/nonexistent/folder/x.png")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 expected)
  list(SUBLIST parts 2 -1 arguments)
  add_test(NAME desktop/${name}
           COMMAND ${CMAKE_COMMAND} "-DRUN=$<TARGET_FILE:escape>;${arguments}" -P "${expect_failure}")
  set_tests_properties(desktop/${name} PROPERTIES ENVIRONMENT "${desktop_env}"
                       PASS_REGULAR_EXPRESSION "${expected}" FAIL_REGULAR_EXPRESSION "exited with 0")
endforeach()
# Without a display and without a chosen video driver: say so, and name what works instead.
add_test(NAME desktop/no_display
         COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                 ${CMAKE_COMMAND} "-DRUN=$<TARGET_FILE:escape>;--frames;2" -P "${expect_failure}")
set_tests_properties(desktop/no_display PROPERTIES
                     PASS_REGULAR_EXPRESSION "no display.*--screenshot.*Xvfb"
                     FAIL_REGULAR_EXPRESSION "exited with 0")

# Each level escaped with the keyboard alone, in the window's script mode.
file(GLOB key_walkthroughs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/scripts/*/keys_walkthrough.play")
foreach(script ${key_walkthroughs})
  get_filename_component(folder "${script}" DIRECTORY)
  get_filename_component(level "${folder}" NAME)
  add_test(NAME desktop/keys_walkthrough/${level} COMMAND escape --script "${script}" --fast)
  set_tests_properties(desktop/keys_walkthrough/${level} PROPERTIES
                       ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;SDL_RENDER_VSYNC=0")
endforeach()
