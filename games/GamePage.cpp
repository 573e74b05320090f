/*
 * Builds the frame every game page shares (background, close image over the banner, web image,
 * subject label) and implements the GameHost operations by handing them on to the shell, fcn_AUDIO
 * and the word pictures. Decoded artwork is kept process-wide across page openings. A file-level
 * pointer to the page opened last decides which page may drop the kept word pictures. Every modal
 * message is followed by a QPointer check, so callers learn whether the page survived it. Timers
 * are kept in creation order, and that order is the numbering switchTimer uses.
 */
#include "games/GamePage.h"
#include "games/WordSteps.h"

#include "games/WordPictures.h"
#include "platform/basic/Basic.h"
#include "platform/forms/Units.h"
#include "shell/Artwork.h"
#include "shell/Windows.h"
#include "shell/fcn_AUDIO.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPointer>
#include <cmath>

namespace games {

namespace {
    // The effects by Effect, in its order.
    constexpr void (*kEffects[])() = { fcn_AUDIO::PlayClick, fcn_AUDIO::PlayClickButton,
        fcn_AUDIO::PlayCorrect, fcn_AUDIO::PlayIncorrect, fcn_AUDIO::PlayLose, fcn_AUDIO::PlayWin };

    // The logo banner of the backgrounds; the close image lies over it.
    constexpr int kBannerLeft = 0, kBannerTop = 0, kBannerWidth = 5700, kBannerHeight = 1500;
    // The white framed bar beside the banner that holds the subject label.
    constexpr int kSubjectLeft = 6030, kSubjectTop = 270, kSubjectWidth = 6405,
                  kSubjectHeight = 915;

    // The cache is a function-local static, and so is the flag whose initializer registers the
    // post routine. That initializer runs only on the first call, so the clearing routine is added
    // exactly once, however many pages ask for artwork.
    QHash<QString, QPixmap>& keptArtwork()
    {
        static QHash<QString, QPixmap> kept;
        // Pixmaps go before the application does.
        static const bool cleared = [] {
            qAddPostRoutine([] { keptArtwork().clear(); });
            return true;
        }();
        Q_UNUSED(cleared);
        return kept;
    }

    // The page whose word pictures are kept (games/WordPictures.h): the one opened last.
    const GamePage* newestPage = nullptr;
}

// The Tag holds the game number that GameNumber() reads back. Marking this page as the newest and
// forgetting the word pictures lets the new page start without the previous page's pictures.
GamePage::GamePage(int gameNumber, const QString& backgroundName, const QString& designSubject)
{
    Tag = QString::number(gameNumber);
    newestPage = this;
    wordpictures::Forget();
    // The picture must be set before the opaque-paint attribute is chosen, because that choice
    // depends on whether the picture turned out null.
    setPicture(KeptArtwork(backgroundName));
    // The background covers the whole page (forms::Form draws a page's picture on white), so
    // what the page covers, the game menu, is never drawn under it.
    setAttribute(Qt::WA_OpaquePaintEvent, !Picture().isNull());

    flbPICTURES.setPattern(QStringLiteral("*.edi"));

    imgCLOSE = new forms::Image(this);
    forms::place(imgCLOSE, kBannerLeft, kBannerTop, kBannerWidth, kBannerHeight);
    ShowsHand(imgCLOSE);
    connect(imgCLOSE, &forms::Image::Click, this, &GamePage::imgCLOSE_Click);

    imgWEB = shell::createWebImage(this);

    subjectLabel = new forms::Label(this);
    forms::place(subjectLabel, kSubjectLeft, kSubjectTop, kSubjectWidth, kSubjectHeight);
    subjectLabel->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 26.25, true));
    subjectLabel->setForeColor(0x000000FF);
    subjectLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    subjectLabel->setWordWrap(false);
    subjectLabel->setCaption(designSubject);
}

GamePage::~GamePage()
{
    // A page unloaded after the next one opened leaves that one's pictures alone.
    if (newestPage == this) {
        newestPage = nullptr;
        wordpictures::Forget();
    }
}

forms::Label* GamePage::createScoreLabel(int left, int top, int width, int height)
{
    auto* label = new forms::Label(this);
    forms::place(label, left, top, width, height);
    label->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 14.25, true));
    label->setForeColor(0x00FFFFFF);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    label->setCaption(QStringLiteral("0/10"));
    return label;
}

GamePage::LevelBar GamePage::createLevelBar(int left, int top, int width, int height,
    forms::OLE_COLOR back, int coverWidth, int coverHeight, forms::OLE_COLOR coverFill,
    forms::OLE_COLOR coverBorder)
{
    LevelBar bar;
    bar.picSCALE = new forms::PictureBox(this);
    forms::place(bar.picSCALE, left, top, width, height);
    bar.picSCALE->setBackColor(back);
    bar.shpLEVEL = new forms::Shape(bar.picSCALE);
    forms::place(bar.shpLEVEL, 0, 0, coverWidth, coverHeight);
    bar.shpLEVEL->setFill(coverFill);
    bar.shpLEVEL->setBorder(coverBorder, 1);
    return bar;
}

// The box's pixel height converted to twips. It is 0 without a box, which makes every showRun step
// 0.
int GamePage::LevelBar::ScaleHeight() const
{
    return picSCALE ? picSCALE->height() * forms::kTwipsPerPixel : 0;
}

// Twips are divided by kTwipsPerPixel and rounded to the nearest whole pixel; only the vertical
// position changes. Without a cover this does nothing.
void GamePage::LevelBar::setLevelTop(double twips)
{
    if (shpLEVEL)
        shpLEVEL->move(shpLEVEL->x(), int(std::lround(twips / forms::kTwipsPerPixel)));
}

void GamePage::LevelBar::showRun(long run)
{
    // Example: an inner height of 1625 twips gives 162.5, which rounds half to even to 162. A run
    // of 3 then puts the cover's top at -486 twips, above the box's top edge.
    const std::int32_t step = basic::RoundHalfEven(ScaleHeight() / 10.0);
    setLevelTop(-double(run) * step);
}

// The layout size is stored on the label as a dynamic property the first time it is shown. Later
// calls start from that original size rather than from a size an earlier long text shrank it to.
void GamePage::ShowOnOneLine(forms::Label* label, const QString& text)
{
    static const char* const kLayoutPoints = "layoutPoints";
    if (!label->property(kLayoutPoints).isValid())
        label->setProperty(kLayoutPoints, label->font().pointSizeF());
    const double points = label->property(kLayoutPoints).toDouble();
    // Words come from file names: never markup, never more than one line.
    QString line = text;
    line.replace(u'\n', u' ').replace(u'\r', u' ');
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    QFont font = label->font();
    font.setPointSizeF(points);
    const int room = label->contentsRect().width();
    // Shrinks one point at a time while the next size stays at or above half the layout size.
    // Example: with 20 points, the smallest size reached is 10, because 10 - 1 = 9 is below 10.
    while (font.pointSizeF() - 1 >= points / 2 && QFontMetrics(font).horizontalAdvance(line) > room)
        font.setPointSizeF(font.pointSizeF() - 1);
    label->setFont(font);
    const QFontMetrics metrics(font);
    label->setCaption(metrics.horizontalAdvance(line) > room
            ? metrics.elidedText(line, Qt::ElideRight, room)
            : line);
}

// Artwork is decoded by shell::Artwork only when the name is missing from the cache. Whatever
// comes back is stored, including a null result, so a name is never decoded twice.
QPixmap GamePage::KeptArtwork(const QString& name)
{
    QHash<QString, QPixmap>& kept = keptArtwork();
    auto found = kept.find(name);
    if (found == kept.end())
        found = kept.insert(name, shell::Artwork(name));
    return *found;
}

namespace {
    // Works for any control that has a MouseMove signal. The cursor property covers the resting
    // case, and the signal shows the hand at once while the mouse moves.
    template <class Control> void showHandOver(Control* control)
    {
        control->setCursor(Qt::PointingHandCursor);
        QObject::connect(control, &Control::MouseMove, control, [] { forms::ShowPointerHand(); });
    }
}

void GamePage::ShowsHand(forms::Image* image) { showHandOver(image); }

void GamePage::ShowsHand(forms::Label* label) { showHandOver(label); }

void GamePage::setSubjectLabel(const QString& title) { subjectLabel->setCaption(title); }

QString GamePage::subjectCaption() const { return subjectLabel->Caption(); }

void GamePage::LoadPictureList() { games::LoadPictureList(flbPICTURES, playedSubject); }

// Read at the moment of the call, so a game started after a settings change gets the current
// language variant.
GameOptions GamePage::gameOptions() const
{
    return { playedSubject, shell::languageVariant(), &basic::random() };
}

bool GamePage::showWinMessage(
    forms::Image* pic, const QString& head, const QString& text, const QString& word)
{
    // The guard is taken before the modal message, because closing the page while the message is
    // open can delete or unload it. A false result tells the game to stop.
    QPointer<GamePage> self(this);
    shell::showWinMessage(pic, head, text, playedSubject, word);
    return self && !self->isUnloading();
}

bool GamePage::showLoseMessage(forms::Image* pic1, forms::Image* pic2, const QString& head,
    const QString& text, const QString& word1, const QString& word2)
{
    QPointer<GamePage> self(this);
    shell::showLoseMessage(pic1, pic2, head, text, playedSubject, word1, word2);
    return self && !self->isUnloading();
}

// The timer's number for switchTimer is its index in timers, that is, how many timers this page
// made before it.
forms::Timer* GamePage::addTimer(int intervalMs, std::function<void()> tick)
{
    auto* timer = new forms::Timer(this, intervalMs, false);
    connect(timer, &forms::Timer::Tick, this, std::move(tick));
    timers.push_back(timer);
    return timer;
}

void GamePage::switchTimer(int number, bool on)
{
    // Numbers outside the timers made so far are ignored.
    if (number >= 0 && number < int(timers.size()))
        timers[std::size_t(number)]->setEnabled(on);
}

LazyPicture GamePage::PictureOf(const QString& path)
{
    return wordpictures::Later(path, pictureSize);
}

void GamePage::Play(Effect effect)
{
    // The state is drawn before the sound, so the page shows the rules' latest move while the
    // effect plays. kEffects is indexed by the enum's value, so its order must match Effect's
    // order.
    drawState();
    kEffects[std::size_t(effect)]();
}

void GamePage::PlayRecording(const QString& path) { fcn_AUDIO::PlayAudioFile(path); }

bool GamePage::ShowCongratulations(const QString& head, const QString& text, const QString& word)
{
    drawState();
    QPointer<GamePage> self(this);
    // With an empty word no subject is passed either, so the picture speaks nothing.
    shell::showCongratulations(head, text, word.isEmpty() ? QString() : playedSubject, word);
    return self && !self->isUnloading();
}

void GamePage::AddPoints(long points) { shell::increaseScore(points); }

QString GamePage::VariantNow() const { return shell::languageVariant(); }

// The section is cleared and this page unloaded before the menu is shown, so the menu has no game
// to return to.
void GamePage::imgCLOSE_Click()
{
    fcn_AUDIO::PlayClickButton();
    shell::clearSection();
    shell::unloadForm(this);
    // Pages always fill the main window, so showing the menu shows it maximized.
    shell::showGameMenu();
}

void GamePage::Form_Activate()
{
    // Pages that set titleOnActivate to false keep the title as it is on activation.
    if (!titleOnActivate)
        return;
    shell::refreshTitle();
}

} // namespace games
