#pragma once
// The modal settings dialog: the English variant of the words (British or American) and an update
// check on demand. Owned by the main window, borderless with a thin border, dragged by its body.
//
// Each load fills the options from strLANGUAGE: "BRITISH" selects British English, anything else
// American English (the variant the games follow for any other text). Save plays the button
// sound, stores the pending variant strLANG as "Language" in Settings\Details, makes it
// strLANGUAGE (also when the store cannot be written: then it holds for this run only), unloads
// the dialog and refreshes the main window's caption. Cancel (or Esc) plays the button sound and
// unloads it, changing nothing. "Check for Updates" runs the update check, which also reports
// when nothing is newer; the dialog stays open and no click sound plays.
#include "platform/forms/Controls.h"
#include "platform/forms/Dialog.h"

#include <QPushButton>
#include <QRadioButton>

class msg_SET : public forms::Dialog {
    Q_OBJECT
public:
    msg_SET();
    QString Name() const override { return QStringLiteral("msg_SET"); }

    // The pending variant, "BRITISH" or "AMERICAN", as the options show it.
    QString strLANG;

    forms::Shape* const Shape = band();
    forms::Label* const lablSettings = titleLabel();
    forms::Label* lblLANG;
    QRadioButton* optENGTYPEUK;
    forms::Label* lblBRIT;
    QRadioButton* optENGTYPEUS;
    forms::Label* lblAMER;
    forms::Label* lblUPDATES;
    QPushButton* btnCHECK;
    forms::Shape* Line1;
    QPushButton* btnSAVE;
    QPushButton* btnCANCEL;

protected:
    void Form_Load() override;

private:
    void optENGTYPEUK_Click();
    void optENGTYPEUS_Click();
    void btnSAVE_Click();
    void btnCANCEL_Click();
    void btnCHECK_Click();
};
