// The hidden-words window over the real main window, game menu, result messages, letter keys of
// the control library and settings hive: opened from the game menu and played by real clicks on
// the offscreen window until a word is found and until one is lost. Plays from the sample data
// set beside the program.
#include "GamePageTest.h"
#include "LetterPageChecks.h"
#include "games/frm_HIDDENW.h"
#include "shell/clsm_REG.h"
#include "support/AudioEventLog.h"

using namespace badfolders;
using namespace pagetest;
using namespace letterpages;

namespace {

frm_HIDDENW* game() { return forms::loaded<frm_HIDDENW>(); }

QColor pixelAt(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

} // namespace

class tst_hiddenwords_page : public GamePageTest {
    Q_OBJECT

private slots:
    void opensFromTheGameMenu();
    void keysLieInTwoBlocksBesideThePicture();
    void findsAWordByClicks();
    void losesAWordByClicks();
    void hintAndSkipByClicks();
    void closeReturnsToTheGameMenu();
    void pictureFollowsTheWord_data();
    void pictureFollowsTheWord();
};

void tst_hiddenwords_page::opensFromTheGameMenu()
{
    checkOpensFromTheGameMenu<frm_HIDDENW>(5);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(game()->lblHiddenWords->Caption(), QString("hidden words"));
    QCOMPARE(game()->lblCHOSEN->Caption(), QString("Letters chosen:"));
    for (int i = 0; i < 26; ++i) {
        QCOMPARE(game()->pneCHARS.Caption(i), QString(QChar(u'A' + i)) + QChar(u'a' + i));
        QVERIFY(game()->pneCHARS[i]->isVisible());
    }

    // A word of the folder, as stars, with its picture.
    const QString word = game()->rules().strANSWER;
    QVERIFY(!word.isEmpty());
    QCOMPARE(mod_MAIN::strCURRENTWORD, word);
    QCOMPARE(game()->lblWORDHIDDEN->text(), QString(word.size(), u'*'));
    QTRY_VERIFY(!game()->picMAIN->Picture().isNull());
    QCOMPARE(game()->lblSCORE->Caption(), QString("10/10"));
    QCOMPARE(game()->lblSOFAR->text(), QString());
    QVERIFY(game()->rules().lngFILEINDEX > 0);
}

void tst_hiddenwords_page::keysLieInTwoBlocksBesideThePicture()
{
    const QRect picture = game()->picMAIN->geometry();
    const QString left = QStringLiteral("ABCGHIMNOSTWX");
    // The page shows above the navigation strip.
    const QRect visible(QPoint(0, 0), mainWindow()->activePage()->size());
    for (int i = 0; i < 26; ++i) {
        const QRect key = game()->pneCHARS[i]->geometry();
        QCOMPARE(key.size(), QSize(73, 57)); // 1095 by 855 twips
        QVERIFY(visible.contains(key));
        if (left.contains(QChar(u'A' + i)))
            QVERIFY2(key.right() < picture.left(), qPrintable(QString(QChar(u'A' + i))));
        else
            QVERIFY2(key.left() > picture.right(), qPrintable(QString(QChar(u'A' + i))));
        for (int k = 0; k < i; ++k)
            QVERIFY(!key.intersects(game()->pneCHARS[k]->geometry()));
    }
    // The five rows: A B C beside D E F, ..., W X beside Y Z.
    const auto top = [](char c) { return game()->pneCHARS[c - 'A']->y(); };
    for (const char* row : { "ABCDEF", "GHIJKL", "MNOPQR", "STUV", "WXYZ" })
        for (const char* c = row; *c; ++c)
            QCOMPARE(top(*c), top(row[0]));
    QVERIFY(
        top('A') < top('G') && top('G') < top('M') && top('M') < top('S') && top('S') < top('W'));
    for (QWidget* w : std::initializer_list<QWidget*> { game()->picMAIN, game()->lblWORDHIDDEN,
             game()->lblSOFAR, game()->lblSCORE, game()->picSCALE, game()->cmdPICBTN,
             game()->cmdPASS, game()->lblHiddenWords })
        QVERIFY2(visible.contains(w->geometry()), qPrintable(w->metaObject()->className()));
}

void tst_hiddenwords_page::findsAWordByClicks()
{
    QPointer<frm_HIDDENW> page = game();
    const QString word = page->rules().strANSWER;
    const QString wrong = lettersNotIn(word).left(2);
    MessageCloser closer;
    for (QChar c : wrong)
        clickKey(page->pneCHARS, c);
    QCOMPARE(page->lblSCORE->Caption(), QString("8/10"));
    QCOMPARE(page->lblSOFAR->text(), QString(" %1 %2").arg(wrong[0]).arg(wrong[1]));
    QVERIFY(!page->pneCHARS[wrong[0].unicode() - u'a']->isVisible());
    // Two misses: the scale shows the second colour above the cover (RGB 171, 239, 80).
    QCOMPARE(pixelAt(page->picSCALE, QPoint(page->picSCALE->width() / 2, 3)), QColor(171, 239, 80));

    const QString letters = lettersOf(word);
    for (QChar c : letters.chopped(1))
        clickKey(page->pneCHARS, c);
    QVERIFY(page->lblWORDHIDDEN->text().contains(u'*'));
    saveScreenshot(QStringLiteral("hidden-words-mid-word"));
    const QString scoreBefore = mainWindow()->lablSCORE->Tag;
    clickKey(page->pneCHARS, letters.back());
    QVERIFY(page);

    QCOMPARE(closer.shown.size(), 2);
    QCOMPARE(closer.shown[0].text, "Well done! The word is " + word + ".");
    QVERIFY(closer.shown[0].picture1);
    QCOMPARE(closer.shown[0].tag1, recordingOf(subject, word));
    QCOMPARE(closer.shown[1].text, QString("Congratulations! You have won 8 points."));
    QCOMPARE(mainWindow()->lablSCORE->Tag, QString::number(scoreBefore.toInt() + 8));
    clsm_REG store;
    QCOMPARE(store.RegLoad(mod_MAIN::HKCU, mod_MAIN::DetailsKey(),
                 mod_MAIN::HighScoreValueName(subject), "0"),
        QString("8"));

    // Another word at once, from the start.
    QVERIFY(page->rules().strANSWER != word);
    QVERIFY(!page->lblWORDHIDDEN->text().contains(QRegularExpression("[^* ]")));
    QCOMPARE(page->lblSCORE->Caption(), QString("10/10"));
    QCOMPARE(page->lblSOFAR->text(), QString());
    for (int i = 0; i < 26; ++i)
        QVERIFY(page->pneCHARS[i]->isVisible());
}

void tst_hiddenwords_page::losesAWordByClicks()
{
    QPointer<frm_HIDDENW> page = game();
    const QString word = page->rules().strANSWER;
    const QString wrong = lettersNotIn(word).left(10);
    QCOMPARE(wrong.size(), 10);
    MessageCloser closer;
    for (QChar c : wrong.chopped(1))
        clickKey(page->pneCHARS, c);
    QCOMPARE(page->lblSCORE->Caption(), QString("1/10"));
    // Nine misses: the cover has slid nine tenths down over the ninth colour (RGB 246, 89, 74).
    QCOMPARE(pixelAt(page->picSCALE, QPoint(page->picSCALE->width() / 2, 3)), QColor(246, 89, 74));
    QCOMPARE(
        pixelAt(page->picSCALE, QPoint(page->picSCALE->width() / 2, page->picSCALE->height() - 3)),
        QColor(255, 255, 255));
    const QString scoreBefore = mainWindow()->lablSCORE->Tag;
    clickKey(page->pneCHARS, wrong.back());
    QVERIFY(page);
    QCOMPARE(closer.shown.size(), 1);
    QCOMPARE(closer.shown[0].text, "Sorry, the word is " + word + ".");
    QVERIFY(closer.shown[0].picture1);
    QCOMPARE(mainWindow()->lablSCORE->Tag, scoreBefore);

    QVERIFY(page->rules().strANSWER != word);
    QCOMPARE(page->lblSCORE->Caption(), QString("10/10"));
    QCOMPARE(
        pixelAt(page->picSCALE, QPoint(page->picSCALE->width() / 2, 3)), QColor(255, 255, 255));
}

void tst_hiddenwords_page::hintAndSkipByClicks()
{
    QPointer<frm_HIDDENW> page = game();
    const QString word = page->rules().strANSWER;
    clickKey(page->pneCHARS, word.at(0));
    const QString shown = page->lblWORDHIDDEN->text();
    const qsizetype hidden = shown.indexOf(u'*');
    QVERIFY(hidden > 0);

    EventLog sounds;
    click(page->cmdPICBTN);
    QVERIFY(!mod_MAIN::bSTOP);
    QTRY_VERIFY(sounds.summary().contains(QString("+%1.eda").arg(word.at(hidden))));
    QCOMPARE(page->lblWORDHIDDEN->text(), shown);
    QCOMPARE(page->lblSCORE->Caption(), QString("10/10"));

    // The picture says the word again.
    sounds.take();
    click(page->picMAIN);
    QVERIFY(mod_MAIN::bSTOP);
    QTRY_VERIFY(sounds.summary().contains("+" + word + ".eda"));

    // A skip: another word, no points.
    const QString score = mainWindow()->lablSCORE->Tag;
    click(page->cmdPASS);
    QVERIFY(page->rules().strANSWER != word);
    QCOMPARE(page->lblSOFAR->text(), QString());
    QCOMPARE(mainWindow()->lablSCORE->Tag, score);
}

void tst_hiddenwords_page::closeReturnsToTheGameMenu()
{
    mod_MAIN::bSTOP = false;
    checkCloseReturnsToTheGameMenu(game(), 8);
    QVERIFY(mod_MAIN::bSTOP);
}

// Played last, on a folder of its own: a skip from a picture to one that cannot be read leaves
// the box empty.
void tst_hiddenwords_page::pictureFollowsTheWord_data() { addPictureFollowsTheWordRows(); }

void tst_hiddenwords_page::pictureFollowsTheWord() { checkPictureFollowsTheWord<frm_HIDDENW>(5); }

QTEST_MAIN(tst_hiddenwords_page)
#include "tst_hiddenwords_page.moc"
