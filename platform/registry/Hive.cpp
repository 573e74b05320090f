#include "platform/registry/Hive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <map>
#include <sqlite3.h>

namespace reg::storage {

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

    // The prepared statements of the open hive that are not in use, by their text (each a
    // literal of this file). The settings are read many at a time (the home menu reads 28 high
    // scores, each through a walk of five keys), and preparing a statement costs more than
    // running it. Calls on the hive are serialized (Registry.cpp), and so is this.
    struct Prepared {
        sqlite3* db = nullptr;
        std::map<const char*, sqlite3_stmt*> idle;
    };

    Prepared& prepared()
    {
        // Never destroyed: the hive, a static object too, finalizes these as it closes at exit.
        static Prepared* p = new Prepared;
        return *p;
    }

    // Finalizes the statements kept for db; called before it closes.
    void forgetPrepared(sqlite3* db)
    {
        Prepared& p = prepared();
        if (p.db != db)
            return;
        for (const auto& [sql, stmt] : p.idle)
            sqlite3_finalize(stmt);
        p.idle.clear();
        p.db = nullptr;
    }

    // A statement, kept prepared for its next use when it is done (or finalized when one of its
    // kind is kept already, or its hive has closed meanwhile).
    class Stmt {
    public:
        Stmt(sqlite3* db, const char* sql)
            : sql(sql)
        {
            if (!db)
                return;
            Prepared& p = prepared();
            if (p.db == db) {
                if (const auto kept = p.idle.find(sql); kept != p.idle.end()) {
                    s = kept->second;
                    p.idle.erase(kept);
                    return;
                }
            } else {
                forgetPrepared(p.db);
                p.db = db;
            }
            sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        }
        ~Stmt()
        {
            if (!s)
                return;
            // Reset, so that a kept statement holds no read transaction open.
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            Prepared& p = prepared();
            if (p.db == sqlite3_db_handle(s) && p.idle.emplace(sql, s).second)
                return;
            sqlite3_finalize(s);
        }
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
        const char* sql;
        sqlite3_stmt* s = nullptr;
    };

    // The key at path; with create, missing keys on the way are made. 0 when a key is missing
    // (without create) or on a failure.
    KeyId walk(sqlite3* db, const QStringList& path, bool create)
    {
        KeyId id = 0;
        for (const QString& part : path) {
            Stmt q(db, "SELECT id FROM keys WHERE parent=?1 AND fold=?2");
            q.bind(1, id).bind(2, fold(part));
            if (q.step() == SQLITE_ROW) {
                id = q.int64(0);
                continue;
            }
            if (!create)
                return 0;
            Stmt ins(db, "INSERT INTO keys(parent, name, fold) VALUES(?1, ?2, ?3)");
            ins.bind(1, id).bind(2, part).bind(3, fold(part));
            if (ins.step() != SQLITE_DONE)
                return 0;
            id = sqlite3_last_insert_rowid(db);
        }
        return id;
    }

    bool deleteSubtree(sqlite3* db, KeyId id)
    {
        QList<KeyId> children;
        {
            Stmt q(db, "SELECT id FROM keys WHERE parent=?1");
            q.bind(1, id);
            int rc;
            while ((rc = q.step()) == SQLITE_ROW)
                children << q.int64(0);
            if (rc != SQLITE_DONE)
                return false;
        }
        for (KeyId c : children)
            if (!deleteSubtree(db, c))
                return false;
        Stmt dv(db, "DELETE FROM vals WHERE key=?1");
        Stmt dk(db, "DELETE FROM keys WHERE id=?1");
        return dv.bind(1, id).step() == SQLITE_DONE && dk.bind(1, id).step() == SQLITE_DONE;
    }

    std::optional<QString> nameAt(sqlite3* db, const char* sql, KeyId key, std::uint32_t index)
    {
        Stmt q(db, sql);
        q.bind(1, key).bind(2, qint64(index));
        if (q.step() != SQLITE_ROW)
            return std::nullopt;
        return q.text(0);
    }

} // namespace

Hive& Hive::instance()
{
    static Hive h;
    return h;
}

Hive::~Hive() { close(); }

QString Hive::file() const
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/lingopup/registry.sqlite3");
}

bool Hive::available() { return db() != nullptr; }

// A hive that could not be opened is tried again at most once a second, so a moment's
// contention never turns into a whole run without settings.
sqlite3* Hive::db()
{
    if (!handle && (!lastAttempt.isValid() || lastAttempt.hasExpired(1000))) {
        lastAttempt.start();
        open();
    }
    return handle;
}

void Hive::close()
{
    forgetPrepared(handle);
    if (handle)
        sqlite3_close_v2(handle);
    handle = nullptr;
}

ChangeStamp Hive::stamp()
{
    sqlite3* h = db();
    ChangeStamp now { opens, writes };
    if (h) {
        // Changes with every commit of another connection (another program) to the file.
        Stmt q(h, "PRAGMA data_version");
        if (q.step() == SQLITE_ROW)
            now.dataVersion = q.int64(0);
    }
    return now;
}

void Hive::forget()
{
    close();
    lastAttempt.invalidate();
}

bool Hive::exec(const char* sql)
{
    return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Opens the file and checks it; a damaged file is moved aside and a new hive begun.
void Hive::open()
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

int Hive::tryOpen(const QString& path)
{
    // Every connection counts: a new one starts its own data_version afresh.
    ++opens;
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

KeyId Hive::findKey(const QStringList& path) { return walk(handle, path, false); }

KeyId Hive::createKey(const QStringList& path) { return walk(handle, path, true); }

bool Hive::deleteTree(KeyId key) { return deleteSubtree(handle, key); }

std::optional<StoredValue> Hive::value(KeyId key, const QString& name)
{
    Stmt q(handle, "SELECT type, data FROM vals WHERE key=?1 AND fold=?2");
    q.bind(1, key).bind(2, fold(name));
    if (q.step() != SQLITE_ROW)
        return std::nullopt;
    return StoredValue { static_cast<std::uint32_t>(q.int64(0)), q.blob(1) };
}

bool Hive::setValue(KeyId key, const QString& name, const StoredValue& value)
{
    Stmt q(handle,
        "INSERT INTO vals(key, name, fold, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(key, fold) DO UPDATE SET type=excluded.type, data=excluded.data");
    q.bind(1, key).bind(2, name).bind(3, fold(name)).bind(4, qint64(value.type));
    q.bind(5, value.data);
    return q.step() == SQLITE_DONE;
}

Outcome Hive::deleteValue(KeyId key, const QString& name)
{
    Stmt q(handle, "DELETE FROM vals WHERE key=?1 AND fold=?2");
    q.bind(1, key).bind(2, fold(name));
    if (q.step() != SQLITE_DONE)
        return Outcome::Failed;
    return sqlite3_changes(handle) > 0 ? Outcome::Done : Outcome::Missing;
}

std::optional<QString> Hive::subkeyName(KeyId key, std::uint32_t index)
{
    return nameAt(handle, "SELECT name FROM keys WHERE parent=?1 ORDER BY fold LIMIT 1 OFFSET ?2",
        key, index);
}

std::optional<QString> Hive::valueName(KeyId key, std::uint32_t index)
{
    return nameAt(
        handle, "SELECT name FROM vals WHERE key=?1 ORDER BY rowid LIMIT 1 OFFSET ?2", key, index);
}

Hive::Transaction::Transaction(Hive& hive)
    : hive(hive)
{
    sqlite3* h = hive.db();
    if (h && sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        db = h;
        // Counted once, as it begins: the caller's lock keeps a stamp from being taken before
        // it ends, and one that ends in a rollback only costs a reader one more read.
        ++hive.writes;
    }
}

Hive::Transaction::~Transaction()
{
    if (db && !done)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Hive::Transaction::commit()
{
    if (!db)
        return false;
    done = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    return done;
}

} // namespace reg::storage
