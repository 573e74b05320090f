#pragma once
// A subject folder for the games' rules: empty picture files (the fake hosts decide which pictures
// read) below a temporary program folder, and the options a window would hand the rules.
#include "games/GameFrame.h"
#include "platform/forms/Paths.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class WordFolder {
public:
    // names without ".edi"; the listing sorts them by name without regard to case.
    explicit WordFolder(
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
    ~WordFolder() { forms::setProgramFolderForTests(QString()); }

    static QString subject() { return QStringLiteral("Farm Animals"); }

    // What the window hands the rules when a game starts; the generator is the one installed now
    // (a test's scripted one).
    games::GameOptions options() const { return { subject(), language, &basic::random() }; }

private:
    QTemporaryDir dir;
    QString language;
};
