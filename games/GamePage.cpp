#include "games/GamePage.h"

#include "games/GameFrame.h"
#include "platform/forms/Units.h"
#include "shell/Windows.h"
#include "shell/fcn_AUDIO.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"

namespace games {

namespace {
    // The logo banner of the backgrounds; the close image lies over it.
    constexpr int kBannerLeft = 0, kBannerTop = 0, kBannerWidth = 5700, kBannerHeight = 1500;
    // The white framed bar beside the banner that holds the subject label.
    constexpr int kSubjectLeft = 6030, kSubjectTop = 270, kSubjectWidth = 6405,
                  kSubjectHeight = 915;
}

GamePage::GamePage(int gameNumber, const QString& backgroundName)
{
    Tag = QString::number(gameNumber);
    setPicture(QPixmap(backgroundName));

    flbPICTURES.setPattern(QStringLiteral("*.edi"));

    imgCLOSE = new forms::Image(this);
    forms::place(imgCLOSE, kBannerLeft, kBannerTop, kBannerWidth, kBannerHeight);
    imgCLOSE->setCursor(Qt::PointingHandCursor);
    connect(imgCLOSE, &forms::Image::Click, this, &GamePage::imgCLOSE_Click);
    connect(imgCLOSE, &forms::Image::MouseMove, this, [] { mod_MAIN::ShowPointerHand(); });

    imgWEB = shell::createWebImage(this);
}

forms::Label* GamePage::createSubjectLabel(const QString& designCaption)
{
    subjectLabel = new forms::Label(this);
    forms::place(subjectLabel, kSubjectLeft, kSubjectTop, kSubjectWidth, kSubjectHeight);
    subjectLabel->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 26.25, true));
    subjectLabel->setForeColor(0x000000FF);
    subjectLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    subjectLabel->setWordWrap(false);
    subjectLabel->setCaption(designCaption);
    return subjectLabel;
}

void GamePage::setSubjectLabel(const QString& subject)
{
    if (subjectLabel)
        subjectLabel->setCaption(subject);
}

QString GamePage::subjectCaption() const
{
    return subjectLabel ? subjectLabel->Caption() : QString();
}

void GamePage::LoadPictureList() { games::LoadPictureList(flbPICTURES, mod_MAIN::strSUBJECT); }

GameOptions GamePage::gameOptions() const
{
    return { mod_MAIN::strSUBJECT, mod_MAIN::strLANGUAGE, &basic::random() };
}

void GamePage::imgCLOSE_Click()
{
    fcn_AUDIO::PlayClickButton();
    if (mdi_MAIN* main = forms::loaded<mdi_MAIN>())
        main->strVal(0);
    shell::unloadForm(this);
    // Pages always fill the main window, so showing the menu shows it maximized.
    shell::showGameMenu();
}

void GamePage::Form_Activate()
{
    if (!titleOnActivate)
        return;
    if (mdi_MAIN* main = forms::loaded<mdi_MAIN>())
        main->TITLESET();
}

} // namespace games

#include "moc_GamePage.cpp"
