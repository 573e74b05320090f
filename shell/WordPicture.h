#pragma once
// How the pages and the result messages read a word picture of a subject folder (an ".edi" file:
// ordinary picture data). A picture with a side above kLargestWordPicture pixels, as its header
// declares it or as it is decoded, reads as none, as a damaged file does: no page shows anything
// near that size, and decoding it would inflate hundreds of megabytes and hold up the window for
// seconds. So that a header that understates the size cannot make the decoder allocate such a
// picture, the program's image reader (all of it: the limit is Qt's, one for the process) refuses
// to allocate more than a picture of kLargestWordPicture pixels a side takes at 32 bits a pixel.
// Safe on any thread.
#include <QImage>
#include <QSize>
#include <QString>

namespace shell {

inline constexpr int kLargestWordPicture = 4096;

// The picture at path, in the format the screen takes as it is (so making it a pixmap copies
// nothing); a null image when the file cannot be read as a picture. Given the size it is shown
// at, a picture more than twice as wide or as high is decoded scaled down to cover that size, so
// a large picture is never decoded whole; otherwise, with no size, and when covering that size
// would enlarge it (a strip far wider than high), at its own size: never larger than the file.
QImage ReadWordPicture(const QString& path, QSize shown = QSize());

} // namespace shell
