#include "shell/pge_STORE.h"

pge_STORE::pge_STORE()
{
    imgCONGRATS = new forms::Image(this);
    imgCONGRATS->setGeometry(0, 0, 300, 228);
    imgCONGRATS->setPicture(QPixmap(QStringLiteral(":/art/congrats.png")));
    cboDEFAULT = new QComboBox(this);
    mmcCONTROLS = std::make_unique<audio::MultimediaControl>();
}
