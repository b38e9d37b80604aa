// The device and tag file requests: the tags handed to the device manager (1044), the tag files
// written and packed (1045) in the files of the build's format, and one device rewritten in the
// native-tag host files (1111).
#include "Service/CSerializerWnd.h"

#include "FormatProfile.h"
#include "Records/Devices/AddressUseRecord.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/TagFilePacking.h"

LRESULT CSerializerWnd::OnLoadDeviceFile(WPARAM wParam, LPARAM lParam)
{
    auto* list = reinterpret_cast<DeviceFileRecord*>(lParam);
    if (list == nullptr)
        return 0;
    return DeviceTagFiles(*Profile().layouts.deviceFiles)
        .LoadDevices(reinterpret_cast<const CString*>(wParam), *list);
}

LRESULT CSerializerWnd::OnPackTagFiles(WPARAM wParam, LPARAM lParam)
{
    return TagFilePacking::WriteAndPack(*Profile().layouts.deviceFiles,
                                        reinterpret_cast<const CString*>(wParam),
                                        reinterpret_cast<DeviceFileRecord*>(lParam));
}

LRESULT CSerializerWnd::OnRefreshDeviceTags(WPARAM wParam, LPARAM lParam)
{
    return DeviceTagFiles().UpdateLogixDevice(reinterpret_cast<const AddressUseRecord*>(wParam), lParam);
}
