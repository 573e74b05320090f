#pragma once
// Hosting controls in a window: the container side of the control contract.
//
//   // one control, by ProgID, at a rectangle in twips, loaded from its stored bag
//   auto* pne = com::HostedControl::create("cv_ocxcontrols.Pane", page, {1200, 600, 1350, 750},
//       com::PropertyBag { { "textcaption", "Yes" }, { "enabled", true } }, "pneYES");
//   pne->put(0x68030000, QStringLiteral("No"));       // TextCaption by dispatch id
//   pne->put("TextCaption", QStringLiteral("No"));   // or by name
//   pne->setVisible(false);                           // the extender's Visible
//   pne->onEvent("Click", page, [](int, com::Arguments&) { ... });
//
//   // a control array: every event carries the element's index
//   auto* keys = new com::ControlArray("cv_ocxcontrols.Pane", "pneCHARS", page);
//   keys->load(0, {120, 5000, 600, 450}, bag);
//   keys->onEvent("Click", page, [](int index, com::Arguments&) { ... });
//
// A hosted control is a child widget of its window (the extender: visibility, position, name,
// index, tag); deleting it, or its window, closes and releases the control.
#include "platform/com/Control.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

namespace com {

// The extender's members, answered by the container before the control sees a call.
inline constexpr DISPID DISPID_EXTENDER_NAME = DISPID(0x80010000u);
inline constexpr DISPID DISPID_EXTENDER_INDEX = DISPID(0x80010001u);
inline constexpr DISPID DISPID_EXTENDER_TAG = DISPID(0x80010002u);
inline constexpr DISPID DISPID_EXTENDER_VISIBLE = DISPID(0x80010007u);
inline constexpr DISPID DISPID_EXTENDER_ENABLED = DISPID(0x80010008u);
inline constexpr DISPID DISPID_EXTENDER_LEFT = DISPID(0x80010100u);
inline constexpr DISPID DISPID_EXTENDER_TOP = DISPID(0x80010101u);
inline constexpr DISPID DISPID_EXTENDER_WIDTH = DISPID(0x80010102u);
inline constexpr DISPID DISPID_EXTENDER_HEIGHT = DISPID(0x80010103u);
inline constexpr DISPID DISPID_EXTENDER_MOVE = DISPID(0x80010200u);

using EventHandler = std::function<void(int index, Arguments& args)>;

class HostedControl : public QWidget {
    Q_OBJECT
public:
    // Creates the control of a class (ProgID or "{CLSID}") in parent at a rectangle in twips.
    // With a bag the control loads its stored settings from it, without one it starts as newly
    // placed. Null on failure, with the reason in *result. beforeStart runs once the control
    // exists and before it initialises, so that handlers bound there (onEvent) also see the
    // events a control raises while it starts, as a window's handlers do.
    static HostedControl* create(const QString& classText, QWidget* parent, const QRect& twips,
        const std::optional<PropertyBag>& bag = std::nullopt, const QString& name = QString(),
        int index = -1, HRESULT* result = nullptr,
        const std::function<void(HostedControl*)>& beforeStart = {});
    ~HostedControl() override;

    Guid clsid() const { return classId; }
    QString Name() const { return name; }
    int Index() const { return index; }
    QString Tag;

    // Late-bound calls: the extender's members first, then the control's. By name the same,
    // except that a control's own Enabled wins over the extender's.
    HRESULT Invoke(DISPID id, std::uint16_t kind, Arguments& args, Variant* result);
    std::optional<DISPID> idOfName(const QString& member);
    std::optional<Variant> get(DISPID id);
    bool put(DISPID id, const Variant& value);
    // Sets an object property by reference (a font, a picture).
    bool putRef(DISPID id, const Variant& value);
    std::optional<Variant> call(DISPID id, Arguments args = {});
    std::optional<Variant> get(const QString& member);
    bool put(const QString& member, const Variant& value);

    // The extender's geometry, in twips.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, std::optional<int> top = {}, std::optional<int> width = {},
        std::optional<int> height = {});

    // Calls handler for every event of that name (false when the control has no such event).
    bool onEvent(const QString& event, QObject* context, EventHandler handler);
    // The control's settings as the container stores them: its extent ("_extentx", "_extenty",
    // HIMETRIC) and what the control writes.
    PropertyBag save();

    // Ambient properties: the container's own unless set here; the control is told of a change.
    void setAmbient(DISPID id, const Variant& value);
    Variant ambient(DISPID id) const;
    // True once the control said a persisted property changed (cleared by save()).
    bool isDirty() const { return dirty; }

    // The control itself, for callers that need more than dispatch.
    IControl* control() const { return ctl.get(); }

signals:
    void Event(int index, int dispid, com::Arguments* args);
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    class Site;
    HostedControl(QWidget* parent, const Guid& clsid, const QString& name, int index);
    HRESULT invokeExtender(
        DISPID id, std::uint16_t kind, Arguments& args, Variant* result, bool* handled);
    void closeControl();

    Guid classId;
    QString name;
    int index;
    bool dirty = false;
    QHash<DISPID, Variant> ambients;
    ComPtr<IControl> ctl;
    ComPtr<IDispatch> disp;
    Site* site = nullptr; // one reference, released in closeControl
};

// Controls of one class sharing a name, told apart by their index.
class ControlArray : public QObject {
    Q_OBJECT
public:
    ControlArray(const QString& classText, const QString& name, QWidget* parent);

    // Creates the element index (replacing none: null when it exists or creation fails).
    HostedControl* load(int index, const QRect& twips,
        const std::optional<PropertyBag>& bag = std::nullopt, HRESULT* result = nullptr);
    // Deletes the element.
    void unload(int index);
    HostedControl* item(int index) const;
    HostedControl* operator[](int index) const { return item(index); }
    QList<int> indexes() const;
    int count() const { return int(indexes().size()); }
    // Applies to the present elements and to those loaded later (from before they start).
    void onEvent(const QString& event, QObject* context, EventHandler handler);

signals:
    void Event(int index, int dispid, com::Arguments* args);

private:
    struct Handler {
        QString event;
        QPointer<QObject> context;
        EventHandler handler;
    };
    QString classText;
    QString name;
    QPointer<QWidget> parentWidget;
    QMap<int, QPointer<HostedControl>> elements;
    std::vector<Handler> handlers;
};

} // namespace com
