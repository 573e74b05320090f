# The broken-folder table is played in four shards at once; each shard is its own CTest entry.
set(shards 4)
get_test_property(tst_baddata ENVIRONMENT baddata_env)
set_tests_properties(tst_baddata PROPERTIES ENVIRONMENT "${baddata_env};BADDATA_SHARD=0/${shards}")
math(EXPR last "${shards} - 1")
foreach(k RANGE 1 ${last})
  add_test(NAME tst_baddata_${k} COMMAND tst_baddata)
  set_tests_properties(tst_baddata_${k} PROPERTIES ENVIRONMENT
    "${baddata_env};BADDATA_SHARD=${k}/${shards}")
endforeach()
