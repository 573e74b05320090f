/*
 * Builds the settings dialog's controls at fixed positions and connects the option and button
 * handlers. Small helpers give each control a name, so the shared font pass can find it. Form_Load
 * applies the fonts, widens the labels to their captions and selects the option that matches
 * strLANGUAGE; that option's click handler fills strLANG. Save then writes strLANG to the store
 * and to strLANGUAGE, unloads the dialog and refreshes the main window's title.
 */
#include "shell/msg_SET.h"

#include "platform/forms/Units.h"
#include "shell/clsm_REG.h"
#include "shell/fcn_AUDIO.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_FONTS.h"
#include "shell/mod_MAIN.h"

using forms::place;

namespace {
constexpr forms::OLE_COLOR kExampleBack = 0x0083F9FC; // light yellow
constexpr forms::OLE_COLOR kLineColor = 0x00E0E0E0;
constexpr forms::OLE_COLOR kWhite = 0x00FFFFFF;

// The two texts that strLANG and strLANGUAGE take; Form_Load compares against kBritish exactly,
// case included.
const QString kBritish = QStringLiteral("BRITISH");
const QString kAmerican = QStringLiteral("AMERICAN");

// A transparent label in "Tahoma" 8.25 points; ApplyFonts finds it by its name.
forms::Label* addLabel(
    QWidget* dialog, const char* name, const char* caption, int l, int t, int w, int h)
{
    auto* label = new forms::Label(dialog);
    label->setObjectName(QLatin1StringView(name));
    place(label, l, t, w, h);
    label->setFont(forms::makeFont(QStringLiteral("Tahoma"), 8.25, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
    label->setCaption(QString::fromLatin1(caption));
    return label;
}

// Starts from addLabel, then makes the text italic, black on light yellow; the font is fetched,
// changed and set back because font() yields a value, not the label's own font.
forms::Label* addExample(
    QWidget* dialog, const char* name, const char* caption, int l, int t, int w, int h)
{
    forms::Label* label = addLabel(dialog, name, caption, l, t, w, h);
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
    label->setForeColor(0);
    label->setBackColor(kExampleBack);
    return label;
}

// Every option gets the same 2805 x 195 size; only its position varies.
QRadioButton* addOption(QWidget* dialog, const char* name, const char* caption, int l, int t)
{
    auto* option = new QRadioButton(QString::fromLatin1(caption), dialog);
    option->setObjectName(QLatin1StringView(name));
    place(option, l, t, 2805, 195);
    option->setFont(forms::makeFont(QStringLiteral("Tahoma"), 8.25));
    return option;
}

// Only the Button role of the palette changes, so the button keeps its other colours.
void setBackWhite(QPushButton* button)
{
    QPalette p = button->palette();
    p.setColor(QPalette::Button, forms::toQColor(kWhite));
    button->setPalette(p);
}
}

msg_SET::msg_SET()
    : forms::Dialog({ 7155, 6300, QRect(-90, -90, 7935, 825), 3, QStringLiteral("Settings"),
        QRect(180, 90, 1215, 405), true })
{
    // Named like the other controls, so lookups by name also reach the title label.
    lablSettings->setObjectName(QStringLiteral("lablSettings"));

    lblLANG = addLabel(this, "lblLANG", "Language:", 540, 1350, 870, 195);
    optENGTYPEUK = addOption(this, "optENGTYPEUK", "&British English", 1530, 1980);
    lblBRIT = addExample(this, "lblBRIT", "e.g. Colour, Courgette", 1800, 2340, 2535, 285);
    optENGTYPEUS = addOption(this, "optENGTYPEUS", "&American English", 1620, 3060);
    lblAMER = addExample(this, "lblAMER", "e.g. Color, Zucchini", 1890, 3420, 2445, 285);
    optENGTYPEUK->setChecked(true); // as designed; Form_Load selects the current variant

    lblUPDATES = addLabel(this, "lblUPDATES", "Updates:", 630, 4140, 750, 195);
    btnCHECK = addButton(QStringLiteral("Check for Updates"), 1620, 4590, 2445, 375, 8.25);
    btnCHECK->setObjectName(QStringLiteral("btnCHECK"));

    // A line leaves out its end point.
    Line1 = new forms::Shape(this);
    // A height of one pixel's worth of units and matching fill and border colours make the shape
    // draw as a thin rule 6570 units wide.
    place(Line1, 180, 5310, 6750 - 180, forms::kTwipsPerPixel);
    Line1->setFill(kLineColor);
    Line1->setBorder(kLineColor, 0);

    btnSAVE = addButton(QStringLiteral("&Save"), 1800, 5535, 1995, 375);
    btnSAVE->setObjectName(QStringLiteral("btnSAVE"));
    setBackWhite(btnSAVE);
    btnCANCEL = addButton(QStringLiteral(" Cancel "), 4050, 5535, 1365, 375);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));
    setBackWhite(btnCANCEL);
    // Enter and Esc reach Save and Cancel through these, running the same handlers and sounds.
    setDefaultButton(btnSAVE);
    setCancelButton(btnCANCEL);

    connect(optENGTYPEUK, &QRadioButton::clicked, this, &msg_SET::optENGTYPEUK_Click);
    connect(optENGTYPEUS, &QRadioButton::clicked, this, &msg_SET::optENGTYPEUS_Click);
    connect(btnSAVE, &QPushButton::clicked, this, &msg_SET::btnSAVE_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &msg_SET::btnCANCEL_Click);
    connect(btnCHECK, &QPushButton::clicked, this, &msg_SET::btnCHECK_Click);
}

void msg_SET::Form_Load()
{
    mod_FONTS::ApplyFonts(this);
    // Run after ApplyFonts, because the new fonts change how wide each caption is.
    for (forms::Label* label : { lblLANG, lblBRIT, lblAMER, lblUPDATES })
        label->growToCaption();
    // Selecting an option runs its Click handler, so strLANG always holds the variant shown. A
    // stored text that is neither variant is read as American, as the games read it, so Save
    // never stores an empty text.
    if (mod_MAIN::strLANGUAGE == kBritish) {
        optENGTYPEUK->setChecked(true);
        optENGTYPEUK_Click();
    } else {
        optENGTYPEUS->setChecked(true);
        optENGTYPEUS_Click();
    }
}

void msg_SET::optENGTYPEUK_Click() { strLANG = kBritish; }

void msg_SET::optENGTYPEUS_Click() { strLANG = kAmerican; }

void msg_SET::btnSAVE_Click()
{
    fcn_AUDIO::PlayClickButton();
    // A store that cannot be written still changes the variant for this run.
    if (mod_MAIN::cls_REG)
        mod_MAIN::cls_REG->RegSave(
            mod_MAIN::HKCU, mod_MAIN::DetailsKey(), QStringLiteral("Language"), strLANG);
    mod_MAIN::strLANGUAGE = strLANG;
    // The dialog unloads before the caption refresh, and the refresh runs only if a loaded main
    // window is found.
    Unload();
    if (mdi_MAIN* main = forms::loaded<mdi_MAIN>())
        main->TITLEUPDATE();
}

void msg_SET::btnCANCEL_Click()
{
    fcn_AUDIO::PlayClickButton();
    Unload();
}

void msg_SET::btnCHECK_Click() { mod_MAIN::UpdateCheck(true); }
