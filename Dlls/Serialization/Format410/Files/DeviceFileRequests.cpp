/*
 * Hands the device and tag file requests to the shared readers and writers, with this format's
 * switches selecting their behaviour. WPARAM carries a string pointer and LPARAM the device
 * record, which loading fills in place.
 */
#include "Format410/Files/DeviceFileRequests.h"

#include "Records/Devices/DeviceFileRecord.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/TagFilePacking.h"

namespace ser410
{
const DeviceFilesFormat kDeviceFiles410 = {false, true, false, false};

LRESULT LoadDeviceFile(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    auto* list = reinterpret_cast<DeviceFileRecord*>(lParam);
    // Checked before the record is dereferenced.
    if (list == nullptr)
        return 0;
    return DeviceTagFiles(kDeviceFiles410).LoadDevices(reinterpret_cast<const CString*>(wParam), *list);
}

LRESULT PackTagFiles(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return TagFilePacking::WriteAndPack(kDeviceFiles410, reinterpret_cast<const CString*>(wParam),
                                        reinterpret_cast<DeviceFileRecord*>(lParam));
}
} // namespace ser410
