#include "toolbox/pge_TOOLBOX.h"

pge_TOOLBOX::pge_TOOLBOX()
    : forms::Dialog({ 8370, 6855, QRect(-270, -450, 8835, 1185), 4, QStringLiteral("Toolbox"),
        QRect(180, 180, 1215, 405), true })
{
    setFont(forms::makeFont(QStringLiteral("Tahoma"), 8.25));
    btnCLOSEdlg = addButton(QStringLiteral("&Close"), 5040, 4860, 1365, 375, 8.25);
    setCancelButton(btnCLOSEdlg);
    connect(btnCLOSEdlg, &QPushButton::clicked, this, &pge_TOOLBOX::btnCLOSEdlg_Click);
}

void pge_TOOLBOX::btnCLOSEdlg_Click() { Unload(); }
