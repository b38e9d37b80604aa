/*
 * Loads and writes device tags, either as one "Device.dat" or as a tag file, or host documents in
 * its place, plus a file for the internal devices. The format's flags choose the way, and what the
 * caller does not give is asked from other modules by slot messages. LoadDevices turns to the tag
 * files only when "Device.dat" is absent. The reading helpers append to the list m_devices points
 * to, so it must be set before they are called. WriteTagFiles falls back on the open project's
 * folder and tags, while WriteTagFilesOf and ReadTagFilesOf work on the folder, name and records
 * they are given.
 */
#include "SideFiles/DeviceTagFiles.h"

#include <memory>
#include <string>
#include <utility>

#include "CStringArray.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SideFiles/DeviceDatFile.h"
#include "SideFiles/FolderFileNames.h"
#include "SideFiles/FreeSpaceCheck.h"
#include "SideFiles/TagFileDeviceConversion.h"
#include "SlotTable.h"
#include "TagInfo/CHostTagInfoFile.h"
#include "TagInfo/CRocTagInfoFile.h"
#include "TagInfo/CTagInfoFile.h"
#include "TextSplitter.h"
#include "WholeFileWriter.h"

namespace
{
const char kLogixProtocol[] = "Ethernet/IP(Logix Native Tag)";
const char kRocProtocol[] = "ROC Protocol";
const char kInternalDeviceFile[] = ".Qen.tag";
const char kDeviceDat[] = "Device.dat";
constexpr uint8_t kLastStation = 15;

// The text comes back through LPARAM. The message's own result matters only to callers that must
// tell an empty text from a refused question, and they pass a pointer for it.
CString AskText(int slot, UINT message, LRESULT* answer = nullptr)
{
    CString text;
    const LRESULT answered = SendToSlot(slot, message, 0, reinterpret_cast<LPARAM>(&text));
    if (answer != nullptr)
        *answer = answered;
    return text;
}

// Asked from the hub at every use and not kept, because LoadDevices can change the hub's suffix in
// between.
CString TagFileSuffix()
{
    CString suffix;
    SendToSlot(SLOT_HUB, WM_HUB_GET_TAG_FILE_NAME, reinterpret_cast<WPARAM>(&suffix), 0);
    return suffix;
}

ProjectSettings ProjectSettingsNow()
{
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return settings;
}

// The limit is inclusive. ReadHostFiles passes its own, since a link may have more hosts than a
// plain file has stations.
bool StationsInRange(const std::vector<TagInfoEntry>& entries, int lastStation = kLastStation)
{
    for (const TagInfoEntry& entry : entries)
        if (entry.PortNo > lastStation)
            return false;
    return true;
}

bool Exists(const CString& path)
{
    return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}
} // namespace

// The values below are given by position, so they depend on the member order of DeviceFilesFormat.
// A new member belongs at its end, where the shorter lists leave it at its default.
const DeviceFilesFormat DeviceTagFiles::kFormat470 = {};
const DeviceFilesFormat DeviceTagFiles::kFormat410 = {false, true, false, false};
const DeviceFilesFormat DeviceTagFiles::kFormat330 = {false, true, false, false, true};
const DeviceFilesFormat DeviceTagFiles::kFormat450 = {true, false, true, true, false, false};
const DeviceFilesFormat DeviceTagFiles::kFormat270 = {false, true, false, false, false, true, true};
const DeviceFilesFormat DeviceTagFiles::kFormat260 = {false, true, false, false, false, true, true, true};

DeviceTagFiles::DeviceTagFiles(const DeviceFilesFormat& format, const IFreeSpaceQuery& freeSpace)
    : m_format(format), m_freeSpace(&freeSpace)
{
    // Asked once, here: the station flag then holds for every "Device.dat" that LoadDevices reads
    // with this object.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_LINK_FLAG_AND_BASE, reinterpret_cast<WPARAM>(&m_stationFlag),
               reinterpret_cast<LPARAM>(&m_secondValue));
}

// The kind setting or the protocol name alone is enough for the Logix kind, and the name is
// compared without regard to case. A kind that is neither of the two host kinds becomes the plain
// one.
int32_t DeviceTagFiles::WritingKind(const ProjectSettings& settings)
{
    if (settings.m_TagProtocolKind == TAG_FILE_LOGIX_HOSTS ||
        settings.m_ProtocolName.CompareNoCase(kLogixProtocol) == 0)
        return TAG_FILE_LOGIX_HOSTS;
    return settings.m_TagProtocolKind == TAG_FILE_ROC_HOSTS ? TAG_FILE_ROC_HOSTS : TAG_FILE_PLAIN;
}

int32_t DeviceTagFiles::KnownKind(int32_t kind) const
{
    // A kind the format does not have falls back to the plain tag file. Without host link files
    // that is every kind; with them but without the native tag link, Logix becomes plain while ROC
    // stays.
    if (!m_format.hostLinkFiles || (kind == TAG_FILE_LOGIX_HOSTS && !m_format.nativeTagLink))
        return TAG_FILE_PLAIN;
    return kind;
}

int32_t DeviceTagFiles::KindToWrite(const ProjectSettings& settings) const
{
    return KnownKind(WritingKind(settings));
}

// Unlike WritingKind this goes by the protocol name alone, compared exactly, and does not look at
// the kind setting.
int32_t DeviceTagFiles::LoadingKind(const ProjectSettings& settings)
{
    if (settings.m_ProtocolName == kLogixProtocol)
        return TAG_FILE_LOGIX_HOSTS;
    return settings.m_ProtocolName == kRocProtocol ? TAG_FILE_ROC_HOSTS : TAG_FILE_PLAIN;
}

CString DeviceTagFiles::PlainTagFileName(const CString& projectName)
{
    return projectName + TagFileSuffix();
}

CString DeviceTagFiles::FindTagFileSuffix(const CString& folder, const CString& projectName)
{
    CString suffix;
    // Every dot is tried as the end of the project name, so names that hold dots are found too.
    // For project "Line.A" the file "Line.A.Eng.tag" fails at the first dot, matches at the second
    // and gives ".Eng.tag". The internal devices' file is passed over, and of several matching
    // files the last one counts.
    for (const CString& name : FolderFileNames::Matching(folder, "*.tag"))
        for (int dot = name.Find('.'); dot >= 0; dot = name.Find('.', dot + 1))
            if (name.Left(dot).CompareNoCase(projectName) == 0)
            {
                if (name.Mid(dot).Find(kInternalDeviceFile) < 0)
                    suffix = name.Mid(dot);
                break;
            }
    return suffix;
}

LRESULT DeviceTagFiles::LoadDevices(const CString* basePath, DeviceFileRecord& list)
{
    // The same parameter has two meanings: the folder of "Device.dat" for formats with this flag,
    // and the base path of the tag files, without suffix, for the others.
    const bool givenFolder = m_format.deviceDatInGivenFolder && basePath != nullptr;
    if (givenFolder && basePath->IsEmpty())
        return 0;
    LRESULT folderAnswer = 0;
    const CString folder =
        givenFolder ? *basePath : AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, &folderAnswer);
    if (m_format.deviceDatInGivenFolder && !givenFolder && folderAnswer == 0)
        return 0;
    // The text a format gives as the folder of "Device.dat" names no tag files.
    if (givenFolder)
        basePath = nullptr;
    m_path = folder + kDeviceDat;
    if (Exists(m_path))
    {
        // Read into a record of its own, so a refused file leaves the caller's list as it was,
        // even for a format whose "Device.dat" replaces the whole list.
        DeviceFileRecord read;
        if (DeviceDatFile(m_stationFlag, m_format.deviceDatAddressTriple).Read(m_path, read) == 0)
            return 0;
        if (m_format.deviceDatIsWholeList)
            list.RemoveAll();
        for (int i = 0; i < read.m_Addresses.GetSize(); ++i)
            list.m_Addresses.Add(read.m_Addresses.ReleaseAt(i));
        // A "Device.dat" that is there settles the load: no tag file is looked at after it.
        return 1;
    }
    const CString name = AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME);
    // A given base path is read as a plain tag file, whatever protocol the open project has. The
    // project settings are asked only without one.
    const bool given = basePath != nullptr && !basePath->IsEmpty();
    int32_t kind = TAG_FILE_PLAIN;
    if (given)
        m_path = *basePath + TagFileSuffix();
    else
    {
        ProjectSettings settings = ProjectSettingsNow();
        kind = KnownKind(LoadingKind(settings));
        if (kind == TAG_FILE_LOGIX_HOSTS)
        {
            // A project that names no tag folder keeps its host tag files in its own folder: a text of
            // the empty names would name no file, and the device manager would give up the documents
            // it has just read.
            CString tagFile = settings.m_field114.IsEmpty()
                                  ? folder + name
                                  : settings.m_field114 + "\\" + settings.m_HostImportFileName;
            // The device manager has to open the host documents before ReadHostFiles below reads
            // them back.
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN_TAG_FILE, reinterpret_cast<WPARAM>(&kind),
                       reinterpret_cast<LPARAM>(&tagFile));
        }
        else if (kind == TAG_FILE_ROC_HOSTS)
        {
            CString unused;
            SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEMPLATE_FOLDER, settings.m_TagSourceKind,
                       reinterpret_cast<LPARAM>(&unused));
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LOAD_ROC_TAGS,
                       reinterpret_cast<WPARAM>(&settings.m_field114), 0);
        }
        else
        {
            // Without a file of the project's the hub's suffix stays.
            CString suffix = FindTagFileSuffix(folder, name);
            // The suffix has to reach the hub before TagFileSuffix is asked for the path below,
            // which then names the file just found.
            if (!suffix.IsEmpty())
                SendToSlot(SLOT_HUB, WM_HUB_SET_TAG_FILE_NAME, reinterpret_cast<WPARAM>(&suffix), 0);
            m_path = folder + name + TagFileSuffix();
        }
    }
    m_devices = &list;
    // The tags read from here on go behind those already in the list, and this count lets a
    // refusal cut off just the new ones.
    const int appended = static_cast<int>(list.m_Addresses.GetSize());
    const BOOL read = kind == TAG_FILE_PLAIN ? ReadPlainTagFile(m_path, TAG_FILE_PLAIN)
                                             : ReadHostFiles(folder + name, kind);
    if (!read || folderAnswer == 0)
    {
        // The tags of a refused file, or of a project without a folder, are not taken.
        list.m_Addresses.Resize(appended);
        return 0;
    }
    // The internal devices' file lies beside the project's tag file, under the same base path.
    const CString internalFile = (given ? *basePath : folder + name) + kInternalDeviceFile;
    return ReadPlainTagFile(internalFile, TAG_FILE_INTERNAL_DEVICE) ? 1 : 0;
}

// A missing file gives no tags; a file naming a station beyond 15 is refused whole.
BOOL DeviceTagFiles::ReadPlainTagFile(const CString& path, int32_t kind)
{
    CTagInfoFile file;
    if (!file.Load(path))
        return TRUE;
    // Checked over all entries before the first is added, so a refused file adds nothing to
    // m_devices.
    if (!StationsInRange(file.m_Entries))
        return FALSE;
    for (TagInfoEntry& entry : file.m_Entries)
        m_devices->m_Addresses.Add(TakeOwnership(TagFileDeviceConversion::FromTagFile(std::move(entry), kind)));
    return TRUE;
}

BOOL DeviceTagFiles::ReadHostFiles(const CString& basePath, int32_t kind)
{
    // Every host whose document the device manager opens is read back, as every one is saved: the
    // native-tag link has 32 hosts, the ROC link 16.
    std::vector<TagInfoEntry> entries;
    int hostCount = CHostTagInfoFile::kSavedHosts;
    if (kind == TAG_FILE_LOGIX_HOSTS)
    {
        CHostTagInfoFile hosts;
        for (int host = 0; host < hostCount; ++host)
            hosts.ReadHostDocument(host);
        entries = std::move(hosts.m_Entries);
    }
    else
    {
        // The message takes a pointer to a text that is not const, so it gets a copy of the base
        // path.
        CString base = basePath;
        SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_NATIVE_TAG_XML, reinterpret_cast<WPARAM>(&base),
                   reinterpret_cast<LPARAM>(&base));
        CRocTagInfoFile hosts;
        hostCount = CRocTagInfoFile::kHostCount;
        for (int host = 0; host < hostCount; ++host)
            hosts.CollectHostTags(host);
        entries = std::move(hosts.m_Entries);
    }
    // The highest station follows from the number of hosts: 32 hosts allow 0 to 31, and 16 hosts
    // allow 0 to 15.
    if (!StationsInRange(entries, hostCount - 1))
        return FALSE;
    for (TagInfoEntry& entry : entries)
        m_devices->m_Addresses.Add(TakeOwnership(TagFileDeviceConversion::FromTagFile(std::move(entry), kind)));
    return TRUE;
}

// Writes the project's tag file or host documents first and the internal devices' file second.
// Without a list the device manager is asked for the tags of each file separately. Formats that
// keep their tags in "Device.dat" alone branch off at once.
LRESULT DeviceTagFiles::WriteTagFiles(const CString* folderGiven, DeviceFileRecord* list)
{
    if (m_format.deviceDatOnly)
        return WriteDeviceDat(folderGiven, list);
    const ProjectSettings settings = ProjectSettingsNow();
    LRESULT nameAnswer = 0;
    const CString folder =
        folderGiven != nullptr ? *folderGiven : AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER);
    const CString name = AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, &nameAnswer);
    // The file names are built from the project name, so nothing is written without one.
    if (nameAnswer == 0 || name.IsEmpty())
        return 0;
    m_path = folder + name + TagFileSuffix();
    // With a list given, the kind setting alone decides. Without one, WritingKind also takes the
    // protocol name into account.
    const int32_t kind =
        KnownKind(list != nullptr ? static_cast<int32_t>(settings.m_TagProtocolKind) : WritingKind(settings));
    // Stays FALSE when the device manager delivers no tags. The internal devices' file is still
    // written then, but the result is 0.
    BOOL projectFile = FALSE;
    {
        // The block ends the life of the collected project tags before the internal ones are
        // collected, so the two collections are not in memory together.
        std::unique_ptr<DeviceFileRecord> created;
        DeviceFileRecord* tags = list;
        if (tags == nullptr)
        {
            created = std::make_unique<DeviceFileRecord>();
            if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_COLLECT_DEVICE_DATA, static_cast<WPARAM>(kind),
                           reinterpret_cast<LPARAM>(created.get())) != 0)
                tags = created.get();
        }
        if (tags != nullptr)
            projectFile = kind == TAG_FILE_LOGIX_HOSTS || kind == TAG_FILE_ROC_HOSTS
                              ? WriteHostTagFiles(folder + name, kind, *tags)
                              : WritePlainTagFile(m_path, *tags);
    }
    m_path = folder + name + kInternalDeviceFile;
    std::unique_ptr<DeviceFileRecord> created;
    // A list from the caller serves this file too. Only without one is the device manager asked
    // again, now for the internal devices.
    DeviceFileRecord* tags = list;
    if (tags == nullptr)
    {
        created = std::make_unique<DeviceFileRecord>();
        if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_COLLECT_DEVICE_DATA, TAG_FILE_INTERNAL_DEVICE,
                       reinterpret_cast<LPARAM>(created.get())) == 0)
            return 0;
        tags = created.get();
    }
    const BOOL internalFile = WritePlainTagFile(m_path, *tags);
    return projectFile && internalFile ? 1 : 0;
}

LRESULT DeviceTagFiles::WriteDeviceDat(const CString* folderGiven, DeviceFileRecord* list)
{
    // Starts at 1 so that a given folder, for which no question is sent, passes the test below.
    LRESULT folderAnswer = 1;
    const CString folder =
        folderGiven != nullptr ? *folderGiven : AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, &folderAnswer);
    if (folderAnswer == 0 || folder.IsEmpty())
        return 0;
    std::unique_ptr<DeviceFileRecord> created;
    if (list == nullptr)
    {
        created = std::make_unique<DeviceFileRecord>();
        if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_COLLECT_DEVICE_DATA, 0, reinterpret_cast<LPARAM>(created.get())) == 0)
            return 0;
        // The record stays owned by created, which lives until the write below is done.
        list = created.get();
    }
    m_path = folder + kDeviceDat;
    return DeviceDatFile::Write(m_path, *list, m_format.deviceDatAddressTriple);
}

bool DeviceTagFiles::NamesTagsByAddress()
{
    int32_t setting = 0;
    // The core's host protocol code is asked only when the project manager answers 0. Whichever of
    // them fills the setting, the value 1 means names by address.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_A, 0,
                   reinterpret_cast<LPARAM>(&setting)) == 0)
        SendToSlot(SLOT_CORE, WM_CORE_GET_HOST_PROTOCOL_CODE, 0, reinterpret_cast<LPARAM>(&setting));
    return setting == 1;
}

// Builds a tag's name from its address, as the device manager formats it and then converts it from
// display notation. A result that is not exactly two pieces, device and number, is returned as it
// is. For formats with padded names the number is filled with zeros to the digit count of the
// device.
CString DeviceTagFiles::NameFromAddress(const AddressUseRecord& tag) const
{
    // The message takes a pointer that is not const, so it gets a copy and the tag stays as it is.
    DeviceAddress address(tag.m_Address);
    CString text;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&address),
               reinterpret_cast<LPARAM>(&text));
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FROM_DISPLAY_NOTATION, 0, reinterpret_cast<LPARAM>(&text));
    CStringArray pieces;
    TextSplitter::Split(text, " ", FALSE, FALSE, pieces);
    if (pieces.GetSize() != 2)
        return text;
    if (!m_format.paddedAddressNames)
        return pieces[0] + " " + pieces[1];
    int32_t width = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_DIGIT_COUNT, tag.m_Address.m_DeviceNumber,
               reinterpret_cast<LPARAM>(&width));
    const CString& number = pieces[1];
    const int dash = number.Find('-');
    // Only the digits before a dash count towards the width. With a width of 4, "10-3" has two
    // digits and becomes "0010-3", and "100" becomes "0100". A number already wide enough gets no
    // zeros.
    const int digits = dash < 0 ? number.GetLength() : dash;
    CString zeros;
    for (int i = digits; i < width; ++i)
        zeros += "0";
    return pieces[0] + " " + zeros + number;
}

// Writes the tags of the given project without asking the device manager to collect any. The
// project tags and the internal ones come as separate records, each for its own file.
LRESULT DeviceTagFiles::WriteTagFilesOf(const CString& folder, const CString& name,
                                        const ProjectSettings& settings, const DeviceFileRecord& projectTags,
                                        const DeviceFileRecord& internalTags)
{
    if (name.IsEmpty())
        return 0;
    if (m_format.deviceDatOnly)
    {
        m_path = folder + kDeviceDat;
        // An empty list leaves an existing "Device.dat" alone and counts as success. Without such
        // a file an empty one is written.
        return projectTags.m_Addresses.GetSize() == 0 && Exists(m_path) ? 1 : DeviceDatFile::Write(m_path, projectTags, m_format.deviceDatAddressTriple);
    }
    const int32_t kind = KindToWrite(settings);
    m_path = folder + name + TagFileSuffix();
    // No tags to write keeps a file that is there: it may hold what no list knows (a file that does
    // not read, tags of a kind not loaded).
    const auto keeps = [](const CString& path, const DeviceFileRecord& tags)
    { return tags.m_Addresses.GetSize() == 0 && Exists(path); };
    // Starts as TRUE because a file that is kept counts as written.
    BOOL projectFile = TRUE;
    if (kind == TAG_FILE_LOGIX_HOSTS || kind == TAG_FILE_ROC_HOSTS)
        projectFile = WriteHostTagFiles(folder + name, kind, projectTags);
    else if (!keeps(m_path, projectTags))
        projectFile = WritePlainTagFile(m_path, projectTags);
    m_path = folder + name + kInternalDeviceFile;
    // Written even when the project's file has failed. The result is 1 only when both went well.
    const BOOL internalFile = keeps(m_path, internalTags) ? TRUE : WritePlainTagFile(m_path, internalTags);
    return projectFile && internalFile ? 1 : 0;
}

BOOL DeviceTagFiles::ReadTagFilesOf(const CString& folder, const CString& name,
                                    const ProjectSettings& settings, DeviceFileRecord& projectTags,
                                    DeviceFileRecord& internalTags)
{
    if (m_format.deviceDatOnly)
    {
        const CString path = folder + kDeviceDat;
        // The station flag is 1 here whatever the project manager answered, so the stations stay
        // as the file gives them. A missing file is success with no tags.
        return !Exists(path) || DeviceDatFile(1, m_format.deviceDatAddressTriple).Read(path, projectTags) == 1 ? TRUE : FALSE;
    }
    BOOL read = TRUE;
    // For the host kinds there is no plain file to read: projectTags stays as it came, and read
    // stays TRUE.
    if (KindToWrite(settings) == TAG_FILE_PLAIN)
    {
        m_devices = &projectTags;
        read = ReadPlainTagFile(folder + name + TagFileSuffix(), TAG_FILE_PLAIN);
    }
    // The helper appends to whatever m_devices points to, so it is turned to the internal record
    // before the second read.
    m_devices = &internalTags;
    const BOOL internalRead = ReadPlainTagFile(folder + name + kInternalDeviceFile, TAG_FILE_INTERNAL_DEVICE);
    // The records belong to the caller, so the pointer must not outlast this call.
    m_devices = nullptr;
    return read && internalRead;
}

BOOL DeviceTagFiles::WritePlainTagFile(const CString& path, const DeviceFileRecord& tags)
{
    // Asked once for the whole file, as the answer holds for all its tags and each question is a
    // message to another module.
    const bool byAddress = NamesTagsByAddress();
    CTagInfoFile file;
    file.m_Entries.reserve(static_cast<size_t>(tags.m_Addresses.GetSize()));
    for (int i = 0; i < tags.m_Addresses.GetSize(); ++i)
    {
        const auto& tag = *static_cast<const AddressUseRecord*>(tags.m_Addresses[i]);
        TagInfoEntry entry = TagFileDeviceConversion::ToTagFile(tag, false, m_format.soundAndItemUses);
        if (byAddress)
            entry.Name = NameFromAddress(tag);
        file.m_Entries.push_back(std::move(entry));
    }
    // A full disk is told (text 264) before anything is written: the old file stays.
    std::string markup;
    // The document is first made in memory, so its exact size is known for the free-space check
    // before the file is touched.
    if (!file.MakeDocument(markup) ||
        !FreeSpaceCheck::HasRoom(*m_freeSpace, path, markup.size(), TXT_MSG_SER_DISK_FULL))
        return FALSE;
    return WholeFileWriter::Write(path, markup.data(), static_cast<uint32_t>(markup.size()));
}

// Tags of another kind are left out; the last tag's kind, or the requested one for no tags, picks the files.
BOOL DeviceTagFiles::WriteHostTagFiles(const CString& basePath, int32_t kind, const DeviceFileRecord& tags)
{
    CHostTagInfoFile logixHosts;
    CRocTagInfoFile rocHosts;
    int32_t lastKind = kind;
    for (int i = 0; i < tags.m_Addresses.GetSize(); ++i)
    {
        // The list holds its records under a base type, hence the cast to the tag record.
        const auto& tag = *static_cast<const AddressUseRecord*>(tags.m_Addresses[i]);
        TagInfoEntry entry = TagFileDeviceConversion::ToTagFile(tag, true);
        lastKind = entry.Kind;
        if (entry.Kind == TAG_FILE_LOGIX_HOSTS)
            logixHosts.m_Entries.push_back(entry);
        else if (entry.Kind == TAG_FILE_ROC_HOSTS)
            rocHosts.m_Entries.push_back(entry);
    }
    // The host documents the device manager holds already carry every use; they are saved as they stand.
    if (lastKind == TAG_FILE_LOGIX_HOSTS)
        return logixHosts.SaveHostDocuments(basePath);
    if (lastKind == TAG_FILE_ROC_HOSTS)
        return rocHosts.Save(basePath);
    // A kind that is neither of the two has no host documents to save, which counts as success.
    return TRUE;
}

// Brings the cross references of a single tag up to date in the host files of the open project.
// The result is 1 also when there is nothing to do, and 0 when no project name is answered or the
// update fails.
LRESULT DeviceTagFiles::UpdateLogixDevice(const AddressUseRecord* device, LPARAM flag)
{
    const ProjectSettings settings = ProjectSettingsNow();
    const CString folder = AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER);
    LRESULT nameAnswer = 0;
    const CString name = AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, &nameAnswer);
    // Asked before the other conditions, so without a project the result is 0 even for a null
    // device.
    if (nameAnswer == 0)
        return nameAnswer;
    if (flag != 0 || device == nullptr || settings.m_TagProtocolKind != TAG_FILE_LOGIX_HOSTS)
        return 1;
    TagInfoEntry entry = TagFileDeviceConversion::ToTagFile(*device, true);
    // The project may be of the Logix kind while this tag is not, so the tag's own kind is checked
    // after the conversion.
    if (entry.Kind != TAG_FILE_LOGIX_HOSTS)
        return 1;
    CHostTagInfoFile hosts;
    hosts.m_Entries.push_back(entry);
    return hosts.UpdateCrossReferences(folder + name) ? 1 : 0;
}
