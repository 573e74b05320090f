# Click to card painted and to sound in the memory game, on the real page (bench/README.md).
lingopup_page_bench(bench_card_turn card_turn_bench.cpp)
