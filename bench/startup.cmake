# Start-up to the first painted frame and peak memory: the real main window against a bare
# 800 x 600 frameless Qt window, both started as fresh processes in the same run.
add_executable(startup_probe ${CMAKE_CURRENT_LIST_DIR}/startup_probe.cpp)
target_link_libraries(startup_probe PRIVATE ui Qt6::Widgets)

add_executable(startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_link_libraries(startup_bench PRIVATE benchmark::benchmark Qt6::Core)
target_compile_definitions(startup_bench PRIVATE
  STARTUP_PROBE="$<TARGET_FILE:startup_probe>")
add_dependencies(startup_bench startup_probe)
