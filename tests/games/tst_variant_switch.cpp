// A change of the English variant in the settings dialog, made while a game runs, applies to the
// next words that game draws. Each game is opened from the game menu by clicks on the offscreen
// main window, over a subject folder with British-only, American-only and shared words.
#include "games/frm_MEMORY.h"
#include "platform/forms/Paths.h"
#include "platform/registry/Registry.h"
#include "shell/clsm_REG.h"
#include "shell/frm_MENUSUB.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_MAIN.h"
#include "shell/msg_SET.h"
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

// What the test needs of one game: the words it shows now, and how its next words are drawn.
struct GameHooks {
    std::function<QStringList()> words;
    std::function<void()> drawNext;
};

GameHooks hooksOf(int number)
{
    switch (number) {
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
        QTest::newRow("picture memory") << 3;
    }

    void nextWordsFollowTheSavedVariant()
    {
        QFETCH(int, number);
        const GameHooks game = hooksOf(number);
        QVERIFY(game.words && game.drawNext);

        QVERIFY(mod_MAIN::cls_REG->RegSave(
            mod_MAIN::HKCU, mod_MAIN::DetailsKey(), QStringLiteral("Language"), "AMERICAN"));
        clickInMain(mainWindow()->btnMENU);
        settle();
        frm_MENUSUB* menu = forms::loaded<frm_MENUSUB>();
        QVERIFY(menu);
        clickInMain(menu->lblSubject[std::size_t(number - 1)]);
        settle();
        QCOMPARE(mod_MAIN::strLANGUAGE, QString("AMERICAN"));
        QVERIFY(playsOnly(game.words(), kAmericanOnly, kBritishOnly));

        // British English, chosen from the strip while the game runs.
        QVERIFY(saveFromStrip(true));
        QCOMPARE(mod_MAIN::strLANGUAGE, QString("BRITISH"));
        game.drawNext();
        settle();
        QVERIFY(playsOnly(game.words(), kBritishOnly, kAmericanOnly));

        // Back to American for the next game.
        QVERIFY(saveFromStrip(false));
        QCOMPARE(mod_MAIN::strLANGUAGE, QString("AMERICAN"));
    }
};

QTEST_MAIN(tst_variant_switch)
#include "tst_variant_switch.moc"
