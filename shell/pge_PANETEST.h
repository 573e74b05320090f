#pragma once
// A developer's window: a control array of picture buttons created from the control library by
// their ProgID, each showing one of the looks, and the index of the last one clicked. It checks
// that the program can host the library's controls.
#include "platform/com/Host.h"
#include "platform/forms/Form.h"

#include <QLabel>

class pge_PANETEST : public forms::Form {
    Q_OBJECT
public:
    pge_PANETEST();
    QString Name() const override { return QStringLiteral("pge_PANETEST"); }
    bool isPage() const override { return false; }

    // Element i of pneTEST: 0 normal, 1 and 2 for the hover and pressed looks, 3 disabled,
    // 4 loaded with its picture hidden.
    com::ControlArray* pneTEST;
    QLabel* lblCLICKED;
    // The index of the last button clicked, -1 before any.
    int lastClicked = -1;
    // How many buttons could be created (5 when the library was found).
    int loaded = 0;

private:
    void pneTEST_Click(int Index);
};
