#include "SideFiles/TagFilePacking.h"

#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Module.h"
#include "ProgramFolder.h"
#include "Records/Project/ProjectSettings.h"
#include "SideFiles/TagFilePackList.h"
#include "SlotTable.h"

namespace
{
const char kArchiveLibrary[] = "PLUGINS\\Baskel.dll";
}

// The files are packed only once they are written and the project's folder and name are known.
LRESULT TagFilePacking::WriteAndPack(const DeviceFilesFormat& format, const CString* folderGiven,
                                     DeviceFileRecord* tags)
{
    DeviceTagFiles files(format);
    const LRESULT written = files.WriteTagFiles(folderGiven, tags);
    if (written != 1)
        return written;
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    CString folder;
    CString name;
    const LRESULT folderAnswer =
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    if (folderAnswer != 1)
        return folderAnswer;
    const LRESULT nameAnswer =
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&name));
    if (nameAnswer != 1)
        return nameAnswer;
    CString suffix;
    SendToSlot(SLOT_HUB, WM_HUB_GET_TAG_FILE_NAME, reinterpret_cast<WPARAM>(&suffix), 0);
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TAG_ARCHIVE_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    // Without an extension the archive would take the name of a file it packs and replace it.
    if (extension.IsEmpty())
        return 0;
    FileListRecord list;
    if (format.deviceDatOnly)
        TagFilePackList::FillDeviceDat(folderGiven != nullptr ? *folderGiven : folder, name, extension, list);
    else
        TagFilePackList::Fill(files.KindToWrite(settings), folder, name, suffix, extension, list);
    // An archive library that does not load leaves the slot empty, and the pack then answers 0.
    HINSTANCE archive = AfxLoadLibrary(MainProgramFolder() + kArchiveLibrary);
    const LRESULT packed = SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_PACK_LIST, 0, reinterpret_cast<LPARAM>(&list));
    if (archive != nullptr)
        AfxFreeLibrary(archive);
    return packed != 0 ? 1 : 0;
}
