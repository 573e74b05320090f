#include "shell/msg_ABOUT.h"

#include "platform/forms/Units.h"
#include "shell/App.h"
#include "shell/mod_FONTS.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"
#include "toolbox/pge_TOOLBOX.h"

using forms::place;

namespace {
constexpr forms::OLE_COLOR kLinkBlue = 0x00A55300;

// Labels made here keep one line of plain text at their placed size; Form_Load grows most of them
// to their captions later.
forms::Label* addLabel(QWidget* box, const char* name, int left, int top, int width, int height,
    double points, bool bold = false)
{
    auto* label = new forms::Label(box);
    label->setObjectName(QLatin1String(name));
    place(label, left, top, width, height);
    label->setFont(forms::makeFont(QStringLiteral("Tahoma"), points, bold));
    label->setWordWrap(false);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void showHandOver(QWidget* link) { link->setCursor(Qt::PointingHandCursor); }
}

msg_ABOUT::msg_ABOUT()
    : forms::Dialog({ 8175, 7650, QRect(-90, -90, 8475, 915), 4, QStringLiteral("About"),
        QRect(240, 120, 870, 405), true })
{
    setFont(forms::makeFont(QStringLiteral("Tahoma"), 8.25));
    shpWINDOW->setObjectName(QStringLiteral("shpWINDOW"));
    lablAbout->setObjectName(QStringLiteral("lablAbout"));

    // Design texts; load and activation replace them before the box is first painted.
    lablTITLE = addLabel(this, "lablTITLE", 540, 1530, 3120, 345, 14.25);
    lablTITLE->setCaption(QStringLiteral("Title"));
    lablVERSION = addLabel(this, "lablVERSION", 540, 2070, 1395, 270, 11.25, true);
    lablVERSION->setCaption(QStringLiteral("Version"));
    lblCREATED = addLabel(this, "lblCREATED", 540, 2520, 2445, 240, 9.75);
    lblCREATED->setCaption(QStringLiteral("Created by the Tavimar Learning team"));

    lblEMAIL = addLabel(this, "lblEMAIL", 540, 3060, 1605, 210, 9);
    lblEMAIL->setCaption(mod_ITEMS::strEMAIL);
    lblEMAIL->setToolTip(QStringLiteral("Send us a message"));

    // All three images share the name imgSOCIAL, so they form one control array; index 0 opens
    // strFACEBOOK, 1 strTWITTER and 2 strWEBSITE.
    imgSOCIAL.resize(3);
    const auto social = [this](int index, int left, int top, int size, const char* picture) {
        auto* image = new forms::Image(this, index);
        image->setObjectName(QStringLiteral("imgSOCIAL"));
        place(image, left, top, size, size);
        image->setPicture(QPixmap(QLatin1String(picture)));
        imgSOCIAL[index] = image;
    };
    // Created out of index order; the index, not creation order, decides which link a click opens.
    social(1, 540, 3780, 750, ":/art/social_twitter.png");
    social(0, 1440, 3780, 750, ":/art/social_facebook.png");

    lblWEBSITE = addLabel(this, "lblWEBSITE", 540, 4770, 2250, 210, 9);
    lblWEBSITE->setCaption(QStringLiteral("Website"));
    lblWEBSITE->setToolTip(QStringLiteral("Visit us on the web"));
    lblCOPY = addLabel(this, "lblCOPY", 540, 5400, 1275, 240, 9);
    lblCOPY->setCaption(QStringLiteral("Copyright"));
    for (forms::Label* link : { lblEMAIL, lblWEBSITE }) {
        QFont f = link->font();
        f.setUnderline(true);
        link->setFont(f);
        link->setForeColor(kLinkBlue);
    }

    textCREDITS = new QPlainTextEdit(this);
    textCREDITS->setObjectName(QStringLiteral("textCREDITS"));
    place(textCREDITS, 90, 5850, 8025, 1275);
    textCREDITS->setReadOnly(true); // thanks to read, not a place to type
    textCREDITS->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // its lines wrap

    btnCLOSE = addButton(QStringLiteral("&Close"), 2790, 7110, 2355, 375);
    btnCLOSE->setObjectName(QStringLiteral("btnCLOSE"));
    QPalette white = btnCLOSE->palette();
    white.setColor(QPalette::Button, Qt::white);
    btnCLOSE->setPalette(white);
    // Close serves as both the default and the cancel button of the box.
    setDefaultButton(btnCLOSE);
    setCancelButton(btnCLOSE);

    // The logo joins the array as index 2, so it gets the same hand pointer and click handler and
    // opens the website.
    social(2, 4680, 270, 3030, ":/art/logo.png");

    // std::as_const keeps the range-for from detaching the shared container.
    for (forms::Image* image : std::as_const(imgSOCIAL)) {
        showHandOver(image);
        connect(image, &forms::Image::MouseMove, this, [] { mod_MAIN::ShowPointerHand(); });
        connect(image, &forms::Image::Click, this, &msg_ABOUT::imgSOCIAL_Click);
    }
    for (forms::Label* link : { lblEMAIL, lblWEBSITE }) {
        showHandOver(link);
        connect(link, &forms::Label::MouseMove, this, [] { mod_MAIN::ShowPointerHand(); });
    }
    connect(lblWEBSITE, &forms::Label::Click, this, &msg_ABOUT::lblWEBSITE_Click);
    connect(lblEMAIL, &forms::Label::Click, this, &msg_ABOUT::lblEMAIL_Click);
    connect(lablAbout, &forms::Label::MouseUp, this,
        [this](int, Qt::MouseButton button) { lablAbout_MouseUp(button); });
    connect(btnCLOSE, &QPushButton::clicked, this, &msg_ABOUT::btnCLOSE_Click);
}

void msg_ABOUT::Form_Load()
{
    // The credits box keeps its own size but takes lblCOPY's family, read before ApplyFonts runs
    // below.
    QFont credits = textCREDITS->font();
    credits.setFamily(lblCOPY->font().family());
    textCREDITS->setFont(credits);
    textCREDITS->setPlainText(mod_ITEMS::strCREDITS);
    lablVERSION->setCaption(mod_ITEMS::strVERSIONTEXT);
    lblWEBSITE->setCaption(mod_ITEMS::strWEBSITE);
    lblCOPY->setCaption(mod_ITEMS::strCOPYLINE);
    // Fonts change before the labels grow, so growToCaption measures captions with their final
    // font.
    mod_FONTS::ApplyFonts(this);
    for (forms::Label* label : { lablVERSION, lblCREATED, lblEMAIL, lblWEBSITE, lblCOPY })
        label->growToCaption();
}

void msg_ABOUT::Form_Activate()
{
    // Set on every activation, after Form_Load, and grown to fit the title text.
    lablTITLE->setCaption(App::Title());
    lablTITLE->growToCaption();
}

// The native window id as decimal text; LinkOpen only passes it on as the owner's name.
QString msg_ABOUT::ownHandle() { return QString::number(winId()); }

void msg_ABOUT::imgSOCIAL_Click(int Index)
{
    switch (Index) {
    case 0:
        mod_MAIN::LinkOpen(ownHandle(), QString(), mod_ITEMS::strFACEBOOK);
        break;
    case 1:
        mod_MAIN::LinkOpen(ownHandle(), QString(), mod_ITEMS::strTWITTER);
        break;
    case 2:
        mod_MAIN::LinkOpen(ownHandle(), QString(), mod_ITEMS::strWEBSITE);
        break;
    // Any other index opens nothing.
    default:
        break;
    }
}

void msg_ABOUT::lblWEBSITE_Click()
{
    mod_MAIN::LinkOpen(ownHandle(), QString(), mod_ITEMS::strWEBSITE);
}

void msg_ABOUT::lblEMAIL_Click()
{
    mod_MAIN::LinkOpen(ownHandle(), QStringLiteral("mailto:"), mod_ITEMS::strEMAIL);
}

void msg_ABOUT::lablAbout_MouseUp(Qt::MouseButton Button)
{
    // Both conditions are needed: in a release build, or with another button, the release does
    // nothing.
    if (mod_MAIN::InIDE() && Button == Qt::RightButton)
        forms::showModalOnScreen<pge_TOOLBOX>();
}

void msg_ABOUT::btnCLOSE_Click() { Unload(); }
