# The hidden-words game plays from the sample data set when the build generates it.
if(TARGET lingopup_content)
  add_dependencies(tst_hiddenwords_page lingopup_content)
endif()
