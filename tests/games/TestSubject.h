#pragma once
// A subject folder of empty picture files below a temporary program folder, for the tests of a
// game's rules: the program uses the folder while the object lives.
#include "games/GameFrame.h"
#include "platform/forms/Paths.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class TestSubject {
public:
    // Files "<name>.edi" in the folder of the subject "Farm Animals", written in lower case to be
    // found without regard to case.
    explicit TestSubject(
        const QStringList& names, const QString& language = QStringLiteral("AMERICAN"))
        : language(language)
    {
        forms::setProgramFolderForTests(dir.path());
        const QString folder = dir.path() + QStringLiteral("/files/farm animals/");
        QDir().mkpath(folder);
        for (const QString& name : names) {
            QFile f(folder + name + QStringLiteral(".edi"));
            f.open(QIODevice::WriteOnly);
        }
    }
    ~TestSubject() { forms::setProgramFolderForTests(QString()); }
    TestSubject(const TestSubject&) = delete;
    TestSubject& operator=(const TestSubject&) = delete;

    // What the window hands the rules when a game starts; the generator is the one installed
    // now (a test's scripted one).
    games::GameOptions options() const
    {
        return { QStringLiteral("Farm Animals"), language, &basic::random() };
    }

private:
    QTemporaryDir dir;
    QString language;
};

// The name of an effect, for the logs of the fake hosts.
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
