#pragma once
// The update check's parts that tests reach: the reading of the version file and the points
// where a test stands in for the user and for the clock of the download.
#include <QMessageBox>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace mod_MAIN {

// The newest version named by the text of the version file: its last field, when that field is
// a version number ("7", "7.1"); nothing for an empty text or any other last field.
std::optional<double> RemoteVersion(QStringView text);

// True when the remote version is newer than the program's version text (both read as decimal
// numbers: "7.10" is 7.1, so a remote 7.9 is newer).
bool IsNewerVersion(const QString& local, double remote);

// Shows a message box of the update check and returns the button chosen. Tests replace it.
using UpdateMessageBox = std::function<QMessageBox::StandardButton(const QString& text,
    const QString& title, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon)>;
void setUpdateMessageBox(UpdateMessageBox box); // an empty function restores the real box

// Sees the arguments of every LinkOpen call before the link is opened; empty stops it.
using LinkOpenObserver
    = std::function<void(const QString& hWndText, const QString& protocol, const QString& address)>;
void setLinkOpenObserver(LinkOpenObserver observer);

// The deadline of each download in milliseconds; 0 restores the default of 15 seconds.
void setDownloadTimeoutForTests(int ms);

} // namespace mod_MAIN
