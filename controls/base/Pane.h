#pragma once
// Pane: the three-state picture button. A bevelled picture fills the control with a one-line
// caption centred over it; it shows the normal, hover and pressed pictures, whitens its caption
// under the mouse, shows the hand cursor and raises Click. It never takes the keyboard focus.
#include "controls/base/UserControl.h"
#include "platform/forms/Controls.h"

#include <QLabel>
#include <QPixmap>

namespace cvocx {

class Pane : public UserControl {
    Q_OBJECT
public:
    static constexpr com::DISPID DISPID_TEXTCAPTION = 0x68030000;
    static constexpr com::DISPID DISPID_ENABLED = 0x68030001;
    static constexpr com::DISPID DISPID_CLICK = 1;

    enum class Face { Normal, Hover, Pressed };
    // The three 90 by 50 pictures, from the library's artwork.
    static QPixmap picture(Face face);

    explicit Pane(const ControlClass& cls);

    // Members of _Pane.
    void letEnabled(bool benabled);
    QString textCaption() const { return sTEXTCAPTION; }
    void letTextCaption(const QString& stext);

    void UserControl_Initialize() override;
    void UserControl_ReadProperties(com::IPropertyBag* bag) override;
    void UserControl_WriteProperties(com::IPropertyBag* bag) override;
    void UserControl_Resize() override;
    com::HRESULT invokeMember(
        com::DISPID id, std::uint16_t kind, com::Arguments& args, com::Variant* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MouseDown();
    void MouseMove();
    void MouseUp();
    void Click();
    void DblClick();
    void tmrCOLORCHK_Timer();
    void setCaptionColor(forms::OLE_COLOR c);
    void setBackColor(forms::OLE_COLOR c);

    forms::Image* imgMAIN;
    forms::Image* imgNML;
    forms::Image* imgHL;
    forms::Image* imgPRESS;
    QLabel* lblTEST;
    forms::Timer* tmrCOLORCHK;

    QString sTEXTCAPTION;
    bool bENABLED = false;
    std::int32_t lBACKCOLOR = 0;

    // The face's buttons, as a picture area follows them; the double click itself raises the
    // second Click.
    forms::ClickTracker clicks;
};

} // namespace cvocx
