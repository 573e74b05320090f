// The embedded artwork: every picture the program and the control library load, at its size,
// and the picture button's faces in their colours.
#include "resources/art/Pixels.h"

#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtTest>

class tst_artwork : public QObject {
    Q_OBJECT

private slots:
    // The word pictures' guard holds every reader of the program to what a picture of 4096 x 4096
    // pixels takes (shell/WordPicture.h): the artwork is read here under it, as the program reads
    // it.
    void initTestCase() { QCOMPARE(QImageReader::allocationLimit(), 4096 * 4096 * 4 >> 20); }

    void picture_data() { addPictures(""); }
    void picture()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image = content::readPicture(path);
        QVERIFY2(!image.isNull(), qPrintable(path + " is not embedded"));
        QCOMPARE(image.size(), size);
    }

    // The pictures that start-up shows are embedded as they are, so that the program uses them in
    // place.
    void startupPicturesAreUncompressed_data() { addPictures(":/art/", ".pixels"); }
    void startupPicturesAreUncompressed()
    {
        QFETCH(QString, path);
        const QResource resource(path);
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        QVERIFY(!content::fromPixels(resource.data(), resource.size()).isNull());
    }

    // The control library's bitmaps are 24-bit colour; the toolbox ones stand on white.
    void libraryPicturesAreOpaque_data() { addPictures(":/cvocx/"); }
    void libraryPicturesAreOpaque()
    {
        QFETCH(QString, path);
        const QImage image(path);
        QVERIFY(!image.hasAlphaChannel());
        if (path.contains(QLatin1String("toolbox")))
            QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    }

    // The normal face: a gradient from (33, 180, 239) to (40, 133, 253) inside a 4-pixel
    // bevelled frame; the pressed face is it upside down; the hover face is a lighter cyan.
    void paneFaces()
    {
        const QImage normal(QStringLiteral(":/cvocx/pane_normal.png"));
        const QImage hover(QStringLiteral(":/cvocx/pane_hover.png"));
        const QImage pressed(QStringLiteral(":/cvocx/pane_pressed.png"));
        QCOMPARE(normal.pixelColor(45, 4), QColor(33, 180, 239));
        QCOMPARE(normal.pixelColor(45, 45), QColor(40, 133, 253));
        QCOMPARE(normal.pixelColor(45, 0), QColor(55, 190, 240));
        QCOMPARE(normal.pixelColor(45, 49), QColor(37, 117, 229));
        QCOMPARE(normal.pixelColor(0, 25), QColor(53, 160, 242));
        QCOMPARE(normal.pixelColor(89, 25), QColor(37, 144, 225));
        QCOMPARE(pressed.convertToFormat(QImage::Format_RGB32),
            normal.mirrored(false, true).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(hover.pixelColor(45, 4), QColor(55, 217, 255));
        QCOMPARE(hover.pixelColor(45, 45), QColor(83, 187, 255));
        QCOMPARE(hover.pixelColor(45, 0), QColor(73, 225, 255));
        QCOMPARE(hover.pixelColor(45, 49), QColor(75, 166, 230));
    }

private:
    // The embedded pictures whose path begins with prefix and ends with suffix, with their sizes.
    static void addPictures(const char* prefix, const char* suffix = "")
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const struct {
            const char* path;
            int width, height;
        } pictures[] = {
            { ":/art/strip.pixels", 1024, 104 },
            { ":/art/home_background.pixels", 1024, 603 },
            { ":/art/subjects.pixels", 920, 380 },
            { ":/art/menu_background.png", 1024, 619 },
            { ":/art/game_background_1.ppm", 1024, 603 },
            { ":/art/game_background_2.ppm", 1024, 603 },
            { ":/art/game_background_3.ppm", 1024, 603 },
            { ":/art/game_background_4.ppm", 1024, 603 },
            { ":/art/game_background_5.ppm", 1024, 603 },
            { ":/art/game_background_6.ppm", 1024, 603 },
            { ":/art/web.pixels", 140, 99 },
            { ":/art/congrats.png", 300, 228 },
            { ":/art/social_facebook.png", 50, 50 },
            { ":/art/social_twitter.png", 50, 50 },
            { ":/art/logo.png", 200, 200 },
            { ":/art/settings_button.png", 139, 37 },
            { ":/art/button_hint.png", 110, 56 },
            { ":/art/button_skip.png", 110, 56 },
            { ":/art/button_spell.png", 110, 56 },
            { ":/cvocx/pane_normal.png", 90, 50 },
            { ":/cvocx/pane_hover.png", 90, 50 },
            { ":/cvocx/pane_pressed.png", 90, 50 },
            { ":/cvocx/toolbox_pane.png", 16, 15 },
            { ":/cvocx/toolbox_colors.png", 16, 15 },
            { ":/cvocx/toolbox_pages.png", 16, 15 },
            { ":/cvocx/toolbox_spin.png", 16, 15 },
        };
        for (const auto& p : pictures) {
            if (QByteArray(p.path).startsWith(prefix) && QByteArray(p.path).endsWith(suffix))
                QTest::newRow(p.path) << QString::fromLatin1(p.path) << QSize(p.width, p.height);
        }
    }
};

QTEST_GUILESS_MAIN(tst_artwork)
#include "tst_artwork.moc"
