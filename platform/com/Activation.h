#pragma once
// Finding and loading the server library of a class.
//
// A class is found by its record in the settings hive (HKEY_CLASSES_ROOT: "<ProgID>\CLSID",
// "CLSID\{clsid}\ProgID", "CLSID\{clsid}\InprocServer32"), as registration wrote it. Without a
// record, or when the recorded file can't be loaded, a class that the program ships with is
// taken from the library beside the program (registration-free activation). A library, once
// loaded, stays loaded for the life of the process: Qt keeps data of its classes (meta objects,
// resources) that must not vanish under live widgets.
#include "platform/com/Control.h"

#include <QString>
#include <optional>

namespace com {

// ProgID -> CLSID and back: the hive's record, else the program's own list of shipped classes.
std::optional<Guid> CLSIDFromProgID(const QString& progId);
std::optional<QString> ProgIDFromCLSID(const Guid& clsid);
// A class named by CLSID text ("{...}") or by ProgID.
std::optional<Guid> CLSIDFromText(const QString& progIdOrClsid);
// The registered in-process server file of a class, when a record names one.
std::optional<QString> InprocServerPath(const Guid& clsid);
// The file beside the program that serves a shipped class.
std::optional<QString> LibraryBesideProgram(const Guid& clsid);

// The class object of a class (usually asked for IClassFactory::iid).
HRESULT CoGetClassObject(const Guid& clsid, const Guid& iid, void** out);
HRESULT CoCreateInstance(const Guid& clsid, IUnknown* outer, const Guid& iid, void** out);

// A server library's entry points, by file; the library is loaded on first use.
HRESULT ServerRegister(const QString& path);
HRESULT ServerUnregister(const QString& path);
HRESULT ServerCanUnloadNow(const QString& path);
HRESULT ServerGetClassObject(const QString& path, const Guid& clsid, const Guid& iid, void** out);
// Why the last load of a library failed (the loader's message), for tools that report it.
QString lastLoadError();

} // namespace com
