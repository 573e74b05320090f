#pragma once
// What the tests that play a game page from the game menu share: the subject they play (the
// sample data set when the build has generated it beside the program, a small folder of their own
// otherwise), the program started on a fresh settings hive, the screenshots they save with
// LINGOPUP_SCREENSHOT_DIR set, where the level bar's cover stands for a run, the way back by the
// close image, and the program closed at the end. The page is opened and its messages closed as
// the table of hostile folders does it (BadFolders.h).
#include "BadFolders.h"
#include "games/GamePage.h"
#include "platform/basic/Basic.h"
#include "platform/forms/Paths.h"
#include "platform/registry/Registry.h"
#include "shell/frm_MENUSUB.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_MAIN.h"
#include "support/PageEvents.h"
#include "support/TestProfile.h"
#include "support/TestWave.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace pagetest {

using badfolders::clickPane;
using badfolders::mainWindow;
using badfolders::menu;
using badfolders::openFromGameMenu;
using badfolders::openFromMenu;

inline bool writePicture(const QString& path, const QColor& color, const QString& word)
{
    QImage image(300, 228, QImage::Format_RGB32);
    image.fill(color);
    QPainter p(&image);
    p.setBrush(color.lighter(160));
    p.drawEllipse(QPoint(150, 110), 90, 70);
    p.drawText(image.rect(), Qt::AlignCenter, word);
    p.end();
    return image.save(path, "PNG");
}

inline bool writeWave(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(testwave::square(0.05)) > 0;
}

// Makes the program play "farm animals" of the sample data set, or, without one, a folder of
// eight words (pictures, recordings, the chime and the letters' recordings) beside the control
// library in fixture; gives the subject's name.
inline QString useFarmAnimals(const QTemporaryDir& fixture)
{
    const QString bin = qEnvironmentVariable("LINGOPUP_BIN_DIR");
    if (!bin.isEmpty() && QDir(bin + QStringLiteral("/files/farm animals")).exists()) {
        forms::setProgramFolderForTests(bin);
        return QStringLiteral("farm animals");
    }
    forms::setProgramFolderForTests(fixture.path());
    badfolders::shipControlLibrary(fixture.path());
    const QString folder = fixture.path() + QStringLiteral("/files/farm animals/");
    bool made
        = fixture.isValid() && QDir().mkpath(folder) && writeWave(folder + QStringLiteral("1.eda"));
    const QStringList words { "cow", "duck", "goat", "hen", "horse", "pig", "sheep", "dog" };
    for (int i = 0; i < words.size(); ++i)
        made = made
            && writePicture(folder + words[i] + QStringLiteral(".edi"),
                QColor::fromHsv(i * 45, 120, 240), words[i])
            && writeWave(folder + words[i] + QStringLiteral(".eda"));
    const QString letters = fixture.path() + QStringLiteral("/files/Letters/");
    made = made && QDir().mkpath(letters);
    for (char c = 'a'; c <= 'z'; ++c)
        made = made && writeWave(letters + QChar(c) + QStringLiteral(".eda"));
    return made ? QStringLiteral("Farm Animals") : QString();
}

// The main window as it shows now, saved as name.png in LINGOPUP_SCREENSHOT_DIR when it is set.
inline void saveScreenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("LINGOPUP_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        mainWindow()->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

// The cover's top in pixels for a run: one rounded tenth of the box picSCALE per right answer.
inline int coverTop(const QWidget* picSCALE, long run)
{
    const int step = basic::RoundHalfEven(picSCALE->height() * 15 / 10.0);
    return int(std::lround(-run * step / 15.0));
}

// The close image unloads the page and shows the game menu, with no game to reopen and the
// stored high score of the subject, highScore points.
inline void checkCloseReturnsToTheGameMenu(games::GamePage* page, int highScore)
{
    QPointer<games::GamePage> alive(page);
    mainWindow()->strVal(page->GameNumber());
    click(page->imgCLOSE);
    settle();
    QVERIFY(alive.isNull());
    QCOMPARE(mainWindow()->section(), 0L);
    QCOMPARE(mainWindow()->activePage(), menu());
    QCOMPARE(mainWindow()->lablSCOREHIGH->Caption(),
        QStringLiteral("High Score: %1 points").arg(highScore));
}

// A page test: its own settings hive, the program started on "farm animals" before the first
// test (on its main window, or on the subject's game menu) and closed after the last.
class GamePageTest : public QObject {
    Q_OBJECT

protected:
    enum class Start { MainWindow, GameMenu };
    explicit GamePageTest(Start start = Start::MainWindow)
        : start(start)
    {
    }
    // What the test installs into the fresh settings before the program starts.
    virtual void install() { }

    // Opens game number `game` from the game menu by real clicks (on the menu button first when
    // the test started on the main window), the variant in memory made stale before: the page is
    // shown and active, of that number and subject, and has read the variant from the settings.
    template <class Page> void checkOpensFromTheGameMenu(int game)
    {
        mod_MAIN::strLANGUAGE = QStringLiteral("stale");
        Page* page = start == Start::GameMenu ? openFromGameMenu<Page>(game)
                                              : openFromMenu<Page>(game, subject);
        QVERIFY(page);
        QCOMPARE(page->GameNumber(), game);
        QCOMPARE(page->subjectCaption(), subject);
        QCOMPARE(mod_MAIN::strLANGUAGE, QString("AMERICAN"));
    }

    QString subject;

private slots:
    void initTestCase()
    {
        reg::resetHive();
        install();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(fixture.isValid());
        subject = useFarmAnimals(fixture);
        QVERIFY(!subject.isEmpty());
        mod_MAIN::Main();
        settle();
        QVERIFY(mainWindow());
        if (start == Start::GameMenu) {
            QVERIFY(badfolders::showGameMenu(subject));
            QCOMPARE(mainWindow()->activePage(), menu());
        }
    }
    void cleanupTestCase()
    {
        if (mdi_MAIN* m = mainWindow())
            m->close();
        settle();
        forms::setProgramFolderForTests(QString());
    }

private:
    TestProfile profile;
    QTemporaryDir fixture;
    const Start start;
};

} // namespace pagetest
