/*
 * Describes a project's tag files to the tag editor, one record per device. Each announcement
 * sends the working path first, then the internal device, then the hosts unless the protocol is a
 * single-device one. The data travels in a parameter file named after the message, and the message
 * itself carries only zeros. So each file is written before its message is sent.
 */
#include "TagFileAnnouncer.h"

#include <cstdint>

#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "ParameterFile.h"
#include "ProgramFileRecord.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

namespace
{
const char kInternalSection[] = "PDDEVICE";
const char kHostSection[] = "PLCDEVICE";
const char kInternalFileEnding[] = ".Qen.tag";
constexpr uint32_t kOperationFromDatabaseFolder = 22;
constexpr uint32_t kLogixNativeTags = 2;
constexpr uint32_t kRocTags = 3;

CString UiText(UINT number)
{
    CString text;
    FetchUiText(number, text);
    return text;
}

CString NumberedHostName(int host)
{
    CString name;
    // The cast is needed because Format takes variable arguments and "%s" expects a plain
    // character pointer; the temporary text lives until the call ends.
    name.Format("%s%d", static_cast<LPCSTR>(UiText(TXT_UI_HOST_DEVICE)), host);
    return name;
}
} // namespace

TagFileAnnouncer::TagFileAnnouncer(BOOL launched, const CString& hostSuffix)
    : m_launched(launched), m_hostSuffix(hostSuffix)
{
}

CString TagFileAnnouncer::HostFileName(const CString& projectName, int host)
{
    CString name;
    name.Format("%s.host%d.tag", static_cast<LPCSTR>(projectName), host);
    return name;
}

CString TagFileAnnouncer::HostLabel(const CString& suffix)
{
    CString label = suffix;
    // The ending is compared with case, and the length test keeps shorter suffixes whole.
    if (label.GetLength() >= 4 && label.Right(4) == ".tag")
        label = label.Left(label.GetLength() - 4);
    // ".host1.tag" has become ".host1" here and yields "host1"; without a dot Find gives -1, so
    // Mid starts at 0 and keeps the whole label.
    return label.Mid(label.Find('.') + 1);
}

void TagFileAnnouncer::AnnounceProjectTagFiles(const ProjectSettings& record) const
{
    SendWorkingPath(record);
    BOOL single = IsSingleDeviceProtocol(record);
    AddInternalDevice(record, TRUE);
    // A single-device protocol has no separate host file, so the internal device's record is the
    // only one sent.
    if (single)
        return;
    if (record.m_TagProtocolKind == kLogixNativeTags || record.m_TagProtocolKind == kRocTags)
    {
        // Hosts are numbered from 0, so the two kinds announce host0 to host31 and host0 to
        // host15, whether or not such files exist.
        int hosts = record.m_TagProtocolKind == kLogixNativeTags ? 32 : 16;
        for (int host = 0; host < hosts; ++host)
        {
            ProgramFileRecord file;
            file.Name = NumberedHostName(host);
            file.Section = kHostSection;
            file.HostPLCName = record.m_ProtocolName;
            file.TagFileName = HostFileName(record.m_ProjectName, host);
            SendProgramFile(WM_ADD_FILE, file);
        }
        return;
    }
    ProgramFileRecord file;
    // A launched hub shows the label taken from its suffix, such as "host1"; otherwise the general
    // host text is shown, without a number.
    file.Name = m_launched ? HostLabel(m_hostSuffix) : UiText(TXT_UI_HOST_DEVICE);
    file.Section = kHostSection;
    file.TagFileName = record.m_ProjectName + m_hostSuffix;
    file.HostPLCName = record.m_ProtocolName;
    SendProgramFile(WM_ADD_FILE, file);
}

// Unlike the project announcement, this one handles just the hosts listed and sends them as
// imports; an empty list still sends the path and the internal device.
void TagFileAnnouncer::AnnounceHostTagFiles(const ProjectSettings& record, const CDWordArray& hosts) const
{
    SendWorkingPath(record);
    BOOL single = IsSingleDeviceProtocol(record);
    AddInternalDevice(record, FALSE);
    if (single)
        return;
    for (int i = 0; i < hosts.GetSize(); ++i)
    {
        int host = static_cast<int>(hosts[i]);
        ProgramFileRecord file;
        file.Name = NumberedHostName(host);
        file.Section = kHostSection;
        file.HostPLCName = record.m_ProtocolName;
        // Two names share the field, split by "|": project "Demo" with host 3 gives
        // "Demo.host3.tag|" followed by the import file's name.
        file.TagFileName = HostFileName(record.m_ProjectName, host) + "|" + record.m_HostImportFileName;
        SendProgramFile(WM_IMPORT_FILE, file);
    }
}

void TagFileAnnouncer::ClearHostTagFiles(const CDWordArray& hosts) const
{
    CString list;
    // The separator precedes every entry but the first, so hosts 0 and 2 give "host0|host2"; an
    // empty list writes an empty value and the message still goes out.
    for (int i = 0; i < hosts.GetSize(); ++i)
        list.AppendFormat("%shost%lu", i == 0 ? "" : "|", static_cast<unsigned long>(hosts[i]));
    WriteParameterFile(ExternalMessageFileName(WM_CLEAR_ABTAG_FILE) + kLParamFileEnding, "ClearABTagFile",
                       list);
    SendToSlot(SLOT_TAG_EDITOR, WM_CLEAR_ABTAG_FILE, 0, 0);
}

void TagFileAnnouncer::SendWorkingPath(const ProjectSettings& record) const
{
    WriteParameterFile(ExternalMessageFileName(WM_SET_WORKING_PATH) + kLParamFileEnding, "WorkingPath",
                       record.m_ProjectFolder);
    SendToSlot(SLOT_TAG_EDITOR, WM_SET_WORKING_PATH, 0, 0);
}

BOOL TagFileAnnouncer::IsSingleDeviceProtocol(const ProjectSettings& record) const
{
    // The record is const and the request takes a writable address, so a local copy is passed.
    CString protocol = record.m_ProtocolName;
    // Starts at 0 so that a request nobody answers counts as a protocol with separate hosts.
    int32_t single = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_IS_SINGLE_DEVICE_PROTOCOL, reinterpret_cast<WPARAM>(&protocol),
               reinterpret_cast<LPARAM>(&single));
    return single != 0 ? TRUE : FALSE;
}

void TagFileAnnouncer::AddInternalDevice(const ProjectSettings& record, BOOL withCsvFile) const
{
    ProgramFileRecord file;
    file.Name = m_launched ? record.m_ProjectName : UiText(TXT_UI_INTERNAL_DEVICE);
    file.Section = kInternalSection;
    file.TagFileName = record.m_ProjectName + kInternalFileEnding;
    file.HostPLCName = record.m_ProtocolName;
    // The database writes the name straight into the record, so this has to come before the record
    // is sent; in other cases the field keeps its initial value.
    if (withCsvFile && record.m_OperationCode == kOperationFromDatabaseFolder)
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_CSV_FILE_NAME, 0, reinterpret_cast<LPARAM>(&file.CSVFileName));
    SendProgramFile(WM_ADD_FILE, file);
}

void TagFileAnnouncer::SendProgramFile(UINT message, ProgramFileRecord& file) const
{
    // With no parameter folder the write is skipped but the message is still sent.
    CString folder = ParameterFileFolder();
    if (!folder.IsEmpty())
        file.WriteXml(folder + ExternalMessageFileName(message) + kLParamFileEnding);
    // The file name depends on the message alone, so successive hosts use the same path; each
    // record is sent before the next one is written.
    SendToSlot(SLOT_TAG_EDITOR, message, 0, 0);
}
