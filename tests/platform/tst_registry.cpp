// The settings hive and the settings store over it.
#include "platform/registry/Registry.h"
#include "shell/clsm_REG.h"
#include "support/TestProfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace reg;

namespace {
// The store's root, given as its number in text; the tests read through it what writeValue and
// writeString put under HKEY_CURRENT_USER, so both name the same root.
const QString kRoot = QStringLiteral("-2147483647");
const QString kKey = QStringLiteral("SOFTWARE\\Wordlark English For Kids\\Settings\\Details");

// A child process that writes `count` distinct values as fast as it can.
int runWriter(const QString& prefix, int count)
{
    // Runs only in a child started by twoProcessesWritingAtOnce. Each value is named by the prefix
    // and index and holds the index, so "b7" holds "7" and the parent can check every one. It
    // stops at the first failed save with exit code 1, and the parent prints that stderr line.
    clsm_REG store;
    for (int i = 0; i < count; ++i)
        if (!store.RegSave(kRoot, kKey, prefix + QString::number(i), QString::number(i))) {
            fprintf(stderr, "writer %s failed at value %d\n", qPrintable(prefix), i);
            return 1;
        }
    return 0;
}
}

// Each test starts from a new TestProfile and resetHive, while the one clsm_REG store lives across
// all tests.
class tst_registry : public QObject {
    Q_OBJECT
    TestProfile* profile = nullptr;
    clsm_REG store;

private slots:
    void init()
    {
        profile = new TestProfile;
        resetHive();
    }
    void cleanup()
    {
        resetHive();
        delete profile;
    }

    // What RegLoad returns under an existing key. Text types come back as stored, without the
    // terminator and with %HOME% unexpanded; other types give the default. 254 characters plus the
    // terminator come back, but 255 plus the terminator (256 bytes) give the default.
    void readsDefaultOrValue_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("stored"); // null: never written
        QTest::addColumn<QString>("expected");
        QTest::newRow("never written") << 0 << QByteArray() << QString("dflt");
        QTest::newRow("dword") << int(REG_DWORD) << QByteArray("\x07\0\0\0", 4) << QString("dflt");
        QTest::newRow("binary") << int(REG_BINARY) << QByteArray("ab\0", 3) << QString("dflt");
        QTest::newRow("empty text") << int(REG_SZ) << QByteArray("\0", 1) << QString("");
        // QByteArray("") is empty but not null, so this row writes a REG_SZ value of zero bytes,
        // unlike the never-written row.
        QTest::newRow("zero bytes") << int(REG_SZ) << QByteArray("") << QString("");
        QTest::newRow("expand kept as stored")
            << int(REG_EXPAND_SZ) << QByteArray("%HOME%\0", 7) << QString("%HOME%");
        QTest::newRow("254 characters")
            << int(REG_SZ) << QByteArray(254, 'x') + QByteArray(1, '\0') << QString(254, 'x');
        QTest::newRow("255 characters")
            << int(REG_SZ) << QByteArray(255, 'x') + QByteArray(1, '\0') << QString("dflt");
    }
    void readsDefaultOrValue()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);
        // Saving another name first makes the key exist, so the never-written row checks a missing
        // value rather than a missing key.
        QVERIFY(store.RegSave(kRoot, kKey, "other", "x")); // the key exists
        if (!stored.isNull())
            QVERIFY(
                writeValue(HKEY_CURRENT_USER, kKey, "Item", Value { std::uint32_t(type), stored }));
        QCOMPARE(store.RegLoad(kRoot, kKey, "Item", "dflt"), expected);
    }

    void roundTrips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("zero") << QString("0");
        QTest::newRow("language") << QString("BRITISH");
        // This row sits one character under the length at which readsDefaultOrValue gets the
        // default; the next row shows leading and trailing blanks are kept.
        QTest::newRow("254") << QString(254, 'q');
        QTest::newRow("blanks kept") << QString(" 35 ");
    }
    void roundTrips()
    {
        QFETCH(QString, text);
        QVERIFY(store.RegSave(kRoot, kKey, "Language", text));
        QCOMPARE(store.RegLoad(kRoot, kKey, "Language", "dflt"), text);
    }

    void namesIgnoreCase()
    {
        QVERIFY(store.RegSave(kRoot, kKey, "SCORE-HIGH - Phonics a to z", "35"));
        QCOMPARE(store.RegLoad(kRoot, kKey, "Score-High - phonics a to z", "0"), QString("35"));
        // Both the key path and the value name differ in case from the first save, yet this
        // overwrites the same value.
        QVERIFY(store.RegSave(kRoot, kKey.toUpper(), "score-high - PHONICS A TO Z", "40"));
        QCOMPARE(store.RegLoad(kRoot, kKey, "SCORE-HIGH - Phonics a to z", "0"), QString("40"));
        // One value, keeping the case it was created with.
        HKEY k = 0;
        QCOMPARE(RegOpenKeyEx(HKEY_CURRENT_USER, kKey, KEY_READ, &k), ERROR_SUCCESS);
        QString name;
        QCOMPARE(RegEnumValue(k, 0, &name), ERROR_SUCCESS);
        QCOMPARE(name, QString("SCORE-HIGH - Phonics a to z"));
        // Index 1 being past the end proves that the two saves made a single value.
        QCOMPARE(RegEnumValue(k, 1, &name), ERROR_NO_MORE_ITEMS);
        RegCloseKey(k);
    }

    void createsMissingParents()
    {
        // A fresh hive has no SOFTWARE key, so the save itself must make every level down to C,
        // and the lower-case lookup shows key names match regardless of case.
        QVERIFY(!keyExists(HKEY_CURRENT_USER, "SOFTWARE"));
        QVERIFY(store.RegSave(kRoot, "SOFTWARE\\A\\B\\C", "v", "1"));
        QVERIFY(keyExists(HKEY_CURRENT_USER, "software\\a\\b"));
        QCOMPARE(store.RegLoad(kRoot, "SOFTWARE\\A\\B\\C", "v", ""), QString("1"));
    }

    void unknownRootFails()
    {
        // "12" is a number but not a known root, and the other text is no number: both fail to
        // save, and loading falls back to the default.
        QVERIFY(!store.RegSave("12", kKey, "v", "1"));
        QVERIFY(!store.RegSave("not a number", kKey, "v", "1"));
        QCOMPARE(store.RegLoad("12", kKey, "v", "dflt"), QString("dflt"));
    }

    void smallBufferIsDistinct()
    {
        QVERIFY(writeString(HKEY_CURRENT_USER, kKey, "v", "hello"));
        HKEY k = 0;
        QCOMPARE(RegOpenKeyEx(HKEY_CURRENT_USER, kKey, KEY_READ, &k), ERROR_SUCCESS);
        std::uint8_t buf[3];
        std::uint32_t type = 0, size = sizeof buf;
        // "hello" with its terminator needs 6 bytes, so the 3-byte buffer gives ERROR_MORE_DATA
        // and size is set to the 6 needed, not the 3 given.
        QCOMPARE(RegQueryValueEx(k, "v", &type, buf, &size), ERROR_MORE_DATA);
        QCOMPARE(size, 6u);
        RegCloseKey(k);
    }

    void deleteTreeRemovesEverything()
    {
        // A write under HKEY_CLASSES_ROOT lands under Software\Classes of HKEY_CURRENT_USER, as
        // the next line checks; the empty name is the key's unnamed value.
        QVERIFY(writeString(HKEY_CLASSES_ROOT, "CLSID\\{x}\\InprocServer32", "", "lib.so"));
        QVERIFY(keyExists(HKEY_CURRENT_USER, "Software\\Classes\\CLSID\\{x}"));
        HKEY k = 0;
        QCOMPARE(RegOpenKeyEx(HKEY_CLASSES_ROOT, "CLSID", KEY_ALL_ACCESS, &k), ERROR_SUCCESS);
        // "{X}" matches the key created as "{x}", and its InprocServer32 subkey goes with it.
        QCOMPARE(RegDeleteTree(k, "{X}"), ERROR_SUCCESS);
        RegCloseKey(k);
        QVERIFY(!keyExists(HKEY_CLASSES_ROOT, "CLSID\\{x}"));
    }

    void twoProcessesWritingAtOnce()
    {
        // Must equal the 150 that main passes to runWriter.
        constexpr int kCount = 150;
        QList<QProcess*> writers;
        for (const char* prefix : { "a", "b" }) {
            // Each child is this same program: HIVE_WRITER makes main run runWriter, and
            // XDG_CONFIG_HOME points the child at this test's profile so it shares the hive. Both
            // children start before either is waited for, so their writes overlap.
            auto* p = new QProcess(this);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("HIVE_WRITER", prefix);
            env.insert("XDG_CONFIG_HOME", profile->path());
            p->setProcessEnvironment(env);
            p->start(QCoreApplication::applicationFilePath(), {});
            writers << p;
        }
        for (QProcess* p : writers) {
            QVERIFY(p->waitForFinished(120000));
            if (p->exitCode() != 0)
                qWarning() << p->readAllStandardError();
            QCOMPARE(p->exitCode(), 0);
        }
        // resetHive keeps what is on disk, so the loads below see the children's writes; "lost"
        // marks a write that was not kept.
        resetHive();
        for (const char* prefix : { "a", "b" })
            for (int i = 0; i < kCount; ++i)
                QCOMPARE(store.RegLoad(kRoot, kKey, prefix + QString::number(i), "lost"),
                    QString::number(i));
    }

    void damagedHiveIsKeptAside()
    {
        const QString file = hivePath();
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 5600 bytes of plain text, the 28-character phrase 200 times, stand where the hive file
        // should be.
        const QByteArray garbage = QByteArray("this is not a settings hive ").repeated(200);
        f.write(garbage);
        f.close();

        // The damaged file reads as an empty hive: the load gives the default, yet the save
        // succeeds.
        QCOMPARE(store.RegLoad(kRoot, kKey, "Language", "AMERICAN"), QString("AMERICAN"));
        QVERIFY(store.RegSave(kRoot, kKey, "Language", "BRITISH"));
        QCOMPARE(store.RegLoad(kRoot, kKey, "Language", "AMERICAN"), QString("BRITISH"));

        // Exactly one file, named after the hive with a damaged- suffix, holds the old bytes
        // unchanged.
        const QStringList aside = QDir(QFileInfo(file).absolutePath())
                                      .entryList({ "registry.sqlite3.damaged-*" }, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile kept(QFileInfo(file).absolutePath() + "/" + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), garbage);
    }

    void unwritableHiveGivesDefaults()
    {
        // A hive folder that is a file: nothing can be opened, yet nothing stops.
        const QString file = hivePath();
        // Makes the folder above the hive's folder, then a plain file under the hive folder's own
        // name.
        QDir().mkpath(QFileInfo(QFileInfo(file).absolutePath()).absolutePath());
        QFile blocker(QFileInfo(file).absolutePath());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!store.RegSave(kRoot, kKey, "Language", "BRITISH"));
        QCOMPARE(store.RegLoad(kRoot, kKey, "Language", "AMERICAN"), QString("AMERICAN"));
        blocker.remove();
    }
};

int main(int argc, char** argv)
{
    // One program with two roles. With HIVE_WRITER set it is a writer child that saves 150 values
    // under that prefix and exits with runWriter's code; otherwise it runs the tests.
    const QByteArray writer = qgetenv("HIVE_WRITER");
    if (!writer.isEmpty()) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLatin1(writer), 150);
    }
    QCoreApplication app(argc, argv);
    tst_registry t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_registry.moc"
