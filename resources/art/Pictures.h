#pragma once

// Word pictures drawn from a short recipe, as the word list writes them:
//   emoji 🐄          one Noto Color Emoji glyph, large, on a soft background
//   emoji 🐈 x3       several of it (plural words)
//   shape circle      a drawn shape (see shapeNames())
//   swatch #e53935    a colour swatch
//   number 7          the numeral with as many dots
//   drawn seahorse    a drawing of our own (see drawingNames())
//   letters Aa Bb     letters (subject tiles only; word pictures never show their word)

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace content {

// One subject of the home menu and the picture of its tile.
struct SubjectTile {
    QString subject;
    QString picture;
};

constexpr int kPictureWidth = 300;
constexpr int kPictureHeight = 228;

QStringList shapeNames();
QStringList drawingNames();

// An empty text when recipe can be drawn, else what is wrong with it (an unknown kind, a
// glyph the emoji font lacks, ...).
QString checkRecipe(const QString& recipe);

// Draws recipe, background included, into rect. seed (the word) picks the background's colour.
void drawPicture(QPainter& painter, const QRectF& rect, const QString& recipe, const QString& seed);
// A word picture at its full size.
QImage wordPicture(const QString& recipe, const QString& seed);

} // namespace content
