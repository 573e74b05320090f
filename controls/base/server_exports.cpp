// The four entry points of the in-process server; everything else stays hidden.
#include <cstdint>

extern "C" {
__attribute__((visibility("default"))) std::int32_t DllCanUnloadNow() { return 0; }
}
