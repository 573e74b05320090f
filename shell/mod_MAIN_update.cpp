// Update check and web links.
#include "shell/mod_MAIN_update.h"

#include "platform/basic/Basic.h"
#include "platform/basic/Dates.h"
#include "platform/basic/Fields.h"
#include "platform/forms/Form.h"
#include "platform/web/Download.h"
#include "platform/web/Links.h"
#include "shell/App.h"
#include "shell/clsm_REG.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace mod_MAIN {

namespace {
    // Function-local statics keep each test hook for the whole run; an empty std::function means
    // the real behaviour is used.
    UpdateMessageBox& messageBoxHook()
    {
        static UpdateMessageBox hook;
        return hook;
    }

    LinkOpenObserver& linkOpenObserver()
    {
        static LinkOpenObserver observer;
        return observer;
    }

    int& timeoutForTests()
    {
        static int ms = 0;
        return ms;
    }

    // The hourglass for as long as the object lives; restored on every way out.
    class Hourglass {
    public:
        // Without a GUI application there is no override cursor, so nothing is set, and the flag
        // keeps the destructor from restoring one.
        Hourglass()
            : active(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        {
            if (active)
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
        ~Hourglass()
        {
            if (active)
                QGuiApplication::restoreOverrideCursor();
        }
        Hourglass(const Hourglass&) = delete;
        Hourglass& operator=(const Hourglass&) = delete;

    private:
        bool active;
    };

    QMessageBox::StandardButton ask(const QString& text, const QString& title,
        QMessageBox::StandardButtons buttons, QMessageBox::Icon icon)
    {
        if (messageBoxHook())
            return messageBoxHook()(text, title, buttons, icon);
        // Over the dialog that asked for the check (settings), else over the main window.
        QWidget* owner = QApplication::activeModalWidget();
        // With no modal dialog active, the main window owns the box; exec blocks until a button is
        // chosen.
        QMessageBox box(icon, title, text, buttons, owner ? owner : forms::loaded<mdi_MAIN>());
        return QMessageBox::StandardButton(box.exec());
    }

    // The settings value holding the date of the last automatic check, written with
    // basic::DateText.
    const QString kDateValue = QStringLiteral("WB-FOLDER");
}

std::optional<double> RemoteVersion(QStringView text)
{
    // A leading U+FEFF byte order mark is dropped so it cannot stick to a single-field text such
    // as "7".
    if (text.startsWith(QChar(0xFEFF)))
        text = text.mid(1);
    const QStringList fields = basic::ReadFields(text);
    if (fields.isEmpty())
        return std::nullopt;
    // Digits with at most one decimal part: "7" and "7.1" pass, while "7.1.2", "v7" and an empty
    // field fail.
    static const QRegularExpression version(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    const QString last = fields.last().trimmed();
    if (!version.match(last).hasMatch())
        return std::nullopt;
    return basic::Val(last);
}

// Plain numeric comparison, not part by part: local "1.2" against a remote read from "1.10" (1.1)
// is not newer.
bool IsNewerVersion(const QString& local, double remote) { return basic::Val(local) < remote; }

void setUpdateMessageBox(UpdateMessageBox box) { messageBoxHook() = std::move(box); }

void setLinkOpenObserver(LinkOpenObserver observer) { linkOpenObserver() = std::move(observer); }

void setDownloadTimeoutForTests(int ms) { timeoutForTests() = ms; }

// Due at most once in seven days; when due, today is stored before the check runs, so a failed
// check still waits a week.
bool AutoUpdateDue()
{
    if (!cls_REG)
        return false;
    const QDate today = basic::Today();
    // A missing value reads as today, a gap of 0 days, so the check is not due.
    const QString stored = cls_REG->RegLoad(HKCU, DetailsKey(), kDateValue, basic::DateText(today));
    // A stored text that does not parse is measured from basic::ZeroDate instead.
    const QDate last = basic::DateValue(stored).value_or(basic::ZeroDate());
    // A date six days back gives 6 and returns false; seven or more falls through.
    if (basic::DaysBetween(last, today) < 7)
        return false;
    cls_REG->RegSave(HKCU, DetailsKey(), kDateValue, basic::DateText(today));
    return true;
}

void UpdateCheck(bool ShowNoUpdate)
{
    std::optional<double> remote;
    {
        // The block ends the hourglass and deletes the temporary folder before any message box
        // appears.
        Hourglass busy;
        // The local copy lives in a private folder of the user's temporary folder, removed
        // with its content however the check ends.
        QTemporaryDir folder;
        if (!folder.isValid())
            return;
        const QString copy = folder.filePath(QStringLiteral("version-lingopup.txt"));
        // DownloadFile sets its own hourglass too; override cursors stack, so each is restored by
        // its own object.
        if (!DownloadFile(mod_ITEMS::strVERSIONURL, copy))
            return;
        QFile file(copy);
        if (!file.open(QIODevice::ReadOnly))
            return;
        remote = RemoteVersion(QString::fromUtf8(file.readAll()));
    }
    // A failed download, an error page or a last field that is no version ends the check
    // without a word.
    if (!remote)
        return;
    if (IsNewerVersion(mod_ITEMS::strVERSION, *remote)) {
        const auto answer
            = ask(QStringLiteral("Do you want to go get the newly updated program now?"),
                QStringLiteral("New Software Version Available"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning);
        if (answer == QMessageBox::Yes)
            LinkOpen(QString(), QStringLiteral("http://"), mod_ITEMS::strUPDATEPAGE);
    } else if (ShowNoUpdate) {
        // Only a check the user asked for reports that nothing is newer; the chosen button is
        // ignored.
        ask(QStringLiteral("There are no updates available as yet. Please try again later."),
            QStringLiteral("Checked for Updates"), QMessageBox::Ok, QMessageBox::Warning);
    }
}

bool DownloadFile(const QString& URL, const QString& path)
{
    Hourglass busy;
    // An earlier file at the path is removed first, so a failed download cannot leave old content
    // behind.
    if (FileExistCheck(path))
        QFile::remove(path);
    web::DownloadOptions options;
    // Zero or a negative value keeps the default timeout of DownloadOptions.
    if (timeoutForTests() > 0)
        options.timeoutMs = timeoutForTests();
    return web::DownloadToFile(QUrl(URL), path, options);
}

// A directory at the path counts as absent.
bool FileExistCheck(const QString& path) { return QFileInfo(path).isFile(); }

void LinkOpen(const QString& hWndText, const QString& protocol, const QString& address)
{
    // hWndText only names the owner: the desktop opens links without one.
    if (linkOpenObserver())
        linkOpenObserver()(hWndText, protocol, address);
    Hourglass busy;
    // A link that web::MapLink cannot map is dropped without a message.
    if (const auto target = web::MapLink(protocol, address, App::Path()))
        web::OpenLink(target->url);
}

} // namespace mod_MAIN
