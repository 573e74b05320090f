#pragma once
// The modal message with two pictures: the memory game's pair that does not match. Borderless,
// dragged by its body; a click on a picture speaks its word again (the recording path is the
// picture's Tag).
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPushButton>

class msg_LOSE : public forms::Form {
    Q_OBJECT
public:
    msg_LOSE();
    QString Name() const override { return QStringLiteral("msg_LOSE"); }
    bool isPage() const override { return false; }

    forms::Shape* shpBAND;
    forms::Label* lablGames;
    forms::Label* lblSorryYouFound;
    forms::Shape* shpBORDER;
    forms::Shape* shpBORDER2;
    forms::PictureBox* picMAIN;
    forms::PictureBox* picMAIN2;
    QPushButton* cmdClose;
    forms::Image* imgPLAY;
    forms::Image* imgPLAY2;
    forms::Image* imgCLOSE;

protected:
    void Form_MouseMove() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void picMAIN_Click();
    void picMAIN2_Click();
    void imgPLAY_Click();
    void imgPLAY2_Click();
    void cmdClose_Click();
    void imgCLOSE_Click();
};
