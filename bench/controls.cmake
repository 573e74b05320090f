# Creating the tab strip, spin box and colour button through the component layer against Qt's
# QTabBar, QSpinBox and QPushButton (bench/README.md).
add_executable(bench_controls ${CMAKE_CURRENT_LIST_DIR}/controls_bench.cpp)
target_link_libraries(bench_controls PRIVATE lingopup_com Qt6::Widgets)
add_dependencies(bench_controls cvocxctrls)
