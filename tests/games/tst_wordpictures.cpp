// The word pictures of the page on show (games/WordPictures.h): however a page reads a folder's
// pictures (a deck in listing order, draws at random, one at a time), each read gives the picture
// of its own file, decoded on a worker or on the window's thread; a picture read again is the one
// kept; and after the page goes, reads decode afresh. Pictures asked for later (a deck's slots, the
// faces of cards) and thumbnails come from the workers after the turn of the event loop, each of
// its own file, and never to a thumbnail that has gone; a page that goes while they are decoding
// leaves nothing behind.
#include "games/WordPictures.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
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

    void eachReadGivesItsOwnFile_data()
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
    void eachReadGivesItsOwnFile()
    {
        QFETCH(QList<int>, order);
        // In one turn of the event loop, as a page reads them while it opens.
        QHash<int, QPixmap> first;
        for (int i : order) {
            const QPixmap picture = wp::Read(pathOf(i), shown);
            checkPicture(picture, i);
            if (first.contains(i))
                QCOMPARE(picture.cacheKey(), first[i].cacheKey());
            first.insert(i, picture);
        }
        QCoreApplication::processEvents();
        // Read again later: the pictures kept.
        for (int i : order)
            QCOMPARE(wp::Read(pathOf(i), shown).cacheKey(), first[i].cacheKey());
        // The page gone, a read decodes afresh.
        wp::Forget();
        const QPixmap again = wp::Read(pathOf(order.first()), shown);
        checkPicture(again, order.first());
        if (!again.isNull())
            QVERIFY(again.cacheKey() != first[order.first()].cacheKey());
    }

    void laterPicturesAreTheirOwnFiles_data()
    {
        QTest::addColumn<bool>("turnFirst"); // the event loop turns before they are looked at
        QTest::newRow("looked at at once, decoded on the window's thread") << false;
        QTest::newRow("looked at after the workers had them") << true;
    }
    void laterPicturesAreTheirOwnFiles()
    {
        QFETCH(bool, turnFirst);
        std::vector<games::LazyPicture> later;
        for (int i = 0; i < kPictures; ++i)
            later.push_back(wp::Later(pathOf(i), shown));
        if (turnFirst)
            QTest::qWait(200);
        QList<qint64> keys;
        for (int i = 0; i < kPictures; ++i) {
            checkPicture(later[std::size_t(i)].pixmap(), i);
            keys << later[std::size_t(i)].cacheKey();
        }
        // Once looked at, it is kept as a read is, even after the rules let it go: a read of the
        // same picture is the same one.
        later.clear();
        for (int i = 0; i < kPictures; ++i)
            if (readable(i))
                QCOMPARE(wp::Read(pathOf(i), shown).cacheKey(), keys[i]);
    }

    void aheadIsReadAsItsOwnFile()
    {
        for (int i : { 3, 4, 6, 12 })
            wp::Ahead(pathOf(i), shown);
        QTest::qWait(20);
        for (int i : { 12, 6, 4, 3 })
            checkPicture(wp::Read(pathOf(i), shown), i);
    }

    void thumbnailsShowTheirOwnFiles_data()
    {
        QTest::addColumn<bool>("readFirst"); // the page reads each big first, as a click would
        QTest::newRow("decoded by the workers") << false;
        QTest::newRow("read big first on the window's thread") << true;
    }
    void thumbnailsShowTheirOwnFiles()
    {
        QFETCH(bool, readFirst);
        const QSize drawn(79, 67);
        QObject thumbnails;
        QHash<int, QPixmap> sheets;
        for (int i = 0; i < kPictures; ++i) {
            if (readFirst)
                wp::Read(pathOf(i), shown);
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
        wp::Forget();
        QTest::qWait(200);
        // Nothing asked before is shown once the page has gone ...
        QCOMPARE(shownCount, shownBefore);
        // ... and what its rules still hold reads as its own file.
        for (int i = 0; i < kPictures; ++i)
            checkPicture(held[std::size_t(i)].pixmap(), i);
        // ... and is not kept for the next page, which decodes afresh.
        for (int i = 0; i < kPictures; ++i)
            if (readable(i))
                QVERIFY(wp::Read(pathOf(i), shown).cacheKey() != held[std::size_t(i)].cacheKey());
    }
};

QTEST_MAIN(tst_wordpictures)
#include "tst_wordpictures.moc"
