#pragma once
// The modal message with one picture: a right answer, a wrong single answer or a won series.
// Borderless, dragged by its body; a click on the picture speaks its word again (the recording
// path is the picture's Tag).
#include "shell/ResultMessage.h"

class msg_WIN : public ResultMessage {
    Q_OBJECT
public:
    msg_WIN();
    QString Name() const override { return QStringLiteral("msg_WIN"); }

    // The picture picMAIN shows when it is given none: the congratulations picture.
    static QPixmap defaultPicture();

    forms::Shape* const shpBAND = band();
    forms::Label* const lablGamesmsg_WIN = titleLabel();
    forms::Label* const lblWellDoneYouFound = messageText();
    forms::Shape* const shpBORDER = pictureFrame(0);
    forms::PictureBox* const picMAIN = picture(0);
    QPushButton* const cmdClosemsg_WIN = closeButton();
    forms::Image* const imgPLAY = playImage(0);
    forms::Image* const imgCLOSE = closeImage();
};
