#include "Format410/Files/CProjectDatFile.h"

#include <cstddef>
#include <cstring>

#include "CArchive.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/FixedTextField.h"
#include "Format470/ProjectFileArchive.h"
#include "Format470/ProjectFileConversions.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/RecordListCopy.h"

namespace ser410
{
namespace
{

AccountBlock StoredUser(const PortAddressEntry& user, bool textEndsInZero)
{
    AccountBlock block;
    // The panel reads the name to the end of its field (a full one keeps no terminating zero, the byte
    // after it is); the text too where the format's text has no zero of its own.
    CopyText(block.name, user.Name(), true);
    block.nameEnd = 0;
    block.number = static_cast<uint8_t>(user.Number());
    block.groups = static_cast<int16_t>(user.GroupWord());
    CopyText(block.password, user.Password(), !textEndsInZero);
    return block;
}

} // namespace

CProjectDatFile::CProjectDatFile(const FormatProfile& profile) : m_profile(profile)
{
    ResetImage();
    GetFileSize();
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

ProjectBodyStream CProjectDatFile::BodyStream() const
{
    // The Seva trailing section counts its zero entries; the Rask one is the worker's 8 bytes as they
    // stand.
    const bool counted = !Layout().trailingBlockWhole;
    return ProjectBodyStream(*Layout().column, {false, counted, counted});
}

std::vector<BodyBytes> CProjectDatFile::SystemBlocks()
{
    if (!Layout().HasShortSystemBlocks())
        return {BytesOf(m_options),    BytesOf(m_address56), BytesOf(m_option64),
                BytesOf(m_optionPair), BytesOf(m_address80), BytesOf(m_system88)};
    // the first block without its address, the later bytes moved up; the third without the link-area
    // words
    return {BytesOf(m_options, 0, offsetof(SystemBlock1, addr36)),
            BytesOf(m_options, offsetof(SystemBlock1, opt44), sizeof m_options),
            BytesOf(m_address56),
            BytesOf(m_option64),
            BytesOf(m_optionPair),
            BytesOf(m_address80),
            BytesOf(m_system88, 0, offsetof(SystemBlock3, word108))};
}

ProjectBodyBlocks CProjectDatFile::BodyBlocks()
{
    std::vector<BodyBytes> station = {BytesOf(m_system112)};
    if (Layout().HasStationTail())
        station.push_back(BytesOf(m_stationTail));
    std::vector<BodyBytes> tail;
    if (Layout().HasTrailingSection())
        tail.push_back(BytesOf(m_trailing));
    return {m_header,
            SystemBlocks(),
            station,
            m_names,
            m_messageFormat,
            BytesOf(m_script, 0, ProjectBody::kTriggerWord),
            BytesOf(m_script, ProjectBody::kTriggerWord, sizeof m_script),
            m_userList,
            m_users,
            m_groupNames,
            tail};
}

int CProjectDatFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        GetFileSize();
    ProjectBodyBlocks blocks = BodyBlocks();
    return BodyStream().Exchange(ar, blocks);
}

void CProjectDatFile::SetLengthFields()
{
    ProjectBodyBlocks blocks = BodyBlocks();
    BodyStream().SetLengthFields(blocks);
    GetFileSize();
}

int32_t CProjectDatFile::GetFileSize()
{
    m_fileSize = BodyStream().BodyLength(m_users.size());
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
        m_users.push_back(StoredUser(*static_cast<const PortAddressEntry*>(list.m_PortAddresses[index]),
                                     Layout().accountTextEndsInZero));
    return true;
}

void CProjectDatFile::UserListToSettings(AddressListSetting& list) const
{
    list.m_Names.DeleteAll();
    list.m_PortAddresses.DeleteAll();
    ::CProjectDatFile::LoadAccounts(m_groupNames, m_users, list);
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
    GetFileSize();
    return BodyStream().IsWhole(length, BodyBlocks());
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
    ProjectFileHeader header = m_header;
    const CString path = BinaryFilePath(*settings);
    const bool read = m_profile.switches.shortHeaderAtDefaults ? ::CProjectDatFile::ReadHeaderStartOf(path, header)
                                                               : ::CProjectDatFile::ReadHeaderOf(path, header);
    if (!read)
        return 0;
    m_header = header;
    ::CProjectDatFile::HeaderToSettings(header, m_profile, *settings);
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
    ::CProjectDatFile::AppendAccounts(m_users, *list);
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
