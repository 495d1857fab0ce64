# The high-score list at the end of a game: unscrambling and scrambling a line, placing a score,
# and reading and writing a whole list in a settings file that holds all thirty lists.
add_executable(results_bench ${CMAKE_CURRENT_LIST_DIR}/results/ResultsBench.cpp)
target_link_libraries(results_bench PRIVATE results settings benchmark::benchmark_main)
target_include_directories(results_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR})
set_target_properties(results_bench PROPERTIES AUTOMOC OFF AUTORCC OFF)
