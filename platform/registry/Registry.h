#pragma once
// The per-user settings hive: a registry-like tree of keys and typed values kept in one SQLite
// file, ${XDG_CONFIG_HOME:-~/.config}/lingopup/registry.sqlite3.
//
// Keys are paths separated by "\" under a root known by its handle value. Key and value names
// compare without regard to case and keep the case they were created with. Every write is one
// transaction, so concurrent programs never lose each other's writes and a killed process never
// leaves half a write. A hive that cannot be opened or is damaged never stops the program: reads
// fail (callers use their defaults), and a damaged file is moved aside, never overwritten.
// The file itself is kept by the storage of Hive.h; this is its interface.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>
#include <optional>

namespace reg {

using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u; // stored under HKCU\Software\Classes
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

enum ValueType : std::uint32_t {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
};

enum Status : std::int32_t {
    ERROR_SUCCESS = 0,
    ERROR_FILE_NOT_FOUND = 2,
    ERROR_ACCESS_DENIED = 5,
    ERROR_INVALID_HANDLE = 6,
    ERROR_INVALID_PARAMETER = 87,
    ERROR_MORE_DATA = 234,
    ERROR_NO_MORE_ITEMS = 259,
    ERROR_CANTWRITE = 1013,
    ERROR_REGISTRY_IO_FAILED = 1016,
};

inline constexpr std::uint32_t KEY_READ = 0x20019;
inline constexpr std::uint32_t KEY_WRITE = 0x20006;
inline constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003F;

// Opens an existing key below root (or an open key). The handle must be closed.
Status RegOpenKeyEx(HKEY parent, const QString& subKey, std::uint32_t access, HKEY* result);
// Opens a key, creating it and any missing keys above it.
Status RegCreateKeyEx(HKEY parent, const QString& subKey, std::uint32_t access, HKEY* result);
Status RegCloseKey(HKEY key);

// Reads a value. With data null, reports only its type and size. When *size is smaller than the
// value, returns ERROR_MORE_DATA with the needed size in *size and copies nothing.
Status RegQueryValueEx(
    HKEY key, const QString& name, std::uint32_t* type, std::uint8_t* data, std::uint32_t* size);
Status RegSetValueEx(HKEY key, const QString& name, std::uint32_t type, const std::uint8_t* data,
    std::uint32_t size);
Status RegDeleteValue(HKEY key, const QString& name);
// Deletes subKey of key with everything below it (the whole key when subKey is empty).
Status RegDeleteTree(HKEY key, const QString& subKey);
// The index-th subkey or value name, ERROR_NO_MORE_ITEMS past the end.
Status RegEnumKey(HKEY key, std::uint32_t index, QString* name);
Status RegEnumValue(HKEY key, std::uint32_t index, QString* name);

// Conveniences for in-process callers (the component layer, tests).
struct Value {
    std::uint32_t type = REG_NONE;
    QByteArray data;
};
std::optional<Value> readValue(HKEY root, const QString& path, const QString& name);
bool writeValue(HKEY root, const QString& path, const QString& name, const Value& value);
bool writeString(HKEY root, const QString& path, const QString& name, const QString& text);
std::optional<QString> readString(HKEY root, const QString& path, const QString& name);
bool keyExists(HKEY root, const QString& path);
// Deletes the key at path when it holds no subkey and no value, checked and deleted in one
// transaction, so a key that another program fills meanwhile stays; true when it was deleted.
bool deleteKeyIfEmpty(HKEY root, const QString& path);

// What tells a caller that keeps what it read (the component layer, its class records) whether
// the hive may have changed since: two stamps differ when any write was made between them, by
// this process or by another program, or the hive was opened anew. Taking one costs one small
// statement, against a walk of statements per key for a read.
struct ChangeStamp {
    std::uint64_t opened = 0;
    std::uint64_t writes = 0;
    qint64 dataVersion = -1;
    friend bool operator==(const ChangeStamp&, const ChangeStamp&) = default;
};
ChangeStamp changeStamp();

// The file of the hive in use, and a way to reopen it after its folder changed (tests).
QString hivePath();
void resetHive();

} // namespace reg
