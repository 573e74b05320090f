# The find-the-word game plays from the sample data set when the build generates it.
if(TARGET lingopup_content)
  add_dependencies(tst_findword_page lingopup_content)
endif()
