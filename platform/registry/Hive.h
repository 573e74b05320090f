#pragma once
// The storage of the settings hive: one SQLite file of keys (a tree by parent id, names kept as
// created and compared case-folded) and typed values. It opens the file when first needed, tries
// again at most once a second after a failed open, waits out another program's lock, and moves
// a damaged file aside before beginning a new hive, never writing over it.
//
// Registry.cpp, which serializes every call, is its only user; the Reg* calls of Registry.h are
// the layer's promise.
#include "platform/registry/Registry.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

struct sqlite3;

namespace reg::storage {

using KeyId = qint64; // 0: no key

struct StoredValue {
    std::uint32_t type = 0;
    QByteArray data;
};

enum class Outcome { Done, Missing, Failed };

class Hive {
public:
    static Hive& instance();

    // The file in use: ${XDG_CONFIG_HOME:-~/.config}/lingopup/registry.sqlite3.
    QString file() const;
    // Whether the hive is open, opening it if it is time to try.
    bool available();
    // Closes the file; the next call opens it again, at once (tests change its folder).
    void forget();

    // Differs after every write this process began and every write another connection committed
    // since it was last taken, and after the file was opened anew (reg::changeStamp).
    ChangeStamp stamp();

    KeyId findKey(const QStringList& path);
    // The key at path, created with the missing keys above it; 0 on a failure.
    KeyId createKey(const QStringList& path);
    // Removes the key with every key and value below it.
    bool deleteTree(KeyId key);

    std::optional<StoredValue> value(KeyId key, const QString& name);
    // A later write of a name replaces the value, keeping the case of the first writer's name.
    bool setValue(KeyId key, const QString& name, const StoredValue& value);
    Outcome deleteValue(KeyId key, const QString& name);
    // The index-th subkey (in name order) or value (in order of creation), or none past the end.
    std::optional<QString> subkeyName(KeyId key, std::uint32_t index);
    std::optional<QString> valueName(KeyId key, std::uint32_t index);

    // One write transaction, rolled back unless committed.
    class Transaction {
    public:
        explicit Transaction(Hive& hive);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool begun() const { return db; }
        bool commit();

    private:
        Hive& hive;
        sqlite3* db = nullptr;
        bool done = false;
    };

    ~Hive();

private:
    Hive() = default;
    sqlite3* db();
    void close();
    void open();
    int tryOpen(const QString& path);
    bool exec(const char* sql);

    sqlite3* handle = nullptr;
    QElapsedTimer lastAttempt;
    std::uint64_t opens = 0;
    std::uint64_t writes = 0;
};

} // namespace reg::storage
