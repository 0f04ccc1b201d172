# Runs the command list RUN, echoes its output and its exit code (tests require a failure).
execute_process(COMMAND ${RUN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
message("exited with ${code}")
