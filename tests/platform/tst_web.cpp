// Downloads against a local server on 127.0.0.1, and the mapping of links to what is opened.
#include "platform/web/Download.h"
#include "platform/web/Links.h"
#include "support/CheckBounds.h"
#include "support/LocalHttpServer.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Every test shares one LocalHttpServer whose paths initTestCase sets up; opened records what
// QDesktopServices hands to the https handler.
class tst_web : public QObject {
    Q_OBJECT
public slots:
    void opened(const QUrl& url) { openedUrls.append(url); }

private slots:
    void initTestCase();
    void mapLink_data();
    void mapLink();
    void openLinkGoesToTheDesktop();
    void download_data();
    void download();
    void downloadEndsByItsDeadline_data();
    void downloadEndsByItsDeadline();
    void downloadOfOtherSchemesFails_data();
    void downloadOfOtherSchemesFails();
    void downloadToFile();

private:
    LocalHttpServer server;
    QList<QUrl> openedUrls;
};

void tst_web::initTestCase()
{
    QVERIFY(server.isListening());
    // Each answer gives a status and a body, then optionally a content type, a way of answering, a
    // redirect target and a size. /missing and /error carry a body, so their failure must come
    // from the status and not from an empty reply.
    server.set("/version.txt", { 200, "7.1" });
    server.set("/empty", { 204, "" });
    server.set("/missing", { 404, "7.9" });
    server.set("/error", { 500, "7.9" });
    // /moved points at /version.txt on this same server, while /loop points at itself and never
    // reaches a body.
    server.set("/moved", { 302, "", "text/plain", LocalHttpServer::Answer, "/version.txt" });
    server.set("/loop", { 302, "", "text/plain", LocalHttpServer::Answer, "/loop" });
    server.set("/silent", { 200, "", "text/plain", LocalHttpServer::Silent });
    server.set("/trickle", { 200, "", "text/plain", LocalHttpServer::Trickle });
    // 4096 bytes is four times the 1024-byte maxBytes set in download. The chunked and until-close
    // variants carry the same size, so the cap must hold however the body's end is told.
    server.set("/large", { 200, QByteArray(4096, 'x') });
    server.set("/chunked", { 200, "7.1.2", "text/plain", LocalHttpServer::Chunked });
    server.set(
        "/large-chunked", { 200, QByteArray(4096, 'x'), "text/plain", LocalHttpServer::Chunked });
    server.set("/until-close", { 200, "7.1", "text/plain", LocalHttpServer::UntilClose });
    server.set("/large-until-close",
        { 200, QByteArray(4096, 'x'), "text/plain", LocalHttpServer::UntilClose });
    server.set("/interim", { 200, "7.1", "text/plain", LocalHttpServer::Interim });
    server.set("/endless", { 200, "", "text/plain", LocalHttpServer::EndlessBody });
    // The last field matches the row names in downloadEndsByItsDeadline_data: 40 MiB for one
    // header field, and 200000 header lines below.
    server.set("/huge-header",
        { 200, "", "text/plain", LocalHttpServer::HugeHeader, {}, 40 * 1024 * 1024 });
    server.set(
        "/header-lines", { 200, "", "text/plain", LocalHttpServer::HeaderLines, {}, 200000 });
}

// The protocol goes in front of the address unless the address already has a scheme, and schemes
// come out in lower case. Web, mail, news and ftp links get the verb OPEN, while files and other
// schemes get an empty verb for the default action. An empty address opens nothing, whatever the
// protocol.
void tst_web::mapLink_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("url");

    const QString open = QStringLiteral("OPEN");
    QTest::newRow("web picture: empty protocol, http address")
        << ""
        << "http://www.example.com/page" << true << open << "http://www.example.com/page";
    QTest::newRow("social button: https address")
        << ""
        << "https://www.facebook.com/TavimarLearningKids" << true << open
        << "https://www.facebook.com/TavimarLearningKids";
    QTest::newRow("update page with http://")
        << "http://"
        << "http://www.example.com/update" << true << open << "http://www.example.com/update";
    QTest::newRow("http:// and a bare host gets its scheme")
        << "http://"
        << "www.example.com/update" << true << open << "http://www.example.com/update";
    QTest::newRow("mailto") << "mailto:"
                            << "hello@example.com" << true << open << "mailto:hello@example.com";
    QTest::newRow("mailto given twice is not doubled")
        << "mailto:"
        << "mailto:hello@example.com" << true << open << "mailto:hello@example.com";
    QTest::newRow("mailto address with empty protocol")
        << ""
        << "mailto:hello@example.com" << true << open << "mailto:hello@example.com";
    QTest::newRow("news in capitals") << ""
                                      << "News:comp.lang" << true << open << "news:comp.lang";
    QTest::newRow("ftp in capitals")
        << ""
        << "FTP://ftp.example.com/x" << true << open << "ftp://ftp.example.com/x";
    // A relative name resolves against the folder passed as MapLink's third argument. Backslashes
    // become slashes and a space becomes %20.
    QTest::newRow("plain file name: default action, from the program folder")
        << ""
        << "readme.txt" << true << ""
        << "file:///opt/lingopup/readme.txt";
    QTest::newRow("absolute file") << ""
                                   << "/tmp/a b.txt" << true << ""
                                   << "file:///tmp/a%20b.txt";
    QTest::newRow("backslash path") << ""
                                    << "files\\Birds\\owl.edi" << true << ""
                                    << "file:///opt/lingopup/files/Birds/owl.edi";
    QTest::newRow("other protocol: default action") << "gopher://"
                                                    << "gopher.example.com" << true << ""
                                                    << "gopher://gopher.example.com";
    QTest::newRow("empty address opens nothing") << ""
                                                 << "" << false << ""
                                                 << "";
    QTest::newRow("empty address with http://") << "http://"
                                                << "" << false << ""
                                                << "";
}

void tst_web::mapLink()
{
    QFETCH(QString, protocol);
    QFETCH(QString, address);
    QFETCH(bool, opens);
    QFETCH(QString, verb);
    QFETCH(QString, url);
    const auto target = web::MapLink(protocol, address, QStringLiteral("/opt/lingopup"));
    QCOMPARE(target.has_value(), opens);
    if (!target)
        return;
    QCOMPARE(target->verb, verb);
    // FullyEncoded shows the percent escapes, so the %20 in the absolute-file row is compared as
    // text.
    QCOMPARE(target->url.toString(QUrl::FullyEncoded), url);
}

void tst_web::openLinkGoesToTheDesktop()
{
    // setUrlHandler sends openUrl for https to the opened slot, so OpenLink reaches this object
    // and no browser starts; the handler is removed at the end.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "opened");
    openedUrls.clear();
    QVERIFY(web::OpenLink(QUrl(QStringLiteral("https://www.example.com/"))));
    QCOMPARE(openedUrls, QList<QUrl> { QUrl(QStringLiteral("https://www.example.com/")) });
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// All rows use maxBytes 1024. A 200 gives its body and a 204 an empty one, while 404 and 500 give
// nothing despite their body. A same-server redirect is followed, but a loop fails. A body over
// the cap fails whether its size is told up front, in chunks or by closing. An interim answer
// before the final one is passed over.
void tst_web::download_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("200") << "/version.txt" << true << QByteArray("7.1");
    QTest::newRow("204, empty body") << "/empty" << true << QByteArray();
    QTest::newRow("404 with a body") << "/missing" << false << QByteArray();
    QTest::newRow("500 with a body") << "/error" << false << QByteArray();
    QTest::newRow("redirect on the same server") << "/moved" << true << QByteArray("7.1");
    QTest::newRow("endless redirects") << "/loop" << false << QByteArray();
    QTest::newRow("body above the limit") << "/large" << false << QByteArray();
    QTest::newRow("chunked body") << "/chunked" << true << QByteArray("7.1.2");
    QTest::newRow("chunked body above the limit") << "/large-chunked" << false << QByteArray();
    QTest::newRow("body ended by closing") << "/until-close" << true << QByteArray("7.1");
    QTest::newRow("body ended by closing, above the limit")
        << "/large-until-close" << false << QByteArray();
    QTest::newRow("interim answer first") << "/interim" << true << QByteArray("7.1");
}

void tst_web::download()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QFETCH(QByteArray, body);
    web::DownloadOptions options;
    options.maxBytes = 1024;
    const auto got = web::Download(QUrl(server.url(path)), options);
    QCOMPARE(got.has_value(), ok);
    // A failure carries no value, so the body is compared only on success.
    if (got)
        QCOMPARE(*got, body);
}

void tst_web::downloadEndsByItsDeadline_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("server never answers") << "/silent";
    QTest::newRow("server trickles forever") << "/trickle";
    QTest::newRow("endless body") << "/endless";
    QTest::newRow("40 MiB header field") << "/huge-header";
    QTest::newRow("200 000 header lines") << "/header-lines";
}

// Each path stalls or floods instead of finishing, and the download must fail by its 1000 ms
// deadline.
void tst_web::downloadEndsByItsDeadline()
{
    QFETCH(QString, path);
    web::DownloadOptions options;
    options.timeoutMs = 1000;
    options.maxBytes = 1024 * 1024;

    // Messages collects what is logged during the call, and the last check wants nothing.
    Messages messages;
    PeakMemory memory;
    DeadlineWatch watch(options.timeoutMs);
    const bool got = web::Download(QUrl(server.url(path)), options).has_value();
    watch.stop();

    QVERIFY(!got);
    // Within a second of the deadline, tearing down included; the watch is as late as the
    // deadline on a loaded machine, the total bound only has to catch a call that never looked.
    QVERIFY2(watch.overrunMs() < 1000, qPrintable(watch.report()));
    // 1000 + 5000 = 6000 ms for the whole call.
    QVERIFY2(watch.elapsedMs() < options.timeoutMs + 5000, qPrintable(watch.report()));
    // The cap plus a few megabytes (buffers of the network and of the test server).
    const qint64 riseKb = memory.riseKb();
    if (PeakMemory::reliable())
        QVERIFY2(riseKb < options.maxBytes / 1024 + 8 * 1024, qPrintable(QString::number(riseKb)));
    QCOMPARE(messages.take(), QStringList {});
}

void tst_web::downloadOfOtherSchemesFails_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("local file") << "file:///etc/hostname";
    QTest::newRow("no scheme") << "version.txt";
    QTest::newRow("empty") << "";
}

void tst_web::downloadOfOtherSchemesFails()
{
    QFETCH(QString, url);
    // With the default options, a file URL, a scheme-less name and an empty URL each fail.
    QVERIFY(!web::Download(QUrl(url)));
}

void tst_web::downloadToFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.txt"));
    {
        // The inner scope closes the file, holding "old", before DownloadToFile touches it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // A failing download (404) leaves the existing file as it was.
    QVERIFY(!web::DownloadToFile(QUrl(server.url(QStringLiteral("/missing"))), path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
    f.close();

    QVERIFY(web::DownloadToFile(QUrl(server.url(QStringLiteral("/version.txt"))), path));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("7.1"));
    // Afterwards copy.txt is the folder's only file, so nothing written along the way is left
    // beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("copy.txt") });
}

QTEST_MAIN(tst_web)
#include "tst_web.moc"
