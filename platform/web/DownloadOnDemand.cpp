// The program's side of the download module (DownloadModule.h).
#include "platform/web/DownloadModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace web {

namespace {

    // The module beside the program, opened once and kept; null when it cannot be used.
    const module::Functions* functions()
    {
        static const module::Functions* const table = []() -> const module::Functions* {
            const QString folder = QCoreApplication::instance()
                ? QCoreApplication::applicationDirPath()
                : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
            QLibrary library(QDir(folder).filePath(QLatin1String(module::kModule)));
            const auto entry = reinterpret_cast<module::Entry>(library.resolve(module::kEntry));
            const module::Functions* found = entry ? entry() : nullptr;
            return found && found->version == module::kVersion ? found : nullptr;
        }();
        return table;
    }

} // namespace

std::optional<QByteArray> Download(const QUrl& url, const DownloadOptions& options)
{
    const module::Functions* f = functions();
    return f ? f->download(url, options) : std::nullopt;
}

bool DownloadToFile(const QUrl& url, const QString& path, const DownloadOptions& options)
{
    const module::Functions* f = functions();
    return f && f->downloadToFile(url, path, options);
}

} // namespace web
