#include "Format410/Files/CProjectDatFile.h"

#include <cstddef>
#include <cstring>

#include "CArchive.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/FixedTextField.h"
#include "Format470/ProjectFileArchive.h"
#include "Format470/ProjectFileConversions.h"
#include "Format470/WholeProjectFile.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/RecordListCopy.h"

namespace ser410
{
namespace
{

// A block's bytes from its start up to the end given, or from the start given to its end.
template <typename Block> void ExchangeBytes(CArchive& ar, Block& block, size_t from, size_t to)
{
    auto* bytes = reinterpret_cast<uint8_t*>(&block) + from;
    if (ar.IsStoring())
        ar.Write(bytes, static_cast<UINT>(to - from));
    else
        ar.ReadExact(bytes, static_cast<UINT>(to - from));
}

AccountBlock StoredUser(const PortAddressEntry& user)
{
    AccountBlock block;
    // The panel reads both texts to the end of their fields: a full field keeps no terminating zero.
    CopyText(block.name, user.Name(), true);
    block.nameEnd = 0;
    block.number = static_cast<uint8_t>(user.Number());
    block.groups = static_cast<int16_t>(user.GroupWord());
    CopyText(block.password, user.Password(), true);
    return block;
}

} // namespace

CProjectDatFile::CProjectDatFile(const FormatProfile& profile) : m_profile(profile)
{
    ResetImage();
}

CProjectDatFile::~CProjectDatFile() = default;

const ProjectFileLayout410& CProjectDatFile::Layout() const
{
    const ProjectFileLayout410* layout = m_profile.layouts.olderProjectFile;
    return layout != nullptr ? *layout : kProjectFileLayout410;
}

void CProjectDatFile::ResetImage()
{
    m_header = ProjectFileHeader();
    m_header.model = static_cast<uint8_t>(m_profile.series->newHeaderModel);
    m_options = SystemBlock1();
    m_address56 = TagRefSpec();
    m_option64 = ShortOptionBlock();
    m_optionPair = OptionPairBlock();
    m_address80 = TagRefSpec();
    m_system88 = SystemBlock3();
    m_system112 = NameOptionBlock();
    m_names = ProjectTextBlock();
    m_messageFormat = MessageFormatBlock();
    m_script = ProjectScriptBlock();
    m_userList = EntryListBlock();
    m_users.clear();
    m_groupNames.fill(GroupNameSlot());
    m_stationTail = StationTailBlock();
    m_stationTail.bits132 = Layout().freshStationByte20;
    m_trailing = TrailingSectionHead();
    if (m_profile.switches.freshProjectImageZeroed)
        ZeroFreshImage();
}

// A fresh image of these formats is zero but where its table says otherwise: what a save leaves
// unwritten (a script switched off, a station value or address its flag does not take) stays zero.
void CProjectDatFile::ZeroFreshImage()
{
    m_header.versionForm = 0;
    m_script.kind = 0;
    m_system88.addr100.bit = 0;
    m_userList.accountCount = 0;
    m_userList.listValue1 = 0;
    m_userList.listValue2 = 0;
    m_userList.listAddress1.bit = 0;
    m_userList.listAddress2.bit = 0;
}

int CProjectDatFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        SetLengthFields();
    SerializeFixedHead(ar);
    if (!ar.IsStoring())
    {
        // The image holds 16 entries; a larger count is not a file this format wrote.
        if (m_userList.accountCount > MAX_USER_ENTRIES)
            return 0;
        m_users.assign(m_userList.accountCount, AccountBlock());
    }
    for (AccountBlock& user : m_users)
        ProjectFileConversions::Exchange(ar, user);
    for (GroupNameSlot& field : m_groupNames)
        ProjectFileConversions::Exchange(ar, field);
    return Layout().trailingSection ? SerializeTrailingSection(ar) : 1;
}

int CProjectDatFile::SerializeTrailingSection(CArchive& ar)
{
    if (ar.IsStoring() && !Layout().trailingBlockWhole)
    {
        m_trailing.reserved5 = 0;
        m_trailing.reserved6 = 0;
    }
    ProjectFileConversions::Exchange(ar, m_trailing);
    if (Layout().trailingBlockWhole)
        return 1;
    if (m_trailing.count < 0)
        return 0;
    uint8_t entry[kTrailingEntrySize] = {};
    for (int i = 0; i < m_trailing.count; ++i)
    {
        if (ar.IsStoring())
            ar.Write(entry, sizeof entry);
        else
            ar.ReadExact(entry, sizeof entry);
    }
    return 1;
}

void CProjectDatFile::SerializeFixedHead(CArchive& ar)
{
    ProjectFileConversions::Exchange(ar, m_header);
    if (Layout().shortSystemBlocks)
    {
        // the first block without its address, the later bytes moved up
        ExchangeBytes(ar, m_options, 0, offsetof(SystemBlock1, addr36));
        ExchangeBytes(ar, m_options, offsetof(SystemBlock1, opt44), sizeof m_options);
    }
    else
        ProjectFileConversions::Exchange(ar, m_options);
    ProjectFileConversions::Exchange(ar, m_address56);
    ProjectFileConversions::Exchange(ar, m_option64);
    ProjectFileConversions::Exchange(ar, m_optionPair);
    ProjectFileConversions::Exchange(ar, m_address80);
    if (Layout().shortSystemBlocks)
        ExchangeBytes(ar, m_system88, 0, offsetof(SystemBlock3, word108)); // no link-area words
    else
        ProjectFileConversions::Exchange(ar, m_system88);
    ProjectFileConversions::Exchange(ar, m_system112);
    if (Layout().stationTail)
        ProjectFileConversions::Exchange(ar, m_stationTail);
    ProjectFileConversions::Exchange(ar, m_names);
    ProjectFileConversions::Exchange(ar, m_messageFormat);
    ProjectFileConversions::Exchange(ar, m_script);
    ProjectFileConversions::Exchange(ar, m_userList);
}

void CProjectDatFile::SetLengthFields()
{
    const int32_t users = static_cast<int32_t>(m_users.size());
    m_userList.accountCount = static_cast<uint8_t>(users);
    m_userList.length = USER_LIST_FIXED_SIZE + static_cast<int32_t>(sizeof(AccountBlock)) * users;
    m_header.lengthLow = static_cast<uint16_t>(GetFileSize());
    if (!Layout().trailingBlockWhole)
        m_trailing.length = TrailingSectionLength();
}

int32_t CProjectDatFile::TrailingSectionLength() const
{
    return static_cast<int32_t>(sizeof m_trailing) + kTrailingEntrySize * m_trailing.count;
}

int32_t CProjectDatFile::GetFileSize()
{
    m_fileSize = Layout().fixedSize + static_cast<int32_t>(sizeof(AccountBlock) * m_users.size());
    return m_fileSize;
}

CString CProjectDatFile::FormatVersion() const
{
    return ::CProjectDatFile::FormatVersion(m_header);
}

CString CProjectDatFile::BinaryFilePath(const ProjectSettings& settings)
{
    return ::CProjectDatFile::BinaryFilePath(settings);
}

bool CProjectDatFile::UsersFromList(const AddressListSetting& list)
{
    if (list.m_PortAddresses.GetSize() > MAX_USER_ENTRIES)
        return false;
    m_users.clear();
    for (int index : ProjectFileConversions::StoredAccountOrder(list))
        m_users.push_back(StoredUser(*static_cast<const PortAddressEntry*>(list.m_PortAddresses[index])));
    return true;
}

void CProjectDatFile::AppendUsers(AddressListSetting& list) const
{
    for (const AccountBlock& block : m_users)
    {
        auto* user = new PortAddressEntry();
        user->Name() = FieldText(block.name);
        user->Number() = block.number;
        user->GroupWord() = static_cast<uint16_t>(block.groups);
        user->Password() = FieldText(block.password);
        list.m_PortAddresses.Add(TakeOwnership(user));
    }
}

void CProjectDatFile::UserListToSettings(AddressListSetting& list) const
{
    list.m_Names.DeleteAll();
    list.m_PortAddresses.DeleteAll();
    for (int field = 1; field < GROUP_FIELDS; ++field)
    {
        auto* name = new IndexedNameSetting();
        name->m_Name = FieldText(m_groupNames[static_cast<size_t>(field)].name);
        if (!name->m_Name.IsEmpty())
            name->m_Index = static_cast<int16_t>(field);
        list.m_Names.Add(TakeOwnership(name));
    }
    AppendUsers(list);
    ProjectFileConversions::OrderByNumber(list.m_PortAddresses);
}

int CProjectDatFile::WriteFile(const CString& path)
{
    m_filePath = path;
    return ProjectFileArchive::Store(path, [this](CArchive& ar) { return Serialize(ar); });
}

int CProjectDatFile::ReadFile(const CString& path)
{
    const int answer = ProjectFileArchive::Load(
        path, [this](CArchive& ar) { return Serialize(ar); },
        [this](ULONGLONG length) { return IsWholeFileOf(length); });
    if (answer != 1)
        ResetImage();
    return answer;
}

bool CProjectDatFile::IsWholeFileOf(ULONGLONG length)
{
    ULONGLONG trailingEntries = 0;
    if (Layout().trailingSection && !Layout().trailingBlockWhole)
    {
        trailingEntries = static_cast<ULONGLONG>(kTrailingEntrySize * m_trailing.count);
        if (m_trailing.length != TrailingSectionLength() || length < trailingEntries)
            return false;
    }
    return IsWholeProjectFile({Layout().fixedSize, USER_LIST_FIXED_SIZE}, length - trailingEntries, GetFileSize(),
                              m_header.lengthLow, m_userList.length);
}

int CProjectDatFile::WriteBinaryProjectFile(ProjectSettingsBundle* bundle)
{
    if (bundle == nullptr)
        return 0;
    if (FromSettings(*bundle) != 1)
        return 0;
    if (bundle->m_Settings.m_ProjectFolder.IsEmpty())
        return 1;
    m_filePath = BinaryFilePath(bundle->m_Settings);
    return WriteWhenRoom();
}

int CProjectDatFile::WriteWhenRoom()
{
    ::CProjectDatFile space;
    space.m_filePath = m_filePath;
    space.m_fileSize = GetFileSize();
    if (space.CheckDiskSpace() == 0)
        return 0;
    return WriteFile(m_filePath);
}

int CProjectDatFile::ReadBinaryProjectFile(ProjectSettingsBundle* bundle)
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
    if (!::CProjectDatFile::ReadHeaderOf(BinaryFilePath(*settings), header))
        return 0;
    m_header = header;
    settings->m_FileLength = header.lengthLow;
    settings->m_ModelCode = m_profile.ModelOfHeader(header.model);
    settings->m_FormatVersionText = FormatVersion();
    settings->m_Opt8 = header.opt8;
    settings->m_ModelVariant = header.mode;
    settings->m_Opt18 = header.opt18;
    settings->m_Opt19 = header.opt19;
    settings->m_Opt20 = header.opt20;
    settings->m_Opt21 = header.opt21;
    return 1;
}

int CProjectDatFile::ResaveProjectDat(const CString& folder, const ProjectScanNumbers& scan)
{
    ProjectSettingsBundle bundle;
    ProjectSettings& settings = bundle.m_Settings;
    settings.m_ProjectFolder = folder;
    settings.m_ProjectName = scan.projectName;
    if (ReadHeaderFile(&settings) != 1)
        return 0;
    return ::CProjectDatFile(m_profile).RewriteProjectDat(bundle, scan);
}

int CProjectDatFile::ReadUserEntries(ProjectSettings* settings, AddressListSetting* list)
{
    if (settings == nullptr || list == nullptr)
        return 1;
    if (ReadFile(BinaryFilePath(*settings)) != 1)
        return 0;
    list->m_PortAddresses.DeleteAll();
    AppendUsers(*list);
    return 1;
}

int CProjectDatFile::ReadFlagAtPath(const CString& path, uint32_t* flag)
{
    constexpr size_t kThroughWord64 = 76;
    uint8_t start[kThroughWord64] = {};
    const bool read = ::CProjectDatFile::ReadFileStart(path, start, sizeof start);
    int16_t word64 = 0;
    memcpy(&word64, start + 64, sizeof word64);
    if (flag != nullptr)
        *flag = read && word64 != 0 ? 1 : 0;
    // A file that is not there is told as such, not as a file whose flag is clear.
    return read ? 1 : 0;
}

int CProjectDatFile::ReadWordsAtPath(const CString& path, uint16_t* words)
{
    constexpr size_t kThroughWord110 = 112;
    uint8_t start[kThroughWord110] = {};
    if (!::CProjectDatFile::ReadFileStart(path, start, sizeof start))
        return 0;
    if (words != nullptr)
    {
        memcpy(&words[0], start + 108, sizeof words[0]);
        memcpy(&words[1], start + 110, sizeof words[1]);
    }
    return 1;
}
} // namespace ser410
