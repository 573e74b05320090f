/*
 * Builds a developer window that hosts five picture buttons in one control array, each loaded from
 * a property bag that holds its caption and colour. The array's Click event passes the element's
 * index to pneTEST_Click, which records it and shows it in the label.
 */
#include "shell/pge_PANETEST.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Units.h"

namespace {
constexpr com::DISPID kEnabled = 0x68030001;
}

pge_PANETEST::pge_PANETEST()
{
    setWindowTitle(QStringLiteral("Picture buttons"));
    setFixedSize(forms::px(8160), forms::px(2100));

    lblCLICKED = new QLabel(QStringLiteral("No button clicked yet."), this);
    lblCLICKED->setFont(forms::makeFont(QStringLiteral("Tahoma"), 9.75));
    forms::place(lblCLICKED, 240, 180, 7680, 330);

    pneTEST = new com::ControlArray(
        QStringLiteral("cv_ocxcontrols.Pane"), QStringLiteral("pneTEST"), this);
    const QString captions[] = { QStringLiteral("Normal"), QStringLiteral("Hover"),
        QStringLiteral("Pressed"), QStringLiteral("Off"), QStringLiteral("Blank") };
    // Buttons are 1350 wide at a 1560 step, so button i starts at 240 + 1560 i; button 4 starts at
    // 6480 and ends at 7830, inside the 8160-wide window.
    for (int i = 0; i < 5; ++i) {
        const com::PropertyBag bag { { "backcolor", std::int32_t(0x8000000F) },
            { "textcaption", captions[i] }, { "enabled", i != 4 } };
        if (com::HostedControl* c = pneTEST->load(i, QRect(240 + i * 1560, 750, 1350, 750), bag)) {
            // Only buttons whose load returned a control are counted; with none, the label reports
            // the library as missing.
            ++loaded;
            // Button 3 is loaded enabled and then turned off by a direct property call, while
            // button 4 is turned off through its bag.
            if (i == 3)
                c->put(kEnabled, com::Variant(false));
        }
    }
    if (loaded == 0)
        lblCLICKED->setText(QStringLiteral("The control library could not be loaded."));
    pneTEST->onEvent(QStringLiteral("Click"), this,
        [this](int index, com::Arguments&) { pneTEST_Click(index); });
}

void pge_PANETEST::pneTEST_Click(int Index)
{
    lastClicked = Index;
    lblCLICKED->setText(QStringLiteral("Clicked: pneTEST(%1)").arg(Index));
}
