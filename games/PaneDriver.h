#pragma once
// How a game drives the control library's picture button Pane: created in its window from its
// stored settings by ProgID, then reached late-bound by dispatch id only (its caption read and
// written, Enabled written, the extender's Visible switched), as a container reaches a control.
// Every call accepts a null button (the library could not be loaded) and then does nothing.
#include "platform/com/Host.h"
#include "platform/forms/OleColor.h"

#include <QRect>
#include <QString>

namespace games {

inline const QString kPaneProgID = QStringLiteral("cv_ocxcontrols.Pane");
inline constexpr com::DISPID DISPID_PANE_TEXTCAPTION = 0x68030000;
inline constexpr com::DISPID DISPID_PANE_ENABLED = 0x68030001;

// The settings a window stores for a placed button.
com::PropertyBag PaneBag(forms::OLE_COLOR backColor, const QString& caption, bool enabled = true);

// One button in page at a rectangle in twips; null when it cannot be created.
com::HostedControl* CreatePane(QWidget* page, const QString& name, const QRect& twips,
    forms::OLE_COLOR backColor, const QString& caption, bool enabled = true);
// Element index of a control array of buttons; null when it cannot be created.
com::HostedControl* LoadPane(com::ControlArray& array, int index, const QRect& twips,
    forms::OLE_COLOR backColor, const QString& caption, bool enabled = true);

void SetPaneCaption(com::HostedControl* pane, const QString& caption);
// The caption the button shows; empty when there is no button.
QString PaneCaption(com::HostedControl* pane);
void SetPaneEnabled(com::HostedControl* pane, bool enabled);
void SetPaneVisible(com::HostedControl* pane, bool visible);

} // namespace games
