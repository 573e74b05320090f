// Result messages.
#include "shell/mod_MAIN.h"

namespace mod_MAIN {
void ShowWinMessage(forms::Image*, const QString&, const QString&, const QString&, const QString&) { }
void ShowLoseMessage(forms::Image*, forms::Image*, const QString&, const QString&, const QString&,
    const QString&, const QString&)
{
}
} // namespace mod_MAIN
