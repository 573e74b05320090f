#pragma once
// The program's artwork, embedded as ":/art/<name>.pixels" (the pictures that start-up shows, in
// the pixels the screen takes: shown straight from the program's memory, with nothing decoded or
// copied; resources/art/Pixels.h) or ":/art/<name>.png" (the others).
//
// A PNG picture is read in that format and no other: left to guess, Qt's image reader would first
// load every image format plug-in to try each on the data.
#include <QPixmap>
#include <QString>

namespace shell {

// The picture <name>; a null picture when there is none.
QPixmap Artwork(const QString& name);

} // namespace shell
