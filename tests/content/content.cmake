# The conformance test reads the data set that the build writes into files/.
add_dependencies(tst_content lingopup_content)
# The artwork test also looks at the control library's pictures; link them unless the control
# library's code already brings them.
get_target_property(cvocx_libs cvocxctrls_impl LINK_LIBRARIES)
if(NOT "cvocxctrls_resources" IN_LIST cvocx_libs)
  target_link_libraries(tst_artwork PRIVATE cvocxctrls_resources)
endif()
