// Sound and downloads bring their libraries only when first used: the program starts without
// SDL2 and without Qt Network, and each comes the moment its part is needed. Checked in this
// process, which links the program's core as the program does.
#include "platform/audio/Audio.h"
#include "platform/audio/SdlOnDemand.h"
#include "platform/web/Download.h"
#include "support/TestWave.h"

#include <QFile>
#include <QtTest>

namespace {

bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

class tst_ondemand : public QObject {
    Q_OBJECT

private slots:
    void startsWithNeither()
    {
        QVERIFY(!mapped("libSDL2"));
        QVERIFY(!audio::sdlLoaded());
        QVERIFY(!mapped("libQt6Network"));
        QVERIFY(!mapped("liblingopup_download"));
    }

    void soundOpensSdlOnFirstUse()
    {
        const auto sound = audio::decodeWave(testwave::square(0.05));
        QVERIFY(sound);
        QCOMPARE(sound->frames(), qint64(0.05 * audio::kRate));
        QVERIFY(audio::sdlLoaded());
        QVERIFY(mapped("libSDL2"));
        QVERIFY(!mapped("libQt6Network"));
    }

    void downloadOpensNetworkOnFirstUse()
    {
        // Nothing listens on port 1: the download fails at once, but through the real module.
        web::DownloadOptions options;
        options.timeoutMs = 3000;
        QVERIFY(!web::Download(QUrl(QStringLiteral("http://127.0.0.1:1/")), options));
        QVERIFY(mapped("liblingopup_download"));
        QVERIFY(mapped("libQt6Network"));
    }
};

QTEST_GUILESS_MAIN(tst_ondemand)
#include "tst_ondemand.moc"
