#pragma once
// What the tests of the games' rules share about the window the rules run in. A fake host logs one
// line for every effect, recording and award of points the rules make happen, and gives pictures
// that read (a small green one) unless their file is named in unreadable; each game's fake host
// derives from LoggingHost<its host interface, its rules> and adds the rest of its interface. A
// GameTable holds the rules over their fake host and their own list of "*.edi" pictures.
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

    QPixmap LoadPicture(const QString& path) override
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
    void AddPoints(long points) override { log << QStringLiteral("points %1").arg(points); }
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
