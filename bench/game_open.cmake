# Click on the game menu to the game page painted, for each of the six games, against a plain Qt
# page built on a click (bench/README.md).
add_executable(bench_game_open ${CMAKE_CURRENT_LIST_DIR}/game_open_bench.cpp)
target_link_libraries(bench_game_open PRIVATE lingopup_core Qt6::Test)
add_dependencies(bench_game_open cvocxctrls)
if(TARGET lingopup_content)
  add_dependencies(bench_game_open lingopup_content)
endif()
