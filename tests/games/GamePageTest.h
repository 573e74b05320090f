#pragma once
// What the tests that play a game page from the game menu share: the subject they play ("farm
// animals" of the sample data set that the build writes beside the program; without it they fail,
// saying so), the program started on a fresh settings hive, the screenshots they save with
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
#include "support/BuildFolder.h"
#include "support/PageEvents.h"
#include "support/Screenshots.h"
#include "support/TestProfile.h"

#include <QDir>
#include <QPointer>
#include <QtTest>

#include <cmath>

namespace pagetest {

using badfolders::clickPane;
using badfolders::mainWindow;
using badfolders::menu;
using badfolders::openFromGameMenu;
using badfolders::openFromMenu;

// The main window as it shows now, saved as name.png in LINGOPUP_SCREENSHOT_DIR when it is set.
inline void saveScreenshot(const QString& name)
{
    QVERIFY(screenshots::save(mainWindow(), name + QStringLiteral(".png")));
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
        // The sample data set that the build writes beside the test programs, never a stand-in.
        const QString files = buildfolder::file(QStringLiteral("files"));
        QVERIFY2(QDir(files + QStringLiteral("/farm animals")).exists(),
            qPrintable(files + QStringLiteral(" holds no sample data: build lingopup_content")));
        forms::setProgramFolderForTests(buildfolder::path());
        subject = QStringLiteral("farm animals");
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
    const Start start;
};

} // namespace pagetest
