# Set-up of the Emscripten build (included by the root CMakeLists.txt): nlohmann-json from a
# folder of its own, since the system's include folder would bring glibc's headers in place of
# Emscripten's. The core is built with Emscripten's default for exceptions (a throw aborts,
# nothing is caught, no unwinding code): the game's code reports its errors without them.

find_path(GE_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
set(ge_json_dir "${CMAKE_BINARY_DIR}/third_party")
file(COPY "${GE_NLOHMANN_INCLUDE}/nlohmann" DESTINATION "${ge_json_dir}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${ge_json_dir}")

# Small over fast: -Oz with link-time optimisation takes about a third off the core.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
add_compile_options(-flto)
add_link_options(-flto -Oz)
