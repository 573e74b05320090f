#pragma once
// A subject folder of empty picture files below a temporary program folder, for the tests of the
// games' rules, and what a window hands the rules for it when a game starts.
#include "games/GameFrame.h"
#include "platform/forms/Paths.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class Subject {
public:
    // Files named names and ".edi" in the folder of "Farm Animals".
    explicit Subject(const QStringList& names, const QString& language = QStringLiteral("AMERICAN"))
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
    ~Subject() { forms::setProgramFolderForTests(QString()); }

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
