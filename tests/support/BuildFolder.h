#pragma once
// The build's program folder: the program, its control library (libcvocxctrls.so), its sample
// data (files/) and every test program are built into one folder. A test finds them beside
// itself, so it finds the same ones whether CTest starts it or a person does.
#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace buildfolder {

inline QString path() { return QCoreApplication::applicationDirPath(); }

// A file or folder of the program folder, such as "files" or "libcvocxctrls.so".
inline QString file(const QString& name) { return QDir(path()).filePath(name); }

} // namespace buildfolder
