#pragma once
// The program's one top-level window: a fixed-size frame whose pages fill its client area, with
// the navigation strip and the score labels along its bottom edge.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QList>
#include <QPointer>

class mdi_MAIN : public forms::Form, public forms::PageHost {
    Q_OBJECT
public:
    mdi_MAIN();

    QString Name() const override { return QStringLiteral("mdi_MAIN"); }
    bool isPage() const override { return false; }

    // The frame's outer size is fixed; placement is checked against it.
    static constexpr int kOuterWidth = 15480;
    static constexpr int kOuterHeight = 9700;
    static constexpr int kClientWidthPx = 1024;
    static constexpr int kClientHeightPx = 619;
    static constexpr int kStripHeight = 1560;
    int Width() const override { return kOuterWidth; }
    int Height() const override { return kOuterHeight; }

    void DisableMaxButton();
    void SECTIONCLICK(const QString& TName);
    void strVal(long value) { lngSECTION = value; }
    long section() const { return lngSECTION; }
    void TITLESET();
    void TITLEUPDATE();

    // The area in which pages are shown.
    QWidget* pageArea() const { return client; }

    // PageHost
    void showPage(forms::Form* page) override;
    void hidePage(forms::Form* page) override;
    void pageUnloaded(forms::Form* page) override;
    forms::Form* activePage() const override;
    forms::Form* ActiveForm() const { return activePage(); }

    forms::PictureBox* picSECTIONS;
    forms::Image* btnFACEBOOK;
    forms::Label* lablSCORE;
    forms::Label* lablSCOREHIGH;
    forms::Image* btnHOME;
    forms::Image* btnMENU;
    forms::Image* btnABOUT;
    forms::Image* btnSETTINGS;

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void btnFACEBOOK_Click();
    void btnHOME_Click();
    void btnMENU_Click();
    void btnABOUT_Click();
    void btnSETTINGS_Click();
    void applyFixedSize();
    void scheduleActivation();
    void runActivation();

    long lngSECTION = 0;
    QWidget* client;
    QList<QPointer<forms::Form>> stack; // shown pages, the active one last
    QPointer<forms::Form> lastActivated;
    bool activationQueued = false;
    bool closing = false;
};
