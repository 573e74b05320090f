#include "shell/frm_MENUSUB.h"

#include "platform/forms/Units.h"

frm_MENUSUB::frm_MENUSUB()
{
    lblTITLE = new forms::Label(this);
    forms::place(lblTITLE, 4500, 1350, 6405, 915);
    lblTITLE->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 24, true));
    lblTITLE->setForeColor(forms::RGB(255, 0, 0));
    lblTITLE->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}
