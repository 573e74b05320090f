#pragma once
// What the tests that play a game page from the game menu share: the subject they play (the
// sample data set when the build has generated it beside the program, a small folder of their own
// otherwise), the program started on that subject's game menu, the way back by the close image,
// and the program closed at the end.
#include "games/GamePage.h"
#include "platform/forms/Paths.h"
#include "shell/frm_MENUSUB.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_MAIN.h"
#include "support/PageEvents.h"
#include "support/TestWave.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace pagetest {

inline mdi_MAIN* mainWindow() { return forms::loaded<mdi_MAIN>(); }
inline frm_MENUSUB* menu() { return forms::loaded<frm_MENUSUB>(); }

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
// eight words (pictures, recordings and the chime) in fixture; gives the subject's name.
inline QString useFarmAnimals(const QTemporaryDir& fixture)
{
    const QString bin = qEnvironmentVariable("LINGOPUP_BIN_DIR");
    if (!bin.isEmpty() && QDir(bin + QStringLiteral("/files/farm animals")).exists()) {
        forms::setProgramFolderForTests(bin);
        return QStringLiteral("farm animals");
    }
    forms::setProgramFolderForTests(fixture.path());
    const QString folder = fixture.path() + QStringLiteral("/files/farm animals/");
    bool made
        = fixture.isValid() && QDir().mkpath(folder) && writeWave(folder + QStringLiteral("1.eda"));
    const QStringList words { "cow", "duck", "goat", "hen", "horse", "pig", "sheep", "dog" };
    for (int i = 0; i < words.size(); ++i)
        made = made
            && writePicture(folder + words[i] + QStringLiteral(".edi"),
                QColor::fromHsv(i * 45, 120, 240), words[i])
            && writeWave(folder + words[i] + QStringLiteral(".eda"));
    return made ? QStringLiteral("Farm Animals") : QString();
}

// Starts the program and shows the game menu of subject; true when it is the active page.
inline bool openGameMenu(const QString& subject)
{
    mod_MAIN::Main();
    settle();
    mod_MAIN::strSUBJECT = subject;
    emit mainWindow()->btnMENU->Click(-1);
    settle();
    return menu() && mainWindow()->activePage() == menu();
}

// The close image unloads the page and shows the game menu, with no game to reopen and the
// stored high score of the subject.
inline void checkCloseReturnsToTheGameMenu(games::GamePage* page, const QString& highScore)
{
    QPointer<games::GamePage> alive(page);
    mainWindow()->strVal(page->GameNumber());
    click(page->imgCLOSE);
    settle();
    QVERIFY(alive.isNull());
    QCOMPARE(mainWindow()->section(), 0L);
    QCOMPARE(mainWindow()->activePage(), menu());
    QCOMPARE(mainWindow()->lablSCOREHIGH->Caption(),
        QStringLiteral("High Score: ") + highScore + QStringLiteral(" points"));
}

inline void closeProgram()
{
    if (mdi_MAIN* m = mainWindow())
        m->close();
    settle();
    forms::setProgramFolderForTests(QString());
}

} // namespace pagetest
