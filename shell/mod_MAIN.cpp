/*
 * Holds the program-wide state and runs start-up. Main sets the subject, builds the constant texts
 * and creates the settings store. It then reads the language, waits for font configuration, shows
 * the main window, sets up fonts and shows the saved high score. The remaining procedures hand
 * dragging, the hand pointer and language matching on to the forms and wordfiles code.
 */
#include "shell/mod_MAIN.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/Form.h"
#include "shell/StartupAhead.h"
#include "shell/WordFiles.h"
#include "shell/clsm_REG.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_FONTS.h"
#include "shell/mod_ITEMS.h"

namespace mod_MAIN {

clsm_REG* cls_REG = nullptr;
bool bSTOP = false;
QString strLANGUAGE;
QString strSUBJECT;
QString strCURRENTWORD;

QString DetailsKey() { return mod_ITEMS::strREGPATH + QStringLiteral("Settings\\Details"); }

namespace {
    std::optional<bool>& inIDEForTests()
    {
        static std::optional<bool> answer;
        return answer;
    }
}

// A test override wins; otherwise a nonzero LINGOPUP_DEV means development.
bool InIDE() { return inIDEForTests().value_or(LINGOPUP_DEV != 0); }

void setInIDEForTests(std::optional<bool> answer) { inIDEForTests() = answer; }

void Main()
{
    bSTOP = true;
    strSUBJECT = QStringLiteral("Phonics a to z");
    mod_ITEMS::SetItems();
    // The store lives until exit; before Main runs, cls_REG is null, which the score and update
    // code check.
    static clsm_REG store;
    cls_REG = &store;
    strLANGUAGE = cls_REG->RegLoad(
        HKCU, DetailsKey(), QStringLiteral("Language"), QStringLiteral("AMERICAN"));
    shell::WaitForFontConfig();
    mdi_MAIN* main = forms::load<mdi_MAIN>();
    main->Show();
    mod_FONTS::FontsInit();
    // Kept as text in the label's Tag, "0" when nothing is stored; IncreaseScore compares against
    // it.
    main->lablSCOREHIGH->Tag
        = cls_REG->RegLoad(HKCU, DetailsKey(), HighScoreValueName(strSUBJECT), QStringLiteral("0"));
    main->lablSCOREHIGH->setCaption(
        QStringLiteral("High Score: ") + main->lablSCOREHIGH->Tag + QStringLiteral(" points"));
}

void FormDrag(QWidget* frm) { forms::FormDrag(frm); }

void ShowPointerHand() { forms::ShowPointerHand(); }

bool FitsLanguage(const QString& name) { return wordfiles::FitsLanguage(name, strLANGUAGE); }

} // namespace mod_MAIN
