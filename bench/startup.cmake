# Start-up to the first whole frame on screen, measured from outside through the X server's DAMAGE
# extension, against a bare Qt window of the same size (bench/README.md).
pkg_check_modules(XCB_DAMAGE REQUIRED IMPORTED_TARGET xcb xcb-damage)
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_link_libraries(bench_startup PRIVATE Qt6::Gui PkgConfig::XCB_DAMAGE)
add_dependencies(bench_startup lingopup bench_startup_bare)
# The reference links Qt Widgets only, so that it loads no more than a bare Qt program does.
add_executable(bench_startup_bare ${CMAKE_CURRENT_LIST_DIR}/startup_bare.cpp)
target_link_libraries(bench_startup_bare PRIVATE Qt6::Widgets)
set_target_properties(bench_startup_bare PROPERTIES AUTOMOC OFF)
