#pragma once
// The library's in-process server: class objects for its four controls, the count of live
// objects and class-object locks, and registration into the settings hive. The module's four
// exported entry points (server_exports.cpp) call these.
#include "platform/com/Control.h"

#include <QString>

namespace cvocx {

class UserControl;

// The object a container holds around one control widget, which it takes over; the class
// objects make every control through it.
com::ComPtr<com::IControl> wrapControl(UserControl* widget);

com::HRESULT serverGetClassObject(const com::Guid& clsid, const com::Guid& iid, void** out);
// S_OK when no object and no lock is outstanding, else S_FALSE.
com::HRESULT serverCanUnloadNow();
// Writes every record of the type library and the four controls for the library at path; on a
// failure removes what it wrote and returns the failing code.
com::HRESULT serverRegister(const QString& libraryPath);
// Removes every record that registration writes (and a shared parent key left empty by it).
com::HRESULT serverUnregister();

// Live objects and locks, for the entry points and tests.
long serverObjectCount();
long serverLockCount();

} // namespace cvocx
