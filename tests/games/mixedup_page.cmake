# The mixed-up letters game plays from the sample data set when the build generates it.
if(TARGET lingopup_content)
  add_dependencies(tst_mixedup_page lingopup_content)
endif()
