/*
 * Implements the Reg* calls and conveniences of Registry.h on top of the Hive storage. A handle is
 * only a number mapped to a path of key names: either a fixed root or an entry in the handle
 * table. Every call on a key goes through onKey. It takes the shared lock, turns the handle into a
 * path, finds or creates the key in the hive and runs a small work function on its id. Writes run
 * inside one Hive::Transaction that is committed only when the work succeeds. Because each call
 * looks its key up again, a handle whose key was deleted simply yields ERROR_FILE_NOT_FOUND.
 */
#include "platform/registry/Registry.h"

#include "platform/registry/Hive.h"

#include <cstring>
#include <map>
#include <mutex>

namespace reg {

using storage::Hive;
using storage::KeyId;

namespace {

    // The open keys by handle, each as its path from the hive's top, root name first. Its lock
    // also serializes every call on the hive.
    struct Handles {
        std::recursive_mutex mutex;
        std::map<HKEY, QStringList> open;
        // The next handle to give out. Handles advance by 4 and wrap back to 0x100 before reaching
        // 0x80000000, where the root handles begin, so a handle from the table never equals a
        // root.
        HKEY next = 0x100;
    };

    Handles& handles()
    {
        // Built on first use, so the table and its lock exist before any call needs them.
        static Handles h;
        return h;
    }

    // Empty segments are dropped, so "\Software\\App\" and "Software\App" both give [Software,
    // App], and an empty string gives an empty list, meaning the key itself.
    QStringList splitPath(const QString& path) { return path.split(u'\\', Qt::SkipEmptyParts); }

    // HKEY_CLASSES_ROOT maps to HKEY_CURRENT_USER\Software\Classes, so both reach the same stored
    // keys; an unknown value gives nothing.
    std::optional<QStringList> rootPath(HKEY root)
    {
        switch (root) {
        case HKEY_CURRENT_USER:
            return QStringList { QStringLiteral("HKEY_CURRENT_USER") };
        case HKEY_CLASSES_ROOT:
            return QStringList { QStringLiteral("HKEY_CURRENT_USER"), QStringLiteral("Software"),
                QStringLiteral("Classes") };
        case HKEY_LOCAL_MACHINE:
            return QStringList { QStringLiteral("HKEY_LOCAL_MACHINE") };
        default:
            return std::nullopt;
        }
    }

    std::optional<QStringList> handlePath(HKEY key)
    {
        // Roots are checked first because they are never entered in the table.
        if (auto r = rootPath(key))
            return r;
        auto it = handles().open.find(key);
        if (it == handles().open.end())
            return std::nullopt;
        return it->second;
    }

    // The caller must hold the lock. With next at 0x100, this returns 0x100 and leaves next at
    // 0x104.
    HKEY newHandle(const QStringList& path)
    {
        Handles& h = handles();
        HKEY k = h.next;
        h.next += 4;
        if (h.next >= 0x80000000u)
            h.next = 0x100;
        h.open[k] = path;
        return k;
    }

    enum class Access {
        Read, // the key must exist
        Write, // the key must exist; one transaction
        Create, // the key and any missing keys above it are created; one transaction
    };

    // Every call on a key: under the lock, the key below the handle's path, in the open hive.
    // An unknown handle is ERROR_INVALID_HANDLE, a hive that cannot be opened (or a write that
    // cannot begin) ERROR_REGISTRY_IO_FAILED, a missing key ERROR_FILE_NOT_FOUND. Then work(id)
    // runs; a write is committed only when it succeeds. With opened, a successful call opens a
    // handle to the key there.
    template <class Work>
    Status onKey(
        HKEY key, const QStringList& below, Access access, Work work, HKEY* opened = nullptr)
    {
        // The lock is held for the whole call, work included, so work functions use the hive
        // directly without locking again.
        std::lock_guard lock(handles().mutex);
        const auto base = handlePath(key);
        if (!base)
            return ERROR_INVALID_HANDLE;
        const QStringList path = *base + below;
        Hive& hive = Hive::instance();
        Status status;
        // Reads start no transaction; available() opens the hive when it is time to try again.
        if (access == Access::Read) {
            if (!hive.available())
                return ERROR_REGISTRY_IO_FAILED;
            const KeyId id = hive.findKey(path);
            if (id == 0)
                return ERROR_FILE_NOT_FOUND;
            status = work(id);
        } else {
            // The transaction's destructor rolls back unless it was committed, so every early
            // return, including keys that createKey made above, leaves the hive as it was.
            Hive::Transaction txn(hive);
            if (!txn.begun())
                return ERROR_REGISTRY_IO_FAILED;
            const KeyId id = access == Access::Create ? hive.createKey(path) : hive.findKey(path);
            if (id == 0)
                return access == Access::Create ? ERROR_CANTWRITE : ERROR_FILE_NOT_FOUND;
            status = work(id);
            // A failed commit turns success into ERROR_CANTWRITE, so no handle is opened for it.
            if (status == ERROR_SUCCESS && !txn.commit())
                status = ERROR_CANTWRITE;
        }
        // The handle records the full path, so it keeps working after the parent handle is closed.
        if (status == ERROR_SUCCESS && opened)
            *opened = newHandle(path);
        return status;
    }

    // The work of a call that only opens the key.
    Status keyOnly(KeyId) { return ERROR_SUCCESS; }

    // The work of a call that deletes the key with everything below it.
    Status deleteTree(KeyId id)
    {
        return Hive::instance().deleteTree(id) ? ERROR_SUCCESS : ERROR_CANTWRITE;
    }

    // nameAt selects Hive::subkeyName or Hive::valueName, which lets one body serve both
    // enumerations. A null name fails before the lock is taken.
    Status enumerate(HKEY key, std::uint32_t index, QString* name,
        std::optional<QString> (Hive::*nameAt)(KeyId, std::uint32_t))
    {
        if (!name)
            return ERROR_INVALID_HANDLE;
        return onKey(key, {}, Access::Read, [&](KeyId id) {
            const std::optional<QString> n = (Hive::instance().*nameAt)(id, index);
            // Past the end, *name is left untouched.
            if (!n)
                return ERROR_NO_MORE_ITEMS;
            *name = *n;
            return ERROR_SUCCESS;
        });
    }

} // namespace

Status RegOpenKeyEx(HKEY parent, const QString& subKey, std::uint32_t, HKEY* result)
{
    if (!result)
        return ERROR_INVALID_HANDLE;
    // The access argument is not used; the key only has to exist.
    return onKey(parent, splitPath(subKey), Access::Read, keyOnly, result);
}

Status RegCreateKeyEx(HKEY parent, const QString& subKey, std::uint32_t, HKEY* result)
{
    if (!result)
        return ERROR_INVALID_HANDLE;
    return onKey(parent, splitPath(subKey), Access::Create, keyOnly, result);
}

Status RegCloseKey(HKEY key)
{
    std::lock_guard lock(handles().mutex);
    // Closing a root always succeeds and changes nothing. Closing a handle twice fails the second
    // time.
    if (rootPath(key))
        return ERROR_SUCCESS;
    return handles().open.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

Status RegQueryValueEx(
    HKEY key, const QString& name, std::uint32_t* type, std::uint8_t* data, std::uint32_t* size)
{
    return onKey(key, {}, Access::Read, [&](KeyId id) {
        const auto value = Hive::instance().value(id, name);
        if (!value)
            return ERROR_FILE_NOT_FOUND;
        if (type)
            *type = value->type;
        // Without size only the type can be asked for. A buffer given with no size cannot be
        // filled.
        if (!size)
            return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
        const auto needed = static_cast<std::uint32_t>(value->data.size());
        // For a 10-byte value with *size 4, *size becomes 10 and the call returns ERROR_MORE_DATA.
        // With data null, *size becomes 10 and the call succeeds.
        if (data && *size < needed) {
            *size = needed;
            return ERROR_MORE_DATA;
        }
        if (data && needed)
            std::memcpy(data, value->data.constData(), needed);
        *size = needed;
        return ERROR_SUCCESS;
    });
}

Status RegSetValueEx(
    HKEY key, const QString& name, std::uint32_t type, const std::uint8_t* data, std::uint32_t size)
{
    // A null data pointer with size 0 stores an empty value.
    if (!data && size)
        return ERROR_INVALID_PARAMETER;
    const storage::StoredValue value { type,
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)) };
    return onKey(key, {}, Access::Write, [&](KeyId id) {
        return Hive::instance().setValue(id, name, value) ? ERROR_SUCCESS : ERROR_CANTWRITE;
    });
}

Status RegDeleteValue(HKEY key, const QString& name)
{
    return onKey(key, {}, Access::Write, [&](KeyId id) {
        // Missing and Failed both end without a commit, so the transaction rolls back.
        switch (Hive::instance().deleteValue(id, name)) {
        case storage::Outcome::Done:
            return ERROR_SUCCESS;
        case storage::Outcome::Missing:
            return ERROR_FILE_NOT_FOUND;
        case storage::Outcome::Failed:
            break;
        }
        return ERROR_CANTWRITE;
    });
}

Status RegDeleteTree(HKEY key, const QString& subKey)
{
    // An empty subKey deletes the key the handle names.
    return onKey(key, splitPath(subKey), Access::Write, deleteTree);
}

Status RegEnumKey(HKEY key, std::uint32_t index, QString* name)
{
    return enumerate(key, index, name, &Hive::subkeyName);
}

Status RegEnumValue(HKEY key, std::uint32_t index, QString* name)
{
    return enumerate(key, index, name, &Hive::valueName);
}

std::optional<Value> readValue(HKEY root, const QString& path, const QString& name)
{
    HKEY k = 0;
    if (RegOpenKeyEx(root, path, KEY_READ, &k) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<Value> result;
    std::uint32_t type = 0, size = 0;
    // The size and the data are read in two calls with the lock released between them. If another
    // writer grows the value meanwhile, the second call returns ERROR_MORE_DATA and the result
    // stays empty; if it shrinks, truncate trims the buffer.
    if (RegQueryValueEx(k, name, &type, nullptr, &size) == ERROR_SUCCESS) {
        Value v { type, QByteArray(qsizetype(size), '\0') };
        if (RegQueryValueEx(k, name, &type, reinterpret_cast<std::uint8_t*>(v.data.data()), &size)
            == ERROR_SUCCESS) {
            v.data.truncate(size);
            result = v;
        }
    }
    RegCloseKey(k);
    return result;
}

bool writeValue(HKEY root, const QString& path, const QString& name, const Value& value)
{
    HKEY k = 0;
    if (RegCreateKeyEx(root, path, KEY_WRITE, &k) != ERROR_SUCCESS)
        return false;
    const bool ok = RegSetValueEx(k, name, value.type,
                        reinterpret_cast<const std::uint8_t*>(value.data.constData()),
                        std::uint32_t(value.data.size()))
        == ERROR_SUCCESS;
    RegCloseKey(k);
    return ok;
}

bool writeString(HKEY root, const QString& path, const QString& name, const QString& text)
{
    // Strings are stored as UTF-8 followed by one NUL byte.
    QByteArray bytes = text.toUtf8();
    bytes.append('\0');
    return writeValue(root, path, name, Value { REG_SZ, bytes });
}

std::optional<QString> readString(HKEY root, const QString& path, const QString& name)
{
    auto v = readValue(root, path, name);
    // REG_EXPAND_SZ is read as plain text, not expanded. Only one trailing NUL is removed, and
    // data without one is kept whole.
    if (!v || (v->type != REG_SZ && v->type != REG_EXPAND_SZ))
        return std::nullopt;
    QByteArray bytes = v->data;
    if (bytes.endsWith('\0'))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

bool keyExists(HKEY root, const QString& path)
{
    HKEY k = 0;
    // A hive that cannot be opened reads as a missing key.
    if (RegOpenKeyEx(root, path, KEY_READ, &k) != ERROR_SUCCESS)
        return false;
    RegCloseKey(k);
    return true;
}

bool deleteKeyIfEmpty(HKEY root, const QString& path)
{
    // The emptiness check and the deletion run in the same write transaction under the lock.
    // ERROR_ACCESS_DENIED marks a key that is not empty; it is not success, so nothing is
    // committed and the caller gets false.
    const auto deleteEmpty = [](KeyId id) {
        Hive& hive = Hive::instance();
        if (hive.subkeyName(id, 0) || hive.valueName(id, 0))
            return ERROR_ACCESS_DENIED;
        return deleteTree(id);
    };
    return onKey(root, splitPath(path), Access::Write, deleteEmpty) == ERROR_SUCCESS;
}

ChangeStamp changeStamp()
{
    std::lock_guard lock(handles().mutex);
    return Hive::instance().stamp();
}

QString hivePath() { return Hive::instance().file(); }

// Every handle opened before this becomes invalid, while the counter for the next handle keeps its
// value.
void resetHive()
{
    std::lock_guard lock(handles().mutex);
    Hive::instance().forget();
    handles().open.clear();
}

} // namespace reg
