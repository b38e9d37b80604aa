// The rebuild's tag files: unpacked from the packed tag archive when the folder has one, else written
// anew through the device files' writer with the device manager's tags and those the folder's tag
// files hold (a format of "Device.dat" alone: that file's tags and the addresses collected), with the
// uses the collector found; then every tag file of the folder renamed from the
// previous project name to the current one.
#include "Service/CProjectFilesRebuilder.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "CCrossRefRegistry.h"
#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "FormatProfile.h"
#include "Module.h"
#include "ProgramFolder.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SerializerSeries.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SlotTable.h"

namespace
{
const char kArchiveLibrary[] = "PLUGINS\\Baskel.dll";
const char kAbTagEnding[] = ".ABTag.DAT";
const char kTagEnding[] = ".tag";

bool Exists(const CString& path)
{
    return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// Device, station, bit and address in one key: two equal keys are one device address.
uint64_t AddressKey(const DeviceAddress& address)
{
    return (static_cast<uint64_t>(address.m_DeviceNumber) << 56) |
           (static_cast<uint64_t>(address.m_StationNumber) << 48) |
           (static_cast<uint64_t>(static_cast<uint16_t>(address.m_BitNumber)) << 32) | address.m_AddressNumber;
}

const DeviceAddress& AddressOf(const DeviceFileRecord& tags, int i)
{
    return static_cast<const AddressUseRecord*>(tags.m_Addresses[i])->m_Address;
}

// The collector's entries of each address, in the order found: a project's tags and the addresses
// its files use both run to thousands, so each tag finds its entries by its key, not by a walk.
using CollectedByAddress = std::unordered_map<uint64_t, std::vector<const TextArrayRecord*>>;

CollectedByAddress CollectedEntries(const CCrossRefRegistry& collector)
{
    CollectedByAddress entries;
    for (const auto& entry : collector.TagUses())
        entries[AddressKey(entry->m_Address)].push_back(entry.get());
    return entries;
}

// The tag's uses become the ones the collector found for its address.
void TakeCollectedUses(const CollectedByAddress& collected, DeviceFileRecord& tags)
{
    for (int i = 0; i < tags.m_Addresses.GetSize(); ++i)
    {
        auto& tag = *static_cast<AddressUseRecord*>(tags.m_Addresses[i]);
        tag.m_Uses.DeleteAll();
        const auto found = collected.find(AddressKey(tag.m_Address));
        if (found == collected.end())
            continue;
        for (const TextArrayRecord* entry : found->second)
            for (const auto& use : entry->m_Uses)
                tag.m_Uses.Add(UsageItem::ToAddressUse(*use));
    }
}

// A tag for every address the collector found that none of the list has, appended in the order found.
void AddCollectedAddresses(const CCrossRefRegistry& collector, DeviceFileRecord& tags)
{
    std::unordered_set<uint64_t> listed;
    for (int i = 0; i < tags.m_Addresses.GetSize(); ++i)
        listed.insert(AddressKey(AddressOf(tags, i)));
    for (const auto& entry : collector.TagUses())
    {
        if (!listed.insert(AddressKey(entry->m_Address)).second)
            continue;
        auto* tag = new AddressUseRecord;
        tag->m_Address = entry->m_Address;
        tags.m_Addresses.Add(TakeOwnership(tag));
    }
}

// The pieces of a name up to and including each point, from the left.
std::vector<CString> PointPrefixes(const CString& name)
{
    std::vector<CString> prefixes;
    for (int point = name.Find('.'); point >= 0; point = name.Find('.', point + 1))
        prefixes.push_back(name.Left(point + 1));
    return prefixes;
}

// The name's last two point-separated parts with their points (".host1.tag"), or its last one.
CString LastTwoParts(const CString& name)
{
    const int last = name.ReverseFind('.');
    if (last <= 0)
        return name.Mid(last < 0 ? 0 : last);
    const int before = name.Left(last).ReverseFind('.');
    return name.Mid(before >= 0 ? before : last);
}

// The stored tags whose address no tag of the list has join it: an older project is rebuilt before
// the device manager has taken its device data over, so the folder's tag files are all there is of
// its tags. The stored ones left over are freed.
void KeepStoredTags(DeviceFileRecord& stored, DeviceFileRecord& tags)
{
    // Only the list's own tags count: two stored tags of one address both join it.
    std::unordered_set<uint64_t> known;
    for (int k = 0; k < tags.m_Addresses.GetSize(); ++k)
        known.insert(AddressKey(AddressOf(tags, k)));
    for (int i = 0; i < stored.m_Addresses.GetSize(); ++i)
    {
        if (known.count(AddressKey(AddressOf(stored, i))) != 0)
            continue;
        tags.m_Addresses.Add(stored.m_Addresses.ReleaseAt(i));
    }
    stored.m_Addresses.DeleteAll();
}

bool MoveOver(const CString& from, const CString& to)
{
    return ::MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != FALSE;
}
} // namespace

LRESULT CProjectFilesRebuilder::TagFileStep(const ProjectSettings& record)
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TAG_ARCHIVE_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    const CString archive = m_folder + m_collector->m_ProjectName + "." + extension;
    const bool packed = !extension.IsEmpty() && Exists(archive);
    const LRESULT answer = packed                    ? UnpackTagArchive(archive)
                           : m_format.writesTagFiles ? WriteTagFiles(record)
                                                     : 1;
    RenameTagFiles();
    return answer;
}

LRESULT CProjectFilesRebuilder::UnpackTagArchive(const CString& archive)
{
    return UnpackArchive(archive, m_folder);
}

LRESULT CProjectFilesRebuilder::UnpackArchive(const CString& archive, const CString& folder)
{
    HINSTANCE library = AfxLoadLibrary(MainProgramFolder() + kArchiveLibrary);
    if (library == nullptr)
        return 0;
    FileListRecord files;
    files.m_Files.Add(archive);
    files.m_Files.Add(folder);
    const LRESULT unpacked =
        SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_UNPACK_TO_FOLDER, 0, reinterpret_cast<LPARAM>(&files));
    AfxFreeLibrary(library);
    return unpacked != 0 ? 1 : 0;
}

LRESULT CProjectFilesRebuilder::WriteTagFiles(const ProjectSettings& record)
{
    if (m_profile.layouts.deviceFiles->deviceDatOnly)
        return WriteDeviceDatOfUses(record);
    DeviceFileRecord projectTags;
    DeviceFileRecord internalTags;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_COLLECT_DEVICE_DATA,
                   static_cast<WPARAM>(DeviceTagFiles(*m_profile.layouts.deviceFiles).KindToWrite(record)),
                   reinterpret_cast<LPARAM>(&projectTags)) == 0 ||
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_COLLECT_DEVICE_DATA, TAG_FILE_INTERNAL_DEVICE,
                   reinterpret_cast<LPARAM>(&internalTags)) == 0)
        return 0;
    DeviceTagFiles files(*m_profile.layouts.deviceFiles);
    DeviceFileRecord storedTags;
    DeviceFileRecord storedInternal;
    files.ReadTagFilesOf(m_folder, m_collector->m_ProjectName, record, storedTags, storedInternal);
    KeepStoredTags(storedTags, projectTags);
    KeepStoredTags(storedInternal, internalTags);
    const CollectedByAddress collected = CollectedEntries(*m_collector);
    TakeCollectedUses(collected, projectTags);
    TakeCollectedUses(collected, internalTags);
    return files.WriteTagFilesOf(m_folder, m_collector->m_ProjectName, record, projectTags, internalTags);
}

// The tags "Device.dat" holds, then every other address the collector found, each with the uses found
// for it; a file that does not read is told and kept.
LRESULT CProjectFilesRebuilder::WriteDeviceDatOfUses(const ProjectSettings& record)
{
    DeviceTagFiles files(*m_profile.layouts.deviceFiles);
    DeviceFileRecord tags;
    DeviceFileRecord none;
    if (!files.ReadTagFilesOf(m_folder, m_collector->m_ProjectName, record, tags, none))
    {
        ReportUnreadable(m_folder + "Device.dat");
        return 0;
    }
    AddCollectedAddresses(*m_collector, tags);
    TakeCollectedUses(CollectedEntries(*m_collector), tags);
    return files.WriteTagFilesOf(m_folder, m_collector->m_ProjectName, record, tags, none);
}

void CProjectFilesRebuilder::RenameTagFiles()
{
    std::vector<CString> names;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(m_folder + "*.*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.push_back(found.cFileName);
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    // Both tests look at the name as it was found.
    for (const CString& name : names)
    {
        const CString path = m_folder + name;
        if (m_series.rebuildRenamesAbTagFiles && name.Find(kAbTagEnding) >= 0)
            RenameAbTagFile(path, name);
        if (name.Find(kTagEnding) < 0)
            continue;
        if (m_format.hostOrQenTagNames)
            RenameToHostOrQen(path);
        else
            RenameTagFile(path, name);
    }
}

// A file already of the target name keeps both: the file stays as it is.
void CProjectFilesRebuilder::RenameToHostOrQen(const CString& path)
{
    const bool host = path.Find("host1.tag") >= 0 || path.Find("Host1.tag") >= 0;
    const CString target = m_folder + m_collector->m_ProjectName + (host ? ".host1.tag" : ".Qen.tag");
    if (target.CompareNoCase(path) != 0 && Exists(path) && !Exists(target))
        ::MoveFileA(path, target);
}

// The current name wins: a file of the target name already there replaces this one.
void CProjectFilesRebuilder::RenameAbTagFile(const CString& path, const CString& fileName)
{
    const CString target = m_folder + m_collector->m_ProjectName + fileName.Mid(fileName.Find('.'));
    if (target.CompareNoCase(path) == 0 || !Exists(path))
        return;
    if (Exists(target))
        ::DeleteFileA(path);
    else
        ::MoveFileA(path, target);
}

void CProjectFilesRebuilder::RenameTagFile(const CString& path, const CString& fileName)
{
    CString prefix;
    for (const CString& piece : PointPrefixes(fileName))
    {
        prefix = piece;
        if (!m_previousName.IsEmpty() && prefix.CompareNoCase(m_previousName + ".") == 0)
            break;
    }
    const bool fromPrevious = !m_previousName.IsEmpty() && prefix.CompareNoCase(m_previousName + ".") == 0;
    if (!fromPrevious)
    {
        // A tag file of another name takes the current one only where no such file is yet.
        const CString target = m_folder + m_collector->m_ProjectName + LastTwoParts(fileName);
        if (target.CompareNoCase(path) != 0 && Exists(path) && !Exists(target))
            ::MoveFileA(path, target);
        return;
    }
    // The rest starts with the point after the previous name; the renamed file wins.
    const CString target = m_folder + m_collector->m_ProjectName + fileName.Mid(prefix.GetLength() - 1);
    if (target.CompareNoCase(path) != 0 && Exists(path))
        MoveOver(path, target);
}
