#include "Format200/Files/DeviceDatRequest200.h"

#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/TagFilePacking.h"

namespace ser200
{
// Format 2.00 writes "Device.dat" alone, as format 2.60 does and in its layout.
LRESULT PackDeviceFile(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return TagFilePacking::WriteAndPack(DeviceTagFiles::kFormat260, reinterpret_cast<const CString*>(wParam),
                                        reinterpret_cast<DeviceFileRecord*>(lParam));
}
} // namespace ser200
