#pragma once
// The library's in-process server: class objects for the creatable rows of the control table
// (ControlTable.h) and the count of live objects and class-object locks. The module's entry
// points DllGetClassObject and DllCanUnloadNow (server_exports.cpp) call these; registration
// lives in Registration.h.
#include "platform/com/Control.h"

namespace cvocx {

class UserControl;

// The object a container holds around one control widget, which it takes over; the class
// objects make every control through it.
com::ComPtr<com::IControl> wrapControl(UserControl* widget);

com::HRESULT serverGetClassObject(const com::Guid& clsid, const com::Guid& iid, void** out);
// S_OK when no object and no lock is outstanding, else S_FALSE.
com::HRESULT serverCanUnloadNow();

// Live objects and locks, for the entry points and tests.
long serverObjectCount();
long serverLockCount();

} // namespace cvocx
