#pragma once
// The controls this library serves, one row each: the class record (name, identities, ProgID,
// toolbox bitmap, misc status) that registration writes and the type library describes, and the
// factory that makes the control. Creation (the class objects) and registration read this table
// alone; the rows keep the order in which the classes are registered.
//
// A control becomes creatable when its row names a factory: in ControlTable.cpp, include the
// control's header and set its row's `create` to `make<Colors>` (the control's constructor takes
// its `const ControlClass&`, as Pane's does). A row without a factory is registered, but its class
// object is refused with CLASS_E_CLASSNOTAVAILABLE. A control's members and events, which
// dispatch and the type library read, are described in TypeLibrary.cpp.
#include "platform/com/Guid.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace cvocx {

class UserControl;

struct ControlClass {
    QString name; // "Pane"
    com::Guid clsid;
    com::Guid iid; // default interface
    com::Guid eventIid; // event interface
    QString progId;
    int toolboxBitmap = 0;
    std::uint32_t miscStatus = 0;
};

// Makes a new control widget of the class it is given; the class object wraps it.
using ControlFactory = UserControl* (*)(const ControlClass& cls);

struct ControlRow {
    ControlClass cls;
    ControlFactory create = nullptr; // none: registered, not creatable yet
};

const std::vector<ControlRow>& controlTable();

const ControlClass* findClass(const com::Guid& clsid);
// Whether the class has a factory; only such classes hand out a class object.
bool canCreate(const com::Guid& clsid);
// A new control of the class, or nullptr when the class is unknown or not creatable.
UserControl* createControl(const com::Guid& clsid);

} // namespace cvocx
