#include "games/LetterPage.h"

#include "games/PaneDriver.h"

#include <QFontMetricsF>

namespace games {

namespace {
    constexpr int kWidth = 1095, kHeight = 855;
    // Column and row pitch of the blocks; the two-key rows are centred in their block.
    constexpr int kColumnStep = 1215, kRowStep = 930;
    constexpr int kLeftBlock = 300, kRightBlock = 11535, kTop = 1560;
    constexpr forms::OLE_COLOR kBackColor = 0x8000000F;

    // Row by row: the letters of the left block, then those of the right one.
    constexpr const char* kRows[5][2]
        = { { "ABC", "DEF" }, { "GHI", "JKL" }, { "MNO", "PQR" }, { "ST", "UV" }, { "WX", "YZ" } };
}

QString LetterKeys::LetterCaption(int index)
{
    if (index < 0 || index >= kCount)
        return QString();
    return QString(QChar(u'A' + index)) + QChar(u'a' + index);
}

QRect LetterKeys::Place(int index)
{
    const char letter = char('A' + index);
    for (int row = 0; row < 5; ++row)
        for (int block = 0; block < 2; ++block) {
            const QByteArray letters(kRows[row][block]);
            const qsizetype column = letters.indexOf(letter);
            if (column < 0)
                continue;
            const int left = (block == 0 ? kLeftBlock : kRightBlock)
                + (3 - int(letters.size())) * kColumnStep / 2 + int(column) * kColumnStep;
            return QRect(left, kTop + row * kRowStep, kWidth, kHeight);
        }
    return QRect();
}

LetterKeys::LetterKeys(QWidget* page)
    : keys(kPaneProgID, QStringLiteral("pneCHARS"), page)
{
    for (int i = 0; i < kCount; ++i)
        LoadPane(keys, i, Place(i), kBackColor, QString());
}

void LetterKeys::SetCaptions()
{
    for (int i = 0; i < kCount; ++i)
        SetPaneCaption(keys.item(i), LetterCaption(i));
}

QString LetterKeys::Caption(int index) const { return PaneCaption(keys.item(index)); }

void LetterKeys::SetVisible(int index, bool visible) { SetPaneVisible(keys.item(index), visible); }

void LetterKeys::SetEnabled(int index, bool enabled) { SetPaneEnabled(keys.item(index), enabled); }

void LetterKeys::OnClick(QObject* context, std::function<void(int index)> clicked)
{
    keys.onEvent(QStringLiteral("Click"), context,
        [clicked = std::move(clicked)](int index, com::Arguments&) { clicked(index); });
}

void ShowFitted(QLabel* label, const QString& text, const QFont& design)
{
    constexpr double kFloorPoints = 12;
    const double width = label->contentsRect().width();
    QFont font = design;
    for (double points = design.pointSizeF(); points > kFloorPoints; points -= 1) {
        font.setPointSizeF(points);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            break;
    }
    if (QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPointSizeF(kFloorPoints);
    label->setFont(font);
    label->setText(QFontMetricsF(font).elidedText(text, Qt::ElideRight, width));
}

} // namespace games
