#pragma once
// What a game page offers the result messages: its list of the subject's word pictures
// (flbPICTURES), searched by name when a message is given no picture.
#include "platform/forms/Controls.h"

class GamePictureList {
public:
    virtual ~GamePictureList() = default;
    virtual const forms::FileListBox* pictureList() const = 0;
};
