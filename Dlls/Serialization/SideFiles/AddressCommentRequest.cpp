#include "SideFiles/AddressCommentRequest.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "SideFiles/CAddressCommentFile.h"
#include "SideFiles/DeviceNameMapping.h"
#include "SlotTable.h"

namespace
{
// The mapping of the section "<controller><suffix>"; false without a definition file.
bool LoadMapping(DeviceNameMapping& mapping, LPCSTR suffix)
{
    CString definitionFile;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_DEVICE_NAME_FILE, 0, reinterpret_cast<LPARAM>(&definitionFile));
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return mapping.Load(definitionFile, settings.m_ControllerName + suffix);
}

int StationPrefixFlag()
{
    int32_t stationPrefix = 0;
    int32_t numberBase = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_LINK_FLAG_AND_BASE, reinterpret_cast<WPARAM>(&stationPrefix),
               reinterpret_cast<LPARAM>(&numberBase));
    return stationPrefix;
}
} // namespace

LRESULT AddressCommentRequest::Import(const CString& path, CPtrArray& entries,
                                      const CAddressCommentFile::Form& form)
{
    DeviceNameMapping mapping;
    if (!form.namesAsTheyStand && !LoadMapping(mapping, "_IMPORT"))
        return 0;
    return CAddressCommentFile(entries, mapping, StationPrefixFlag(), form).Import(path);
}

LRESULT AddressCommentRequest::Export(const CString& path, CPtrArray& entries,
                                      const CAddressCommentFile::Form& form)
{
    DeviceNameMapping mapping;
    if (!form.namesAsTheyStand)
        LoadMapping(mapping, "_EXPORT");
    return CAddressCommentFile(entries, mapping, StationPrefixFlag(), form).Export(path);
}
