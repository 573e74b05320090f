#pragma once
// Pictures that tests save for a person to look at, never to assert on. With the environment
// variable LINGOPUP_SCREENSHOT_DIR naming a folder, a test that shows something saves it there
// as a PNG file; without it nothing is saved.
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

namespace screenshots {

inline constexpr const char* kVariable = "LINGOPUP_SCREENSHOT_DIR";

// The folder, created when it is missing; empty when no pictures are wanted.
inline QString folder()
{
    const QString dir = qEnvironmentVariable(kVariable);
    if (!dir.isEmpty())
        QDir().mkpath(dir);
    return dir;
}

// Saves image as fileName (with its extension) in the folder; true when it was saved or no
// pictures are wanted.
inline bool save(const QImage& image, const QString& fileName)
{
    const QString dir = folder();
    return dir.isEmpty() || image.save(QDir(dir).filePath(fileName));
}

inline bool save(QWidget* widget, const QString& fileName)
{
    return folder().isEmpty() || save(widget->grab().toImage(), fileName);
}

} // namespace screenshots
