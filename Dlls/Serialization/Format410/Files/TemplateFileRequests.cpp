/*
 * Passes the template requests to the shared template file code, adding the format's sub-command
 * codes, the profile's series and a protocol header. The plain requests choose the header with
 * version, while the In variants let another format choose its own.
 */
#include "Format410/Files/TemplateFileRequests.h"

#include "CMapStringToPtr.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "FormatProfile.h"
#include "SideFiles/TemplateFiles.h"

namespace ser410
{
namespace
{
constexpr WPARAM kOneTemplate = 1;
}

// A reference to the record class's own table, not a copy of it.
const DeviceDataCodes& kDeviceDataCodes = CDeviceDataSubCommandRecord::k410Codes;

// wParam 1: lParam one record, read from its path; any other wParam: lParam the map that takes every
// template of the folder under its file title.
LRESULT ReadTemplateFilesIn(ProtocolHeader header, CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    // wParam alone decides which type lParam is cast to, and nothing checks the cast. A map sent
    // with wParam 1 would be read as a record.
    if (wParam == kOneTemplate)
        return TemplateFiles::Load(*reinterpret_cast<CommInterfaceSetting*>(lParam), kDeviceDataCodes,
                                   window.Profile().series, header);
    return TemplateFiles::LoadFolder(*reinterpret_cast<CMapStringToPtr*>(lParam), kDeviceDataCodes,
                                     window.Profile().series, header);
}

LRESULT WriteTemplateFileIn(ProtocolHeader header, CSerializerWnd& window, LPARAM lParam)
{
    auto* record = reinterpret_cast<CommInterfaceSetting*>(lParam);
    return record == nullptr ? 0 : TemplateFiles::Save(*record, kDeviceDataCodes, window.Profile().series, header);
}

LRESULT ReadTemplateFiles(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return ReadTemplateFilesIn(ProtocolHeader::WithVersion, window, wParam, lParam);
}

LRESULT WriteTemplateFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return WriteTemplateFileIn(ProtocolHeader::WithVersion, window, lParam);
}
} // namespace ser410
