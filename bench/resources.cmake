# Start-up cost of the embedded art: every picture, every pointer and both animated pointers.
add_executable(resources_bench ${CMAKE_CURRENT_LIST_DIR}/resources/ResourcesBench.cpp)
target_link_libraries(resources_bench PRIVATE resources benchmark::benchmark_main)
set_target_properties(resources_bench PROPERTIES AUTOMOC OFF AUTORCC OFF)
