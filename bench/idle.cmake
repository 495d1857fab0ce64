# The idle window from outside: the game's CPU time, wake-ups and the X server's CPU time while
# it waits on its first screen, against a bare window that animates two squares as often.
add_executable(idle_bench ${CMAKE_CURRENT_LIST_DIR}/idle_bench.cpp)
target_link_libraries(idle_bench PRIVATE PkgConfig::XCB)
set_target_properties(idle_bench PROPERTIES AUTOMOC OFF AUTORCC OFF)
target_compile_definitions(idle_bench PRIVATE
  IDLE_GAME="$<TARGET_FILE:quadrolix>"
  IDLE_BARE="$<TARGET_FILE:startup_bare>")
add_dependencies(idle_bench startup_bare quadrolix)
