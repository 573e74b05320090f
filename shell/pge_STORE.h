#pragma once
// The hidden page that holds shared things: the recording device, the congratulations picture
// and the reference combo box for dialog font heights. Loaded on first use, never shown.
#include "platform/audio/MultimediaControl.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QComboBox>

#include <memory>

class pge_STORE : public forms::Form {
    Q_OBJECT
public:
    pge_STORE();
    QString Name() const override { return QStringLiteral("pge_STORE"); }

    forms::Image* imgCONGRATS;
    QComboBox* cboDEFAULT;
    // Plays the word and letter recordings; tests put a fake in its place.
    std::unique_ptr<audio::MciDevice> mmcCONTROLS;
};
