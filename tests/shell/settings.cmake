# Its local HTTP server (tests/support/LocalHttpServer.h) needs Qt Network, which the program
# loads only with its download module.
target_link_libraries(tst_settings PRIVATE Qt6::Network)
