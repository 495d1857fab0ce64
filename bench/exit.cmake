# How long the player waits for the game to end: the close request (the window manager's close,
# the game's close button, the session's end) until the process has ended.
add_executable(exit_bench ${CMAKE_CURRENT_LIST_DIR}/exit_bench.cpp)
target_link_libraries(exit_bench PRIVATE PkgConfig::XCB)
set_target_properties(exit_bench PROPERTIES AUTOMOC OFF AUTORCC OFF)
target_compile_definitions(exit_bench PRIVATE EXIT_GAME="$<TARGET_FILE:quadrolix>")
add_dependencies(exit_bench quadrolix)
