// The table of games that the shell owns and the games fill. This test names no game class: the
// games it finds registered themselves from their own units, linked into a program that refers
// to none of them, as the real program is.
#include "platform/registry/Registry.h"
#include "shell/GameOpening.h"
#include "shell/Windows.h"
#include "shell/frm_MENUHOME.h"
#include "shell/frm_MENUSUB.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_MAIN.h"
#include "shell/msg_LOSE.h"
#include "shell/msg_WIN.h"
#include "shell/pge_STORE.h"
#include "support/PageEvents.h"
#include "support/TestProfile.h"

#include <QtTest>

namespace {

mdi_MAIN* mainWindow() { return forms::loaded<mdi_MAIN>(); }
frm_MENUSUB* menu() { return forms::loaded<frm_MENUSUB>(); }

// Pages that stand in for games not built yet, each its own window class.
template <int N> class StandIn : public forms::Form {
public:
    static QString name()
    {
        return QStringList { "frm_LISTENING", "frm_FCARDS", "frm_WORDCHSE", "frm_TESTGAME" }[N];
    }
    QString Name() const override { return name(); }
    void setSubject(const QString&) { }
    void setSubjectLabel(const QString&) { }
    void LoadPictureList() { }
    void StartFromMenu() { }
};

QStringList gone;

// Notes the window's name in gone when it goes.
void noteWhenGone(forms::Form* form)
{
    QVERIFY(form);
    QObject::connect(form, &QObject::destroyed, [name = form->Name()] { gone << name; });
}

} // namespace

class tst_gametable : public QObject {
    Q_OBJECT
    TestProfile profile;

private slots:
    void initTestCase()
    {
        reg::resetHive();
        mod_MAIN::Main();
        settle();
        QVERIFY(mainWindow());
    }

    void gamesRegisterThemselves_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("page");
        QTest::newRow("listening") << 1 << "frm_LISTENING";
        QTest::newRow("flash cards") << 2 << "frm_FCARDS";
        QTest::newRow("picture memory") << 3 << "frm_MEMORY";
    }

    void gamesRegisterThemselves()
    {
        QFETCH(int, number);
        QFETCH(QString, page);
        const shell::GameEntry* game = shell::registeredGame(number);
        QVERIFY(game);
        QCOMPARE(game->number, number);
        QCOMPARE(game->pageName, page);
        QVERIFY(game->open);
        QVERIFY(game->unload);

        // The game menu opens it by number (its picture Index is the number less 1).
        mod_MAIN::strSUBJECT = QStringLiteral("Birds");
        emit mainWindow()->btnMENU->Click(-1);
        settle();
        QVERIFY(menu());
        menu()->lblSubject_Click(number - 1);
        settle();
        QVERIFY(mainWindow()->activePage());
        QCOMPARE(mainWindow()->activePage()->Name(), page);
        QCOMPARE(mainWindow()->activePage()->Tag, QString::number(number));
    }

    void closingUnloadsGamesInTheirPlace()
    {
        // The shell's windows and the game pages go in one fixed order by name; a page whose
        // name is not in it goes last.
        shell::registerGame(shell::gamePage<StandIn<0>>(1, StandIn<0>::name()));
        shell::registerGame(shell::gamePage<StandIn<1>>(2, StandIn<1>::name()));
        shell::registerGame(shell::gamePage<StandIn<2>>(4, StandIn<2>::name()));
        shell::registerGame(shell::gamePage<StandIn<3>>(5, StandIn<3>::name()));
        gone.clear();
        noteWhenGone(forms::load<StandIn<3>>());
        noteWhenGone(forms::load<msg_LOSE>());
        noteWhenGone(forms::load<StandIn<2>>());
        noteWhenGone(forms::load<frm_MENUHOME>());
        noteWhenGone(forms::load<pge_STORE>());
        noteWhenGone(forms::load<msg_WIN>());
        noteWhenGone(forms::load<StandIn<0>>());
        noteWhenGone(menu());
        noteWhenGone(forms::load<StandIn<1>>());
        noteWhenGone(mainWindow()->activePage()); // the memory game, still open
        shell::unloadAllWindows();
        settle();
        QCOMPARE(gone,
            QStringList(
                { "frm_FCARDS", "frm_LISTENING", "frm_MEMORY", "frm_MENUHOME", "frm_MENUSUB",
                    "frm_WORDCHSE", "msg_WIN", "msg_LOSE", "pge_STORE", "frm_TESTGAME" }));
    }

    void cleanupTestCase()
    {
        if (mdi_MAIN* m = mainWindow())
            m->close();
        settle();
    }
};

QTEST_MAIN(tst_gametable)
#include "tst_gametable.moc"
