/*
 * Holds the program's chosen font face and size as text and applies them to a form's controls by
 * their object names. FontsInit takes both from the system message font, with at least 8 points.
 * ApplyFonts then sizes the reference combo box on the store page, whose height serves as the
 * standard control height. It walks every descendant widget of the form and runs the steps of the
 * first table row whose prefix begins that widget's name. MulDiv and ScreenDPI convert between
 * pixel heights and points.
 */
#include "shell/mod_FONTS.h"

#include "platform/basic/Basic.h"
#include "platform/forms/Form.h"
#include "platform/forms/Units.h"
#include "shell/pge_STORE.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QScreen>
#include <QWidget>
#include <limits>

namespace mod_FONTS {

// Face and size are kept as text: an empty face makes ApplyFonts leave the controls unchanged, and
// setSize skips a size that is no positive number.
QString strFONTNAME;
QString strFONTSIZE;

namespace {
    QFont systemMessageFont()
    {
        QFont f = QApplication::font("QMessageBox");
        if (f.family().isEmpty())
            f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        return f;
    }

    LOGFONT logFontOf(const QFont& f)
    {
        LOGFONT lf;
        // A pixel size is used as set; a point size is turned into pixels at the screen's DPI, and
        // the height is stored negative.
        const int pixels
            = f.pixelSize() > 0 ? f.pixelSize() : qRound(f.pointSizeF() * ScreenDPI() / 72.0);
        lf.lfHeight = -pixels;
        lf.lfWeight = f.weight();
        lf.lfItalic = f.italic();
        lf.lfUnderline = f.underline();
        lf.lfStrikeOut = f.strikeOut();
        return lf;
    }

    // The size of a font built from lf, in whole points.
    int pointsOf(const LOGFONT& lf) { return -MulDiv(lf.lfHeight, 72, ScreenDPI()); }

    void setFace(QWidget* w, const QString& face)
    {
        QFont f = w->font();
        SetFace(f, face);
        w->setFont(f);
    }

    // The size text is read as the font reads it: a text that is no number changes nothing.
    void setSize(QWidget* w, const QString& size)
    {
        if (!basic::IsNumeric(size) || basic::Val(size) <= 0)
            return;
        QFont f = w->font();
        f.setPointSizeF(basic::Val(size));
        w->setFont(f);
    }

    void setHeight(QWidget* w, int twips) { w->resize(w->width(), forms::px(twips)); }

    void setForeRed(QWidget* w)
    {
        QPalette p = w->palette();
        for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
            p.setColor(role, QColor(255, 0, 0));
        w->setPalette(p);
    }

    // A member reached by name on the control; a control without it is left as it is.
    void call(QWidget* w, const char* method)
    {
        // indexOfMethod wants the normalized signature, hence the added "()"; a control without
        // the member is skipped before invokeMethod is reached.
        if (w->metaObject()->indexOfMethod(QByteArray(method) + "()") >= 0)
            QMetaObject::invokeMethod(w, method);
    }

    // The reference combo box sizes itself to its font, as single-line controls should.
    QComboBox* referenceCombo()
    {
        // forms::load builds the store page if needed, unlike FontsInit, which uses the page only
        // when it is already loaded.
        QComboBox* cbo = forms::load<pge_STORE>()->cboDEFAULT;
        return cbo;
    }

    void fitCombo(QComboBox* cbo) { cbo->resize(cbo->width(), cbo->sizeHint().height()); }

    void setComboSize(QComboBox* cbo, double points)
    {
        if (points <= 0)
            return;
        QFont f = cbo->font();
        f.setPointSizeF(points);
        cbo->setFont(f);
        fitCombo(cbo);
    }

    enum Step {
        Face,
        FaceIfSet,
        Size,
        SizeIfSet,
        HeightRef,
        HeightRefPlus30,
        Height315,
        ThreeDots,
        SetFontCall,
        BackColorPage,
        RefreshCall,
        RefreshFontCall,
        ForeRed,
        Impact,
        End
    };

    // Steps run in order until End; unlisted slots are zero, which is Face, so each row must hold
    // End within its six slots.
    struct Row {
        const char* prefix;
        Step steps[6];
    };

    // First match wins, in this order; prefixes compare case-sensitively.
    const Row kRows[] = {
        { "dtc", { Face, Size, HeightRef, End } },
        { "ptb", { SetFontCall, BackColorPage, End } },
        { "flb", { FaceIfSet, SizeIfSet, End } },
        { "lbl", { FaceIfSet, SizeIfSet, End } },
        { "lab", { FaceIfSet, End } },
        { "btn", { FaceIfSet, SizeIfSet, HeightRefPlus30, End } },
        { "bnp", { FaceIfSet, SizeIfSet, HeightRef, End } },
        { "txt", { Size, Face, HeightRef, End } },
        { "wopt", { Face, Size, HeightRef, ThreeDots, End } },
        { "opt", { Face, Size, HeightRef, ThreeDots, End } },
        { "cbo", { Face, Size, End } },
        { "icbo", { Face, Size, End } },
        { "wchk", { Face, Size, HeightRef, End } },
        { "chk", { Face, Size, HeightRef, End } },
        { "fra", { Face, Size, End } },
        { "lst", { Face, Size, End } },
        { "tbs", { Face, Size, End } },
        { "tvw", { Face, Size, End } },
        { "lvw", { Face, Size, End } },
        { "udn", { Face, RefreshCall, Size, HeightRef, RefreshFontCall, End } },
        { "grd", { Face, Size, End } },
        { "bft", { ForeRed, Impact, Size, End } },
        { "stb", { Impact, Size, ForeRed, Height315, End } },
        { "tab", { Impact, Size, End } },
    };

    // Face and FaceIfSet act alike, as do Size and SizeIfSet: the face needs a non-empty name, and
    // setSize skips a size that is no positive number.
    void apply(Step step, QWidget* w, QWidget* frm, QComboBox* cbo)
    {
        // The reference height is read afresh at each use.
        const int ref = forms::twips(cbo->height());
        switch (step) {
        case Face:
        case FaceIfSet:
            if (!strFONTNAME.isEmpty())
                setFace(w, strFONTNAME);
            break;
        case Size:
        case SizeIfSet:
            setSize(w, strFONTSIZE);
            break;
        case HeightRef:
            setHeight(w, ref);
            break;
        case HeightRefPlus30:
            setHeight(w, ref + 30);
            break;
        case Height315:
            setHeight(w, 315);
            break;
        // A "..." control gets 8 points; its rows put this step after Size so that the smaller
        // size wins.
        case ThreeDots:
            if (w->property("text").toString().trimmed() == u"...")
                setSize(w, QStringLiteral("8"));
            break;
        // The member is invoked by name only when the control declares SetFont with two strings;
        // BackColorPage likewise needs the property to exist.
        case SetFontCall:
            if (w->metaObject()->indexOfMethod("SetFont(QString,QString)") >= 0)
                QMetaObject::invokeMethod(
                    w, "SetFont", Q_ARG(QString, strFONTNAME), Q_ARG(QString, strFONTSIZE));
            break;
        case BackColorPage:
            if (w->metaObject()->indexOfProperty("BackColorPage") >= 0)
                w->setProperty("BackColorPage", frm->palette().color(QPalette::Window));
            break;
        case RefreshCall:
            call(w, "Refresh");
            break;
        case RefreshFontCall:
            call(w, "RefreshFont");
            break;
        case ForeRed:
            setForeRed(w);
            break;
        case Impact:
            setFace(w, QStringLiteral("Impact"));
            break;
        case End:
            break;
        }
    }
}

// Rounds half away from zero: MulDiv(-13, 72, 96) is -936 / 96 = -9.75, which gives -10, so
// pointsOf turns a 13-pixel height at 96 DPI into 10 points. A zero denominator or a result
// outside 32 bits gives -1.
std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator)
{
    if (denominator == 0)
        return -1;
    long long n = static_cast<long long>(number) * numerator;
    long long d = denominator;
    // A negative denominator moves its sign to the numerator, so the rounding below always sees d
    // > 0.
    if (d < 0)
        n = -n, d = -d;
    const long long q = (n >= 0 ? n + d / 2 : n - d / 2) / d;
    if (q < std::numeric_limits<std::int32_t>::min()
        || q > std::numeric_limits<std::int32_t>::max())
        return -1;
    return static_cast<std::int32_t>(q);
}

std::int32_t ScreenDPI()
{
    // Uses the logical DPI of the primary screen, rounded, or 96 when there is no screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96;
}

QFont NewStdFont(const LOGFONT& lf)
{
    QFont font;
    // The face name runs to the first NUL within the array; without one the name is empty.
    const char* end = static_cast<const char*>(memchr(lf.lfFaceName, 0, sizeof lf.lfFaceName));
    const QString name
        = end ? QString::fromLocal8Bit(lf.lfFaceName, end - lf.lfFaceName) : QString();
    // A weight of zero or less keeps the default; other weights are clamped to 1..1000.
    if (lf.lfWeight > 0)
        font.setWeight(QFont::Weight(qBound(1, int(lf.lfWeight), 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    font.setUnderline(lf.lfUnderline != 0);
    // Only a positive point count is set; otherwise the default size stays.
    if (const int points = pointsOf(lf); points > 0)
        font.setPointSize(points);
    // The face is set last, so an Impact face ends bold whatever lfWeight gave.
    SetFace(font, name);
    return font;
}

QString MessageFontName() { return systemMessageFont().family(); }

QString MessageFontSize()
{
    const int points = pointsOf(logFontOf(systemMessageFont()));
    return points == 0 ? QString() : QString::number(points);
}

void FontsInit()
{
    strFONTNAME = MessageFontName();
    strFONTSIZE = MessageFontSize();
    // The size text is raised to 8 when it reads below 8.
    if (basic::Val(strFONTSIZE) < 8)
        strFONTSIZE = QStringLiteral("8");
    // The hidden page need not be built before the first frame: loaded later, it takes the size
    // as it loads.
    if (pge_STORE* store = forms::loaded<pge_STORE>())
        FitReferenceCombo(store->cboDEFAULT);
}

void FitReferenceCombo(QComboBox* cbo) { setComboSize(cbo, basic::Val(strFONTSIZE)); }

void ApplyFonts(QWidget* frm)
{
    QComboBox* cbo = referenceCombo();
    // The reference combo is sized first, a tenth of a point above the chosen size, even when no
    // face is set.
    setComboSize(cbo, basic::Val(strFONTSIZE) + 0.1);
    if (strFONTNAME.isEmpty() || !frm)
        return;
    QFont f = cbo->font();
    SetFace(f, strFONTNAME);
    cbo->setFont(f);
    fitCombo(cbo);

    // findChildren reaches every descendant, not only direct children; each widget takes the steps
    // of the first row whose prefix starts its name, in row order, up to End.
    for (QWidget* w : frm->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        for (const Row& row : kRows) {
            const QLatin1StringView prefix(row.prefix);
            if (!name.startsWith(prefix, Qt::CaseSensitive))
                continue;
            for (Step step : row.steps) {
                if (step == End)
                    break;
                apply(step, w, frm, cbo);
            }
            break;
        }
    }
}

// Called from main before mod_MAIN::Main builds any form, so every later font asked for by these
// family names gets the substitute.
void InstallFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Trebuchet MS"), QStringLiteral("DejaVu Sans"));
    // Impact is a heavy face; its stand-in is the bold cut (SetFace adds the weight).
    QFont::insertSubstitution(QStringLiteral("Impact"), QStringLiteral("DejaVu Sans Condensed"));
}

void SetFace(QFont& font, const QString& family)
{
    font.setFamily(family);
    if (family.compare(u"Impact", Qt::CaseInsensitive) == 0)
        font.setBold(true);
}

} // namespace mod_FONTS
