#pragma once
// What the tests of the games' rules share about the window the rules run in. A fake host does
// what every game asks (games::GameHost) once, here: it logs one line for every effect,
// recording, congratulations and award of points the rules make happen, gives pictures that read
// (a small green one) unless their file is named in unreadable, and answers the variant the test
// sets. Each game's fake host derives from LoggingHost<its host interface, its rules> (the letter
// games' from LetterLoggingHost) and adds the rest of its interface, noting what it wants to see
// while a message is open. A GameTable holds the rules over their fake host and their own list of
// "*.edi" pictures.
#include "games/GameHost.h"
#include "platform/forms/Controls.h"

#include <QFileInfo>
#include <QPixmap>
#include <QSet>
#include <QStringList>

// The name of an effect, as the logs show it.
inline QString effectName(games::Effect effect)
{
    switch (effect) {
    case games::Effect::Click:
        return QStringLiteral("Click");
    case games::Effect::ClickButton:
        return QStringLiteral("ClickButton");
    case games::Effect::Correct:
        return QStringLiteral("Correct");
    case games::Effect::Incorrect:
        return QStringLiteral("Incorrect");
    case games::Effect::Lose:
        return QStringLiteral("Lose");
    case games::Effect::Win:
        return QStringLiteral("Win");
    }
    return QString();
}

template <class Host, class Game> class LoggingHost : public Host {
public:
    Game* game = nullptr;
    QStringList log;
    QSet<QString> unreadable; // file names whose picture cannot be read
    QString variant = QStringLiteral("AMERICAN"); // the variant the settings hold now
    bool goneAtMessage = false; // the window goes away while a message is open

    games::LazyPicture PictureOf(const QString& path) override
    {
        if (unreadable.contains(QFileInfo(path).fileName()))
            return QPixmap();
        QPixmap p(4, 3);
        p.fill(Qt::green);
        return p;
    }
    void Play(games::Effect effect) override
    {
        log << QStringLiteral("sound ") + effectName(effect);
    }
    void PlayRecording(const QString& path) override
    {
        log << QStringLiteral("recording ") + QFileInfo(path).fileName();
    }
    bool ShowCongratulations(const QString& head, const QString& text, const QString& word) override
    {
        log << QStringLiteral("congratulations: ") + head + text
                + (word.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(word));
        return atMessage();
    }
    void AddPoints(long points) override { log << QStringLiteral("points %1").arg(points); }
    QString VariantNow() const override { return variant; }

protected:
    // What a game's fake notes of the rules' state while each message is open.
    virtual void noteAtMessage() { }
    // How a message returns: after noting the state, false when the window went away meanwhile.
    bool atMessage()
    {
        noteAtMessage();
        return !goneAtMessage;
    }
};

// The fake window of a letter game: the word spelt, the message with the word's picture, and the
// word in play for the program.
template <class Host, class Game> class LetterLoggingHost : public LoggingHost<Host, Game> {
public:
    QString currentWord = QStringLiteral("from another game");

    void PlayLetters(const QString& word) override { this->log << QStringLiteral("spell ") + word; }
    bool ShowWord(const QString& head, const QString& text, const QString& word) override
    {
        this->log << QStringLiteral("word: %1 [%2]").arg(head + text, word);
        return this->atMessage();
    }
    void SetCurrentWord(const QString& word) override { currentWord = word; }
};

template <class FakeHost, class Game> struct GameTable {
    FakeHost host;
    forms::FileListBox list;
    Game game;
    // extra: what the rules take after their host and list.
    template <class... Extra>
    explicit GameTable(Extra... extra)
        : game(host, list, extra...)
    {
        host.game = &game;
        list.setPattern(QStringLiteral("*.edi"));
    }
};
