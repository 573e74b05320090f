# Throughput of the toolbox rewriter on a large generated module, against reading the same bytes.
add_executable(bench_rewriter ${CMAKE_CURRENT_LIST_DIR}/bench_rewriter.cpp)
target_link_libraries(bench_rewriter PRIVATE lingopup_core)
