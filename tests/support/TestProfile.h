#pragma once
// A fresh, private settings profile for one test executable: the settings hive lives in a
// temporary folder that is removed when the test ends.
#include <QTemporaryDir>
#include <QtGlobal>

class TestProfile {
public:
    TestProfile() { qputenv("XDG_CONFIG_HOME", dir.path().toUtf8()); }
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};
