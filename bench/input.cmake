# The board's answer to the player: a press on a line preview until the board's repaint is done,
# the program's own pauses left out.
add_executable(input_bench ${CMAKE_CURRENT_LIST_DIR}/ui/InputBench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/WindowAccess.cpp)
target_link_libraries(input_bench PRIVATE ui benchmark::benchmark Qt6::Test)
target_include_directories(input_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
