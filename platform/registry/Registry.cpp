#include "platform/registry/Registry.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <cstring>
#include <map>
#include <mutex>
#include <sqlite3.h>

namespace reg {

namespace {

    constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS keys(
  id INTEGER PRIMARY KEY,
  parent INTEGER NOT NULL,
  name TEXT NOT NULL,
  fold TEXT NOT NULL,
  UNIQUE(parent, fold));
CREATE TABLE IF NOT EXISTS vals(
  key INTEGER NOT NULL,
  name TEXT NOT NULL,
  fold TEXT NOT NULL,
  type INTEGER NOT NULL,
  data BLOB NOT NULL,
  PRIMARY KEY(key, fold));
)sql";

    QString fold(const QString& s) { return s.toCaseFolded(); }

    QStringList splitPath(const QString& path)
    {
        QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
        return parts;
    }

    // A statement that finalizes itself.
    class Stmt {
    public:
        Stmt(sqlite3* db, const char* sql)
        {
            if (db)
                sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        }
        ~Stmt() { sqlite3_finalize(s); }
        Stmt(const Stmt&) = delete;
        Stmt& operator=(const Stmt&) = delete;
        explicit operator bool() const { return s != nullptr; }
        Stmt& bind(int i, qint64 v)
        {
            sqlite3_bind_int64(s, i, v);
            return *this;
        }
        Stmt& bind(int i, const QString& v)
        {
            const QByteArray u = v.toUtf8();
            sqlite3_bind_text(s, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            return *this;
        }
        Stmt& bind(int i, const QByteArray& v)
        {
            sqlite3_bind_blob(
                s, i, v.isEmpty() ? "" : v.constData(), int(v.size()), SQLITE_TRANSIENT);
            return *this;
        }
        int step() { return s ? sqlite3_step(s) : SQLITE_ERROR; }
        qint64 int64(int col) { return sqlite3_column_int64(s, col); }
        QString text(int col)
        {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, col)),
                sqlite3_column_bytes(s, col));
        }
        QByteArray blob(int col)
        {
            const void* p = sqlite3_column_blob(s, col);
            return QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(s, col));
        }

    private:
        sqlite3_stmt* s = nullptr;
    };

    struct OpenKey {
        QStringList path; // from the hive's top, root name first
    };

    class Hive {
    public:
        ~Hive() { close(); }

        std::recursive_mutex mutex;

        // The open hive, or null. A hive that could not be opened is tried again at most once a
        // second, so a moment's contention never turns into a whole run without settings.
        sqlite3* db()
        {
            if (!handle && (!lastAttempt.isValid() || lastAttempt.hasExpired(1000))) {
                lastAttempt.start();
                open();
            }
            return handle;
        }

        void close()
        {
            if (handle)
                sqlite3_close_v2(handle);
            handle = nullptr;
        }

        void forget()
        {
            close();
            lastAttempt.invalidate();
        }

        QString file() const
        {
            QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
            if (base.isEmpty())
                base = QDir::homePath() + QStringLiteral("/.config");
            return base + QStringLiteral("/lingopup/registry.sqlite3");
        }

        std::map<HKEY, OpenKey> handles;
        HKEY nextHandle = 0x100;

    private:
        QElapsedTimer lastAttempt;
        sqlite3* handle = nullptr;

        bool exec(const char* sql)
        {
            return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        }

        // Opens the file and checks it; a damaged file is moved aside and a new hive begun.
        void open()
        {
            const QString path = file();
            QDir().mkpath(QFileInfo(path).absolutePath());
            int rc = tryOpen(path);
            // Another program may be creating the hive or switching its journal at this moment.
            QElapsedTimer waited;
            waited.start();
            while ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && !waited.hasExpired(10000)) {
                close();
                QThread::msleep(20);
                rc = tryOpen(path);
            }
            if (rc == SQLITE_OK)
                return;
            close();
            if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
                const QString aside = path + QStringLiteral(".damaged-")
                    + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
                if (!QFile::rename(path, aside))
                    return; // never write over a file we could not keep
                QFile::rename(path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
                QFile::remove(path + QStringLiteral("-shm"));
                if (tryOpen(path) != SQLITE_OK)
                    close();
            }
        }

        int tryOpen(const QString& path)
        {
            int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle,
                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
            if (rc != SQLITE_OK)
                return rc;
            sqlite3_extended_result_codes(handle, 0);
            sqlite3_busy_timeout(handle, 10000);
            rc = sqlite3_exec(handle, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK)
                return rc;
            // In WAL mode this keeps every commit whole across a killed process without an fsync on
            // each write, which would make every click that stores a score wait on the disk.
            exec("PRAGMA synchronous=NORMAL");
            // quick_check reports damage as rows; anything but one "ok" is a damaged file.
            {
                Stmt check(handle, "PRAGMA quick_check");
                if (!check)
                    return sqlite3_errcode(handle) ? sqlite3_errcode(handle) : SQLITE_CORRUPT;
                const int step = check.step();
                if (step != SQLITE_ROW)
                    return step == SQLITE_DONE ? SQLITE_CORRUPT : step;
                if (check.text(0) != QStringLiteral("ok"))
                    return SQLITE_CORRUPT;
            }
            rc = sqlite3_exec(handle, kSchema, nullptr, nullptr, nullptr);
            return rc;
        }
    };

    Hive& hive()
    {
        static Hive h;
        return h;
    }

    // A write transaction that rolls back unless committed.
    class WriteTxn {
    public:
        explicit WriteTxn(sqlite3* db)
            : db(db)
        {
            ok = db && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        ~WriteTxn()
        {
            if (ok && !done)
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        bool commit()
        {
            if (!ok)
                return false;
            done = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
            return done;
        }
        bool ok = false;

    private:
        sqlite3* db;
        bool done = false;
    };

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
        if (auto r = rootPath(key))
            return r;
        auto& h = hive();
        auto it = h.handles.find(key);
        if (it == h.handles.end())
            return std::nullopt;
        return it->second.path;
    }

    // The id of the key at path, or 0 when it does not exist.
    qint64 findKey(sqlite3* db, const QStringList& path)
    {
        qint64 id = 0;
        for (const QString& part : path) {
            Stmt q(db, "SELECT id FROM keys WHERE parent=?1 AND fold=?2");
            q.bind(1, id).bind(2, fold(part));
            if (q.step() != SQLITE_ROW)
                return 0;
            id = q.int64(0);
        }
        return id;
    }

    qint64 createKey(sqlite3* db, const QStringList& path)
    {
        qint64 id = 0;
        for (const QString& part : path) {
            Stmt q(db, "SELECT id FROM keys WHERE parent=?1 AND fold=?2");
            q.bind(1, id).bind(2, fold(part));
            if (q.step() == SQLITE_ROW) {
                id = q.int64(0);
                continue;
            }
            Stmt ins(db, "INSERT INTO keys(parent, name, fold) VALUES(?1, ?2, ?3)");
            ins.bind(1, id).bind(2, part).bind(3, fold(part));
            if (ins.step() != SQLITE_DONE)
                return 0;
            id = sqlite3_last_insert_rowid(db);
        }
        return id;
    }

    HKEY newHandle(const QStringList& path)
    {
        auto& h = hive();
        HKEY k = h.nextHandle;
        h.nextHandle += 4;
        if (h.nextHandle >= 0x80000000u)
            h.nextHandle = 0x100;
        h.handles[k] = OpenKey { path };
        return k;
    }

    bool deleteSubtree(sqlite3* db, qint64 id)
    {
        QList<qint64> children;
        {
            Stmt q(db, "SELECT id FROM keys WHERE parent=?1");
            q.bind(1, id);
            int rc;
            while ((rc = q.step()) == SQLITE_ROW)
                children << q.int64(0);
            if (rc != SQLITE_DONE)
                return false;
        }
        for (qint64 c : children)
            if (!deleteSubtree(db, c))
                return false;
        Stmt dv(db, "DELETE FROM vals WHERE key=?1");
        Stmt dk(db, "DELETE FROM keys WHERE id=?1");
        return dv.bind(1, id).step() == SQLITE_DONE && dk.bind(1, id).step() == SQLITE_DONE;
    }

} // namespace

Status RegOpenKeyEx(HKEY parent, const QString& subKey, std::uint32_t, HKEY* result)
{
    std::lock_guard lock(hive().mutex);
    auto base = handlePath(parent);
    if (!base || !result)
        return ERROR_INVALID_HANDLE;
    sqlite3* db = hive().db();
    if (!db)
        return ERROR_REGISTRY_IO_FAILED;
    const QStringList path = *base + splitPath(subKey);
    if (findKey(db, path) == 0)
        return ERROR_FILE_NOT_FOUND;
    *result = newHandle(path);
    return ERROR_SUCCESS;
}

Status RegCreateKeyEx(HKEY parent, const QString& subKey, std::uint32_t, HKEY* result)
{
    std::lock_guard lock(hive().mutex);
    auto base = handlePath(parent);
    if (!base || !result)
        return ERROR_INVALID_HANDLE;
    sqlite3* db = hive().db();
    const QStringList path = *base + splitPath(subKey);
    WriteTxn txn(db);
    if (!txn.ok)
        return ERROR_REGISTRY_IO_FAILED;
    if (createKey(db, path) == 0 || !txn.commit())
        return ERROR_CANTWRITE;
    *result = newHandle(path);
    return ERROR_SUCCESS;
}

Status RegCloseKey(HKEY key)
{
    std::lock_guard lock(hive().mutex);
    if (rootPath(key))
        return ERROR_SUCCESS;
    return hive().handles.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

Status RegQueryValueEx(
    HKEY key, const QString& name, std::uint32_t* type, std::uint8_t* data, std::uint32_t* size)
{
    std::lock_guard lock(hive().mutex);
    auto path = handlePath(key);
    if (!path)
        return ERROR_INVALID_HANDLE;
    sqlite3* db = hive().db();
    if (!db)
        return ERROR_REGISTRY_IO_FAILED;
    const qint64 id = findKey(db, *path);
    if (id == 0)
        return ERROR_FILE_NOT_FOUND;
    Stmt q(db, "SELECT type, data FROM vals WHERE key=?1 AND fold=?2");
    q.bind(1, id).bind(2, fold(name));
    if (q.step() != SQLITE_ROW)
        return ERROR_FILE_NOT_FOUND;
    const auto t = static_cast<std::uint32_t>(q.int64(0));
    const QByteArray bytes = q.blob(1);
    if (type)
        *type = t;
    if (!size)
        return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const auto needed = static_cast<std::uint32_t>(bytes.size());
    if (data && *size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (data && needed)
        std::memcpy(data, bytes.constData(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

// Runs change(db, id) on the key at the handle's path (and below) in one write transaction, which
// is committed only when the change succeeds.
template <class Change> static Status changeKey(HKEY key, const QStringList& below, Change change)
{
    std::lock_guard lock(hive().mutex);
    auto path = handlePath(key);
    if (!path)
        return ERROR_INVALID_HANDLE;
    sqlite3* db = hive().db();
    WriteTxn txn(db);
    if (!txn.ok)
        return ERROR_REGISTRY_IO_FAILED;
    const qint64 id = findKey(db, *path + below);
    if (id == 0)
        return ERROR_FILE_NOT_FOUND;
    const Status status = change(db, id);
    if (status != ERROR_SUCCESS)
        return status;
    return txn.commit() ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

Status RegSetValueEx(
    HKEY key, const QString& name, std::uint32_t type, const std::uint8_t* data, std::uint32_t size)
{
    if (!data && size)
        return ERROR_INVALID_PARAMETER;
    return changeKey(key, {}, [&](sqlite3* db, qint64 id) {
        // A later write of a name replaces the value, keeping the case of the first writer's name.
        Stmt q(db,
            "INSERT INTO vals(key, name, fold, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT(key, fold) DO UPDATE SET type=excluded.type, data=excluded.data");
        q.bind(1, id).bind(2, name).bind(3, fold(name)).bind(4, qint64(type));
        q.bind(5, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        return q.step() == SQLITE_DONE ? ERROR_SUCCESS : ERROR_CANTWRITE;
    });
}

Status RegDeleteValue(HKEY key, const QString& name)
{
    return changeKey(key, {}, [&](sqlite3* db, qint64 id) {
        Stmt q(db, "DELETE FROM vals WHERE key=?1 AND fold=?2");
        q.bind(1, id).bind(2, fold(name));
        if (q.step() != SQLITE_DONE)
            return ERROR_CANTWRITE;
        return sqlite3_changes(db) > 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

Status RegDeleteTree(HKEY key, const QString& subKey)
{
    return changeKey(key, splitPath(subKey), [](sqlite3* db, qint64 id) {
        return deleteSubtree(db, id) ? ERROR_SUCCESS : ERROR_CANTWRITE;
    });
}

static Status enumerate(HKEY key, std::uint32_t index, QString* name, const char* sql)
{
    std::lock_guard lock(hive().mutex);
    auto path = handlePath(key);
    if (!path || !name)
        return ERROR_INVALID_HANDLE;
    sqlite3* db = hive().db();
    if (!db)
        return ERROR_REGISTRY_IO_FAILED;
    const qint64 id = findKey(db, *path);
    if (id == 0)
        return ERROR_FILE_NOT_FOUND;
    Stmt q(db, sql);
    q.bind(1, id).bind(2, qint64(index));
    if (q.step() != SQLITE_ROW)
        return ERROR_NO_MORE_ITEMS;
    *name = q.text(0);
    return ERROR_SUCCESS;
}

Status RegEnumKey(HKEY key, std::uint32_t index, QString* name)
{
    return enumerate(
        key, index, name, "SELECT name FROM keys WHERE parent=?1 ORDER BY fold LIMIT 1 OFFSET ?2");
}

Status RegEnumValue(HKEY key, std::uint32_t index, QString* name)
{
    return enumerate(
        key, index, name, "SELECT name FROM vals WHERE key=?1 ORDER BY rowid LIMIT 1 OFFSET ?2");
}

std::optional<Value> readValue(HKEY root, const QString& path, const QString& name)
{
    HKEY k = 0;
    if (RegOpenKeyEx(root, path, KEY_READ, &k) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<Value> result;
    std::uint32_t type = 0, size = 0;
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
    QByteArray bytes = text.toUtf8();
    bytes.append('\0');
    return writeValue(root, path, name, Value { REG_SZ, bytes });
}

std::optional<QString> readString(HKEY root, const QString& path, const QString& name)
{
    auto v = readValue(root, path, name);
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
    if (RegOpenKeyEx(root, path, KEY_READ, &k) != ERROR_SUCCESS)
        return false;
    RegCloseKey(k);
    return true;
}

QString hivePath() { return hive().file(); }

void resetHive()
{
    std::lock_guard lock(hive().mutex);
    hive().forget();
    hive().handles.clear();
}

} // namespace reg
