# The server test also runs the registration tool, built beside it.
add_dependencies(tst_server regsvr)
