// The core's own monitors by kind, as the online window builds them.
#include "COnlineCommWnd.h"

#include "CHostMonitorDlg.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"

COnlineCommWnd::MonitorFactory COnlineCommWnd::CoreMonitors()
{
    return [](const MonitorRequest& request) -> CMonitorDlg*
    {
        switch (request.kind)
        {
        case ACQUISITION_KIND_HOST:
            return new CHostMonitorDlg(request.parent);
        default:
            return nullptr;
        }
    };
}
