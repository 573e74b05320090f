#pragma once
// The program's artwork, embedded as PNG pictures (":/art/<name>.png").
//
// Pictures are read as PNG and nothing else: left to guess, Qt's image reader would first load
// every image format plug-in to try each on the data. The pictures that start-up needs (the strip,
// the home menu, the hidden page's picture) can be decoded ahead, on threads of their own, while
// the windows are built; Artwork() then only waits for them.
#include <QPixmap>
#include <QString>

namespace shell {

// Starts decoding the pictures that start-up needs, once the application object exists. Pictures
// that Artwork() never asks for are dropped at exit.
void PrefetchStartupArtwork();

// The picture ":/art/<name>.png", decoded ahead or now; a null picture when there is none.
QPixmap Artwork(const QString& name);

} // namespace shell
