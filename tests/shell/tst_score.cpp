// Score keeping on the main window's labels, stored per subject in the settings hive.
#include "platform/forms/Form.h"
#include "shell/clsm_REG.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"
#include "support/TestProfile.h"

#include <QtTest>

// The cases share one main window and the store installed as mod_MAIN::cls_REG. Each case sets the
// label Tags itself with setLabels, because IncreaseScore works from those Tags.
class tst_score : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void sequenceOfAwardsAndAReset();
    void tagsThatAreNoNumber_data();
    void tagsThatAreNoNumber();
    void clicksOnTheHighScore_data();
    void clicksOnTheHighScore();
    void eachSubjectKeepsItsOwnHighScore();

private:
    QString storedHigh(const QString& subject);
    void setLabels(const QString& score, const QString& high);

    TestProfile profile;
    // Installed as mod_MAIN::cls_REG in initTestCase and cleared in cleanupTestCase, so the
    // program's score code reads and writes through it.
    clsm_REG store;
    mdi_MAIN* main = nullptr;
};

void tst_score::initTestCase()
{
    mod_ITEMS::SetItems();
    mod_MAIN::cls_REG = &store;
    mod_MAIN::strSUBJECT = QStringLiteral("farm animals");
    main = forms::load<mdi_MAIN>();
    QVERIFY(main);
    // Let the first page's queued activation run before the labels are set here.
    QTest::qWait(0);
}

// Resets the subject for each case, because eachSubjectKeepsItsOwnHighScore switches it.
void tst_score::init() { mod_MAIN::strSUBJECT = QStringLiteral("farm animals"); }

void tst_score::cleanupTestCase()
{
    forms::unload<mdi_MAIN>();
    mod_MAIN::cls_REG = nullptr;
}

QString tst_score::storedHigh(const QString& subject)
{
    // The key is "SCORE-HIGH - " plus the subject. "<missing>" comes back when nothing is stored,
    // so an absent value never equals a number.
    return store.RegLoad(mod_MAIN::HKCU, mod_MAIN::DetailsKey(),
        QStringLiteral("SCORE-HIGH - ") + subject, QStringLiteral("<missing>"));
}

void tst_score::setLabels(const QString& score, const QString& high)
{
    main->lablSCORE->Tag = score;
    main->lablSCOREHIGH->Tag = high;
}

void tst_score::sequenceOfAwardsAndAReset()
{
    struct Step {
        const char* what;
        int points; // 0 stands for the reset
        const char* score;
        const char* high;
    };
    // A worked run from a stored 35. Adding 10 gives 10, and the high stays 35. Adding 30 gives
    // 40, which beats it. Adding -5 gives 35, and the high stays 40. The reset sets the high to 0
    // and leaves the score at 35. Adding 1 gives 36, which now beats 0.
    const Step steps[] = {
        { "first win of 10 under a stored 35", 10, "10", "35" },
        { "a total of 40 beats it", 30, "40", "40" },
        { "negative points never lower the high score", -5, "35", "40" },
        { "reset", 0, "35", "0" },
        { "the next point raises it to the running total", 1, "36", "36" },
    };
    QVERIFY(store.RegSave(mod_MAIN::HKCU, mod_MAIN::DetailsKey(),
        QStringLiteral("SCORE-HIGH - farm animals"), QStringLiteral("35")));
    setLabels(QStringLiteral("0"), QStringLiteral("35"));

    for (const Step& s : steps) {
        if (s.points == 0)
            mod_MAIN::ResetHighScore();
        else
            mod_MAIN::IncreaseScore(s.points);
        const QString score = QString::fromLatin1(s.score), high = QString::fromLatin1(s.high);
        QVERIFY2(main->lablSCORE->Tag == score, s.what);
        QVERIFY2(main->lablSCOREHIGH->Tag == high, s.what);
        QCOMPARE(main->lablSCORE->Caption(), "Score: " + score + " points");
        QCOMPARE(main->lablSCOREHIGH->Caption(), "High Score: " + high + " points");
        // Each step also checks the stored value, so the label and the settings hive cannot drift
        // apart.
        QVERIFY2(storedHigh(QStringLiteral("farm animals")) == high, s.what);
    }
}

void tst_score::tagsThatAreNoNumber_data()
{
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("newScore");
    QTest::addColumn<QString>("newHigh");
    // Empty text and "none" count as 0, so adding 5 gives 5. That beats an empty high but not a
    // high of 12.
    QTest::newRow("both empty") << ""
                                << ""
                                << "5"
                                << "5";
    QTest::newRow("score empty, high kept") << ""
                                            << "12"
                                            << "5"
                                            << "12";
    QTest::newRow("words") << "none"
                           << "none"
                           << "5"
                           << "5";
    // "3 points" reads as 3, so adding 5 gives 8, which beats the high of 7.
    QTest::newRow("leading number") << "3 points"
                                    << "7"
                                    << "8"
                                    << "8";
}

void tst_score::tagsThatAreNoNumber()
{
    QFETCH(QString, score);
    QFETCH(QString, high);
    QFETCH(QString, newScore);
    QFETCH(QString, newHigh);
    setLabels(score, high);
    mod_MAIN::IncreaseScore(5);
    QCOMPARE(main->lablSCORE->Tag, newScore);
    QCOMPARE(main->lablSCOREHIGH->Tag, newHigh);
    QCOMPARE(storedHigh(QStringLiteral("farm animals")), newHigh);
}

void tst_score::clicksOnTheHighScore_data()
{
    QTest::addColumn<bool>("twice");
    QTest::addColumn<QString>("high");
    // A click or two while playing must not lose the record: only a double click resets it.
    QTest::newRow("one click leaves it") << false << "40";
    QTest::newRow("a double click resets it") << true << "0";
}

void tst_score::clicksOnTheHighScore()
{
    QFETCH(bool, twice);
    QFETCH(QString, high);
    QVERIFY(store.RegSave(mod_MAIN::HKCU, mod_MAIN::DetailsKey(),
        QStringLiteral("SCORE-HIGH - farm animals"), QStringLiteral("40")));
    setLabels(QStringLiteral("40"), QStringLiteral("40"));
    // The caption is set as well, because after the clicks the caption is compared too.
    main->lablSCOREHIGH->setCaption(QStringLiteral("High Score: 40 points"));

    // What the window system delivers: press and release, then for a double click the second
    // press as a double click and its release.
    forms::Label* label = main->lablSCOREHIGH;
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
    if (twice) {
        QTest::mouseDClick(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
    }
    QCOMPARE(main->lablSCOREHIGH->Tag, high);
    QCOMPARE(main->lablSCOREHIGH->Caption(), "High Score: " + high + " points");
    QCOMPARE(main->lablSCORE->Tag, QStringLiteral("40"));
    QCOMPARE(storedHigh(QStringLiteral("farm animals")), high);
    // Adding 1 takes the score from 40 to 41, which beats both a reset high of 0 and a kept high
    // of 40, so 41 is the expected high either way.
    mod_MAIN::IncreaseScore(1);
    QCOMPARE(main->lablSCOREHIGH->Tag, QStringLiteral("41"));
}

void tst_score::eachSubjectKeepsItsOwnHighScore()
{
    // Both subjects start from 0, so each stored high must equal its own award. A single shared
    // key would leave weather reading 3.
    mod_MAIN::strSUBJECT = QStringLiteral("weather");
    setLabels(QStringLiteral("0"), QStringLiteral("0"));
    mod_MAIN::IncreaseScore(20);
    mod_MAIN::strSUBJECT = QStringLiteral("birds");
    setLabels(QStringLiteral("0"), QStringLiteral("0"));
    mod_MAIN::IncreaseScore(3);
    QCOMPARE(storedHigh(QStringLiteral("weather")), QStringLiteral("20"));
    QCOMPARE(storedHigh(QStringLiteral("birds")), QStringLiteral("3"));
}

QTEST_MAIN(tst_score)
#include "tst_score.moc"
