#pragma once
// Downloads are loaded when first needed, not when the program starts.
//
// Qt Network and what it brings (proxy, Kerberos and resolver libraries: about a dozen shared
// objects) are needed only by the update check, yet linked into the program they would all load
// at launch. So download/Download.cpp is built into a module of its own, liblingopup_download.so
// beside the program, which alone links Qt Network and exports nothing but one entry: the table
// below. The program's web::Download and web::DownloadToFile (DownloadOnDemand.cpp) open the
// module on their first call and forward to it; when it cannot be opened, every download fails,
// as one without a network does.
#include "platform/web/Download.h"

namespace web::module {

struct Functions {
    int version;
    std::optional<QByteArray> (*download)(const QUrl& url, const DownloadOptions& options);
    bool (*downloadToFile)(const QUrl& url, const QString& path, const DownloadOptions& options);
};

// Raised whenever the table or the types it carries change.
inline constexpr int kVersion = 1;
inline constexpr const char* kModule = "liblingopup_download.so";
inline constexpr const char* kEntry = "lingopup_download_functions";
using Entry = const Functions* (*)();

} // namespace web::module
