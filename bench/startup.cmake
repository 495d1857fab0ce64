# Start-up from exec until the window's pixels are on the screen, and peak memory: the game's
# program against a bare 800 x 600 frameless window that is built from Qt Widgets alone.
add_executable(startup_bare ${CMAKE_CURRENT_LIST_DIR}/startup_bare.cpp)
target_link_libraries(startup_bare PRIVATE Qt6::Widgets)

add_executable(startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_link_libraries(startup_bench PRIVATE PkgConfig::XCB settings)
target_include_directories(startup_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR})
set_target_properties(startup_bench PROPERTIES AUTOMOC OFF AUTORCC OFF)
target_compile_definitions(startup_bench PRIVATE
  STARTUP_GAME="$<TARGET_FILE:quadrolix>"
  STARTUP_BARE="$<TARGET_FILE:startup_bare>")
add_dependencies(startup_bench startup_bare quadrolix)
