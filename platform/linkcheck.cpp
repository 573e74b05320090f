// Empty on purpose: the layer's link check (platform/CMakeLists.txt) is its archive alone.
