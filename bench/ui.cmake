# The main window's own costs: one idle step of the start arrows with the repaint it causes,
# and the board's outline band, which every set-up of a board computes.
add_executable(ui_bench ${CMAKE_CURRENT_LIST_DIR}/ui/WindowBench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/WindowAccess.cpp)
target_include_directories(ui_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(ui_bench PRIVATE ui benchmark::benchmark)
