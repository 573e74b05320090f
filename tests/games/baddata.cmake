# Every game plays the table of hostile folders (BadFolders.h) through its page in
# tests/games/tst_baddata_<game>.cpp. Each table is played in four shards at once, each shard its
# own CTest entry: the cases wait on real sound.
set(shards 4)
math(EXPR last "${shards} - 1")
file(GLOB baddata_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tst_baddata_*.cpp)
foreach(source ${baddata_sources})
  get_filename_component(name ${source} NAME_WE)
  # The test's skeleton, BadFolderTest, is a QObject of the shared header.
  target_sources(${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BadFolders.h)
  get_test_property(${name} ENVIRONMENT baddata_env)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${baddata_env};BADDATA_SHARD=0/${shards}")
  foreach(k RANGE 1 ${last})
    add_test(NAME ${name}_${k} COMMAND ${name})
    set_tests_properties(${name}_${k} PROPERTIES ENVIRONMENT
      "${baddata_env};BADDATA_SHARD=${k}/${shards}")
  endforeach()
endforeach()
