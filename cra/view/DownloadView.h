// The CRA downloads in the desktop: the tax data download ("Auto-Fill My
// Return") and the notice of assessment, from the terms sheet's Agree to
// the saved file, and the commands that open a saved file (the import
// window, the notice's page). The run is the filing documents'
// (cra/DownloadRun.h); this is its HTTPS exchange, its time query and waits,
// the sign-in listener and the windows. Registered as the features
// "download" (argument "1" tax data, "2" notice), "importTDD" and "showNOA".
#pragma once

#include "cra/view/CraPost.h"

#include <string>

namespace t1cra {

void registerCraDownloads();

} // namespace t1cra
