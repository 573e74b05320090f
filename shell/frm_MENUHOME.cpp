#include "shell/frm_MENUHOME.h"

#include "platform/basic/Basic.h"
#include "platform/forms/Units.h"
#include "shell/Artwork.h"
#include "shell/Windows.h"
#include "shell/clsm_REG.h"
#include "shell/fcn_AUDIO.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_FONTS.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"

#include <QFontMetrics>

#include <cmath>

using forms::place;
using namespace mod_MAIN;

namespace {
constexpr std::array<int, 10> kColumnLeft { 1710, 2880, 4140, 5310, 6480, 7740, 8910, 10080, 11340,
    12510 };
constexpr std::array<int, 3> kRowTop { 1710, 3510, 5310 };

// Row and column (from 1) of each subject in the picture grid; the third row starts under the
// second column.
QPoint gridCell(int index)
{
    if (index < 10)
        return { 1, index + 1 };
    if (index < 20)
        return { 2, index - 10 + 1 };
    return { 3, index - 20 + 2 };
}
// A name too wide for its tile breaks at the blank that gives the most even lines ("phonics a" over
// "to z"), rather than leaving one letter on a line of its own. *widest is the wider line's width.
QString balancedLines(const QString& name, const QFont& font, int width, int* widest)
{
    const QFontMetrics metrics(font);
    *widest = metrics.horizontalAdvance(name);
    if (*widest <= width)
        return name;
    QString best = name;
    for (qsizetype i = name.indexOf(u' '); i >= 0; i = name.indexOf(u' ', i + 1)) {
        const int wider = std::max(
            metrics.horizontalAdvance(name.left(i)), metrics.horizontalAdvance(name.mid(i + 1)));
        if (wider < *widest) {
            *widest = wider;
            best = name.left(i) + u'\n' + name.mid(i + 1);
        }
    }
    return best;
}

// Prints a tile's name in at most two lines within the label's margins; the one name too long
// for that at the menu's size ("soft and hard sounds") is printed a little smaller.
void printName(forms::Label* label, const QString& name)
{
    QFont font = label->font();
    const int room = label->contentsRect().width();
    int widest = 0;
    QString lines = balancedLines(name, font, room, &widest);
    while (widest > room && font.pointSizeF() > 7) {
        // Straight to about the size that fits, then down in quarter points.
        const qreal smaller = std::floor(font.pointSizeF() * room / widest * 4) / 4;
        font.setPointSizeF(std::min(smaller, font.pointSizeF() - 0.25));
        lines = balancedLines(name, font, room, &widest);
    }
    label->setFont(font);
    label->setCaption(lines);
}
} // namespace

const std::array<const char*, frm_MENUHOME::kSubjects>& frm_MENUHOME::SubjectList()
{
    static const std::array<const char*, kSubjects> names { "Basic Shapes", "Big Numbers", "Birds",
        "colors", "combined sounds", "complex shapes", "farm animals", "food", "fruit", "garden",
        "home", "insects", "marine animals", "music", "nature", "phonics a to z", "places",
        "plural words", "singular words", "small animals", "small numbers", "soft and hard sounds",
        "sport", "transport", "vegetables", "vowels", "weather", "wild animals" };
    return names;
}

frm_MENUHOME::frm_MENUHOME()
{

    shpback = new forms::Shape(this);
    place(shpback, 450, 1530, 14145, 5955);
    shpback->setFill(0x00A55300);
    shpback->setBorder(0x00BB8C2D, 5);

    imgsubjects = new forms::Image(this);
    place(imgsubjects, 540, 1890, 13800, 5700);
    connect(imgsubjects, &forms::Image::MouseMove, this, [this] { clearPointedSubject(); });

    const QFont nameFont = forms::makeFont(QStringLiteral("Comic Sans MS"), 9.75);
    QFont scoreFont = forms::makeFont(QString(), 9.75);
    mod_FONTS::SetFace(scoreFont, QStringLiteral("Impact"));
    for (int i = 0; i < kSubjects; ++i) {
        const QPoint cell = gridCell(i);
        const int left = kColumnLeft[std::size_t(cell.y() - 1)];
        const int top = kRowTop[std::size_t(cell.x() - 1)];

        auto* area = new forms::Image(this, i);
        place(area, left, top, 1095, 1725);
        area->setToolTip(QString::fromLatin1(SubjectList()[std::size_t(i)]));
        area->setCursor(Qt::PointingHandCursor);
        connect(area, &forms::Image::MouseMove, this, &frm_MENUHOME::imgSUBJECT_MouseMove);
        connect(area, &forms::Image::Click, this, &frm_MENUHOME::imgSUBJECT_Click);
        imgSUBJECT[std::size_t(i)] = area;

        // The printed name lets the pointer through to the subject under it. The tile's card in
        // the subjects picture is 30 twips inside the area on each side: every name keeps a few
        // pixels from its rounded border, and a longer one takes two lines.
        auto* text = new forms::Label(this, i);
        place(text, left, top + 270, 1095, 420);
        text->setContentsMargins(forms::px(90), 0, forms::px(90), 0);
        text->setFont(nameFont);
        text->setForeColor(0x0000FFFF);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        printName(text, area->toolTip().toLower());
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        lblTEXT[std::size_t(i)] = text;

        auto* score = new forms::Label(this, i);
        place(score, left + 90, top + 1335, 915, 285);
        score->setFont(scoreFont);
        score->setForeColor(0x0080C0FF);
        score->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        score->setWordWrap(false);
        score->setCursor(Qt::PointingHandCursor);
        connect(score, &forms::Label::MouseMove, this, [] { ShowPointerHand(); });
        connect(score, &forms::Label::Click, this, &frm_MENUHOME::imgSUBJECT_Click);
        lblSCORE[std::size_t(i)] = score;
    }

    lblTITLE = new forms::Label(this);
    place(lblTITLE, 6030, 270, 6405, 915);
    lblTITLE->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 24, true));
    lblTITLE->setForeColor(0);
    lblTITLE->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTITLE->setWordWrap(false);

    lblSCOREDESC = new forms::Label(this);
    place(lblSCOREDESC, 6930, 1170, 0, 285);
    lblSCOREDESC->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    lblSCOREDESC->setWordWrap(false);

    imgWEB = shell::createWebImage(this);

    setPicture(shell::Artwork(QStringLiteral("home_background")));
    imgsubjects->setPicture(shell::Artwork(QStringLiteral("subjects")));
}

void frm_MENUHOME::Form_Load() { lblTITLE->setCaption(QString()); }

void frm_MENUHOME::Form_Activate()
{
    mdi_MAIN* main = forms::load<mdi_MAIN>();
    main->lablSCORE->Tag = QStringLiteral("0");
    main->lablSCORE->setCaption(QStringLiteral("Score: 0 points"));
    main->lablSCOREHIGH->setVisible(false);
    main->lablSCORE->setVisible(false);
    for (int i = 0; i < kSubjects; ++i) {
        const QString subject = imgSUBJECT[std::size_t(i)]->toolTip();
        forms::Label* score = lblSCORE[std::size_t(i)];
        score->setCaption(cls_REG
                ? cls_REG->RegLoad(HKCU, DetailsKey(), HighScoreValueName(subject), QString())
                : QString());
        score->setToolTip(QStringLiteral(" Your high score for ") + subject + QStringLiteral(" is ")
            + basic::NumberText(basic::Val(score->Caption())) + QStringLiteral(" points."));
    }
    imgsubjects->resize(imgsubjects->width(), forms::px(5430));
}

void frm_MENUHOME::imgSUBJECT_MouseMove(int Index)
{
    if (Index < 0 || Index >= kSubjects)
        return;
    lblTITLE->setCaption(imgSUBJECT[std::size_t(Index)]->toolTip());
    lblSCOREDESC->setCaption(lblSCORE[std::size_t(Index)]->toolTip());
    lblSCOREDESC->adjustSize(); // as wide as its text
    ShowPointerHand();
}

void frm_MENUHOME::imgSUBJECT_Click(int Index)
{
    if (Index < 0 || Index >= kSubjects)
        return;
    fcn_AUDIO::PlayClickButton();
    // The subject clicked, whatever the title label shows: a touch or a click that did not
    // pass over the subject first must not pick an empty or wrong subject.
    strSUBJECT = imgSUBJECT[std::size_t(Index)]->toolTip();
    forms::unload<frm_MENUHOME>();
    shell::unloadAboutBox();
    shell::showGameMenu();
    shell::setGameMenuTitle(strSUBJECT);
}

void frm_MENUHOME::Form_MouseMove() { clearPointedSubject(); }

void frm_MENUHOME::clearPointedSubject()
{
    lblTITLE->setCaption(QString());
    lblSCOREDESC->setCaption(QString());
}
