/*
 * Reports the program's fixed title, company name, build-time version numbers and the program
 * folder.
 */
#include "shell/App.h"

#include "platform/forms/Paths.h"

namespace App {
QString Title() { return QStringLiteral("Wordlark English For Kids"); }
QString CompanyName() { return QStringLiteral("Tavimar Learning"); }
int Major() { return LINGOPUP_VERSION_MAJOR; }
int Minor() { return LINGOPUP_VERSION_MINOR; }
int Revision() { return LINGOPUP_VERSION_PATCH; }
QString Path() { return forms::programFolder(); }
} // namespace App
