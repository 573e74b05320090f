#pragma once

// The program's artwork and the control library's pictures, drawn at their fixed sizes.

#include <QImage>
#include <QString>
#include <QStringList>

namespace content {

struct SubjectTile;

struct ArtPicture {
    QImage image;
    bool opaque = true; // stored as 24-bit colour; otherwise with its transparency
};

// The names artwork() knows, e.g. "strip", "subjects", "pane_normal", "toolbox_spin".
QStringList artworkNames();
// Draws the named picture; a null image for an unknown name. The subject tiles picture takes
// its 28 tile pictures from tiles (in the order of the home menu).
ArtPicture artwork(const QString& name, const QList<SubjectTile>& tiles);

} // namespace content
