#include "shell/pge_STORE.h"
#include "shell/Artwork.h"

pge_STORE::pge_STORE()
{
    imgCONGRATS = new forms::Image(this);
    imgCONGRATS->setGeometry(0, 0, 300, 228);
    imgCONGRATS->setPicture(shell::Artwork(QStringLiteral("congrats")));
    cboDEFAULT = new QComboBox(this);
    mmcCONTROLS = std::make_unique<audio::MultimediaControl>();
}
