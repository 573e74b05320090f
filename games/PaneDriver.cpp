/*
 * Builds the Pane's stored settings and wraps its dispatch calls; each call that takes a pane
 * checks it for null first, so the result of a failed create can be passed straight in.
 */
#include "games/PaneDriver.h"

namespace games {

com::PropertyBag PaneBag(forms::OLE_COLOR backColor, const QString& caption, bool enabled)
{
    // The bag's keys are the lower-case setting names, and the colour goes in as a signed 32-bit
    // integer.
    return com::PropertyBag { { QStringLiteral("backcolor"), std::int32_t(backColor) },
        { QStringLiteral("textcaption"), caption }, { QStringLiteral("enabled"), enabled } };
}

com::HostedControl* CreatePane(QWidget* page, const QString& name, const QRect& twips,
    forms::OLE_COLOR backColor, const QString& caption, bool enabled)
{
    return com::HostedControl::create(
        kPaneProgID, page, twips, PaneBag(backColor, caption, enabled), name);
}

com::HostedControl* LoadPane(com::ControlArray& array, int index, const QRect& twips,
    forms::OLE_COLOR backColor, const QString& caption, bool enabled)
{
    return array.load(index, twips, PaneBag(backColor, caption, enabled));
}

void SetPaneCaption(com::HostedControl* pane, const QString& caption)
{
    if (pane)
        pane->put(DISPID_PANE_TEXTCAPTION, com::Variant(caption));
}

QString PaneCaption(com::HostedControl* pane)
{
    if (!pane)
        return QString();
    const auto value = pane->get(DISPID_PANE_TEXTCAPTION);
    // A failed get, or a value that has no text form, reads as an empty caption rather than an
    // error.
    return value ? value->toText().value_or(QString()) : QString();
}

void SetPaneEnabled(com::HostedControl* pane, bool enabled)
{
    if (pane)
        pane->put(DISPID_PANE_ENABLED, com::Variant(enabled));
}

void SetPaneVisible(com::HostedControl* pane, bool visible)
{
    // Visible belongs to the extender, so it goes through the extender's dispatch id rather than
    // one of the Pane's own.
    if (pane)
        pane->put(com::DISPID_EXTENDER_VISIBLE, com::Variant(visible));
}

} // namespace games
