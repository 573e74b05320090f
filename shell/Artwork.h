#pragma once
// The program's artwork, embedded as ":/art/<name>.ppm" (the pictures that start-up shows: plain
// pixels, several times quicker to decode) or ":/art/<name>.png" (the others).
//
// Each picture is read in the format its name gives and no other: left to guess, Qt's image
// reader would first load every image format plug-in to try each on the data. The pictures that
// start-up needs (the strip, the home menu's) can be decoded ahead, on threads of their own, while
// the windows are built; Artwork() then only waits for them.
#include <QPixmap>
#include <QString>

namespace shell {

// Starts decoding the pictures that start-up needs, once the application object exists. Pictures
// that Artwork() never asks for are dropped at exit.
void PrefetchStartupArtwork();

// The picture <name>, decoded ahead or now; a null picture when there is none.
QPixmap Artwork(const QString& name);

} // namespace shell
