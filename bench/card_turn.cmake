# Click to card painted and to sound in the memory game, on the real page (bench/README.md).
add_executable(bench_card_turn ${CMAKE_CURRENT_LIST_DIR}/card_turn_bench.cpp)
target_link_libraries(bench_card_turn PRIVATE lingopup_core Qt6::Test)
add_dependencies(bench_card_turn cvocxctrls)
if(TARGET lingopup_content)
  add_dependencies(bench_card_turn lingopup_content)
endif()
