// A change of the English variant in the settings dialog, made while a game runs, applies to the
// next words that game draws. Each game is opened from the game menu by clicks on the offscreen
// main window, over a subject folder with British-only, American-only and shared words.
#include "controls/ModuleUnderTest.h"
#include "games/PaneDriver.h"
#include "games/frm_FCARDS.h"
#include "games/frm_HIDDENW.h"
#include "games/frm_LISTENING.h"
#include "games/frm_MEMORY.h"
#include "games/frm_MIXEDUP.h"
#include "games/frm_WORDCHSE.h"
#include "platform/com/Activation.h"
#include "platform/com/Host.h"
#include "platform/forms/Paths.h"
#include "platform/registry/Registry.h"
#include "shell/clsm_REG.h"
#include "shell/frm_MENUSUB.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_MAIN.h"
#include "shell/msg_SET.h"
#include "shell/msg_WIN.h"
#include "support/ModalRun.h"
#include "support/PageEvents.h"
#include "support/TestProfile.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

const QStringList kShared { "cat", "dog", "hen", "owl" };
const QStringList kBritishOnly { "colour", "courgette", "lorry" };
const QStringList kAmericanOnly { "color", "zucchini", "truck" };

mdi_MAIN* mainWindow() { return forms::loaded<mdi_MAIN>(); }

void clickInMain(QWidget* control)
{
    QTest::mouseClick(mainWindow()->windowHandle(), Qt::LeftButton, {},
        control->mapTo(mainWindow(), control->rect().center()));
}

// A left click on the face of a picture button, as the user gives it.
void clickPane(com::HostedControl* pane)
{
    QVERIFY(pane && pane->isVisible());
    QWidget* face = pane->childAt(pane->rect().center());
    QVERIFY(face);
    QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
}

// Clicks answer, which opens a result message, and closes the message by its button once it
// shows (the effect before it plays first).
void answerAndClose(const std::function<void()>& answer)
{
    int closed = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&closed] {
        if (msg_WIN* w = forms::loaded<msg_WIN>(); w && w->isVisible()) {
            ++closed;
            QTest::mouseClick(w->cmdClosemsg_WIN, Qt::LeftButton);
        }
    });
    poll.start(10);
    answer();
    QCOMPARE(closed, 1);
}

// The words of the thumbnails on show.
QStringList deckWords(const games::Thumbnails& deck)
{
    QStringList words;
    for (const forms::Image* thumb : deck)
        if (thumb->isVisible())
            words << thumb->Tag;
    return words;
}

// What the test needs of one game: the words it shows now, how its next words are drawn, and
// how many draws show some of the variant's own words beside the shared ones (a game that shows
// one word at a time needs many).
struct GameHooks {
    std::function<QStringList()> words;
    std::function<void()> drawNext;
    int draws = 4;
};

// A letter game shows one word at a time; its skip button draws the next.
template <class Page> GameHooks letterGame()
{
    return {
        [] {
            Page* page = forms::loaded<Page>();
            return page ? QStringList { page->rules().strANSWER } : QStringList();
        },
        [] { clickInMain(forms::loaded<Page>()->cmdPASS); },
        16,
    };
}

GameHooks hooksOf(int number)
{
    switch (number) {
    case 1:
        return {
            // The deck and the question.
            [] {
                frm_LISTENING* page = forms::loaded<frm_LISTENING>();
                return page ? deckWords(page->imgLOAD) << page->rules().strANSWER : QStringList();
            },
            // A thumbnail judged (its message closed) asks the next question.
            [] {
                frm_LISTENING* page = forms::loaded<frm_LISTENING>();
                answerAndClose([page] { clickInMain(page->imgLOAD[0]); });
            },
        };
    case 2:
        return {
            // The deck and the card.
            [] {
                frm_FCARDS* page = forms::loaded<frm_FCARDS>();
                return page ? deckWords(page->imgLOAD) << page->lblYellowBalloons->Caption()
                            : QStringList();
            },
            // "Show the word", then "No": the next card.
            [] {
                frm_FCARDS* page = forms::loaded<frm_FCARDS>();
                clickPane(page->pneSELECT);
                clickPane(page->Pane2);
            },
        };
    case 4:
        return {
            // The five choices and the turn's word.
            [] {
                QStringList words;
                if (frm_WORDCHSE* page = forms::loaded<frm_WORDCHSE>()) {
                    for (int i = 0; i < games::FindWordGame::kChoices; ++i)
                        words << games::PaneCaption((*page->pneCHOOSE)[i]);
                    words << page->lblSPEAK->Caption();
                }
                words.removeAll(QString());
                return words;
            },
            // A choice judged (its message closed) deals the next turn; the first choice shows
            // within half a second of a turn.
            [] {
                frm_WORDCHSE* page = forms::loaded<frm_WORDCHSE>();
                com::HostedControl* first = (*page->pneCHOOSE)[0];
                QTRY_VERIFY(first->isVisible());
                answerAndClose([first] { clickPane(first); });
            },
        };
    case 5:
        return letterGame<frm_HIDDENW>();
    case 6:
        return letterGame<frm_MIXEDUP>();
    case 3:
        return {
            [] {
                QStringList words;
                if (frm_MEMORY* page = forms::loaded<frm_MEMORY>())
                    for (const forms::Image* card : page->imgMATCH)
                        words << card->Tag;
                return words;
            },
            // A won game presses the new-game button, which lies above the visible page.
            [] { emit forms::loaded<frm_MEMORY>()->cmdPASS->Click(-1); },
        };
    default:
        return {};
    }
}

bool writePicture(const QString& path)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "PNG");
}

bool anyOf(const QStringList& words, const QStringList& set)
{
    return std::any_of(
        words.begin(), words.end(), [&](const QString& w) { return set.contains(w); });
}

// The words hold some of the variant's own and none of the other variant's.
bool playsOnly(const QStringList& words, const QStringList& own, const QStringList& other)
{
    if (anyOf(words, own) && !anyOf(words, other))
        return true;
    qWarning("words drawn: %s", qPrintable(words.join(u',')));
    return false;
}

// Opens the settings dialog by the strip's button, chooses a variant and saves it.
bool saveFromStrip(bool british)
{
    const bool opened = whileOpen<msg_SET>([] { clickInMain(mainWindow()->btnSETTINGS); },
        [british](msg_SET* d) {
            QTest::mouseClick(british ? d->optENGTYPEUK : d->optENGTYPEUS, Qt::LeftButton);
            QTest::mouseClick(d->btnSAVE, Qt::LeftButton);
        });
    settle();
    return opened;
}

} // namespace

class tst_variant_switch : public QObject {
    Q_OBJECT
    TestProfile profile;
    QTemporaryDir program;

private slots:
    void initTestCase()
    {
        QVERIFY(program.isValid());
        reg::resetHive();
        // Installed as a setup would: the picture buttons find the control library.
        QCOMPARE(com::ServerRegister(moduleUnderTest()), com::S_OK);
        forms::setProgramFolderForTests(program.path());
        const QString folder = program.path() + QStringLiteral("/files/variants/");
        QVERIFY(QDir().mkpath(folder));
        for (const QString& w : kShared)
            QVERIFY(writePicture(folder + w + QStringLiteral(".edi")));
        for (const QString& w : kBritishOnly)
            QVERIFY(writePicture(folder + w + QStringLiteral(" type_uk.edi")));
        for (const QString& w : kAmericanOnly)
            QVERIFY(writePicture(folder + w + QStringLiteral(" type_us.edi")));
        mod_MAIN::Main();
        settle();
        mod_MAIN::strSUBJECT = QStringLiteral("variants");
    }

    void nextWordsFollowTheSavedVariant_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("listening") << 1;
        QTest::newRow("flash cards") << 2;
        QTest::newRow("picture memory") << 3;
        QTest::newRow("find the word") << 4;
        QTest::newRow("hidden words") << 5;
        QTest::newRow("mixed-up letters") << 6;
    }

    void nextWordsFollowTheSavedVariant()
    {
        QFETCH(int, number);
        const GameHooks game = hooksOf(number);
        QVERIFY(game.words && game.drawNext);

        // American English stored and current, as after a Save.
        QVERIFY(mod_MAIN::cls_REG->RegSave(
            mod_MAIN::HKCU, mod_MAIN::DetailsKey(), QStringLiteral("Language"), "AMERICAN"));
        mod_MAIN::strLANGUAGE = QStringLiteral("AMERICAN");
        clickInMain(mainWindow()->btnMENU);
        settle();
        frm_MENUSUB* menu = forms::loaded<frm_MENUSUB>();
        QVERIFY(menu);
        clickInMain(menu->lblSubject[std::size_t(number - 1)]);
        settle();
        QCOMPARE(mod_MAIN::strLANGUAGE, QString("AMERICAN"));
        // The words on show and those of further draws, as one draw may give only shared words.
        const auto drawn = [&game](int draws, QStringList words) {
            for (int i = 0; i < draws; ++i) {
                game.drawNext();
                settle();
                words << game.words();
            }
            return words;
        };
        QVERIFY(playsOnly(drawn(game.draws - 1, game.words()), kAmericanOnly, kBritishOnly));

        // British English, chosen from the strip while the game runs.
        QVERIFY(saveFromStrip(true));
        QCOMPARE(mod_MAIN::strLANGUAGE, QString("BRITISH"));
        QVERIFY(playsOnly(drawn(game.draws, {}), kBritishOnly, kAmericanOnly));

        // Back to American for the next game.
        QVERIFY(saveFromStrip(false));
        QCOMPARE(mod_MAIN::strLANGUAGE, QString("AMERICAN"));
    }
};

QTEST_MAIN(tst_variant_switch)
#include "tst_variant_switch.moc"
