// The four entry points of the in-process server; everything else stays hidden (exports.map).
// No exception may leave the library: each entry point turns one into a result code.
#include "controls/base/Registration.h"
#include "controls/base/Server.h"

#include <QFileInfo>
#include <dlfcn.h>
#include <new>

using namespace com;

namespace {
// The file this code was loaded from: registration records it as the server's path.
QString modulePath()
{
    Dl_info info {};
    if (!dladdr(reinterpret_cast<const void*>(&modulePath), &info) || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
}

template <class F> HRESULT guarded(F f)
{
    try {
        return f();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}
}

extern "C" {

__attribute__((visibility("default"))) HRESULT DllCanUnloadNow()
{
    return guarded([] { return cvocx::serverCanUnloadNow(); });
}

__attribute__((visibility("default"))) HRESULT DllGetClassObject(
    const Guid* clsid, const Guid* iid, void** out)
{
    if (!clsid || !iid || !out)
        return E_POINTER;
    return guarded([&] { return cvocx::serverGetClassObject(*clsid, *iid, out); });
}

__attribute__((visibility("default"))) HRESULT DllRegisterServer()
{
    return guarded([] { return cvocx::serverRegister(modulePath()); });
}

__attribute__((visibility("default"))) HRESULT DllUnregisterServer()
{
    return guarded([] { return cvocx::serverUnregister(); });
}
}
