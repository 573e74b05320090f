// Date texts that read back as the same date in every locale, and whole days between dates.
#include "platform/basic/Dates.h"

#include <QLocale>
#include <QtTest>

// Writes a date with DateText under one default locale and reads it back with DateValue under
// another, rejects texts that are not plain dates, counts signed days between dates and swaps the
// clock behind Today.
class tst_dates : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void roundTripInEveryLocale_data();
    void roundTripInEveryLocale();
    void notADate_data();
    void notADate();
    void daysBetween_data();
    void daysBetween();
    void clockCanBeReplaced();
};

// Runs after every test function, even one that failed midway, so a locale or a fake clock set by
// one test never reaches the next.
void tst_dates::cleanup()
{
    QLocale::setDefault(QLocale::c());
    // An empty function brings back the real clock, as clockCanBeReplaced checks.
    basic::setClockForTests({});
}

void tst_dates::roundTripInEveryLocale_data()
{
    QTest::addColumn<QString>("writeLocale");
    QTest::addColumn<QString>("readLocale");
    QTest::addColumn<QDate>("date");
    QTest::newRow("en_US both") << "en_US"
                                << "en_US" << QDate(2026, 12, 12);
    QTest::newRow("de_DE to en_US") << "de_DE"
                                    << "en_US" << QDate(2026, 3, 4);
    QTest::newRow("en_GB to ja_JP") << "en_GB"
                                    << "ja_JP" << QDate(2031, 1, 31);
    QTest::newRow("leap day") << "fr_FR"
                              << "en_US" << QDate(2028, 2, 29);
    // With only two year digits written, 2099 could read back a hundred years off; the year check
    // in the test catches that.
    QTest::newRow("a short-format year would read a century early")
        << "en_US"
        << "en_US" << QDate(2099, 12, 31);
}

void tst_dates::roundTripInEveryLocale()
{
    QFETCH(QString, writeLocale);
    QFETCH(QString, readLocale);
    QFETCH(QDate, date);
    // The write and read locales differ in most rows, so the text must read back without depending
    // on either locale's own date format.
    QLocale::setDefault(QLocale(writeLocale));
    const QString text = basic::DateText(date);
    // The full four-digit year must appear in the text, shown in the failure message if it does
    // not.
    QVERIFY2(text.contains(QString::number(date.year())), qPrintable(text));
    QLocale::setDefault(QLocale(readLocale));
    QCOMPARE(basic::DateValue(text), std::optional<QDate>(date));
}

void tst_dates::notADate_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "last week";
    // A two-digit year is refused rather than guessed into a century.
    QTest::newRow("two-digit year") << "12/12/26";
    QTest::newRow("no such day") << "2026-02-30";
    // A date carrying a time is not a date here and is refused.
    QTest::newRow("with a time") << "2026-12-12T10:00:00";
    // A bare number is not taken as a count of days from the zero date.
    QTest::newRow("number") << "46000";
}

void tst_dates::notADate()
{
    QFETCH(QString, text);
    QCOMPARE(basic::DateValue(text), std::nullopt);
    // The zero date is 30 December 1899; the last daysBetween row counts 2 days from it to 1
    // January 1900.
    QCOMPARE(basic::ZeroDate(), QDate(1899, 12, 30));
}

void tst_dates::daysBetween_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<qint64>("days");
    QTest::newRow("same day") << QDate(2026, 5, 1) << QDate(2026, 5, 1) << qint64(0);
    QTest::newRow("a week over a month end")
        << QDate(2026, 4, 28) << QDate(2026, 5, 5) << qint64(7);
    QTest::newRow("over new year") << QDate(2026, 12, 30) << QDate(2027, 1, 2) << qint64(3);
    // The count is signed: from 7 May back to 1 May is -6.
    QTest::newRow("backwards") << QDate(2026, 5, 7) << QDate(2026, 5, 1) << qint64(-6);
    QTest::newRow("from the zero date") << QDate(1899, 12, 30) << QDate(1900, 1, 1) << qint64(2);
}

void tst_dates::daysBetween()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(qint64, days);
    QCOMPARE(basic::DaysBetween(from, to), days);
}

void tst_dates::clockCanBeReplaced()
{
    // The replacement clock is any callable returning the date that Today then reports.
    basic::setClockForTests([] { return QDate(2030, 6, 1); });
    QCOMPARE(basic::Today(), QDate(2030, 6, 1));
    basic::setClockForTests({});
    // With the empty clock, Today follows the system date again.
    QCOMPARE(basic::Today(), QDate::currentDate());
}

QTEST_APPLESS_MAIN(tst_dates)
#include "tst_dates.moc"
