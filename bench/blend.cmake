# The gradient painter against Qt's own linear gradient fill (bench/README.md).
add_executable(bench_blend ${CMAKE_CURRENT_LIST_DIR}/blend_bench.cpp)
target_link_libraries(bench_blend PRIVATE cvocxctrls_impl Qt6::Gui)
