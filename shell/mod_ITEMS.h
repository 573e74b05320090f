#pragma once
// The constant texts of the program; SetItems fills them once at start-up.
#include <QDate>
#include <QString>

namespace mod_ITEMS {
extern QString strVERSIONTEXT;
extern QString strREGPATH;
extern QString strWEBSITE;
extern QString strUPDATEPAGE;
extern QString strVERSIONURL;
extern QString strVERSIONFILE;
extern QString strVERSION;
extern QString strFACEBOOK;
extern QString strTWITTER;
extern QString strEMAIL;
extern QString strCREDITS;
extern QString strCOPYLINE;

// The maker's site, a plain web address without a trailing slash.
inline constexpr const char* kSiteRoot = "http://www.tavimar-learning.example";

// Tests put the site on a local server; empty restores the maker's site.
void setSiteRootForTests(const QString& root);

// today is the day the program started; the rights line keeps its year for the whole run.
void SetItems(const QDate& today = QDate::currentDate());
} // namespace mod_ITEMS
