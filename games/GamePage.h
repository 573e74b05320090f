#pragma once
// The frame every game page shares: the background with the logo banner, the subject label that
// the game menu sets, the close image over the banner (back to the game menu), the web image,
// the hidden list of the subject's word pictures, and the title refresh on activation.
//
// A game is a page and its rules, in the shape of the memory game (frm_MEMORY with MemoryGame):
// - the page registers itself with the game menu under its game number, in its own unit and
//   nowhere else (shell/GameOpening.h):
//       const shell::GameRegistration registration(
//           shell::gamePage<frm_MEMORY>(3, QStringLiteral("frm_MEMORY")));
//   The game menu then opens it with shell::openGamePage<G>(subject): setSubject, load (the
//   page's own load handler runs), setSubjectLabel, Show, LoadPictureList, StartFromMenu;
//   activation comes after.
// - the rules are a plain class behind a narrow host interface that the page implements (show
//   this, play that, open this message); every start of a game hands them gameOptions()
//   (games/GameHost.h). Only the page reads its labels and the shared state; the subject is the
//   one its opener gave it, which the rules play and the messages name.
#include "games/GameHost.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "shell/GamePictureList.h"

#include <QPixmap>
#include <QPointer>
#include <functional>
#include <vector>

namespace games {

// The page of a game and the window its rules run in: it implements what every game's rules ask
// (GameHost) once, here, for every game; each page adds what its own game's host asks.
class GamePage : public forms::Form, public GamePictureList, public virtual GameHost {
    Q_OBJECT
public:
    // gameNumber 1 to 6 becomes the page's Tag; background names the page's picture among the
    // program's artwork (shell/Artwork.h); designSubject is what the subject label shows until the
    // opener sets it.
    GamePage(int gameNumber, const QString& background,
        const QString& designSubject = QStringLiteral("Animals"));
    // Drops the word pictures kept for the page (games/WordPictures.h).
    ~GamePage() override;

    int GameNumber() const { return Tag.toInt(); }

    // The subject the page plays, given by its opener before it loads: its rules play it and its
    // result messages name it.
    void setSubject(const QString& played) { playedSubject = played; }
    const QString& subject() const { return playedSubject; }
    // The subject label shows the subject's title.
    void setSubjectLabel(const QString& title);
    QString subjectCaption() const;

    // Points flbPICTURES at the subject's folder.
    virtual void LoadPictureList();
    // The public starter the game menu calls after LoadPictureList; none by default.
    virtual void StartFromMenu() { }

    // Back to the game menu, leaving no game to reopen; a game with its own first step overrides
    // it and then calls this one.
    virtual void imgCLOSE_Click();

    const forms::FileListBox* pictureList() const override { return &flbPICTURES; }

    forms::Image* imgCLOSE;
    forms::Image* imgWEB;
    forms::FileListBox flbPICTURES;

    // Shows text as plain text on one line of label, at the label's layout size (the size of its
    // font until a text first shrinks it), or smaller down to half of it when the text is too
    // wide; a text too wide even then ends in "…".
    static void ShowOnOneLine(forms::Label* label, const QString& text);

    // The program's artwork of that name (shell/Artwork.h), decoded at the first opening of a
    // page that shows it and kept: a page is built anew at every opening, and its background is
    // the largest thing it shows.
    static QPixmap KeptArtwork(const QString& name);

    // The hand cursor over a clickable image or label, shown at once as the mouse moves over it.
    static void ShowsHand(forms::Image* image);
    static void ShowsHand(forms::Label* label);

protected:
    // What a game started now plays: the page's subject, the language variant in play
    // (strLANGUAGE) and the program's random generator.
    GameOptions gameOptions() const;
    // The subject label at its layout place; each game names it its own way.
    forms::Label* subjectLabel;
    // The run label lblScorefrm_MIXEDUP at its layout place (twips): white bold Comic Sans MS
    // 14.25 points, centred, design caption "0/10".
    forms::Label* createScoreLabel(int left, int top, int width, int height);
    // The level bar of the counting games: the box picSCALE (back colour, place in twips) and
    // its cover shpLEVEL (fill and border colour, width and height in twips) at the box's top
    // left. A game moves the cover with setLevelTop.
    struct LevelBar {
        forms::PictureBox* picSCALE = nullptr;
        forms::Shape* shpLEVEL = nullptr;
        // The box's inner height in twips (its ScaleHeight).
        int ScaleHeight() const;
        // The cover's Top in twips, fractions rounded to whole pixels.
        void setLevelTop(double twips);
        // The counting games' bar for a run of right answers: the cover goes up one whole step
        // per answer, a tenth of the inner height rounded to the nearest twip (halves to even).
        void showRun(long run);
    };
    LevelBar createLevelBar(int left, int top, int width, int height, forms::OLE_COLOR back,
        int coverWidth, int coverHeight, forms::OLE_COLOR coverFill, forms::OLE_COLOR coverBorder);
    // The result messages over this page, naming the page's subject; each returns when closed, with
    // false when the page went away meanwhile (unloaded), and then the game does nothing further.
    bool showWinMessage(
        forms::Image* pic, const QString& head, const QString& text, const QString& word);
    bool showLoseMessage(forms::Image* pic1, forms::Image* pic2, const QString& head,
        const QString& text, const QString& word1, const QString& word2);
    // Games that refresh the title elsewhere turn this off.
    bool titleOnActivate = true;
    // The size the game shows its word pictures at, which they are decoded at (PictureOf).
    QSize pictureSize;

    void Form_Activate() override;

    // Shows the rules' state on the page; the page draws it before every effect and message of
    // the rules, and after every step of theirs (step).
    virtual void drawState() { }
    // Runs a step of the rules and draws their state after it, unless the page went away
    // meanwhile (closed while a message of the step was open).
    template <class Step> void step(Step&& run)
    {
        QPointer<GamePage> self(this);
        run();
        if (self && !self->isUnloading())
            drawState();
    }
    // A timer that paces the rules: while on, it runs tick every intervalMs. The page's timers
    // made this way are numbered from 0 in the order made, which switchTimer takes.
    forms::Timer* addTimer(int intervalMs, std::function<void()> tick);
    void switchTimer(int number, bool on);

    // A step that starts what the rules play next (a game, a word, a turn, the deck) with what
    // the game plays now.
    template <class Rules> void start(Rules& rules, void (Rules::*begin)(const GameOptions&))
    {
        step([this, &rules, begin] { (rules.*begin)(gameOptions()); });
    }

    // GameHost: the picture decoded at pictureSize by the workers (games/WordPictures.h); the
    // effect after the state is drawn; the recording by fcn_AUDIO; the congratulations of the
    // page's subject; the points and the variant by the shell.
    LazyPicture PictureOf(const QString& path) override;
    void Play(Effect effect) override;
    void PlayRecording(const QString& path) override;
    bool ShowCongratulations(
        const QString& head, const QString& text, const QString& word) override;
    void AddPoints(long points) override;
    QString VariantNow() const override;

private:
    QString playedSubject;
    std::vector<forms::Timer*> timers;
};

} // namespace games
