# Click on the game menu to the game page painted, for each of the six games, against a plain Qt
# page built on a click (bench/README.md).
lingopup_page_bench(bench_game_open game_open_bench.cpp)
