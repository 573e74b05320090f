// The entry of liblingopup_download.so (platform/web/DownloadModule.h); built into the module
// only.
#include "platform/web/DownloadModule.h"

extern "C" __attribute__((visibility("default"))) const web::module::Functions*
lingopup_download_functions()
{
    static const web::module::Functions functions { web::module::kVersion, &web::Download,
        &web::DownloadToFile };
    return &functions;
}
