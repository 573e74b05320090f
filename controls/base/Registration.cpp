/*
 * Writes and removes the HKEY_CLASSES_ROOT records that make the library's controls creatable: one
 * versioned TypeLib key with an Interface record per dispatch interface, then a CLSID record and a
 * ProgID record for each row of the control table. serverRegister writes the type library first
 * and the classes after it. The first failing write stops the rest of that group, and a full
 * serverUnregister then rolls back the partial result. serverUnregister tries every record
 * whatever failed before, then prunes the parent keys left empty. Both sides build their key names
 * from typeLibrary() and controlTable(), so they name the same keys.
 */
#include "controls/base/Registration.h"

#include "controls/base/ControlTable.h"
#include "controls/base/TypeLibrary.h"
#include "platform/registry/Registry.h"

#include <QFileInfo>

namespace cvocx {

using namespace com;

namespace {
    // The proxy/stub class id written as both ProxyStubClsid and ProxyStubClsid32 under each
    // dispatch interface.
    const QString kProxyStub = QStringLiteral("{00020424-0000-0000-C000-000000000046}");

    QString typeLibVersionKey()
    {
        const TypeLibDesc& lib = typeLibrary();
        // Hexadecimal, so major 11 and minor 0 give "b.0". This differs from the decimal "11.0"
        // that registerClass writes as the class's Version. serverUnregister deletes exactly this
        // subkey, so both sides must take it from here.
        return QStringLiteral("%1.%2").arg(lib.major, 0, 16).arg(lib.minor, 0, 16);
    }

    bool writeDefault(const QString& key, const QString& text)
    {
        // An empty value name addresses the key's default value.
        return reg::writeString(reg::HKEY_CLASSES_ROOT, key, QString(), text);
    }

    // Used for the Control marker, whose presence is all that matters. The handle is closed at
    // once because no value goes under the key.
    bool createKey(const QString& key)
    {
        reg::HKEY h = 0;
        if (reg::RegCreateKeyEx(reg::HKEY_CLASSES_ROOT, key, reg::KEY_WRITE, &h)
            != reg::ERROR_SUCCESS)
            return false;
        reg::RegCloseKey(h);
        return true;
    }

    // Removes key with everything below it; false only when it may still be there (the settings
    // could not be read or written), not when it was never there.
    bool deleteKey(const QString& key)
    {
        reg::HKEY h = 0;
        // Opening first tells a missing key, which counts as success, from one that cannot be
        // read, which counts as failure.
        const reg::Status found = reg::RegOpenKeyEx(reg::HKEY_CLASSES_ROOT, key, reg::KEY_READ, &h);
        if (found == reg::ERROR_FILE_NOT_FOUND)
            return true;
        if (found != reg::ERROR_SUCCESS)
            return false;
        reg::RegCloseKey(h);
        const reg::Status deleted = reg::RegDeleteTree(reg::HKEY_CLASSES_ROOT, key);
        // A key that vanished between the open and the delete still counts as gone.
        return deleted == reg::ERROR_SUCCESS || deleted == reg::ERROR_FILE_NOT_FOUND;
    }

    // Writes TypeLib\{libid}\<hex version> with the help string as its default value, the library
    // path under <lcid in hex>\lin64, the flags in decimal and the path's directory as HELPDIR.
    // With lcid 0 the path key is "0\lin64". Each write in the && chain is skipped once an earlier
    // one has failed, and the result is false.
    bool registerTypeLibrary(const QString& path)
    {
        const TypeLibDesc& lib = typeLibrary();
        const QString base
            = QStringLiteral("TypeLib\\%1\\%2").arg(lib.libid.toString(), typeLibVersionKey());
        bool ok = writeDefault(base, lib.help);
        ok = ok && writeDefault(base + QStringLiteral("\\%1\\lin64").arg(lib.lcid, 0, 16), path);
        ok = ok && writeDefault(base + QStringLiteral("\\FLAGS"), QString::number(lib.flags));
        ok = ok && writeDefault(base + QStringLiteral("\\HELPDIR"), QFileInfo(path).absolutePath());
        // The dual and event interfaces are marshalled through the type library.
        for (const TypeDesc& t : lib.types) {
            // Coclasses and enumerations get no Interface record.
            if (t.kind != TypeKind::Dispatch)
                continue;
            const QString key = QStringLiteral("Interface\\") + t.guid.toString();
            ok = ok && writeDefault(key, t.name);
            ok = ok && writeDefault(key + QStringLiteral("\\ProxyStubClsid"), kProxyStub);
            ok = ok && writeDefault(key + QStringLiteral("\\ProxyStubClsid32"), kProxyStub);
            ok = ok && writeDefault(key + QStringLiteral("\\TypeLib"), lib.libid.toString());
            // The TypeLib subkey also carries a named Version value, in the same hex form as the
            // TypeLib key.
            ok = ok
                && reg::writeString(reg::HKEY_CLASSES_ROOT, key + QStringLiteral("\\TypeLib"),
                    QStringLiteral("Version"), typeLibVersionKey());
        }
        return ok;
    }

    // Writes CLSID\{clsid} with the class name, the in-process server path with apartment
    // threading, the ProgID, an empty Control key, the toolbox entry, MiscStatus, the type library
    // id and a decimal version. It then writes the ProgID key, whose CLSID value points back to
    // the class. serverUnregister checks that back link before it removes the ProgID.
    bool registerClass(const ControlClass& c, const QString& path)
    {
        const TypeLibDesc& lib = typeLibrary();
        const QString key = QStringLiteral("CLSID\\") + c.clsid.toString();
        bool ok = writeDefault(key, c.name);
        ok = ok && writeDefault(key + QStringLiteral("\\InprocServer32"), path);
        ok = ok
            && reg::writeString(reg::HKEY_CLASSES_ROOT, key + QStringLiteral("\\InprocServer32"),
                QStringLiteral("ThreadingModel"), QStringLiteral("Apartment"));
        ok = ok && writeDefault(key + QStringLiteral("\\ProgID"), c.progId);
        ok = ok && createKey(key + QStringLiteral("\\Control"));
        // The toolbox entry is the library path, a comma and the class's bitmap resource id.
        ok = ok
            && writeDefault(key + QStringLiteral("\\ToolboxBitmap32"),
                QStringLiteral("%1, %2").arg(path).arg(c.toolboxBitmap));
        // The default MiscStatus is 0; the subkey 1 holds the class's own status bits in decimal.
        ok = ok && writeDefault(key + QStringLiteral("\\MiscStatus"), QStringLiteral("0"));
        ok = ok
            && writeDefault(key + QStringLiteral("\\MiscStatus\\1"), QString::number(c.miscStatus));
        ok = ok && writeDefault(key + QStringLiteral("\\TypeLib"), lib.libid.toString());
        ok = ok
            && writeDefault(key + QStringLiteral("\\Version"),
                QStringLiteral("%1.%2").arg(lib.major).arg(lib.minor));
        // The ProgID key's default value is the ProgID itself.
        ok = ok && writeDefault(c.progId, c.progId);
        ok = ok && writeDefault(c.progId + QStringLiteral("\\CLSID"), c.clsid.toString());
        return ok;
    }
}

HRESULT serverRegister(const QString& libraryPath)
{
    // An empty path fails before anything is written.
    if (libraryPath.isEmpty())
        return SELFREG_E_CLASS;
    // The rollback removes every row's class records too, including any left by an earlier
    // registration. The rollback's own result is dropped in favour of the failing code.
    if (!registerTypeLibrary(libraryPath)) {
        serverUnregister();
        return SELFREG_E_TYPELIB;
    }
    // Rows are written in table order. The first failing row aborts the loop and rolls back every
    // row, including those already written.
    for (const ControlRow& row : controlTable())
        if (!registerClass(row.cls, libraryPath)) {
            serverUnregister();
            return SELFREG_E_CLASS;
        }
    return S_OK;
}

HRESULT serverUnregister()
{
    const TypeLibDesc& lib = typeLibrary();
    // Every record is tried, so that as few as possible are left behind.
    bool classesGone = true;
    for (const ControlRow& row : controlTable()) {
        const ControlClass& c = row.cls;
        // Another server may have taken the ProgID since; leave it to that one.
        const auto owner = reg::readString(
            reg::HKEY_CLASSES_ROOT, c.progId + QStringLiteral("\\CLSID"), QString());
        // A missing or unreadable CLSID value, or one naming another class, leaves the ProgID key
        // alone.
        if (owner && Guid::parse(*owner) == c.clsid)
            classesGone = deleteKey(c.progId) && classesGone;
        // The CLSID record goes whatever the ProgID check found.
        classesGone = deleteKey(QStringLiteral("CLSID\\") + c.clsid.toString()) && classesGone;
    }
    bool typeLibraryGone = true;
    for (const TypeDesc& t : lib.types)
        if (t.kind == TypeKind::Dispatch)
            typeLibraryGone
                = deleteKey(QStringLiteral("Interface\\") + t.guid.toString()) && typeLibraryGone;
    const QString libKey = QStringLiteral("TypeLib\\") + lib.libid.toString();
    // Only this version's subkey is removed; any other version under libKey survives and keeps
    // libKey from being pruned.
    typeLibraryGone
        = deleteKey(libKey + QLatin1Char('\\') + typeLibVersionKey()) && typeLibraryGone;
    // The keys above the records, each only when nothing is left in it: the type library's, the
    // three kinds of record, and the classes root with its parent (HKEY_CLASSES_ROOT is kept as
    // HKEY_CURRENT_USER\Software\Classes).
    reg::deleteKeyIfEmpty(reg::HKEY_CLASSES_ROOT, libKey);
    for (const char* parent : { "CLSID", "Interface", "TypeLib" })
        reg::deleteKeyIfEmpty(reg::HKEY_CLASSES_ROOT, QString::fromLatin1(parent));
    reg::deleteKeyIfEmpty(reg::HKEY_CURRENT_USER, QStringLiteral("Software\\Classes"));
    reg::deleteKeyIfEmpty(reg::HKEY_CURRENT_USER, QStringLiteral("Software"));
    // When both groups left records behind, the class failure is the one reported.
    if (!classesGone)
        return SELFREG_E_CLASS;
    return typeLibraryGone ? S_OK : SELFREG_E_TYPELIB;
}

} // namespace cvocx
