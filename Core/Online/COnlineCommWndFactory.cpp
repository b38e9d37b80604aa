// The core's own monitors by kind, as the online window builds them.
#include "COnlineCommWnd.h"

#include "CHostMonitorDlg.h"
#include "CRegisterMonitorDlg.h"
#include "CScreenMonitorDlg.h"
#include "CWordBlockMonitorDlg.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"

// The lambda captures nothing: all a monitor needs comes in the request, and the caller owns the
// object made with new.
COnlineCommWnd::MonitorFactory COnlineCommWnd::CoreMonitors()
{
    return [](const MonitorRequest& request) -> CMonitorDlg*
    {
        // Base and popup screens share one class, so their range is tested before the single
        // kinds; the kind passed on tells them apart.
        if (request.kind >= ACQUISITION_KIND_BASE_SCREEN && request.kind <= ACQUISITION_KIND_LAST_POPUP)
            return new CScreenMonitorDlg(request.kind, request.screenNumber, request.modelByte, request.parent);
        switch (request.kind)
        {
        case ACQUISITION_KIND_HOST:
            return new CHostMonitorDlg(request.parent);
        case ACQUISITION_KIND_REGISTERS:
            return new CRegisterMonitorDlg(request.modelByte, request.parent);
        case ACQUISITION_KIND_WORD_BLOCKS:
            return new CWordBlockMonitorDlg(request.kind, request.modelByte, request.lmArea, request.parent);
        default:
            // OpenMonitor and OpenPopupMonitor test for this null before they touch the map.
            return nullptr;
        }
    };
}
