#pragma once
// The game menu of the current subject.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class frm_MENUSUB : public forms::Form {
    Q_OBJECT
public:
    frm_MENUSUB();
    QString Name() const override { return QStringLiteral("frm_MENUSUB"); }
    forms::Label* lblTITLE;
};
