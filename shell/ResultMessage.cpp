/*
 * Builds a result dialog from a ResultLayout: a text label; then, for each layout picture, a
 * frame, a PictureBox and a play image; then a Close button and a close image. Clicking a picture
 * or its play image plays the audio file named by that picture's Tag. Either close control plays
 * the click sound and unloads the dialog.
 */
#include "shell/ResultMessage.h"

#include "platform/forms/Units.h"
#include "shell/fcn_AUDIO.h"
#include "shell/mod_MAIN.h"

namespace {
void placeIn(QWidget* w, QRect area)
{
    forms::place(w, area.x(), area.y(), area.width(), area.height());
}

// Sets the hand cursor, and on every mouse move also calls mod_MAIN::ShowPointerHand.
void showHandOver(forms::Image* clickable)
{
    clickable->setCursor(Qt::PointingHandCursor);
    QObject::connect(
        clickable, &forms::Image::MouseMove, clickable, [] { mod_MAIN::ShowPointerHand(); });
}
}

ResultMessage::ResultMessage(const ResultLayout& layout)
    : forms::Dialog(
        { layout.width, layout.height, layout.band, 3, QStringLiteral("Games"), layout.title })
{
    text = new forms::Label(this);
    placeIn(text, layout.text);
    text->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), layout.textPoints, true));
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setTextFormat(Qt::PlainText);
    text->setCaption(layout.designText);

    parts.resize(layout.pictures.size());
    // All frames are made before any picture, because later-created sibling widgets are drawn on
    // top; this order keeps each picture above its frame.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        parts[i].frame = new forms::Shape(this);
        placeIn(parts[i].frame, layout.pictures[i].frame);
        parts[i].frame->setFill(kBandFill);
        parts[i].frame->setBorder(0, 1);
    }
    for (qsizetype i = 0; i < parts.size(); ++i) {
        auto* picture = new forms::PictureBox(this);
        placeIn(picture, layout.pictures[i].picture);
        picture->setBackColor(kBandFill); // any margin around the picture joins its frame
        showHandOver(picture);
        parts[i].picture = picture;
    }

    close = addButton(QStringLiteral("&Close"), layout.close.x(), layout.close.y(),
        layout.close.width(), layout.close.height());
    setDefaultButton(close);

    for (qsizetype i = 0; i < parts.size(); ++i) {
        parts[i].play = addTwin(layout.pictures[i].play);
        const forms::PictureBox* picture = parts[i].picture;
        // The Tag is read when the click happens, so a Tag set after construction is the one that
        // plays.
        const auto speak = [picture] { fcn_AUDIO::PlayAudioFile(picture->Tag); };
        connect(picture, &forms::Image::Click, this, speak);
        connect(parts[i].play, &forms::Image::Click, this, speak);
    }
    closeTwin = addTwin(layout.closeImage);
    connect(close, &QPushButton::clicked, this, &ResultMessage::CloseWithClick);
    connect(closeTwin, &forms::Image::Click, this, &ResultMessage::CloseWithClick);
}

forms::Image* ResultMessage::addTwin(QRect area)
{
    auto* twin = new forms::Image(this);
    placeIn(twin, area);
    showHandOver(twin);
    return twin;
}

// Both the Close button and its image twin end here.
void ResultMessage::CloseWithClick()
{
    fcn_AUDIO::PlayClickButton();
    Unload();
}
