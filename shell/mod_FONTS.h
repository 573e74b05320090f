#pragma once
// The dialog font: the system message font, read once at start-up and applied to a dialog's
// controls chosen by the first letters of their names (QObject::objectName; every element of
// a control array carries the array's name).
#include <QFont>
#include <QString>
#include <cstdint>

class QComboBox;
class QWidget;

namespace mod_FONTS {

extern QString strFONTNAME; // face of the dialog font; empty until FontsInit
extern QString strFONTSIZE; // its size in points as decimal text, never below "8" after FontsInit

// A logical font record as the system describes a font: a height in pixels (negative for the
// character height), weight 0 to 1000, flag bytes and a face name of 32 bytes in the system's
// 8-bit encoding, ended by a NUL.
struct LOGFONT {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};

// Fills strFONTNAME and strFONTSIZE and sizes the reference combo box (now, or as its hidden page
// loads). Called once at start-up.
void FontsInit();
// Gives the reference combo box the size FontsInit found; the hidden page calls it as it loads.
void FitReferenceCombo(QComboBox* cbo);
// Face and point size of the system message font (the message box font, else the general font);
// the size is a whole number, empty when it rounds to 0.
QString MessageFontName();
QString MessageFontSize();
// A font from a logical font record; the size is minus MulDiv(height, 72, ScreenDPI()).
QFont NewStdFont(const LOGFONT& lf);
// Logical pixels per inch of the screen, vertically.
std::int32_t ScreenDPI();
// number * numerator / denominator in 64 bits, rounded to the nearest integer with halves away
// from zero; -1 when the denominator is 0 or the result does not fit.
std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator);

// Applies the dialog font to the controls of frm by their name prefixes; with no dialog font
// only the reference combo box changes.
void ApplyFonts(QWidget* frm);

// Font families the program's layouts name, mapped to the fonts this system has.
void InstallFontSubstitutions();
// Sets the family of font; a family whose stand-in is a bold face ("Impact") also turns bold.
void SetFace(QFont& font, const QString& family);

} // namespace mod_FONTS
