#pragma once
// The home menu: the 28 subjects with their high scores.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class frm_MENUHOME : public forms::Form {
    Q_OBJECT
public:
    frm_MENUHOME();
    QString Name() const override { return QStringLiteral("frm_MENUHOME"); }
};
