#include "shell/mod_ITEMS.h"

#include "shell/App.h"

namespace mod_ITEMS {
QString strVERSIONTEXT;
QString strREGPATH;
QString strWEBSITE;
QString strUPDATEPAGE;
QString strVERSIONURL;
QString strVERSIONFILE;
QString strVERSION;
QString strFACEBOOK;
QString strTWITTER;
QString strEMAIL;
QString strCREDITS;
QString strCOPYLINE;

namespace {
    // A function-local static, so the override exists on first use whatever the order in which
    // globals start; empty means no override.
    QString& siteRootForTests()
    {
        static QString root;
        return root;
    }
}

void setSiteRootForTests(const QString& root) { siteRootForTests() = root; }

void SetItems(const QDate& today)
{
    // An empty override falls back to kSiteRoot, so passing an empty string restores the real
    // site; strWEBSITE, strUPDATEPAGE and strVERSIONURL all build on this value.
    const QString site
        = siteRootForTests().isEmpty() ? QString::fromLatin1(kSiteRoot) : siteRootForTests();
    // The revision follows the minor number with no separator: Major 2, Minor 1, Revision 5 gives
    // "Version: 2.15".
    strVERSIONTEXT = QStringLiteral("Version: %1.%2%3")
                         .arg(App::Major())
                         .arg(App::Minor())
                         .arg(App::Revision());
    strREGPATH = QStringLiteral("SOFTWARE\\") + App::Title() + QStringLiteral("\\");
    strWEBSITE = site + QStringLiteral("/wordlark-english-for-kids");
    strUPDATEPAGE = strWEBSITE + QStringLiteral("-update-available");
    strVERSIONURL = site + QStringLiteral("/qor-soft/version-lingopup.txt");
    strVERSIONFILE = App::Path() + QStringLiteral("\\version-lingopup.txt");
    // Major and minor only; UpdateCheck compares this text with the remote number.
    strVERSION = QStringLiteral("%1.%2").arg(App::Major()).arg(App::Minor());
    strFACEBOOK = QStringLiteral("https://www.facebook.com/TavimarLearningKids");
    strTWITTER = QStringLiteral("https://twitter.com/TavimarLearning");
    strEMAIL = QStringLiteral("hello@tavimar-learning.example");
    strCREDITS = QStringLiteral(
        "Thank you to everyone whose photographs fill these pages. Many of the pictures were "
        "taken by the author of this program; the others come from three photo web sites that "
        "share their pictures freely: www.openphotos.example, www.kidspictures.example and "
        "www.freeimagebank.example. Our warm thanks to them all.");
    // The year comes from the date passed in, not the clock, so it stays fixed for the run.
    strCOPYLINE = QStringLiteral("%1 %2 %3. All rights reserved.")
                      .arg(QChar(0x00A9))
                      .arg(today.year())
                      .arg(App::CompanyName());
}
} // namespace mod_ITEMS
