// The runtime's number habits that scores, settings and layouts rely on.
#include "platform/basic/Basic.h"

#include <QLocale>
#include <QtTest>

// Each _data slot adds named rows and the slot of the same name without the suffix fetches and
// checks one row at a time, so every row runs as its own case.
class tst_basic : public QObject {
    Q_OBJECT
private slots:
    // With German as the default locale the comma is the decimal sign, so rows such as "1,5"
    // reading as 1 and "7.10" as 7.1 show that Val takes only a point, whatever the default
    // locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German)); } // a decimal comma

    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("word") << "abc" << 0.0;
        QTest::newRow("leading number") << "12abc" << 12.0;
        // Blanks inside the number are skipped as well as around it: " 1 2 " reads as 12, not 1.
        QTest::newRow("blanks skipped") << " 1 2 " << 12.0;
        // Digits after the point are a fraction, so 7.10 is 7.1 and not seven point ten.
        QTest::newRow("version") << "7.10" << 7.1;
        QTest::newRow("second point ends") << "1.2.3" << 1.2;
        QTest::newRow("negative") << "-5" << -5.0;
        QTest::newRow("comma ends") << "1,5" << 1.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        // Only ASCII digits are digits: others end the number like any other character.
        QTest::newRow("Arabic-Indic seven") << QString(QChar(0x0667)) << 0.0;
        // Neither the fullwidth digits nor the fullwidth point count, so nothing is read and the
        // result is 0.
        QTest::newRow("fullwidth 7.1") << QStringLiteral("\uFF17\uFF0E\uFF11") << 0.0;
        QTest::newRow("ASCII then Arabic-Indic") << QStringLiteral("7\u0661") << 7.0;
        QTest::newRow("Devanagari after the point") << QStringLiteral("7.\u0967") << 7.0;
        QTest::newRow("superscript two") << QStringLiteral("3\u00B2") << 3.0;
        QTest::newRow("sign then Bengali") << QStringLiteral("-\u09E7") << 0.0;
        // U+00A0 is not one of the skipped blanks, so it ends the number after the 1.
        QTest::newRow("no-break space is no blank") << QStringLiteral("1\u00A02") << 1.0;
        // 309 nines is about 1e309, above the largest double (about 1.8e308); Val gives 0 rather
        // than infinity.
        QTest::newRow("too large for a double") << QString(309, u'9') << 0.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(basic::Val(text), expected);
    }

    void checkedVal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("expected");
        QTest::newRow("number") << "12abc" << true << 12.0;
        QTest::newRow("no number") << "abc" << true << 0.0;
        // 308 nines is 1e308 less one, which rounds to the same double as 1e308.
        QTest::newRow("308 nines") << QString(308, u'9') << true << 1e308;
        // Too large for a double: a failure, where Val gives 0.
        QTest::newRow("309 nines") << QString(309, u'9') << false << 0.0;
        // Overflow is a failure with a sign too, and after leading blanks with a letter following.
        QTest::newRow("309 nines, negative") << "-" + QString(309, u'9') << false << 0.0;
        QTest::newRow("309 nines after blanks") << "  " + QString(309, u'9') + "x" << false << 0.0;
        // Too small is no failure: it reads as 0.
        QTest::newRow("tiny") << "0." + QString(400, u'0') + "1" << true << 0.0;
    }
    void checkedVal()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        QFETCH(double, expected);
        const std::optional<double> v = basic::CheckedVal(text);
        QCOMPARE(v.has_value(), read);
        if (read)
            QCOMPARE(*v, expected);
        // This ties the two together in every row: Val equals CheckedVal, with a failure taken as
        // 0.
        QCOMPARE(basic::Val(text), v.value_or(0.0));
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("1860.4") << 1860.4 << 1860;
        // 1e12 lies past the int range, so the result clamps to INT_MAX instead of wrapping.
        QTest::newRow("huge saturates") << 1e12 << 2147483647;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(basic::RoundHalfEven(value), expected);
    }

    void numberText()
    {
        QCOMPARE(basic::NumberText(1230), QString("1230"));
        QCOMPARE(basic::NumberText(-15), QString("-15"));
        QCOMPARE(basic::NumberText(7.5), QString("7.5"));
        // Int rounds toward minus infinity: -1.5 gives -2, not -1.
        QCOMPARE(basic::Int(-1.5), -2.0);
        // IsNumeric accepts blanks around a signed decimal but refuses trailing characters, empty
        // text and any non-ASCII digit.
        QVERIFY(basic::IsNumeric(u" -12.5 "));
        QVERIFY(!basic::IsNumeric(u"12x"));
        QVERIFY(!basic::IsNumeric(u""));
        QVERIFY(!basic::IsNumeric(u"\u0667"));
        QVERIFY(!basic::IsNumeric(u"1\uFF12"));
    }
};

QTEST_GUILESS_MAIN(tst_basic)
#include "tst_basic.moc"
