// How a word picture is read (shell/WordPicture.h): a picture above 4096 pixels a side reads as
// none whatever its header declares, and the decoder refuses it before allocating its pixels; a
// read at the size shown scales a large picture down, never up.
#include "shell/WordPicture.h"
#include "support/CheckBounds.h"
#include "support/PictureFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace pf = picturefiles;

class tst_wordpicture : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    const QSize card { 300, 228 };

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("shown"); // none: read at its own size, as a result message reads
        QTest::addColumn<QSize>("expected"); // none: reads as no picture

        const QByteArray inIcon = pf::iconAround(pf::png(QSize(5790, 5790)), 16);
        QTest::newRow("an icon of 16 x 16 holding a PNG of 5790 x 5790, shown")
            << inIcon << card << QSize();
        QTest::newRow("an icon of 16 x 16 holding a PNG of 5790 x 5790, at its own size")
            << inIcon << QSize() << QSize();
        // Within the allocation limit: only the size decoded tells.
        QTest::newRow("an icon of 16 x 16 holding a PNG of 4097 x 16")
            << pf::iconAround(pf::png(QSize(4097, 16)), 16) << card << QSize();
        QTest::newRow("a GIF screen of 5000 x 5000 around a frame of 1 x 1")
            << pf::gif(QSize(5000, 5000), QSize(1, 1)) << card << QSize();
        QTest::newRow("a GIF screen of 4097 x 1 around a frame of 1 x 1")
            << pf::gif(QSize(4097, 1), QSize(1, 1)) << QSize() << QSize();

        // Covering the box would enlarge them: read at their own size.
        QTest::newRow("a PNG of 4096 x 2") << pf::png(QSize(4096, 2)) << card << QSize(4096, 2);
        QTest::newRow("a GIF of 4000 x 1")
            << pf::gif(QSize(4000, 1), QSize(4000, 1)) << card << QSize(4000, 1);
        QTest::newRow("a PNG of 1000 x 100")
            << pf::png(QSize(1000, 100)) << card << QSize(1000, 100);

        // What must still read: a large picture scaled down to cover the box, and the largest
        // picture allowed whole (the allocation limit no tighter than it needs).
        QTest::newRow("a PNG of 1200 x 1000, shown")
            << pf::png(QSize(1200, 1000)) << card << QSize(300, 250);
        QTest::newRow("a PNG of 4096 x 4096, at its own size")
            << pf::png(QSize(4096, 4096)) << QSize() << QSize(4096, 4096);
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, shown);
        QFETCH(QSize, expected);
        const QString path = folder.filePath(QStringLiteral("word.edi"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        const PeakMemory peak;
        const QImage image = shell::ReadWordPicture(path, shown);
        const qint64 riseKb = peak.riseKb();

        QCOMPARE(image.isNull() ? QSize() : image.size(), expected);
        // Nothing is allocated beyond the picture returned (and its conversion to the screen's
        // format) and the decoder's own few megabytes.
        const qint64 pictureKb = qint64(expected.width()) * expected.height() * 4 / 1024;
        if (PeakMemory::reliable())
            QVERIFY2(riseKb < 2 * pictureKb + 16 * 1024,
                qPrintable(QStringLiteral("peak rose by %1 MB").arg(riseKb / 1024)));
    }
};

QTEST_GUILESS_MAIN(tst_wordpicture)
#include "tst_wordpicture.moc"
