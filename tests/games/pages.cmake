# Every game's page test tests/games/tst_<game>_page.cpp plays from the sample data set, which the
# build writes beside it. Its skeleton, GamePageTest, is a QObject of the shared header.
file(GLOB page_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tst_*_page.cpp)
foreach(source ${page_sources})
  get_filename_component(name ${source} NAME_WE)
  target_sources(${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/GamePageTest.h)
  add_dependencies(${name} lingopup_content)
endforeach()
