/*
 * Lays out the controls that both letter-game pages share and implements LetterHost for them.
 * LetterKeys places the 26 letter keys from the kRows table and forwards each click by its element
 * index. CreateWordPicture and FitWordPicture build the framed word picture and fill it. The
 * LetterPage constructor builds the board, picture, labels and buttons, and routes each click to
 * letterRules(). drawLetterState and the LetterHost calls copy the rules' state onto these
 * controls.
 */
#include "games/LetterPage.h"

#include "games/PaneDriver.h"
#include "platform/forms/Units.h"
#include "shell/Windows.h"
#include "shell/fcn_AUDIO.h"

#include <QPainter>

namespace games {

namespace {
    // Size of each letter key, in twips.
    constexpr int kWidth = 1095, kHeight = 855;
    // Column and row pitch of the blocks; the two-key rows are centred in their block.
    constexpr int kColumnStep = 1215, kRowStep = 930;
    // Left edge of each block of keys and the top of the first row, in twips.
    constexpr int kLeftBlock = 300, kRightBlock = 11535, kTop = 1560;
    constexpr forms::OLE_COLOR kBackColor = 0x8000000F;
    // The word picture, in twips.
    constexpr int kPictureLeft = 5430, kPictureTop = 1560, kPictureWidth = 4500,
                  kPictureHeight = 3420;

    // Row by row: the letters of the left block, then those of the right one.
    constexpr const char* kRows[5][2]
        = { { "ABC", "DEF" }, { "GHI", "JKL" }, { "MNO", "PQR" }, { "ST", "UV" }, { "WX", "YZ" } };
}

QString LetterKeys::LetterCaption(int index)
{
    // An index outside 0..25 gets an empty caption.
    if (index < 0 || index >= kCount)
        return QString();
    // The upper case letter followed by the lower case one: index 2 gives 'A'+2 and 'a'+2, so
    // "Cc".
    return QString(QChar(u'A' + index)) + QChar(u'a' + index);
}

QRect LetterKeys::Place(int index)
{
    // The index is turned into its letter and looked up in the rows. A letter found in no row
    // falls through to an empty QRect.
    const char letter = char('A' + index);
    for (int row = 0; row < 5; ++row)
        for (int block = 0; block < 2; ++block) {
            const QByteArray letters(kRows[row][block]);
            const qsizetype column = letters.indexOf(letter);
            if (column < 0)
                continue;
            // A two-letter row is shifted half a pitch to centre it. For 'S' (row 3, left block,
            // column 0): 300 + 1*1215/2 = 907, and the top is 1560 + 3*930 = 4350. For 'E' (row 0,
            // right block, column 1): 11535 + 0 + 1215 = 12750.
            const int left = (block == 0 ? kLeftBlock : kRightBlock)
                + (3 - int(letters.size())) * kColumnStep / 2 + int(column) * kColumnStep;
            return QRect(left, kTop + row * kRowStep, kWidth, kHeight);
        }
    return QRect();
}

LetterKeys::LetterKeys(QWidget* page)
    : keys(kPaneProgID, QStringLiteral("pneCHARS"), page)
{
    // Starts true because the keys are created enabled, so the first SetEnabled(i, true) changes
    // nothing.
    enabled.fill(true);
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

void LetterKeys::SetEnabled(int index, bool on)
{
    // Out-of-range indices and repeated values return early, so a key redraws only when its state
    // really changes.
    if (index < 0 || index >= kCount || enabled[std::size_t(index)] == on)
        return;
    enabled[std::size_t(index)] = on;
    SetPaneEnabled(keys.item(index), on);
}

void LetterKeys::Raise()
{
    // item() gives null for a key that could not be created, and that key is skipped.
    for (int i = 0; i < kCount; ++i)
        if (com::HostedControl* key = keys.item(i))
            key->raise();
}

void LetterKeys::OnClick(QObject* context, std::function<void(int index)> clicked)
{
    // The event's arguments are ignored; only the element index reaches the handler.
    keys.onEvent(QStringLiteral("Click"), context,
        [clicked = std::move(clicked)](int index, com::Arguments&) { clicked(index); });
}

WordPicture CreateWordPicture(QWidget* page)
{
    WordPicture w;
    w.shpBORDER = new forms::Shape(page);
    // The frame reaches 90 twips beyond the picture on every side, so it shows as a border around
    // it.
    forms::place(w.shpBORDER, kPictureLeft - 90, kPictureTop - 90, kPictureWidth + 180,
        kPictureHeight + 180);
    w.shpBORDER->setFill(0x00BB8C2D);
    w.shpBORDER->setBorder(0x00000000, 1);
    w.picMAIN = new forms::PictureBox(page);
    forms::place(w.picMAIN, kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    w.picMAIN->setBackColor(0xFFFFFF);
    GamePage::ShowsHand(w.picMAIN);
    return w;
}

QSize WordPictureSize() { return QSize(forms::px(kPictureWidth), forms::px(kPictureHeight)); }

QPixmap FitWordPicture(const QPixmap& read)
{
    const QSize box = WordPictureSize();
    // A null picture is returned unchanged, so the box shows no picture.
    if (read.isNull())
        return read;
    QPixmap shown(box);
    shown.fill(Qt::white);
    // Scaled to fit inside the box and centred on white. In a 300 by 228 box, a picture twice as
    // wide as it is tall becomes 300 by 150 and is drawn 39 pixels down.
    const QPixmap fitted = read.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&shown);
    painter.drawPixmap(
        (box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2, fitted);
    return shown;
}

forms::Image* CreatePictureButton(
    QWidget* page, const QString& picture, const QString& tip, const QRect& twips)
{
    auto* button = new forms::Image(page);
    forms::place(button, twips.x(), twips.y(), twips.width(), twips.height());
    button->setPicture(GamePage::KeptArtwork(picture));
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

forms::Label* CreateGameTitle(QWidget* page, const QString& title, const QRect& twips)
{
    auto* label = new forms::Label(page);
    forms::place(label, twips.x(), twips.y(), twips.width(), twips.height());
    label->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 20.25, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    label->setCaption(title);
    return label;
}

namespace {
    forms::Label* wordLabelOf(QWidget* page, const QRect& twips, double points)
    {
        auto* label = new forms::Label(page);
        forms::place(label, twips.x(), twips.y(), twips.width(), twips.height());
        // Plain text keeps the word from being read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), points));
        return label;
    }

    forms::Shape* boardOf(QWidget* page, const QRect& twips)
    {
        auto* board = new forms::Shape(page);
        forms::place(board, twips.x(), twips.y(), twips.width(), twips.height());
        board->setFill(0xE6FBFF);
        board->setBorder(0x00603D0D, 2);
        return board;
    }
}

LetterPage::LetterPage(int gameNumber, const QString& background, const Layout& layout)
    : GamePage(gameNumber, background)
    , pneCHARS(this)
    , wordPicture(
          this, [this](const QPixmap& arrived) { picMAIN->setPicture(FitWordPicture(arrived)); })
{
    shpCOLORBOARD = boardOf(this, layout.board);
    const WordPicture picture = CreateWordPicture(this);
    picMAIN = picture.picMAIN;
    shpBORDER = picture.shpBORDER;
    pictureSize = WordPictureSize();
    // A click on the picture goes straight to the rules, without passing through step() as the
    // buttons and keys do.
    connect(picMAIN, &forms::Image::Click, this, [this] { letterRules().picMAIN_Click(); });
    wordLabel = wordLabelOf(this, layout.word, layout.wordPoints);
    gameTitle = CreateGameTitle(this, layout.title, layout.titlePlace);

    cmdPICBTN
        = CreatePictureButton(this, layout.button, layout.buttonTip, QRect(300, 6480, 1650, 840));
    connect(cmdPICBTN, &forms::Image::Click, this,
        [this] { step([this] { letterRules().cmdPICBTN_Click(); }); });
    cmdPASS = CreatePictureButton(this, QStringLiteral("button_skip"),
        QStringLiteral("Another word"), QRect(2175, 6480, 1650, 840));
    connect(cmdPASS, &forms::Image::Click, this,
        [this] { step([this] { letterRules().cmdPASS_Click(gameOptions()); }); });
    pneCHARS.OnClick(this, [this](int index) {
        // The caption is read from the key when it is clicked and passed to the rules with the
        // index.
        step([this, index] { letterRules().pneCHARS_Click(index, pneCHARS.Caption(index)); });
    });
}

void LetterPage::drawLetterState()
{
    const LetterGame& rules = letterRules();
    // A page not shown yet waits for no picture: its opener draws the word it opens with after
    // it shows it, and a word drawn before (as the page loads) is never waited for.
    if (isVisible())
        wordPicture.show(rules.picture());
    // The level bar's cover follows the rules' position for it.
    bar.setLevelTop(rules.levelTop());
    for (int i = 0; i < LetterKeys::kCount; ++i)
        pneCHARS.SetVisible(i, rules.keyVisible(i));
}

void LetterPage::PlayLetters(const QString& word)
{
    // The page is brought up to date with the rules' state before the letters are spoken.
    drawState();
    fcn_AUDIO::PlayLetters(word);
}

bool LetterPage::ShowWord(const QString& head, const QString& text, const QString& word)
{
    drawState();
    // The message opens over picMAIN. Its result goes back to the rules, which do nothing further
    // when it is false.
    return showWinMessage(picMAIN, head, text, word);
}

// The word in play is kept by the shell.
void LetterPage::SetCurrentWord(const QString& word) { shell::setCurrentWord(word); }

} // namespace games
