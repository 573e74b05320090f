#pragma once
// What the two result messages (msg_WIN, msg_LOSE) share beyond the dialog frame: the band with
// "Games" on it, the message text, word pictures in a blue frame, the Close button, and what a
// click on them does. Each picture and the Close button have a twin image without a picture,
// placed below the visible area and reachable only from code, that does what they do.
//
// A click on a picture or on its twin (picMAIN_Click, imgPLAY_Click and their second-picture
// kin) speaks the picture's word again: PlayAudioFile with the picture's Tag, its recording path.
// A click on Close or on its twin (cmdClose_Click, imgCLOSE_Click) plays the button sound and
// unloads the message.
#include "platform/forms/Controls.h"
#include "platform/forms/Dialog.h"

#include <QList>
#include <QPushButton>

// Where a result message puts its parts, in twips.
struct ResultLayout {
    int width = 0;
    int height = 0;
    QRect band;
    QRect title;
    QRect text; // centred "Comic Sans MS" bold, shown as plain text (words come from file names)
    double textPoints = 12;
    QString designText;
    struct Picture {
        QRect frame; // blue with a black border, behind the picture
        QRect picture;
        QRect play; // its twin
    };
    QList<Picture> pictures;
    QRect close; // the default button "&Close"
    QRect closeImage; // its twin
};

class ResultMessage : public forms::Dialog {
    Q_OBJECT
public:
    forms::Label* messageText() const { return text; }
    forms::Shape* pictureFrame(int i) const { return parts.value(i).frame; }
    forms::PictureBox* picture(int i) const { return parts.value(i).picture; }
    forms::Image* playImage(int i) const { return parts.value(i).play; }
    QPushButton* closeButton() const { return close; }
    forms::Image* closeImage() const { return closeTwin; }

protected:
    explicit ResultMessage(const ResultLayout& layout);

private:
    struct Part {
        forms::Shape* frame = nullptr;
        forms::PictureBox* picture = nullptr;
        forms::Image* play = nullptr;
    };
    forms::Image* addTwin(QRect area);
    void CloseWithClick();

    forms::Label* text;
    QList<Part> parts;
    QPushButton* close;
    forms::Image* closeTwin;
};
