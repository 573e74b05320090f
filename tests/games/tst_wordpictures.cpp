// The word pictures of the page on show (games/WordPictures.h): however a page reads a folder's
// pictures (a deck in listing order, draws at random, one at a time), each read gives the picture
// of its own file, decoded on a worker or on the window's thread; a picture read again is the one
// kept; and after the page goes, reads decode afresh.
#include "games/WordPictures.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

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
};

QTEST_MAIN(tst_wordpictures)
#include "tst_wordpictures.moc"
