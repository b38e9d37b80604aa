#include "DeviceDefinitionFile.h"

#include "CIniFile.h"
#include "ProgramFolder.h"

namespace
{
// The project database names the files relative to the program folder.
CString FullPath(LPCSTR path)
{
    const CString given = path;
    const bool absolute =
        given.GetLength() > 1 && (given[1] == ':' || (given[0] == '\\' && given[1] == '\\'));
    return absolute ? given : MainProgramFolder() + given;
}

int32_t ReadDevices(CIniFile& file, LPCSTR section, int32_t kind, int32_t firstIndex, DeviceTable& devices)
{
    int32_t read = 0;
    for (int key = 1;; ++key)
    {
        CString name;
        name.Format("%d", key);
        const CString line = file.GetString(name, "", section);
        if (line.IsEmpty())
            break;
        if (auto device = CDevice::FromLine(line, kind, firstIndex + key))
        {
            devices.Add(std::move(device));
            ++read;
        }
    }
    return read;
}

int32_t CountLines(CIniFile& file, LPCSTR section)
{
    int key = 1;
    for (;; ++key)
    {
        CString name;
        name.Format("%d", key);
        if (file.GetString(name, "", section).IsEmpty())
            break;
    }
    return key - 1;
}
} // namespace

DeviceDefinitionResult DeviceDefinitionFile::Read(LPCSTR path, int32_t controllerKind, DeviceTable& devices,
                                                  DisplayRuleTable& rules)
{
    DeviceDefinitionResult result;
    const CString fullPath = FullPath(path);
    if (GetFileAttributesA(fullPath) == INVALID_FILE_ATTRIBUTES)
        return result;
    CIniFile file(fullPath, 0);
    // The panel devices are numbered after every controller line, read or skipped.
    const int32_t controllerLines = CountLines(file, "PLCDEVICE");
    result.m_DeviceCount += ReadDevices(file, "PLCDEVICE", controllerKind, 0, devices);
    result.m_DeviceCount += ReadDevices(file, "PDDEVICE", DEVICE_KIND_PANEL, controllerLines, devices);
    result.m_PermitNoSpace = file.GetInt("PERMIT_NO_SPACE", 0, "HOSTIF") != 0 ? 1 : 0;
    const int types = file.GetInt("Items", 0, "DEVICE TYPE");
    for (int type = 1; type <= types; ++type)
    {
        CString key;
        key.Format("%d", type);
        const CString name = file.GetString(key, "", "DEVICE TYPE");
        const CString value = file.GetString(name, "", "DEVICE DISPLAY");
        rules[std::string(name)] = DisplayRule::FromValue(name, value);
    }
    return result;
}
