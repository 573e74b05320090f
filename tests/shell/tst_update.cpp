// The update check: when it is due, how the version file is read, and the whole check against
// a local HTTP server on 127.0.0.1; and the opening of links.
#include "platform/basic/Dates.h"
#include "platform/basic/Fields.h"
#include "platform/forms/Form.h"
#include "platform/forms/Paths.h"
#include "platform/registry/Registry.h"
#include "shell/clsm_REG.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"
#include "shell/mod_MAIN_update.h"
#include "support/CheckBounds.h"
#include "support/LocalHttpServer.h"
#include "support/TestProfile.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Default handed to RegLoad, so a value that was never written reads back as this text. setStored
// writes nothing when given it.
const QString kMissing = QStringLiteral("<missing>");
// Title of the box that offers a newer version. The other title is for the box that says there is
// none.
const QString kNewTitle = QStringLiteral("New Software Version Available");
const QString kNoneTitle = QStringLiteral("Checked for Updates");
}

class tst_update : public QObject {
    Q_OBJECT
public slots:
    // Registered below as the URL handler for the schemes the code opens. It records each URL and
    // whether the wait cursor was showing at that moment.
    void opened(const QUrl& url)
    {
        openedUrls.append(url);
        hourglassWhileOpening = QGuiApplication::overrideCursor()
            && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void autoUpdateDue_data();
    void autoUpdateDue();
    // The date stamp must be written and read the same way whatever the default QLocale is.
    void autoUpdateDueWhateverTheLocale();

    void versionFileFields_data();
    void versionFileFields();
    void versionComparison_data();
    void versionComparison();
    // The same rows as versionComparison, run again under a locale whose decimal separator is a
    // comma.
    void versionComparisonWithDecimalComma_data() { versionComparison_data(); }
    void versionComparisonWithDecimalComma();

    void updateCheck_data();
    void updateCheck();
    void updateCheckWithoutAnyServer();
    void startUpChecksWhenDue_data();
    void startUpChecksWhenDue();

    void linkOpen_data();
    void linkOpen();

private:
    // One message box call as captured by the replacement box, which returns answer instead of
    // showing anything.
    struct Box {
        QString text, title;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
    };
    void setStored(const QString& text);
    QString stored();
    QStringList leftovers() const;

    TestProfile profile;
    // The program folder and TMPDIR point at these two folders, and leftovers lists whatever the
    // update check leaves in them.
    QTemporaryDir programFolder;
    QTemporaryDir tempFolder;
    clsm_REG store;
    LocalHttpServer server;
    QList<Box> boxes;
    // The button the fake message box returns. updateCheck sets it from each row.
    QMessageBox::StandardButton answer = QMessageBox::No;
    QList<QUrl> openedUrls;
    bool hourglassWhileOpening = false;
    bool hourglassWhileDownloading = false;
    // Raised by init, so each case gets its own settings key and its own path on the server.
    int keyNumber = 0;
};

void tst_update::initTestCase()
{
    QVERIFY(server.isListening());
    QVERIFY(programFolder.isValid() && tempFolder.isValid());
    // Every temporary file of the check must land in, and vanish from, a folder we can watch.
    qputenv("TMPDIR", tempFolder.path().toLocal8Bit());
    forms::setProgramFolderForTests(programFolder.path());
    mod_ITEMS::SetItems();
    // The update code reads and writes its settings through this store, the same one setStored and
    // stored use.
    mod_MAIN::cls_REG = &store;
    mod_MAIN::setUpdateMessageBox(
        [this](const QString& text, const QString& title, QMessageBox::StandardButtons buttons,
            QMessageBox::Icon icon) {
            boxes.append({ text, title, buttons, icon });
            return answer;
        });
    for (const char* scheme : { "http", "https", "mailto", "file" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "opened");
    // Runs when the server gets a request. It records whether the check had the wait cursor up
    // while downloading.
    server.onRequest = [this](const QByteArray&) {
        hourglassWhileDownloading = QGuiApplication::overrideCursor()
            && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
}

void tst_update::init()
{
    // A fresh settings key for each case, so that "missing" is really missing.
    mod_ITEMS::strREGPATH = QStringLiteral("SOFTWARE\\Update test %1\\").arg(++keyNumber);
    boxes.clear();
    openedUrls.clear();
    hourglassWhileOpening = hourglassWhileDownloading = false;
}

// Restores the real clock and the C locale after each case. A case that leaves an override cursor
// set fails here.
void tst_update::cleanup()
{
    basic::setClockForTests({});
    QLocale::setDefault(QLocale::c());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void tst_update::cleanupTestCase()
{
    // Removes the handlers that point at this object, so that no later openUrl call reaches it.
    for (const char* scheme : { "http", "https", "mailto", "file" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    mod_MAIN::setUpdateMessageBox({});
    mod_MAIN::cls_REG = nullptr;
}

// WB-FOLDER under DetailsKey holds the date of the last update check, as the autoUpdateDue rows
// show. Passing kMissing leaves the value absent.
void tst_update::setStored(const QString& text)
{
    if (text != kMissing)
        QVERIFY(store.RegSave(
            mod_MAIN::HKCU, mod_MAIN::DetailsKey(), QStringLiteral("WB-FOLDER"), text));
}

QString tst_update::stored()
{
    return store.RegLoad(
        mod_MAIN::HKCU, mod_MAIN::DetailsKey(), QStringLiteral("WB-FOLDER"), kMissing);
}

// Hidden files are included, so any file the check leaves in either folder shows up in the list.
QStringList tst_update::leftovers() const
{
    const auto filter = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden;
    return QDir(tempFolder.path()).entryList(filter) + QDir(programFolder.path()).entryList(filter);
}

// The check is due once 7 or more days have passed, and only then is today's date written back. A
// missing value is never due and stays missing. Text that is not one of the program's dates counts
// as the zero date and so is due. A date 3 days ahead gives a negative gap and is not due.
void tst_update::autoUpdateDue_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("due");
    QTest::addColumn<QString>("after");

    // The same day the clock in autoUpdateDue returns.
    const QDate today(2026, 12, 12);
    const QString todayText = basic::DateText(today);
    auto daysAgo = [&](int n) { return basic::DateText(today.addDays(-n)); };
    QTest::newRow("missing value: never due, nothing stored") << kMissing << false << kMissing;
    QTest::newRow("checked today") << todayText << false << todayText;
    QTest::newRow("6 days ago") << daysAgo(6) << false << daysAgo(6);
    QTest::newRow("7 days ago") << daysAgo(7) << true << todayText;
    QTest::newRow("a year ago") << daysAgo(365) << true << todayText;
    QTest::newRow("not a date reads as the zero date") << "soon" << true << todayText;
    QTest::newRow("empty text") << "" << true << todayText;
    // A two-digit year is not read as a date, so it falls back to the zero date and the check is
    // due.
    QTest::newRow("two-digit year is not one of ours") << "12/12/26" << true << todayText;
    QTest::newRow("a date to come") << daysAgo(-3) << false << daysAgo(-3);
}

void tst_update::autoUpdateDue()
{
    QFETCH(QString, before);
    QFETCH(bool, due);
    QFETCH(QString, after);
    basic::setClockForTests([] { return QDate(2026, 12, 12); });
    setStored(before);
    QCOMPARE(mod_MAIN::AutoUpdateDue(), due);
    QCOMPARE(stored(), after);
}

void tst_update::autoUpdateDueWhateverTheLocale()
{
    QDate today(2026, 3, 4);
    // The lambda captures today by reference, so the later addDays calls move the clock the code
    // reads.
    basic::setClockForTests([&] { return today; });
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    setStored(basic::DateText(today.addDays(-7)));
    QVERIFY(mod_MAIN::AutoUpdateDue());
    const QString written = stored();
    // The stamp is written with a four-digit year, even under the German locale.
    QVERIFY2(written.contains(QStringLiteral("2026")), qPrintable(written));

    // Read back under another locale, the date written is the same date.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // The stamp is now 4 March. On the 10th, six days later, the check is not due. On the 11th it
    // is.
    today = today.addDays(6);
    QVERIFY(!mod_MAIN::AutoUpdateDue());
    today = today.addDays(1);
    QVERIFY(mod_MAIN::AutoUpdateDue());
}

// ReadFields splits at commas and line breaks and trims blanks. A quoted field keeps its comma,
// and an unclosed quote runs to the end of the text. A trailing comma or a blank line inside gives
// an empty field, but blank lines at the end add none. Empty text gives no fields.
void tst_update::versionFileFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("one field") << "7.1" << QStringList { "7.1" };
    QTest::newRow("comma") << "1.0,7.5" << QStringList { "1.0", "7.5" };
    QTest::newRow("line breaks and blanks") << " 1.0 \r\n 7.5 \r\n\r\n"
                                            << QStringList { "1.0", "7.5" };
    QTest::newRow("quoted field keeps its comma") << "\"7,1\" , 2" << QStringList { "7,1", "2" };
    QTest::newRow("unclosed quote") << "\"7.1" << QStringList { "7.1" };
    QTest::newRow("trailing comma") << "7.1," << QStringList { "7.1", "" };
    QTest::newRow("blank line inside") << "a\n\nb" << QStringList { "a", "", "b" };
    QTest::newRow("empty") << "" << QStringList {};
}

void tst_update::versionFileFields()
{
    QFETCH(QString, text);
    QFETCH(QStringList, fields);
    QCOMPARE(basic::ReadFields(text), fields);
}

// RemoteVersion takes the last field. So "1.0,7.5" reads 7.5 and is newer, "7.5,1.0" reads 1.0,
// and "7,1" reads "1", which is valid but not newer. Three parts, markup, an empty file or an
// empty last field give no version. A leading byte order mark is skipped. The "7.9 vs 7.10" row
// shows the comparison is numeric, so 7.9 beats 7.10.
void tst_update::versionComparison_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("newer");

    QTest::newRow("7.1 vs 7.0") << "7.0"
                                << "7.1" << true << true;
    QTest::newRow("7.0 vs 7.0") << "7.0"
                                << "7.0" << true << false;
    QTest::newRow("older remote") << "7.0"
                                  << "6.9" << true << false;
    QTest::newRow("last of 1.0,7.5") << "7.0"
                                     << "1.0,7.5" << true << true;
    QTest::newRow("last of 7.5,1.0") << "7.0"
                                     << "7.5,1.0" << true << false;
    QTest::newRow("quoted field") << "7.0"
                                  << "\"7.1\"" << true << true;
    QTest::newRow("trailing line break") << "7.0"
                                         << "7.1\r\n"
                                         << true << true;
    QTest::newRow("byte order mark") << "7.0" << QString(QChar(0xFEFF)) + "7.1" << true << true;
    QTest::newRow("remote 7.9 vs program 7.10") << "7.10"
                                                << "7.9" << true << true;
    QTest::newRow("whole number") << "7.0"
                                  << "8" << true << true;
    QTest::newRow("empty file") << "7.0"
                                << "" << false << false;
    QTest::newRow("html page") << "7.0"
                               << "<html><body>7.9 moved</body></html>" << false << false;
    QTest::newRow("three parts") << "7.0"
                                 << "7.1.2" << false << false;
    QTest::newRow("trailing comma") << "7.0"
                                    << "7.1," << false << false;
    QTest::newRow("decimal comma is two fields") << "7.0"
                                                 << "7,1" << true << false;
}

void tst_update::versionComparison()
{
    QFETCH(QString, local);
    QFETCH(QString, file);
    QFETCH(bool, valid);
    QFETCH(bool, newer);
    // An empty optional means the file held no usable version. Only a valid one reaches
    // IsNewerVersion.
    const auto remote = mod_MAIN::RemoteVersion(file);
    QCOMPARE(remote.has_value(), valid);
    if (remote)
        QCOMPARE(mod_MAIN::IsNewerVersion(local, *remote), newer);
}

void tst_update::versionComparisonWithDecimalComma()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    versionComparison();
}

// The deadline is in milliseconds and is handed to the check. Rows with status 404 or 500, markup
// or an empty body show no box, even with ShowNoUpdate. So do servers that stall in any of the
// five ways.
void tst_update::updateCheck_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("showNoUpdate");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("opensUpdatePage");
    QTest::addColumn<int>("deadline");

    // An answering server gets a deadline it cannot miss however loaded the machine; a stalling
    // one a short deadline, which the check must keep.
    const int answers = 20000, stalls = 1000;
    const int ok = LocalHttpServer::Answer;
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    QTest::newRow("newer, Yes opens the update page")
        << QByteArray("7.1") << 200 << ok << false << yes << QStringList { kNewTitle } << true
        << answers;
    QTest::newRow("newer, No opens nothing") << QByteArray("7.1") << 200 << ok << false << no
                                             << QStringList { kNewTitle } << false << answers;
    QTest::newRow("newer with ShowNoUpdate asks once")
        << QByteArray("7.1") << 200 << ok << true << no << QStringList { kNewTitle } << false
        << answers;
    QTest::newRow("last of several fields") << QByteArray("1.0\r\n7.5\r\n") << 200 << ok << false
                                            << no << QStringList { kNewTitle } << false << answers;
    QTest::newRow("same version is quiet")
        << QByteArray("7.0") << 200 << ok << false << yes << QStringList {} << false << answers;
    QTest::newRow("same version speaks with ShowNoUpdate")
        << QByteArray("7.0") << 200 << ok << true << yes << QStringList { kNoneTitle } << false
        << answers;
    QTest::newRow("404 with a newer body")
        << QByteArray("7.9") << 404 << ok << true << yes << QStringList {} << false << answers;
    QTest::newRow("500") << QByteArray("7.9") << 500 << ok << true << yes << QStringList {} << false
                         << answers;
    QTest::newRow("html page") << QByteArray("<html><body>Moved</body></html>") << 200 << ok << true
                               << yes << QStringList {} << false << answers;
    QTest::newRow("empty file") << QByteArray() << 200 << ok << true << yes << QStringList {}
                                << false << answers;
    // Each stalling mode becomes a row with the short deadline and no box expected.
    for (const auto& [name, mode] : { std::pair { "server never answers", LocalHttpServer::Silent },
             std::pair { "server trickles forever", LocalHttpServer::Trickle },
             std::pair { "endless body", LocalHttpServer::EndlessBody },
             std::pair { "huge header field", LocalHttpServer::HugeHeader },
             std::pair { "endless header lines", LocalHttpServer::HeaderLines } })
        QTest::newRow(name) << QByteArray() << 200 << int(mode) << true << yes << QStringList {}
                            << false << stalls;
}

void tst_update::updateCheck()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(int, mode);
    QFETCH(bool, showNoUpdate);
    QFETCH(int, answer);
    QFETCH(QStringList, titles);
    QFETCH(bool, opensUpdatePage);
    QFETCH(int, deadline);

    // The path is unique per case, so each row's response is served from its own address.
    const QByteArray path = "/version-" + QByteArray::number(keyNumber) + ".txt";
    server.set(path,
        LocalHttpServer::Response(
            status, body, "text/plain", LocalHttpServer::Mode(mode), {}, qint64(64) * 1024 * 1024));
    mod_MAIN::setDownloadTimeoutForTests(deadline);
    mod_ITEMS::strVERSIONURL = server.url(QString::fromLatin1(path));
    this->answer = QMessageBox::StandardButton(answer);
    // Every check must send exactly one request, whatever the server then does.
    const int requestsBefore = server.requests();

    DeadlineWatch watch(deadline);
    mod_MAIN::UpdateCheck(showNoUpdate);
    watch.stop();
    // Within a second of its deadline whatever the server does, tearing down included. The
    // watch is as late as the check's own deadline on a loaded machine.
    QVERIFY2(watch.overrunMs() < 1000, qPrintable(watch.report()));
    // Wall time stays under the deadline plus five seconds.
    QVERIFY2(watch.elapsedMs() < deadline + 5000, qPrintable(watch.report()));

    QCOMPARE(server.requests(), requestsBefore + 1);
    // The wait cursor must already be up when the request arrives.
    QVERIFY(hourglassWhileDownloading);
    QStringList seen;
    // Every box uses the warning icon. The new-version box asks Yes or No, and the no-update box
    // has only Ok.
    for (const Box& b : boxes) {
        seen << b.title;
        QCOMPARE(b.icon, QMessageBox::Warning);
        if (b.title == kNewTitle) {
            QCOMPARE(
                b.text, QStringLiteral("Do you want to go get the newly updated program now?"));
            QCOMPARE(b.buttons, QMessageBox::Yes | QMessageBox::No);
        } else {
            QCOMPARE(b.text,
                QStringLiteral("There are no updates available as yet. Please try again later."));
            QCOMPARE(b.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }
    QCOMPARE(seen, titles);
    // Only answering Yes to the new-version box opens the update page, once.
    const QList<QUrl> expected
        = opensUpdatePage ? QList<QUrl> { QUrl(mod_ITEMS::strUPDATEPAGE) } : QList<QUrl> {};
    QCOMPARE(openedUrls, expected);
    // Neither temporary folder may hold a file after the check, and the wait cursor must be gone.
    QCOMPARE(leftovers(), QStringList {});
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void tst_update::updateCheckWithoutAnyServer()
{
    // A port that nobody listens on: refused at once, and silent even with ShowNoUpdate.
    QTcpServer closed;
    // Port 0 lets the system pick a free port. Closing the server right away leaves a port that
    // refuses connections.
    QVERIFY(closed.listen(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 port = closed.serverPort();
    closed.close();
    mod_ITEMS::strVERSIONURL = QStringLiteral("http://127.0.0.1:%1/version.txt").arg(port);
    mod_MAIN::setDownloadTimeoutForTests(20000);
    // ShowNoUpdate is true, yet a refused connection still shows no box.
    mod_MAIN::UpdateCheck(true);
    QVERIFY(boxes.isEmpty());
    QCOMPARE(leftovers(), QStringList {});
}

// The same 7-day rule as autoUpdateDue, now seen through a full start-up, where a due check sends
// one request and rewrites the stamp to today.
void tst_update::startUpChecksWhenDue_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("checks");
    QTest::addColumn<QString>("after");
    const QDate today(2026, 12, 12);
    auto daysAgo = [&](int n) { return basic::DateText(today.addDays(-n)); };
    QTest::newRow("no date stored: never, and none stored") << kMissing << false << kMissing;
    QTest::newRow("6 days ago") << daysAgo(6) << false << daysAgo(6);
    QTest::newRow("7 days ago") << daysAgo(7) << true << basic::DateText(today);
    QTest::newRow("30 days ago") << daysAgo(30) << true << basic::DateText(today);
}

// The whole start-up, with the maker's site on the local server: the check runs (a request, the
// offer of the newer version) exactly when it is due.
void tst_update::startUpChecksWhenDue()
{
    QFETCH(QString, before);
    QFETCH(bool, checks);
    QFETCH(QString, after);
    basic::setClockForTests([] { return QDate(2026, 12, 12); });
    // Points the program's web addresses at the local server. SetItems then builds strVERSIONURL
    // from it, ending in the path served below.
    mod_ITEMS::setSiteRootForTests(server.url(QString()));
    mod_ITEMS::SetItems(); // the program's own settings key, as start-up sets it
    // SetItems replaced the per-case key from init with the program's own key. The stamp is
    // deleted there so that the missing row really starts with nothing.
    reg::HKEY details = 0;
    if (reg::RegOpenKeyEx(
            reg::HKEY_CURRENT_USER, mod_MAIN::DetailsKey(), reg::KEY_ALL_ACCESS, &details)
        == reg::ERROR_SUCCESS) {
        reg::RegDeleteValue(details, QStringLiteral("WB-FOLDER"));
        reg::RegCloseKey(details);
    }
    setStored(before);
    // 7.1 is newer than the program's 7.0, so a check that runs always shows the new-version box.
    server.set("/qor-soft/version-lingopup.txt", { 200, "7.1" });
    mod_MAIN::setDownloadTimeoutForTests(20000);
    const int requestsBefore = server.requests();

    // Start-up decides from the stored stamp whether to check, and runs the check before the
    // window is closed below.
    mod_MAIN::Main();
    QPointer<mdi_MAIN> main = forms::loaded<mdi_MAIN>();
    QVERIFY(main);
    main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Clears the site root so later cases are not sent to the local server by it.
    mod_ITEMS::setSiteRootForTests(QString());
    // The store is pointed back at this test's store, so that stored() reads the same settings
    // start-up wrote.
    mod_MAIN::cls_REG = &store;

    QCOMPARE(server.requests(), requestsBefore + (checks ? 1 : 0));
    QStringList titles;
    for (const Box& b : boxes)
        titles << b.title;
    QCOMPARE(titles, checks ? QStringList { kNewTitle } : QStringList {});
    QCOMPARE(stored(), after);
}

void tst_update::linkOpen_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url");
    mod_ITEMS::SetItems();
    QTest::newRow("social button") << "" << mod_ITEMS::strFACEBOOK << mod_ITEMS::strFACEBOOK;
    QTest::newRow("update page") << "http://" << mod_ITEMS::strUPDATEPAGE
                                 << mod_ITEMS::strUPDATEPAGE;
    QTest::newRow("contact mail") << "mailto:" << mod_ITEMS::strEMAIL
                                  << "mailto:" + mod_ITEMS::strEMAIL;
    QTest::newRow("file beside the program") << ""
                                             << "readme.txt"
                                             << "<program folder>/readme.txt";
    QTest::newRow("empty address") << ""
                                   << ""
                                   << "";
}

// Expected text starting with "<program folder>/" (17 characters) is resolved, so for example
// "readme.txt" becomes a local-file URL inside programFolder.
void tst_update::linkOpen()
{
    QFETCH(QString, protocol);
    QFETCH(QString, address);
    QFETCH(QString, url);
    mod_MAIN::LinkOpen(QStringLiteral("0"), protocol, address);
    if (url.isEmpty()) {
        QVERIFY(openedUrls.isEmpty());
        return;
    }
    QUrl expected(url);
    if (url.startsWith(u"<program folder>"))
        expected = QUrl::fromLocalFile(QDir(programFolder.path()).filePath(url.mid(17)));
    QCOMPARE(openedUrls, QList<QUrl> { expected });
    // The wait cursor must be showing while the link is handed to the system.
    QVERIFY(hourglassWhileOpening);
}

// Runs the slots in order against one tst_update object, so the fields set in initTestCase serve
// every case.
QTEST_MAIN(tst_update)
#include "tst_update.moc"
