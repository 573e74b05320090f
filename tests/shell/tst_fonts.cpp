// The dialog font: the system message font read once, its size floor, the logical font record,
// and ApplyFonts choosing what to set by the first letters of each control's name.
#include "platform/forms/Form.h"
#include "platform/forms/Units.h"
#include "shell/mod_FONTS.h"
#include "shell/pge_STORE.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cstring>

// A control with the late-bound members of a "ptb" control.
class FakePageBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BackColorPage MEMBER backColorPage)
public:
    using QWidget::QWidget;
    // Invokable so that ApplyFonts can call it by name through the meta-object; applyFontsByPrefix
    // reads back the two strings it was given and expects the widget's own font to stay as
    // designed.
    Q_INVOKABLE void SetFont(const QString& name, const QString& size)
    {
        fontName = name;
        fontSize = size;
    }
    // The last SetFont arguments, kept as the strings passed and not parsed into numbers.
    QString fontName, fontSize;
    // Set through the BackColorPage property; after ApplyFonts it should hold the dialog's Window
    // palette colour.
    QColor backColorPage;
};

// The checks run against the shared face and size in mod_FONTS; each test sets strFONTNAME and
// strFONTSIZE itself, and cleanup empties them again after each one.
class tst_fonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void mulDiv_data();
    void mulDiv();
    void newStdFont_data();
    void newStdFont();
    void fontsInitSizeFloor_data();
    void fontsInitSizeFloor();
    void applyFontsByPrefix();
    void buttonHeightFollowsTheFontAtEachLoad();
    void applyFontsWithoutAFaceOnlyTouchesTheReference();
    void substitutions_data();
    void substitutions();

private:
    QWidget* makeDialog();
    // The font reference is the cboDEFAULT combo of pge_STORE, reached through forms::load; the
    // expected control heights below are derived from its height.
    QComboBox* reference() { return forms::load<pge_STORE>()->cboDEFAULT; }
    // Expected heights are stated in twips: a control expected at ref matches the reference combo,
    // and a button at ref + 30.
    int refTwips() { return forms::twips(reference()->height()); }
};

void tst_fonts::initTestCase() { mod_FONTS::InstallFontSubstitutions(); }

// Puts the default application font back as the QMessageBox font, undoing what a
// fontsInitSizeFloor row set, and empties face and size so the next test starts with no dialog
// font.
void tst_fonts::cleanup()
{
    QApplication::setFont(QApplication::font(), "QMessageBox");
    mod_FONTS::strFONTNAME.clear();
    mod_FONTS::strFONTSIZE.clear();
}

void tst_fonts::mulDiv_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("result");
    // -11 × 72 / 96 is -8.25, which rounds to -8; -12 × 72 / 96 is exactly -9.
    QTest::newRow("-11 px at 96 dpi") << -11 << 72 << 96 << -8;
    QTest::newRow("-12 px at 96 dpi") << -12 << 72 << 96 << -9;
    // -6 × 72 / 96 is -4.5 and 6 × 72 / 96 is 4.5; the halves go away from zero to -5 and 5, and a
    // negative denominator flips the sign in the same way.
    QTest::newRow("half away from zero, negative") << -6 << 72 << 96 << -5;
    QTest::newRow("half away from zero, positive") << 6 << 72 << 96 << 5;
    QTest::newRow("negative denominator") << 6 << 72 << -96 << -5;
    // 100000 × 100000 is 10^10, too large for 32 bits, so the product must be held wider before
    // dividing by 10^6 to give 10000.
    QTest::newRow("product beyond 32 bits") << 100000 << 100000 << 1000000 << 10000;
    // A zero denominator and a quotient past the int range (2×10^9 × 4 = 8×10^9) both give -1.
    QTest::newRow("zero denominator") << 5 << 72 << 0 << -1;
    QTest::newRow("result does not fit") << 2000000000 << 4 << 1 << -1;
}

void tst_fonts::mulDiv()
{
    QFETCH(int, number);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, result);
    QCOMPARE(mod_FONTS::MulDiv(number, numerator, denominator), result);
}

// Each face is a full 32-byte buffer copied byte for byte into lfFaceName, so the rows control
// what lies after the name's NUL.
void tst_fonts::newStdFont_data()
{
    QTest::addColumn<QByteArray>("face"); // all 32 bytes
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("points"); // at 96 pixels per inch

    // "Tahoma", a NUL, then 'x' filler: the name must end at the first NUL and ignore the filler.
    QByteArray shortName("Tahoma");
    shortName.append('\0');
    shortName.append(QByteArray(32 - shortName.size(), 'x'));
    // 32 bytes with no NUL at all; the expected family is empty rather than a run of A.
    QByteArray full(32, 'A');
    QByteArray plain("DejaVu Sans");
    plain.append(QByteArray(32 - plain.size(), '\0'));
    // Points follow |lfHeight| × 72 / 96 rounded: 11 gives 8, 12 gives 9 and 16 gives 12.
    QTest::newRow("nothing after the NUL") << shortName << -11 << 400 << false << "Tahoma" << 8;
    QTest::newRow("no NUL gives no name") << full << -12 << 700 << true << "" << 9;
    QTest::newRow("bold italic") << plain << -16 << 700 << true << "DejaVu Sans" << 12;
}

void tst_fonts::newStdFont()
{
    if (mod_FONTS::ScreenDPI() != 96)
        QSKIP("the sizes of this table are for 96 pixels per inch");
    QFETCH(QByteArray, face);
    QFETCH(int, height);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(QString, name);
    QFETCH(int, points);
    mod_FONTS::LOGFONT lf;
    std::memcpy(lf.lfFaceName, face.constData(), sizeof lf.lfFaceName);
    lf.lfHeight = height;
    lf.lfWeight = weight;
    // Any nonzero lfItalic is expected to give italic; 255 is used here, not 1.
    lf.lfItalic = italic ? 255 : 0;
    lf.lfUnderline = 1;
    const QFont f = mod_FONTS::NewStdFont(lf);
    QCOMPARE(f.family(), name);
    QCOMPARE(f.pointSize(), points);
    // The raw LOGFONT weight is cast straight to QFont::Weight, which matches because Qt 6 uses
    // the same scale, 400 being Normal and 700 Bold.
    QCOMPARE(f.weight(), QFont::Weight(weight));
    QCOMPARE(f.italic(), italic);
    QVERIFY(f.underline());
    QVERIFY(!f.strikeOut());
}

void tst_fonts::fontsInitSizeFloor_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("size");
    QTest::newRow("7 points") << 7.0 << "8";
    QTest::newRow("rounds to nothing") << 0.2 << "8";
    QTest::newRow("8 points") << 8.0 << "8";
    QTest::newRow("9 points") << 9.0 << "9";
    QTest::newRow("9.75 points rounds up") << 9.75 << "10";
    QTest::newRow("14 points") << 14.0 << "14";
}

void tst_fonts::fontsInitSizeFloor()
{
    if (mod_FONTS::ScreenDPI() != 96)
        QSKIP("the sizes of this table are for 96 pixels per inch");
    QFETCH(double, points);
    QFETCH(QString, size);
    QFont message(QStringLiteral("DejaVu Serif"));
    message.setPointSizeF(points);
    // FontsInit reads the font QApplication holds for QMessageBox, so setting it here decides the
    // face and size it picks up.
    QApplication::setFont(message, "QMessageBox");
    mod_FONTS::FontsInit();
    QCOMPARE(mod_FONTS::strFONTNAME, QStringLiteral("DejaVu Serif"));
    QCOMPARE(mod_FONTS::strFONTSIZE, size);
    // FontsInit gives the reference combo exactly the stored size, while the later tests expect
    // ApplyFonts to give it a tenth of a point more.
    QCOMPARE(reference()->font().pointSizeF(), size.toDouble());
}

// Builds an unshown dialog whose designed font is DejaVu Sans Mono 20, with every control 100 by
// 10 pixels so any font or height ApplyFonts sets stands out; the caller owns it.
QWidget* tst_fonts::makeDialog()
{
    auto* dlg = new QWidget;
    dlg->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 20));
    auto add = [dlg](QWidget* w, const char* name, int heightPx = 10) {
        w->setParent(dlg);
        w->setObjectName(QString::fromLatin1(name));
        w->resize(100, heightPx);
        return w;
    };
    add(new QPushButton(QStringLiteral("Check")), "btnCHECK");
    add(new QRadioButton(QStringLiteral("US")), "optENGTYPEUS");
    // Both ellipsis buttons are expected at 8 points rather than the dialog size, whether named
    // opt or wopt.
    add(new QRadioButton(QStringLiteral("  ...  ")), "optMORE");
    add(new QRadioButton(QStringLiteral("...")), "woptMORE");
    add(new QLabel(QStringLiteral("text")), "lblNOTE");
    add(new QLabel(QStringLiteral("About")), "lablTITLE");
    add(new QLabel(QStringLiteral("credits")), "textCREDITS");
    add(new QPushButton(QStringLiteral("Caps")), "BTNCAPS");
    add(new QLineEdit, "txtNAME");
    add(new QCheckBox(QStringLiteral("c")), "chkSOUND");
    add(new QLabel(QStringLiteral("tab")), "tabPAGES");
    add(new QLabel(QStringLiteral("bar")), "stbSTATUS");
    add(new QLabel(QStringLiteral("bft")), "bftWARN");
    // Two ptb names: one answers SetFont, the other is a plain label without it, which ApplyFonts
    // is expected to leave as designed.
    add(new FakePageBox, "ptbPAGE");
    add(new QLabel(QStringLiteral("no SetFont")), "ptbPLAIN");
    return dlg;
}

void tst_fonts::applyFontsByPrefix()
{
    mod_FONTS::strFONTNAME = QStringLiteral("DejaVu Serif");
    mod_FONTS::strFONTSIZE = QStringLiteral("11");
    std::unique_ptr<QWidget> dlg(makeDialog());
    auto w = [&](const char* name) { return dlg->findChild<QWidget*>(QLatin1String(name)); };
    const QFont designed = dlg->font();
    mod_FONTS::ApplyFonts(dlg.get());
    const int ref = refTwips();
    // A size of "11" gives the reference 11.1 points.
    QCOMPARE(reference()->font().pointSizeF(), 11.1);
    QCOMPARE(reference()->font().family(), QStringLiteral("DejaVu Serif"));

    struct Expect {
        const char* name;
        const char* family;
        double size;
        int heightTwips; // -1: left as designed
    };
    // Buttons are the reference height plus 30 twips; option, text and check controls match the
    // reference; stb gets a fixed 315 twips; labels keep 10 pixels; tab, stb and bft get Impact at
    // the dialog size.
    const Expect expected[] = {
        { "btnCHECK", "DejaVu Serif", 11, ref + 30 },
        { "optENGTYPEUS", "DejaVu Serif", 11, ref },
        { "optMORE", "DejaVu Serif", 8, ref },
        { "woptMORE", "DejaVu Serif", 8, ref },
        { "lblNOTE", "DejaVu Serif", 11, -1 },
        { "lablTITLE", "DejaVu Serif", 20, -1 }, // face only
        { "textCREDITS", "DejaVu Sans Mono", 20, -1 },
        { "BTNCAPS", "DejaVu Sans Mono", 20, -1 }, // prefixes compare case-sensitively
        { "txtNAME", "DejaVu Serif", 11, ref },
        { "chkSOUND", "DejaVu Serif", 11, ref },
        { "tabPAGES", "Impact", 11, -1 },
        { "stbSTATUS", "Impact", 11, 315 },
        { "bftWARN", "Impact", 11, -1 },
        { "ptbPLAIN", "DejaVu Sans Mono", 20, -1 },
    };
    for (const Expect& e : expected) {
        QWidget* c = w(e.name);
        QVERIFY2(c, e.name);
        QVERIFY2(c->font().family() == QLatin1String(e.family),
            qPrintable(QString::fromLatin1(e.name) + ": " + c->font().family()));
        // Exact comparison of doubles holds here because each expected size (8, 11, 20) is a whole
        // number.
        QVERIFY2(c->font().pointSizeF() == e.size,
            qPrintable(
                QString::fromLatin1(e.name) + ": " + QString::number(c->font().pointSizeF())));
        // -1 stands for the 10 pixels the control was made with; other rows convert twips to
        // pixels.
        const int height = e.heightTwips < 0 ? 10 : forms::px(e.heightTwips);
        QVERIFY2(c->height() == height,
            qPrintable(QString::fromLatin1(e.name) + ": " + QString::number(c->height())));
    }
    QVERIFY(w("tabPAGES")->font().bold()); // Impact's stand-in is the bold cut
    // stb and bft text turns red, while the plain label keeps the dialog's text colour.
    QCOMPARE(w("stbSTATUS")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(w("bftWARN")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(w("lblNOTE")->palette().color(QPalette::WindowText),
        dlg->palette().color(QPalette::WindowText));

    // makeDialog built ptbPAGE as a FakePageBox, which the cast relies on.
    auto* page = static_cast<FakePageBox*>(w("ptbPAGE"));
    QCOMPARE(page->fontName, QStringLiteral("DejaVu Serif"));
    QCOMPARE(page->fontSize, QStringLiteral("11"));
    QCOMPARE(page->backColorPage, dlg->palette().color(QPalette::Window));
    // The ptb control takes the dialog font only through SetFont; its widget font stays the
    // designed one.
    QCOMPARE(page->font(), designed);
}

// Each pass makes a new dialog, so a button's height must come from the reference at that load:
// the repeated "8" gives the same height as before, not 30 twips more, and "16" gives a taller
// one.
void tst_fonts::buttonHeightFollowsTheFontAtEachLoad()
{
    mod_FONTS::strFONTNAME = QStringLiteral("DejaVu Sans");
    // previous is 0 on the first pass, which skips both comparisons with it.
    int previous = 0;
    for (const char* size : { "8", "8", "16" }) {
        mod_FONTS::strFONTSIZE = QString::fromLatin1(size);
        std::unique_ptr<QWidget> dlg(makeDialog());
        mod_FONTS::ApplyFonts(dlg.get());
        QWidget* btn = dlg->findChild<QWidget*>(QStringLiteral("btnCHECK"));
        QCOMPARE(btn->height(), forms::px(refTwips() + 30));
        if (previous && QByteArray(size) == "8")
            QCOMPARE(btn->height(), previous); // not added up over loads
        if (QByteArray(size) == "16")
            QVERIFY(btn->height() > previous); // the reference grows with its font
        previous = btn->height();
    }
}

// With no face, ApplyFonts still sizes the reference ("12" gives 12.1) but every control keeps the
// designed font and its 10-pixel height.
void tst_fonts::applyFontsWithoutAFaceOnlyTouchesTheReference()
{
    mod_FONTS::strFONTNAME.clear();
    mod_FONTS::strFONTSIZE = QStringLiteral("12");
    std::unique_ptr<QWidget> dlg(makeDialog());
    const QFont designed = dlg->font();
    mod_FONTS::ApplyFonts(dlg.get());
    QCOMPARE(reference()->font().pointSizeF(), 12.1);
    for (QWidget* c : dlg->findChildren<QWidget*>()) {
        QVERIFY2(c->font() == designed, qPrintable(c->objectName()));
        QVERIFY2(c->height() == 10, qPrintable(c->objectName()));
    }
}

void tst_fonts::substitutions_data()
{
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Comic Sans MS") << "Comic Sans MS"
                                   << "Comic Neue" << false;
    QTest::newRow("Tahoma") << "Tahoma"
                            << "DejaVu Sans" << false;
    QTest::newRow("Trebuchet MS") << "Trebuchet MS"
                                  << "DejaVu Sans" << false;
    QTest::newRow("Impact") << "Impact"
                            << "DejaVu Sans Condensed" << true;
}

void tst_fonts::substitutions()
{
    QFETCH(QString, designed);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    if (!QFontDatabase::hasFamily(family))
        QSKIP("the stand-in font is not installed");
    QFont f;
    mod_FONTS::SetFace(f, designed);
    f.setPointSize(12);
    // QFontInfo reports the family and boldness of the font actually matched, after substitution.
    const QFontInfo info(f);
    QCOMPARE(info.family(), family);
    QCOMPARE(info.bold(), bold);
}

QTEST_MAIN(tst_fonts)
#include "tst_fonts.moc"
