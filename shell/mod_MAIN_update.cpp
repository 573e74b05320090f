// Update check and web links.
#include "shell/mod_MAIN.h"

#include <QFileInfo>

namespace mod_MAIN {
bool AutoUpdateDue() { return false; }
void UpdateCheck(bool) { }
bool DownloadFile(const QString&, const QString&) { return false; }
bool FileExistCheck(const QString& path) { return QFileInfo(path).isFile(); }
void LinkOpen(const QString&, const QString&, const QString&) { }
} // namespace mod_MAIN
