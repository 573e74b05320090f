// The word pictures of the page on show (games/WordPictures.h): however a page asks for a folder's
// pictures (a deck in listing order, draws at random, one at a time), each arrives from the
// workers as the picture of its own file, never decoded on the window's thread however slow; a
// picture shown and asked for again is the one kept, at hand at once; and after the page goes,
// pictures are decoded afresh. Thumbnails arrive each of its own file, never to a thumbnail that
// has gone; a page that goes while they are decoding leaves nothing behind. A picture view draws
// only the picture wanted last.
#include "games/WordPictures.h"
#include "shell/WordPictureWorkers.h"
#include "support/SlowPicture.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace wp = games::wordpictures;

class tst_wordpictures : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    static constexpr int kPictures = 30;
    const QSize shown { 150, 114 };

    static QColor colourOf(int i) { return QColor::fromHsv(i * 12, 200, 220); }
    QString pathOf(int i) const
    {
        return folder.filePath(QStringLiteral("%1 word.edi").arg(i, 2, 10, QChar(u'0')));
    }
    // Every fifth picture is no picture, and every seventh one wider than any page.
    static bool readable(int i) { return i % 5 != 4 && i % 7 != 6; }

    // The picture read for file i is that file's: its colour, at its own size, or none.
    void checkPicture(const QPixmap& picture, int i)
    {
        if (!readable(i)) {
            QVERIFY2(picture.isNull(), qPrintable(pathOf(i)));
            return;
        }
        QCOMPARE(picture.size(), QSize(300, 228));
        QCOMPARE(picture.toImage().pixel(150, 114), colourOf(i).rgb());
    }

    // The sheet a thumbnail of size drawn shows for file i: its picture stretched over it, as an
    // image control draws its picture; none when the file reads as none.
    QImage expectedSheet(int i, QSize drawn) const
    {
        if (!readable(i))
            return QImage();
        QImage picture(pathOf(i));
        QImage sheet(drawn, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::transparent);
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), drawn),
            picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32));
        return sheet;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        for (int i = 0; i < kPictures; ++i) {
            if (i % 5 == 4) {
                QFile damaged(pathOf(i));
                QVERIFY(damaged.open(QIODevice::WriteOnly));
                damaged.write("not a picture");
                continue;
            }
            QImage image(i % 7 == 6 ? QSize(4100, 2) : QSize(300, 228), QImage::Format_RGB32);
            image.fill(colourOf(i));
            QVERIFY(image.save(pathOf(i), "PNG"));
        }
    }
    void cleanup() { wp::Forget(); }

    void eachPictureIsItsOwnFile_data()
    {
        QTest::addColumn<QList<int>>("order");
        QList<int> listing;
        for (int i = 0; i < kPictures; ++i)
            listing << i;
        QList<int> reversed = listing;
        std::reverse(reversed.begin(), reversed.end());
        QTest::newRow("a deck, in listing order") << listing;
        QTest::newRow("last first") << reversed;
        QTest::newRow("draws at random, some twice")
            << QList<int> { 17, 3, 29, 3, 8, 22, 0, 11, 17, 6, 25, 14, 9 };
        QTest::newRow("one only") << QList<int> { 12 };
    }
    void eachPictureIsItsOwnFile()
    {
        QFETCH(QList<int>, order);
        // In one turn of the event loop, as a page asks for them while it opens, and waits for
        // them to show them.
        std::vector<games::LazyPicture> asked;
        for (int i : order) {
            asked.push_back(wp::Later(pathOf(i), shown));
            asked.back().whenArrived(this, [](const QPixmap&) {});
        }
        for (const games::LazyPicture& picture : asked)
            QTRY_VERIFY(picture.arrived());
        QHash<int, QPixmap> first;
        for (std::size_t k = 0; k < asked.size(); ++k) {
            const int i = order[qsizetype(k)];
            checkPicture(asked[k].pixmap(), i);
            if (first.contains(i))
                QCOMPARE(asked[k].pixmap().cacheKey(), first[i].cacheKey());
            first.insert(i, asked[k].pixmap());
        }
        // Asked for again later: the pictures kept, at hand at once.
        asked.clear();
        for (int i : order) {
            const games::LazyPicture again = wp::Later(pathOf(i), shown);
            QVERIFY(again.arrived());
            QCOMPARE(again.pixmap().cacheKey(), first[i].cacheKey());
        }
        // The page gone, it is decoded afresh.
        wp::Forget();
        const games::LazyPicture again = wp::Later(pathOf(order.first()), shown);
        QVERIFY(!again.arrived());
        QTRY_VERIFY(again.arrived());
        checkPicture(again.pixmap(), order.first());
        if (!again.isNull())
            QVERIFY(again.pixmap().cacheKey() != first[order.first()].cacheKey());
    }

    // However long a picture takes to decode, asking for it, waiting for it and its thumbnail
    // return at once: nothing of it is decoded on the window's thread. It arrives once a worker
    // has decoded it.
    void slowPicturesArriveLater_data()
    {
        QTest::addColumn<bool>("wanted"); // the page waits for it to show it
        QTest::newRow("asked for") << false;
        QTest::newRow("waited for") << true;
    }
    void slowPicturesArriveLater()
    {
        QFETCH(bool, wanted);
        const QString path = folder.filePath(QStringLiteral("slow.edi"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(slowpicture::bytes(Qt::red)) > 0);
        file.close();
        // Slow indeed, and a picture.
        QVERIFY(slowpicture::decodeMs(path, shown) >= 0);

        const games::LazyPicture picture = wp::Later(path, shown);
        QPixmap sheet;
        bool arrivedSheet = false;
        QObject thumbnail;
        wp::Stretched(path, shown, QSize(79, 67), &thumbnail, [&](const QPixmap& s) {
            sheet = s;
            arrivedSheet = true;
        });
        bool arrivedBig = false;
        if (wanted)
            picture.whenArrived(this, [&](const QPixmap&) { arrivedBig = true; });
        QCoreApplication::processEvents();
        QVERIFY(!picture.arrived());
        QVERIFY(!arrivedSheet);
        QVERIFY(!arrivedBig);
        QTRY_VERIFY_WITH_TIMEOUT(picture.arrived() && arrivedSheet, 120000);
        QCOMPARE(arrivedBig, wanted);
        QVERIFY(slowpicture::sameColour(picture.pixmap().toImage().pixelColor(2, 2), Qt::red));
        QVERIFY(!sheet.isNull());
    }

    // A picture view draws the picture wanted last, and only that one: one wanted before and
    // arriving later is never drawn, and a change clears the box at once.
    void viewDrawsOnlyThePictureWanted_data()
    {
        QTest::addColumn<QList<int>>("wanted"); // in turn, each before any arrives
        QTest::newRow("one") << QList<int> { 3 };
        QTest::newRow("another before it arrives") << QList<int> { 3, 8 };
        QTest::newRow("readable, then unreadable") << QList<int> { 3, 4 };
        QTest::newRow("back to the first") << QList<int> { 3, 8, 3 };
    }
    void viewDrawsOnlyThePictureWanted()
    {
        QFETCH(QList<int>, wanted);
        QObject box;
        QList<qint64> drawn;
        games::PictureView view(&box, [&](const QPixmap& p) { drawn << p.cacheKey(); });
        std::vector<games::LazyPicture> pictures;
        for (int i : wanted) {
            // A request of its own each time, as the rules make one for each draw.
            pictures.push_back(wp::Later(pathOf(i), shown));
            drawn.clear();
            view.show(pictures.back());
            // The box is cleared at once.
            QCOMPARE(drawn, QList<qint64> { QPixmap().cacheKey() });
        }
        drawn.clear();
        for (const games::LazyPicture& picture : pictures)
            QTRY_VERIFY(picture.arrived());
        QCoreApplication::processEvents();
        // Only the last one wanted is drawn, once; one that cannot be read leaves the box clear.
        const QPixmap& last = pictures.back().pixmap();
        QCOMPARE(drawn, QList<qint64> { last.cacheKey() });
        // Shown again, nothing is drawn again.
        view.show(pictures.back());
        QCOMPARE(drawn.size(), 1);
    }

    void thumbnailsShowTheirOwnFiles_data()
    {
        QTest::addColumn<bool>("bigFirst"); // the page waits for each big first, as a click would
        QTest::newRow("decoded by the workers") << false;
        QTest::newRow("waited for big first") << true;
    }
    void thumbnailsShowTheirOwnFiles()
    {
        QFETCH(bool, bigFirst);
        const QSize drawn(79, 67);
        QObject thumbnails;
        QHash<int, QPixmap> sheets;
        std::vector<games::LazyPicture> big;
        for (int i = 0; i < kPictures; ++i) {
            if (bigFirst) {
                big.push_back(wp::Later(pathOf(i), shown));
                big.back().whenArrived(&thumbnails, [](const QPixmap&) {});
            }
            wp::Stretched(pathOf(i), shown, drawn, &thumbnails,
                [&sheets, i](const QPixmap& sheet) { sheets.insert(i, sheet); });
        }
        QTRY_COMPARE(sheets.size(), kPictures);
        for (int i = 0; i < kPictures; ++i) {
            const QImage sheet = sheets[i].toImage();
            QCOMPARE(
                sheet.isNull() ? sheet : sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                expectedSheet(i, drawn));
        }
    }

    // The program ends while a worker decodes a picture that takes far longer than a second: it
    // ends at once and cleanly. A second decode of the same picture, started on a thread of its
    // own just before, tells whether the end waited for one (it would have ended by then).
    void exitWhileDecoding()
    {
        const QString path = folder.filePath(QStringLiteral("endless.edi"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(
            file.write(slowpicture::bytes(Qt::blue, slowpicture::kSide, 20 * slowpicture::kScans))
            > 0);
        file.close();
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WORDPICTURES_EXIT_PICTURE"), path);
        child.setProcessEnvironment(environment);
        child.start(
            QCoreApplication::applicationFilePath(), { QStringLiteral("endWhileDecoding") });
        QVERIFY(child.waitForFinished(600000));
        const QByteArray output = child.readAllStandardOutput();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(output.contains("a worker decodes"), output.constData());
        QVERIFY2(!output.contains("decoded meanwhile"), output.constData());
    }
    // The program that exitWhileDecoding ends.
    void endWhileDecoding()
    {
        const QString path = qEnvironmentVariable("WORDPICTURES_EXIT_PICTURE");
        if (path.isEmpty())
            QSKIP("run by exitWhileDecoding");
        std::thread([path] {
            QImageReader(path).read();
            std::printf("decoded meanwhile\n");
            std::fflush(stdout);
        }).detach();
        const games::LazyPicture picture = wp::Later(path, shown);
        picture.whenArrived(this, [](const QPixmap&) {});
        QTRY_VERIFY(shell::pictureworkers::pool().activeThreadCount() > 0);
        std::printf("a worker decodes\n");
        std::fflush(stdout);
    }

    void goneThumbnailsAreNotShown()
    {
        int shownCount = 0;
        {
            QObject thumbnails;
            for (int i = 0; i < kPictures; ++i)
                wp::Stretched(pathOf(i), shown, QSize(79, 67), &thumbnails,
                    [&shownCount](const QPixmap&) { ++shownCount; });
        }
        QTest::qWait(200);
        QCOMPARE(shownCount, 0);
    }

    void pageGoesWhileTheyAreDecoded_data()
    {
        QTest::addColumn<int>("afterMs"); // how long after the workers start the page goes
        QTest::newRow("before the workers start") << -1;
        QTest::newRow("as they start") << 0;
        QTest::newRow("while they decode") << 2;
    }
    void pageGoesWhileTheyAreDecoded()
    {
        QFETCH(int, afterMs);
        QObject thumbnails;
        int shownCount = 0;
        std::vector<games::LazyPicture> held;
        for (int i = 0; i < kPictures; ++i) {
            held.push_back(wp::Later(pathOf(i), shown));
            wp::Stretched(pathOf(i), QSize(120, 90), QSize(79, 67), &thumbnails,
                [&shownCount](const QPixmap&) { ++shownCount; });
        }
        if (afterMs >= 0) {
            QTest::qWait(1);
            QTest::qWait(afterMs);
        }
        const int shownBefore = shownCount;
        std::vector<bool> arrivedBefore;
        for (const games::LazyPicture& picture : held)
            arrivedBefore.push_back(picture.arrived());
        wp::Forget();
        QTest::qWait(200);
        // Nothing asked before is shown or arrives once the page has gone; what had arrived is
        // its own file ...
        QCOMPARE(shownCount, shownBefore);
        for (int i = 0; i < kPictures; ++i) {
            QCOMPARE(held[std::size_t(i)].arrived(), bool(arrivedBefore[std::size_t(i)]));
            if (held[std::size_t(i)].arrived())
                checkPicture(held[std::size_t(i)].pixmap(), i);
        }
        // ... and nothing is kept for the next page, which decodes afresh.
        for (int i = 0; i < kPictures; ++i)
            QVERIFY(!wp::Later(pathOf(i), shown).arrived());
    }
};

QTEST_MAIN(tst_wordpictures)
#include "tst_wordpictures.moc"
