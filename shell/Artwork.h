#pragma once
// The program's artwork, embedded as ":/art/<name>.pixels" (the pictures that start-up shows, in
// the pixels the screen takes: shown straight from the program's memory, with nothing decoded or
// copied; resources/art/Pixels.h), ":/art/<name>.ppm" (the games' backgrounds: plain pixels,
// compressed by the resource compiler, quick to decode) or ":/art/<name>.png" (the others).
#include <QPixmap>
#include <QString>

namespace shell {

// The picture <name>; a null picture when there is none.
QPixmap Artwork(const QString& name);

} // namespace shell
