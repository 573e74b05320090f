#pragma once
// Registration of the library into the settings hive: the type library records and, for every
// row of the control table, its class and ProgID records. The module's entry points
// DllRegisterServer and DllUnregisterServer (server_exports.cpp) call these.
#include "platform/com/Result.h"

#include <QString>

namespace cvocx {

// Writes every record of the type library and the control table's classes for the library at
// path; on a failure removes what it wrote and returns the failing code.
com::HRESULT serverRegister(const QString& libraryPath);
// Removes every record that registration writes, and the keys above them that it leaves empty
// (up to HKEY_CURRENT_USER\Software); a key holding anything else stays. A record that may remain
// (the settings could not be opened or written) fails it: SELFREG_E_CLASS for a class record,
// else SELFREG_E_TYPELIB.
com::HRESULT serverUnregister();

} // namespace cvocx
