#pragma once
// The dialog font: the system message font, applied to dialogs' controls by name prefix.
#include <QString>

class QWidget;

namespace mod_FONTS {
extern QString strFONTNAME;
extern QString strFONTSIZE;
void FontsInit();
// Font families the program's layouts name, mapped to the fonts this system has.
void InstallFontSubstitutions();
} // namespace mod_FONTS
