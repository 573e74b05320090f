#pragma once
// The program's artwork, embedded as PNG pictures (":/art/<name>.png").
//
// Pictures are read as PNG and nothing else: left to guess, Qt's image reader would first load
// every image format plug-in to try each on the data. The pictures of the first frame (the strip
// and the home menu) can be decoded ahead, on threads of their own, while the application
// connects to the display and builds its windows; Artwork() then only waits for them.
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace shell {

// Starts decoding the pictures of the first frame, once the application object exists. Pictures
// that Artwork() never asks for are dropped at exit.
void PrefetchFirstFrameArtwork();

// The picture ":/art/<name>.png", decoded ahead or now; a null picture when there is none.
QPixmap Artwork(const QString& name);

} // namespace shell
