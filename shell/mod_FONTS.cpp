#include "shell/mod_FONTS.h"

#include <QFont>

namespace mod_FONTS {
QString strFONTNAME;
QString strFONTSIZE;

void FontsInit() { }

void InstallFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Trebuchet MS"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Impact"), QStringLiteral("DejaVu Sans Condensed"));
}
} // namespace mod_FONTS
