# The computer's turn and the sacrifice search on the largest shape, pauses excluded.
add_executable(engine_bench ${CMAKE_CURRENT_LIST_DIR}/engine_turn.cpp)
target_link_libraries(engine_bench PRIVATE session opponent_reference benchmark::benchmark_main)
