#pragma once
// The modal message with one picture: a right answer, a wrong single answer or a won series.
// Borderless, dragged by its body; a click on the picture speaks its word again (the recording
// path is the picture's Tag).
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPushButton>

class msg_WIN : public forms::Form {
    Q_OBJECT
public:
    msg_WIN();
    QString Name() const override { return QStringLiteral("msg_WIN"); }
    bool isPage() const override { return false; }

    // The picture picMAIN shows when it is given none: the congratulations picture.
    static QPixmap defaultPicture();

    forms::Shape* shpBAND;
    forms::Label* lablGamesmsg_WIN;
    forms::Label* lblWellDoneYouFound;
    forms::Shape* shpBORDER;
    forms::PictureBox* picMAIN;
    QPushButton* cmdClosemsg_WIN;
    forms::Image* imgPLAY;
    forms::Image* imgCLOSE;

protected:
    void Form_MouseMove() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void picMAIN_Click();
    void imgPLAY_Click();
    void cmdClosemsg_WIN_Click();
    void imgCLOSE_Click();
};
