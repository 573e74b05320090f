#pragma once
// What the page tests of the deck games share: the subject they play (the sample data set when it
// has been generated beside the program, otherwise a small folder of their own), the screenshots
// they save with LINGOPUP_SCREENSHOT_DIR set, and where the level bar's cover stands for a run.
#include "BadFolders.h"
#include "platform/basic/Basic.h"

#include <cmath>

// Points the program at the folder of "farm animals" and returns the subject's name.
inline QString useFarmAnimals(const QTemporaryDir& fixture)
{
    const QString bin = qEnvironmentVariable("LINGOPUP_BIN_DIR");
    if (!bin.isEmpty() && QDir(bin + QStringLiteral("/files/farm animals")).exists()) {
        forms::setProgramFolderForTests(bin);
        return QStringLiteral("farm animals");
    }
    forms::setProgramFolderForTests(fixture.path());
    if (!badfolders::goodWords(fixture.path() + QStringLiteral("/files/farm animals")))
        return QString();
    return QStringLiteral("Farm Animals");
}

// The main window as it shows now, saved as name.png in LINGOPUP_SCREENSHOT_DIR when it is set.
inline void saveScreenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("LINGOPUP_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        badfolders::mainWindow()->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

// The cover's top in pixels for a run: one rounded tenth of the box picSCALE per right answer.
inline int coverTop(const QWidget* picSCALE, long run)
{
    const int step = basic::RoundHalfEven(picSCALE->height() * 15 / 10.0);
    return int(std::lround(-run * step / 15.0));
}

// The close image leads back to the game menu, which shows the high score of highScore points.
inline void checkClosesToTheMenu(games::GamePage* page, int highScore)
{
    QPointer<games::GamePage> closing(page);
    click(page->imgCLOSE);
    settle();
    QVERIFY(closing.isNull());
    QCOMPARE(badfolders::mainWindow()->section(), 0L);
    QCOMPARE(badfolders::mainWindow()->activePage(), badfolders::menu());
    QCOMPARE(badfolders::mainWindow()->lablSCOREHIGH->Caption(),
        QStringLiteral("High Score: %1 points").arg(highScore));
}

// Closes the program's main window at the end of a page test.
inline void closeProgram()
{
    if (mdi_MAIN* m = badfolders::mainWindow())
        m->close();
    settle();
    forms::setProgramFolderForTests(QString());
}
