#pragma once
// The developer's toolbox page: rewrites the source files of one chosen folder in place. Opened
// from the About box of a development build, modal and without an owner, centred on the screen.
#include "platform/forms/Dialog.h"

#include <QPushButton>

class pge_TOOLBOX : public forms::Dialog {
    Q_OBJECT
public:
    pge_TOOLBOX();
    QString Name() const override { return QStringLiteral("pge_TOOLBOX"); }

    forms::Shape* const shpWINDOW = band();
    forms::Label* const lablAbout = titleLabel();
    QPushButton* btnCLOSEdlg;

private:
    void btnCLOSEdlg_Click();
};
