/*
 * Creates the shared objects once: the congratulations image at 300 x 228, the font reference
 * combo fitted by mod_FONTS, and a real multimedia device.
 */
#include "shell/pge_STORE.h"
#include "shell/Artwork.h"
#include "shell/mod_FONTS.h"

pge_STORE::pge_STORE()
{
    imgCONGRATS = new forms::Image(this);
    imgCONGRATS->setGeometry(0, 0, 300, 228);
    imgCONGRATS->setPicture(shell::Artwork(QStringLiteral("congrats")));
    cboDEFAULT = new QComboBox(this);
    mod_FONTS::FitReferenceCombo(cboDEFAULT);
    mmcCONTROLS = std::make_unique<audio::MultimediaControl>();
}
