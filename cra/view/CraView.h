// The CRA's views on the desktop shell: filing (NetfileView.h) and the
// downloads (DownloadView.h). Registers their commands' handlers
// (app/Pending.h): "netfile", "download", "importTDD" and "showNOA".
#pragma once

namespace t1cra {

void registerCraView();

} // namespace t1cra
