// The template file requests: each hands its record to the template files' worker.
#include "Service/CSerializerWnd.h"

#include "CMapStringToPtr.h"
#include "CPtrArray.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "FormatProfile.h"
#include "SideFiles/TemplateFiles.h"

namespace
{
constexpr WPARAM kOneTemplate = 1;
const DeviceDataCodes& kCurrentCodes = CDeviceDataSubCommandRecord::kCurrentCodes;
}

// wParam 1: lParam one record, read from its path; any other wParam: lParam the map that takes every
// template of the folder under its file title.
LRESULT CSerializerWnd::OnReadTemplateFiles(WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    if (wParam == kOneTemplate)
        return TemplateFiles::Load(*reinterpret_cast<CommInterfaceSetting*>(lParam), kCurrentCodes, Profile().series);
    return TemplateFiles::LoadFolder(*reinterpret_cast<CMapStringToPtr*>(lParam), kCurrentCodes, Profile().series);
}

LRESULT CSerializerWnd::OnWriteTemplateFile(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<CommInterfaceSetting*>(lParam);
    return record == nullptr ? 0 : TemplateFiles::Save(*record, kCurrentCodes, Profile().series);
}

LRESULT CSerializerWnd::OnReadTemplateHeader(WPARAM, LPARAM lParam)
{
    auto* entry = reinterpret_cast<TemplateFileEntry*>(lParam);
    return entry == nullptr ? 0 : TemplateFiles::ReadHeader(*entry);
}

LRESULT CSerializerWnd::OnListTemplateFolder(WPARAM, LPARAM lParam)
{
    auto* entries = reinterpret_cast<CPtrArray*>(lParam);
    return entries == nullptr ? 1 : TemplateFiles::ListFolder(*entries);
}
