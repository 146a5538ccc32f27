#include "cra/view/CraView.h"

#include "cra/view/DownloadView.h"
#include "cra/view/NetfileView.h"

namespace t1cra {

void registerCraView() {
    registerNetfile();
    registerCraDownloads();
}

} // namespace t1cra
