// The tag-information requests: the empty tag files of a new project and the native tag table.
#include "Service/CSerializerWnd.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Tags/CTagRefArray.h"
#include "WholeFileWriter.h"
#include "SlotTable.h"
#include "TagInfo/CHostTagInfoFile.h"
#include "TagInfo/CNativeTagTableBuilder.h"
#include "TagInfo/CRocTagInfoFile.h"
#include "TagInfo/CTagInfoFile.h"

namespace
{
const char kInternalDeviceFile[] = ".Qen.tag";
const char kDefaultHostFile[] = ".host1.tag";
constexpr int kLastHost = CHostTagInfoFile::kSavedHosts - 1;

bool FolderExists(const CString& folder)
{
    DWORD attributes = ::GetFileAttributesA(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
} // namespace

CString CSerializerWnd::ProjectPathBase()
{
    CString folder;
    CString name;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&name));
    if (folder.IsEmpty() || name.IsEmpty() || !FolderExists(folder))
        return CString();
    return folder + name;
}

// 1 once both empty files are written; 0 when there is no project or a file could not be written.
LRESULT CSerializerWnd::OnWriteTagInfoXml(WPARAM, LPARAM)
{
    CString pathBase = ProjectPathBase();
    if (pathBase.IsEmpty())
        return 0;
    CString hostFile;
    SendToSlot(SLOT_HUB, WM_HUB_GET_TAG_FILE_NAME, reinterpret_cast<WPARAM>(&hostFile), 0);
    if (hostFile.IsEmpty())
        hostFile = kDefaultHostFile;
    CTagInfoFile file;
    file.m_ChangedFile = 0;
    BOOL internalWritten = file.Save(pathBase + kInternalDeviceFile);
    BOOL hostWritten = file.Save(pathBase + hostFile);
    return internalWritten && hostWritten ? 1 : 0;
}

// wParam the host file's path, lParam its host number: writes the internal device's file when it is
// missing, then the host's file anew. 1 once the files are written, 0 when one could not be.
LRESULT CSerializerWnd::OnWriteStationTagXml(WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    const auto* hostNumber = reinterpret_cast<const int*>(lParam);
    CString pathBase = ProjectPathBase();
    // Host files lie beside the project's other files, never elsewhere, and belong to one of the 32 hosts
    // whose documents are saved.
    if (path == nullptr || hostNumber == nullptr || *hostNumber < 0 || *hostNumber > kLastHost ||
        pathBase.IsEmpty() ||
        path->GetLength() <= pathBase.GetLength() ||
        path->Left(pathBase.GetLength()).CompareNoCase(pathBase) != 0 || path->Find("..") >= 0)
        return 0;
    CHostTagInfoFile file;
    file.m_ChangedFile = 0;
    CString internalFile = pathBase + kInternalDeviceFile;
    if (::GetFileAttributesA(internalFile) == INVALID_FILE_ATTRIBUTES &&
        !file.WriteStationFile(internalFile, CHostTagInfoFile::kNoStation))
        return 0;
    return file.WriteStationFile(*path, *hostNumber) ? 1 : 0;
}

// wParam the base path of the tag files (the project folder and name), lParam unused: writes the
// missing internal device's file and host files of the ROC link. 1 once every missing file is written.
LRESULT CSerializerWnd::OnCreateRocTagFiles(WPARAM wParam, LPARAM)
{
    const auto* base = reinterpret_cast<const CString*>(wParam);
    CString pathBase = ProjectPathBase();
    // The files belong beside the open project's, never elsewhere.
    if (base == nullptr || pathBase.IsEmpty() || base->CompareNoCase(pathBase) != 0)
        return 0;
    CRocTagInfoFile file;
    file.m_ChangedFile = 0;
    CString internalFile = pathBase + kInternalDeviceFile;
    BOOL written = TRUE;
    if (::GetFileAttributesA(internalFile) == INVALID_FILE_ATTRIBUTES)
        written = file.CreateInternalFile(internalFile);
    return file.CreateHostFiles(pathBase) && written ? 1 : 0;
}

// The project database's answer to the extension request once the file is written whole; 0 when
// there is no project folder or the file could not be written.
LRESULT CSerializerWnd::OnBuildNativeTagTable(WPARAM, LPARAM)
{
    CString pathBase = ProjectPathBase();
    CString extension;
    LRESULT answer = SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION, 0,
                                reinterpret_cast<LPARAM>(&extension));
    if (pathBase.IsEmpty())
        return 0;
    CNativeTagTableBuilder builder;
    for (int station = 0; station < CNativeTagTableBuilder::kStationCount; ++station)
    {
        CTagRefArray document;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_HOST_TAG_DOCUMENT, reinterpret_cast<WPARAM>(&station),
                   reinterpret_cast<LPARAM>(&document));
        builder.AddStation(document.GetNode());
    }
    std::vector<uint8_t> bytes = builder.FileBytes();
    if (!WholeFileWriter::Write(pathBase + "." + extension, bytes.data(),
                                static_cast<uint32_t>(bytes.size())))
        return 0;
    return answer;
}

LRESULT CSerializerWnd::OnNativeTagsReserved(WPARAM, LPARAM)
{
    CNativeTagTableBuilder builder;
    return 1;
}
