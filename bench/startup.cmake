# Start-up to the first painted frame, against a bare Qt window of the same size (bench/README.md).
# Links Qt Widgets only, so that its bare window loads no more than a bare Qt program does.
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_include_directories(bench_startup PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bench_startup PRIVATE Qt6::Widgets)
add_dependencies(bench_startup lingopup)
