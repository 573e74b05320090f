#pragma once
// How the pages and the result messages read a word picture of a subject folder (an ".edi" file:
// ordinary picture data). A picture whose header declares a side above kLargestWordPicture pixels
// reads as none, as a damaged file does: no page shows anything near that size, and decoding it
// would inflate hundreds of megabytes and hold up the window for seconds. Safe on any thread.
#include <QImage>
#include <QSize>
#include <QString>

namespace shell {

inline constexpr int kLargestWordPicture = 4096;

// The picture at path, in the format the screen takes as it is (so making it a pixmap copies
// nothing); a null image when the file cannot be read as a picture. Given the size it is shown
// at, a picture more than twice as wide or as high is decoded scaled down to cover that size, so
// a large picture is never decoded whole; otherwise, and with no size, at its own size.
QImage ReadWordPicture(const QString& path, QSize shown = QSize());

} // namespace shell
