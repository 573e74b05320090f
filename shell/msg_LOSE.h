#pragma once
// The modal message with two pictures: the memory game's pair that does not match. Borderless,
// dragged by its body; a click on a picture speaks its word again (the recording path is the
// picture's Tag).
#include "shell/ResultMessage.h"

class msg_LOSE : public ResultMessage {
    Q_OBJECT
public:
    msg_LOSE();
    QString Name() const override { return QStringLiteral("msg_LOSE"); }

    forms::Shape* const shpBAND = band();
    forms::Label* const lablGames = titleLabel();
    forms::Label* const lblSorryYouFound = messageText();
    forms::Shape* const shpBORDER = pictureFrame(0);
    forms::Shape* const shpBORDER2 = pictureFrame(1);
    forms::PictureBox* const picMAIN = picture(0);
    forms::PictureBox* const picMAIN2 = picture(1);
    QPushButton* const cmdClose = closeButton();
    forms::Image* const imgPLAY = playImage(0);
    forms::Image* const imgPLAY2 = playImage(1);
    forms::Image* const imgCLOSE = closeImage();
};
