#pragma once
// The About box: the product title, version, credit line, contact mail address, links to the
// product's web page and the maker's two social-media pages, the rights line and the picture
// credits. Modal over the main window, borderless, dragged by its body.
//
// The links open through LinkOpen, owned by the box itself, without a click sound; Close makes no
// sound either. In a development build (InIDE) releasing the right mouse button pressed on the
// "About" heading opens the developer's toolbox page, modal and without an owner; a delivered
// build, and any other button, do nothing there.
#include "platform/forms/Controls.h"
#include "platform/forms/Dialog.h"

#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>

class msg_ABOUT : public forms::Dialog {
    Q_OBJECT
public:
    msg_ABOUT();
    QString Name() const override { return QStringLiteral("msg_ABOUT"); }

    forms::Shape* const shpWINDOW = band();
    forms::Label* const lablAbout = titleLabel();
    forms::Label* lablTITLE;
    forms::Label* lablVERSION;
    forms::Label* lblCREATED;
    forms::Label* lblEMAIL;
    QList<forms::Image*> imgSOCIAL; // 0 the first social network, 1 the second, 2 the maker's logo
    forms::Label* lblWEBSITE;
    forms::Label* lblCOPY;
    QPlainTextEdit* textCREDITS;
    QPushButton* btnCLOSE;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void imgSOCIAL_Click(int Index);
    void lblWEBSITE_Click();
    void lblEMAIL_Click();
    void lablAbout_MouseUp(Qt::MouseButton Button);
    void btnCLOSE_Click();
    QString ownHandle();
};
