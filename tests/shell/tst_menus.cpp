// The home menu and the game menu over the real main window and settings hive.
#include "platform/registry/Registry.h"
#include "shell/GameOpening.h"
#include "shell/clsm_REG.h"
#include "shell/frm_MENUHOME.h"
#include "shell/frm_MENUSUB.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_MAIN.h"
#include "support/PageEvents.h"
#include "support/TestProfile.h"

#include <QtTest>

namespace {

// Shared log written by TestGame and openTestGame; each test clears it before the steps whose
// order it checks.
QStringList events;

// Stands in for a game page and records what happens to it, in order.
class TestGame : public forms::Form {
public:
    // The same name is registered as pageName for all six game numbers, so any game the menu opens
    // is this page.
    QString Name() const override { return QStringLiteral("frm_TESTGAME"); }
    void setSubject(const QString&) { }
    void setSubjectLabel(const QString& s) { events << "subject " + s; }
    void LoadPictureList() { events << "LoadPictureList"; }
    void StartFromMenu() { events << "start"; }

protected:
    void Form_Load() override { events << "load"; }
    void Form_Activate() override { events << "activate"; }
    void Form_Unload() override { events << "unload"; }
};

// Logs "open" with the picture index before opening the page, so the log shows that step ahead of
// load and the subject calls.
void openTestGame(int index, const QString& subject)
{
    events << QString("open %1").arg(index);
    shell::openGamePage<TestGame>(subject);
}

// Each returns the loaded form or null, which the tests use to check that a page has gone.
frm_MENUHOME* home() { return forms::loaded<frm_MENUHOME>(); }
frm_MENUSUB* menu() { return forms::loaded<frm_MENUSUB>(); }
mdi_MAIN* mainWindow() { return forms::loaded<mdi_MAIN>(); }

} // namespace

class tst_menus : public QObject {
    Q_OBJECT
    TestProfile profile;

private slots:
    void initTestCase()
    {
        // The hive is reset, then two high scores are seeded before Main so the home menu reads
        // them when it first activates.
        reg::resetHive();
        clsm_REG store;
        store.RegSave(mod_MAIN::HKCU, "SOFTWARE\\Wordlark English For Kids\\Settings\\Details",
            "SCORE-HIGH - Birds", "35");
        store.RegSave(mod_MAIN::HKCU, "SOFTWARE\\Wordlark English For Kids\\Settings\\Details",
            "SCORE-HIGH - Phonics a to z", "12");
        // The test page stands in for every game.
        for (int number = 1; number <= 6; ++number)
            shell::registerGame({ number, QStringLiteral("frm_TESTGAME"),
                [number](const QString& subject) { openTestGame(number - 1, subject); },
                &forms::unload<TestGame> });
        // The six games are registered before Main, so the menu can open each of them by number.
        mod_MAIN::Main();
        settle();
    }

    // Birds shows its seeded 35; wild animals, with no stored score, shows no caption, yet its
    // tooltip says 0 points.
    void homeActivation()
    {
        QVERIFY(home());
        QCOMPARE(mainWindow()->activePage(), home());
        QCOMPARE(mainWindow()->lablSCORE->Tag, QString("0"));
        QCOMPARE(mainWindow()->lablSCORE->Caption(), QString("Score: 0 points"));
        QVERIFY(mainWindow()->lablSCORE->isHidden());
        QVERIFY(mainWindow()->lablSCOREHIGH->isHidden());
        QCOMPARE(home()->lblSCORE[2]->Caption(), QString("35"));
        QCOMPARE(
            home()->lblSCORE[2]->toolTip(), QString(" Your high score for Birds is 35 points."));
        QCOMPARE(home()->lblSCORE[27]->Caption(), QString());
        QCOMPARE(home()->lblSCORE[27]->toolTip(),
            QString(" Your high score for wild animals is 0 points."));
        QCOMPARE(home()->lblSCORE[15]->Caption(), QString("12")); // "phonics a to z", any case
        QCOMPARE(home()->imgsubjects->height(), 362);
    }

    // Pointing at Birds fills the title and sentence; moving the real pointer elsewhere on the
    // page empties both.
    void pointingShowsNameAndSentence()
    {
        home()->imgSUBJECT_MouseMove(2);
        QCOMPARE(home()->lblTITLE->Caption(), QString("Birds"));
        QCOMPARE(
            home()->lblSCOREDESC->Caption(), QString(" Your high score for Birds is 35 points."));
        QTest::mouseMove(home(), QPoint(5, 300));
        QCOMPARE(home()->lblTITLE->Caption(), QString());
        QCOMPARE(home()->lblSCOREDESC->Caption(), QString());
    }

    // The subject comes from the label clicked, index 15, not from the Birds title left by
    // pointing; the click then leaves home for the game menu with that subject's seeded high
    // score.
    void clickWithoutPointingPicksTheClickedSubject()
    {
        home()->imgSUBJECT_MouseMove(2); // the title says Birds
        emit home()->lblSCORE[15]->Click(15); // a touch on the score of "phonics a to z"
        QCOMPARE(mod_MAIN::strSUBJECT, QString("phonics a to z"));
        settle();
        QVERIFY(!home());
        QVERIFY(menu());
        QCOMPARE(mainWindow()->activePage(), menu());
        QCOMPARE(menu()->lblTITLE->Caption(), QString("phonics a to z"));
        QCOMPARE(menu()->Tag, QString("phonics a to z"));
        QVERIFY(mainWindow()->lablSCORE->isVisibleTo(mainWindow()));
        QVERIFY(mainWindow()->lablSCOREHIGH->isVisibleTo(mainWindow()));
        QCOMPARE(mainWindow()->lablSCOREHIGH->Caption(), QString("High Score: 12 points"));
    }

    // The frame stays hidden until a subject is pointed at, then moves to that label's position,
    // and hides again once the pointer leaves the labels.
    void selectionFrameFollowsThePointer()
    {
        QVERIFY(!menu()->shpSELECT->isVisibleTo(menu()));
        menu()->lblSubject_MouseMove(4);
        QVERIFY(menu()->shpSELECT->isVisibleTo(menu()));
        QCOMPARE(menu()->shpSELECT->pos(), menu()->lblSubject[4]->pos());
        menu()->lblSubject_MouseMove(1);
        QCOMPARE(menu()->shpSELECT->pos(), menu()->lblSubject[1]->pos());
        QTest::mouseMove(menu(), QPoint(3, 3));
        QVERIFY(!menu()->shpSELECT->isVisibleTo(menu()));
    }

    // The first five steps run inside the click itself; activation comes only after the event loop
    // settles.
    void gameOpensInOrderAndActivatesAfterTheClick()
    {
        events.clear();
        menu()->lblSubject_Click(2);
        QCOMPARE(events,
            QStringList(
                { "open 2", "load", "subject phonics a to z", "LoadPictureList", "start" }));
        settle();
        QCOMPARE(events.last(), QString("activate"));
        QCOMPARE(mainWindow()->activePage(), forms::loaded<TestGame>());
        QVERIFY(menu()); // the game menu stays loaded under the game

        // Opening it again discards the page left from before.
        events.clear();
        // Held by QPointer so that unloading the old page shows as null.
        QPointer<TestGame> first = forms::loaded<TestGame>();
        menu()->lblSubject_Click(2);
        settle();
        QCOMPARE(events.mid(0, 3), QStringList({ "open 2", "unload", "load" }));
        QVERIFY(first.isNull());
        QVERIFY(forms::loaded<TestGame>());
    }

    // The score of 20 beats the seeded 12, so once the game unloads, the menu comes back showing
    // it as the new high score.
    void gameMenuReturnsWithTheNewHighScore()
    {
        mod_MAIN::IncreaseScore(20);
        mainWindow()->strVal(0);
        forms::unload<TestGame>();
        settle();
        QCOMPARE(mainWindow()->activePage(), menu());
        QCOMPARE(mainWindow()->lablSCOREHIGH->Caption(), QString("High Score: 20 points"));
        QCOMPARE(mainWindow()->lablSCORE->Caption(), QString("Score: 20 points"));
    }

    // Home from inside a game unloads both the game and the game menu, resets the score to 0 and
    // hides it, and home shows the new high score of 20 for subject 15.
    void chooseASubjectFromAGame()
    {
        menu()->lblSubject_Click(0);
        settle();
        QVERIFY(forms::loaded<TestGame>());
        emit mainWindow()->btnHOME->Click(-1);
        settle();
        QVERIFY(!forms::loaded<TestGame>());
        QVERIFY(!menu());
        QVERIFY(home());
        QCOMPARE(mainWindow()->activePage(), home());
        QCOMPARE(mainWindow()->lablSCORE->Tag, QString("0"));
        QVERIFY(mainWindow()->lablSCORE->isHidden());
        QCOMPARE(home()->lblSCORE[15]->Caption(), QString("20"));
    }

    // With a subject set, the menu button goes straight from home to the game menu, titled with
    // the subject exactly as stored.
    void chooseAGameFromHome()
    {
        mod_MAIN::strSUBJECT = "Phonics a to z";
        emit mainWindow()->btnMENU->Click(-1);
        settle();
        QVERIFY(!home());
        QCOMPARE(mainWindow()->activePage(), menu());
        QCOMPARE(menu()->lblTITLE->Caption(), QString("Phonics a to z"));
    }
};

QTEST_MAIN(tst_menus)
#include "tst_menus.moc"
