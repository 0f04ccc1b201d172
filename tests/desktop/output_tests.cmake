# Outputs never go through a link and never into anything but a regular file: each case ends in
# an error naming the file, at once (a FIFO is never waited on), and the link's target is kept.
set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/outputs")
file(MAKE_DIRECTORY "${out_dir}/sounds")
file(WRITE "${out_dir}/target" "kept\n")
file(CREATE_LINK "${out_dir}/target" "${out_dir}/link" SYMBOLIC)
file(CREATE_LINK "${out_dir}/target" "${out_dir}/sounds/click.wav" SYMBOLIC)
if(NOT EXISTS "${out_dir}/fifo")
  execute_process(COMMAND mkfifo "${out_dir}/fifo")
endif()
set(walk "${CMAKE_CURRENT_SOURCE_DIR}/desktop/fixtures/window_walk.play")
foreach(case
    "log_full|--log /dev/full: is not a regular file|$<TARGET_FILE:escape-play>;--log;/dev/full;${walk}"
    "log_link|--log ${out_dir}/link: is a link|$<TARGET_FILE:escape-play>;--log;${out_dir}/link;${walk}"
    "log_fifo|--log ${out_dir}/fifo: is not a regular file|$<TARGET_FILE:escape-play>;--log;${out_dir}/fifo;${walk}"
    "script_screenshot_fifo|${out_dir}/fifo: is not a regular file|$<TARGET_FILE:escape-play>;--screenshots;${out_dir};${CMAKE_CURRENT_SOURCE_DIR}/desktop/fixtures/screenshot_fifo.play"
    "record_link|--record ${out_dir}/link: is a link|$<TARGET_FILE:escape>;--record;${out_dir}/link;--frames;2"
    "screenshot_link|${out_dir}/link: is a link|$<TARGET_FILE:escape>;--screenshot;${out_dir}/link"
    "screenshot_fifo|${out_dir}/fifo: is not a regular file|$<TARGET_FILE:escape>;--screenshot;${out_dir}/fifo"
    "soundgen_linked_clip|click.wav: is a link|$<TARGET_FILE:soundgen>;${GE_CONTENT_DIR}/sounds/sounds.json;${out_dir}/sounds")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 expected)
  list(SUBLIST parts 2 -1 run)
  add_test(NAME output/${name} COMMAND ${CMAKE_COMMAND} "-DRUN=${run}" -P "${expect_failure}")
  set_tests_properties(output/${name} PROPERTIES ENVIRONMENT "${desktop_env}" TIMEOUT 60
                       PASS_REGULAR_EXPRESSION "${expected}" FAIL_REGULAR_EXPRESSION "exited with 0")
endforeach()
