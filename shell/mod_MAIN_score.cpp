// Score keeping: the running score and the subject's high score live as decimal text in the
// Tags of the strip's two labels.
#include "platform/basic/Basic.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "shell/clsm_REG.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_MAIN.h"

namespace mod_MAIN {

QString HighScoreValueName(const QString& subject)
{
    // Value names are compared without regard to case, so a name stored in another case is the
    // same value.
    return QStringLiteral("SCORE-HIGH - ") + subject;
}

void IncreaseScore(long points)
{
    mdi_MAIN* main = forms::load<mdi_MAIN>();
    forms::Label* score = main->lablSCORE;
    forms::Label* high = main->lablSCOREHIGH;
    const long total = long(basic::Int(basic::Val(score->Tag))) + points;
    score->Tag = QString::number(total);
    score->setCaption(QStringLiteral("Score: ") + score->Tag + QStringLiteral(" points"));
    if (basic::Val(high->Tag) < basic::Val(score->Tag))
        high->Tag = score->Tag;
    if (cls_REG)
        cls_REG->RegSave(HKCU, DetailsKey(), HighScoreValueName(strSUBJECT), high->Tag);
    high->setCaption(QStringLiteral("High Score: ") + high->Tag + QStringLiteral(" points"));
}

void ResetHighScore()
{
    mdi_MAIN* main = forms::load<mdi_MAIN>();
    main->lablSCOREHIGH->Tag = QStringLiteral("0");
    if (cls_REG)
        cls_REG->RegSave(
            HKCU, DetailsKey(), HighScoreValueName(strSUBJECT), main->lablSCOREHIGH->Tag);
    main->lablSCOREHIGH->setCaption(
        QStringLiteral("High Score: ") + QStringLiteral("0") + QStringLiteral(" points"));
}

} // namespace mod_MAIN
