#pragma once
// The real control library as the tests load it: the built module beside the test programs.
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QtGlobal>

inline QString moduleUnderTest()
{
    QString dir = qEnvironmentVariable("LINGOPUP_BIN_DIR");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    return QDir(dir).filePath(QStringLiteral("libcvocxctrls.so"));
}
