// The binary project file as a whole (save and load through the settings records) and the queries
// that read single facts of a stored file without converting it: the header, the user accounts, the
// start blocks, two words of system block 3, and the addresses and rename of the tag-file packing.
#include "Format470/CProjectDatFile.h"

#include <cstring>
#include <initializer_list>

#include "CFile.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format470/FixedTextField.h"
#include "Format470/ProjectFileAddress.h"
#include "FormatProfile.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "SlotTable.h"
#include "UiText.h"

using ProjectFileAddress::Bits;

namespace
{
constexpr uint8_t kAddress36InUse = 0x40; // bit 6 of byte 34
// The stored codes of the trigger modes 4 and 5, whose operand is an address.
constexpr uint8_t kStoredAddressModeA = 0;
constexpr uint8_t kStoredAddressModeB = 1;
// These are the blocks at the front of the file in their stored order, so this sum is also the
// file offset of the byte after them. Reading this prefix alone saves the queries from loading the
// whole file.
constexpr size_t kStartBlocksSize =
    sizeof(ProjectFileHeader) + sizeof(SystemBlock1) + sizeof(TagRefSpec) + sizeof(SystemBlock2);
constexpr size_t kWordPairBlocksSize = kStartBlocksSize + sizeof(OptionPairBlock) + sizeof(TagRefSpec) +
                                       sizeof(SystemBlock3);
// The build stops here when a block change alters either sum. The offsets below count from the
// start of the file and rely on these sizes: the word at 110 takes two bytes and so ends exactly
// at 112.
static_assert(kStartBlocksSize == 76 && kWordPairBlocksSize == 112, "the start blocks of the file layout");
// File offsets of the single words the queries read.
constexpr size_t kOpt64Offset = 64;
constexpr size_t kWord108Offset = 108;
constexpr size_t kWord110Offset = 110;
} // namespace

// Succeeds only when the file holds at least the requested number of bytes. MFC exceptions are
// caught and deleted here, so a caller sees a plain false. After a failure the buffer may already
// hold part of the data and must not be used.
bool CProjectDatFile::ReadFileStart(const CString& path, void* bytes, UINT size)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    try
    {
        const UINT read = file.Read(bytes, size);
        file.Close();
        // CFile::Read returns a smaller count at the end of the file and does not throw, so this
        // comparison is what catches a short file.
        return read == size;
    }
    catch (CException* error)
    {
        error->Delete();
        return false;
    }
}

bool CProjectDatFile::ReadHeaderOf(const CString& path, ProjectFileHeader& header)
{
    return ReadFileStart(path, &header, sizeof header);
}

// Unlike ReadHeaderOf, this accepts a file shorter than the header: fields the file does not reach
// keep the values the caller put in. It returns false for a file that cannot be opened or read, or
// is empty.
bool CProjectDatFile::ReadHeaderStartOf(const CString& path, ProjectFileHeader& header)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    // The copy starts with the caller's values, so a partial read replaces only its front. It also
    // keeps the caller's header unchanged when the read throws.
    ProjectFileHeader read = header;
    try
    {
        const UINT count = file.Read(&read, sizeof read);
        file.Close();
        if (count == 0)
            return false;
    }
    catch (CException* error)
    {
        error->Delete();
        return false;
    }
    header = read;
    return true;
}

// Folder and name are joined with nothing between them, so the project folder must end with its
// own separator. The project database fills in the extension through the pointer in the message.
CString CProjectDatFile::BinaryFilePath(const ProjectSettings& settings)
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TRANSFER_FILE_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    return settings.m_ProjectFolder + settings.m_ProjectName + "." + extension;
}

void CProjectDatFile::HeaderToSettings(const ProjectFileHeader& header, const FormatProfile& profile,
                                       ProjectSettings& settings)
{
    settings.m_FileLength = header.lengthLow;
    settings.m_ModelCode = profile.ModelOfHeader(header.model);
    settings.m_FormatVersionText = FormatVersion(header);
    settings.m_Opt8 = header.opt8;
    settings.m_ModelVariant = header.mode;
    settings.m_Opt18 = header.opt18;
    settings.m_Opt19 = header.opt19;
    settings.m_Opt20 = header.opt20;
}

// Returns 1 when the file fits and 0 after telling the user that it does not. m_filePath and
// m_fileSize must both be set before the call.
int CProjectDatFile::CheckDiskSpace()
{
    uint32_t existing = 0;
    CString path = m_filePath;
    SendToSlot(SLOT_HUB, WM_HUB_GET_FILE_SIZE, reinterpret_cast<WPARAM>(&path), reinterpret_cast<LPARAM>(&existing));
    // The file already at this path counts as available space. With 300 bytes free, an old file of
    // 500 and a new one of 700, 300 + 500 covers 700 and the save goes on.
    if (SafeSettingsFileWrite::s_freeSpace(m_filePath) + existing >= static_cast<uint64_t>(m_fileSize))
        return 1;
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
    return 0;
}

int CProjectDatFile::SaveProjectFile(ProjectSettingsBundle* bundle)
{
    if (bundle == nullptr)
        return 0;
    const int converted = FromSettings(*bundle);
    if (converted != 1)
        return converted;
    // Without a project folder there is no place to write. The blocks stay converted in this
    // object and the call still counts as a success.
    if (bundle->m_Settings.m_ProjectFolder.IsEmpty())
        return 1;
    m_filePath = BinaryFilePath(bundle->m_Settings);
    // The size must be taken after FromSettings has filled the blocks and before CheckDiskSpace
    // compares it.
    GetFileSize();
    if (CheckDiskSpace() == 0)
        return 0;
    return WriteFile(m_filePath);
}

// The bundle must already carry the project folder and name, because the path is built from them.
// Its settings are filled only after the whole file has been read.
int CProjectDatFile::LoadProjectFile(ProjectSettingsBundle* bundle)
{
    if (bundle == nullptr)
        return 0;
    if (ReadFile(BinaryFilePath(bundle->m_Settings)) != 1)
        return 0;
    return ToSettings(*bundle);
}

int CProjectDatFile::ReadHeaderFile(ProjectSettings* settings)
{
    if (settings == nullptr)
        return 0;
    ProjectFileHeader header;
    if (!ReadHeaderOf(BinaryFilePath(*settings), header))
        return 0;
    HeaderToSettings(header, m_profile, *settings);
    settings->m_Opt21 = header.opt21;
    return 1;
}

// A missing argument counts as done and gives 1; only a file that cannot be read gives 0. The
// whole file is read into this object, so blocks held from an earlier call are replaced.
int CProjectDatFile::ReadEntryList(ProjectSettings* settings, AddressListSetting* list)
{
    if (settings == nullptr || list == nullptr)
        return 1;
    if (ReadFile(BinaryFilePath(*settings)) != 1)
        return 0;
    AppendAccounts(m_accounts, *list);
    return 1;
}

// The result is 1 in every case. A missing or short file shows only in the value: opt64 stays 0,
// so m_Opt64 becomes 0.
int CProjectDatFile::ReadStartBlocks(const CString& path, ProjectSettings* settings)
{
    uint8_t start[kStartBlocksSize] = {};
    const bool read = ReadFileStart(path, start, sizeof start);
    int16_t opt64 = 0;
    if (read)
        memcpy(&opt64, start + kOpt64Offset, sizeof opt64);
    if (settings != nullptr)
        settings->m_Opt64 = opt64 != 0 ? 1 : 0;
    return 1;
}

// Needs the full 112 bytes, since the pair is the last four of them. On failure the pair in the
// settings keeps its values.
int CProjectDatFile::ReadWordPair(const CString& path, ProjectSettingsBundle* bundle)
{
    uint8_t start[kWordPairBlocksSize] = {};
    if (bundle == nullptr || !ReadFileStart(path, start, sizeof start))
        return 0;
    std::array<uint16_t, 2>& pair = bundle->m_Settings.m_LinkAreaSizes;
    memcpy(&pair[0], start + kWord108Offset, sizeof pair[0]);
    memcpy(&pair[1], start + kWord110Offset, sizeof pair[1]);
    return 1;
}

// Only the project name reaches the settings. The rest stays in this object's blocks, where
// CollectAddresses and RewriteWithName work on it.
int CProjectDatFile::ReadBlocks(ProjectSettingsBundle& bundle)
{
    const int read = ReadFile(BinaryFilePath(bundle.m_Settings));
    if (read == 1)
        bundle.m_Settings.m_ProjectName = FieldText(m_texts.projectName);
    return read;
}

// The blocks must have been read or converted before. An address stored in two places is reported
// twice, so the callback has to cope with repeats.
int CProjectDatFile::CollectAddresses(const std::function<void(const DeviceAddress&)>& recordUse) const
{
    auto use = [&](const TagRefSpec& stored)
    { recordUse(ProjectFileAddress::ToDeviceAddress(stored, Bits::Kept, *m_profile.series)); };
    if (m_system3.opt98 == 1)
        use(m_system3.addr100);
    // Byte 34 holds 0, 1 or 64: the address at 36 is in use when bit 6 is set.
    if ((m_system1.opt34 & kAddress36InUse) != 0)
        use(m_system1.addr36);
    use(m_addressA1);
    use(m_addressA2);
    use(m_system4.addr116);
    if (m_messageFormat.address.device != 0)
        use(m_messageFormat.address);
    // Bits 1 and 3 are the ones ListHeaderFromList sets from ListFlag1 and ListFlag3. Each guards
    // its own address: while a bit is clear, the address field may hold an old value.
    if ((m_entryList.flags & 0x02) != 0)
        use(m_entryList.listAddress1);
    if ((m_entryList.flags & 0x08) != 0)
        use(m_entryList.listAddress2);
    // The one trigger of format 4.50 names an address while it is on in the modes 4 and 5.
    const TriggerEntryBlock& trigger = m_triggers[0];
    // The comparison uses stored codes, not kinds: kind 4 is stored as 0 and kind 5 as 1. An entry
    // of zeros would pass the test of the kind, so the enable word has to be tested too.
    if (Layout().OneTrigger() && trigger.enabled == 1 &&
        (trigger.kind == kStoredAddressModeA || trigger.kind == kStoredAddressModeB))
    {
        TagRefSpec stored;
        memcpy(&stored, trigger.operand, sizeof stored);
        recordUse(ProjectFileAddress::ToDeviceAddress(stored, Bits::Folded, *m_profile.series));
    }
    return 1;
}

// Writes the held blocks back with nothing but the name changed, to the path that the new name
// gives. ReadBlocks must run first, and the new name must be set after it, because ReadBlocks puts
// the stored name into the settings.
int CProjectDatFile::RewriteWithName(ProjectSettingsBundle& bundle)
{
    m_filePath = BinaryFilePath(bundle.m_Settings);
    CopyText(m_texts.projectName, bundle.m_Settings.m_ProjectName);
    // The check counts the blocks held, not a size left over from an earlier conversion.
    GetFileSize();
    if (CheckDiskSpace() == 0)
        return 0;
    return WriteFile(m_filePath);
}
