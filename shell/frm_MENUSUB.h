#pragma once
// The game menu of the current subject: six game pictures, the subject as title, a settings
// button and the web picture. It stays loaded under a running game.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPushButton>
#include <array>

class frm_MENUSUB : public forms::Form {
    Q_OBJECT
public:
    frm_MENUSUB();
    QString Name() const override { return QStringLiteral("frm_MENUSUB"); }

    forms::Label* lblTITLE;
    std::array<forms::Image*, 6> lblSubject {};
    forms::Shape* shpSELECT;
    QPushButton* cmdOPTIONS;
    forms::Image* imgWEB;

    void lblSubject_Click(int Index);
    void lblSubject_MouseMove(int Index);

protected:
    void Form_Activate() override;
    void Form_MouseMove() override;

private:
};
