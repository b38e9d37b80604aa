// The rebuild's sequence and its project-level steps: the recipe and communication settings, the
// project file with the logging settings, and the room the rewritten files need.
#include "Service/CProjectFilesRebuilder.h"

#include <iterator>

#include "CCrossRefRegistry.h"
#include "CFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Records/Project/RecipeSettings.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format470/CProjectDatFile.h"
#include "FormatProfile.h"
#include "MessageBox.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "Records/Settings/CLoggingSettingsCodec470.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/RebuildFileSnapshot.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/IFreeSpaceQuery.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
const char kLogixProtocol[] = "Ethernet/IP(Logix Native Tag)";
// The use number of the project-level files' uses, and the native tag kind the device manager reloads.
constexpr int32_t kProjectFilesSource = 1;
constexpr int32_t kNativeTagKind = 2;
// The files the rebuild writes again; their copies are written beside them before they replace them.
const char* const kRewrittenFiles[] = {"Screens.dat", "Script.dat", "Picture.dat", "Message.dat",
                                       "PSec.dat",    "*.tag",      "Device.dat"};
// What else the pass may write or rename: the project file list, the controller tag files; the binary
// project file goes by the project database's extension.
const char* const kAlsoChangedFiles[] = {"Project.dat", "*.ABTag.DAT"};

bool Exists(const CString& path)
{
    return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

void ForwardHandle(CCrossRefRegistry& collector, uint32_t handle)
{
    DeviceAddress address;
    if (handle != 0 &&
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&address)) != 0)
        collector.ForwardTagReference(TagUseOf(address));
}

uint64_t SizeOfMatches(const CString& pattern, const CString& folder)
{
    uint64_t total = 0;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(folder + pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    do
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            total += (static_cast<uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return total;
}
} // namespace

namespace
{
// The later format's rows: its own steps, the communication settings file read.
const RebuildFormat kLaterFormat;
} // namespace

CProjectFilesRebuilder::CProjectFilesRebuilder(CSerializerWnd& window, const IFreeSpaceQuery& freeSpace)
    : m_window(window), m_profile(window.Profile()), m_series(*m_profile.series),
      m_format(m_profile.rebuild != nullptr ? *m_profile.rebuild : kLaterFormat), m_freeSpace(freeSpace)
{
}

CProjectFilesRebuilder::~CProjectFilesRebuilder() = default;

LRESULT CProjectFilesRebuilder::Rebuild(const ProjectSettings* record, const CString* folder)
{
    if (record == nullptr || folder == nullptr || folder->IsEmpty())
        return 0;
    m_collector.reset(new (std::nothrow) CCrossRefRegistry());
    if (!m_collector)
        return 0;
    m_folder = *folder;
    m_previousName = record->m_PreConversionName;
    m_collector->m_ProjectName = record->m_ProjectName;
    if (!HasRoomForRewrite())
    {
        m_collector.reset();
        return 0;
    }
    // A pass that fails part way puts back every file as it was before it.
    RebuildFileSnapshot snapshot;
    if (!snapshot.Take(m_folder, ChangedFilePatterns()))
    {
        ReportUnreadable(RebuildFileSnapshot::FolderFor(m_folder));
        m_collector.reset();
        return 0;
    }
    const LRESULT result = RunSteps(*record);
    if (result != 1)
        snapshot.Restore();
    m_collector.reset();
    return result;
}

LRESULT CProjectFilesRebuilder::RunSteps(const ProjectSettings& record)
{
    LRESULT r = RebuildScreenList();
    m_collector->SetObjectNumber(kProjectFilesSource);
    if (r == 1 && m_format.readsRecipes)
        r = RecipeStep();
    if (r == 1 && m_format.readsCommSettings)
        r = CommSettingsStep(record);
    if (r == 1)
        r = ProjectFileStep();
    const bool nativeTags =
        m_series.rebuildRestoresNativeTags && record.m_ProtocolName.CompareNoCase(kLogixProtocol) == 0;
    if (!nativeTags)
    {
        if (r == 1 && m_format.readsScripts)
            r = ScriptStep();
        if (r == 1)
            r = TagFileStep(record);
    }
    else
    {
        if (r == 1)
            r = TagFileStep(record);
        // The device manager reloads whatever the tag files became.
        int32_t kind = kNativeTagKind;
        CString tagFile = record.m_ProjectFolder + "\\" + record.m_ProjectName;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN_TAG_FILE, reinterpret_cast<WPARAM>(&kind),
                   reinterpret_cast<LPARAM>(&tagFile));
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REQUEST_LEGACY_DEVICE_FILE, 0, 0);
        if (r == 1 && m_format.readsScripts)
            r = ScriptStep();
    }
    if (r == 1 && m_format.readsPictures)
        r = PictureStep();
    if (r == 1 && m_format.readsMessages)
        r = MessageStep();
    if (r == 1 && m_format.readsSecurityGroups)
        r = SecurityStep();
    return r;
}

std::vector<CString> CProjectFilesRebuilder::ChangedFilePatterns() const
{
    std::vector<CString> patterns(std::begin(kRewrittenFiles), std::end(kRewrittenFiles));
    patterns.insert(patterns.end(), std::begin(kAlsoChangedFiles), std::end(kAlsoChangedFiles));
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TRANSFER_FILE_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    if (!extension.IsEmpty())
        patterns.push_back("*." + extension);
    // The plain tag files, which the tag step writes or renames, may have no ending of their own.
    patterns.push_back(DeviceTagFiles::PlainTagFileName(m_collector->m_ProjectName));
    if (!m_previousName.IsEmpty())
        patterns.push_back(DeviceTagFiles::PlainTagFileName(m_previousName));
    return patterns;
}

// Every changed file is kept as a copy while the pass runs, and every rewritten one goes beside the
// one it replaces first, so the volume must hold two more copies of each; a tight volume is told
// before anything changes.
bool CProjectFilesRebuilder::HasRoomForRewrite() const
{
    uint64_t needed = 0;
    for (const CString& pattern : ChangedFilePatterns())
        needed += 2 * SizeOfMatches(pattern, m_folder);
    if (m_freeSpace.FreeBytesAt(m_folder) >= needed)
        return true;
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
    return false;
}

CString CProjectFilesRebuilder::ProjectFilePath(UINT extensionRequest) const
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, extensionRequest, 0, reinterpret_cast<LPARAM>(&extension));
    if (extension.IsEmpty())
        return CString();
    return m_folder + m_collector->m_ProjectName + "." + extension;
}

void CProjectFilesRebuilder::ReportUnreadable(const CString& path)
{
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_REBUILD_FILE_UNREADABLE, &path), MB_OK | MB_ICONERROR);
}

// The series' builds of some formats answer the format's jobs under other numbers: a request the pass
// sends its own window goes under the number that answers the job in this build.
UINT CProjectFilesRebuilder::OwnNumberOf(UINT request) const
{
    return m_series.NumberOf(request, m_profile.versionNumber);
}

// A project without recipes has no settings file: nothing to collect.
LRESULT CProjectFilesRebuilder::RecipeStep()
{
    CString path = ProjectFilePath(WM_PDB_GET_RECIPE_SETTINGS_EXTENSION);
    if (path.IsEmpty() || !Exists(path))
        return 1;
    auto recipes = std::make_unique<CRecipeSettings>();
    if (::SendMessageA(m_window.GetSafeHwnd(), OwnNumberOf(m_format.recipeFileRequest),
                       reinterpret_cast<WPARAM>(&path), reinterpret_cast<LPARAM>(recipes.get())) != 1)
    {
        ReportUnreadable(path);
        return 0;
    }
    m_collector->SetPosition(0, -1);
    for (const CRecipeChannelRecord& block : recipes->m_Blocks)
    {
        ForwardHandle(*m_collector, block.m_Reference1);
        ForwardHandle(*m_collector, block.m_Reference2);
        for (const CRecipeBlockRecord& channel : block.m_Items)
            if (channel.m_NotUsed == 0)
                ForwardHandle(*m_collector, channel.m_Reference);
    }
    return 1;
}

LRESULT CProjectFilesRebuilder::CommSettingsStep(const ProjectSettings& record)
{
    const CString path = ProjectFilePath(WM_PDB_GET_COMM_SETTINGS_EXTENSION);
    if (path.IsEmpty() || !Exists(path))
        return 1;
    ProjectSettings copy;
    copy.CopyFrom(record);
    copy.m_ProjectName = m_collector->m_ProjectName;
    m_collector->SetPosition(0, -1);
    if (CCommSettingsFile(&copy, *m_profile.layouts.commSettings, m_profile.series)
            .ReadForFolder(m_folder, copy, *m_collector) == 1)
        return 1;
    ReportUnreadable(path);
    return 0;
}

// A project without logging settings has none to collect.
LRESULT CProjectFilesRebuilder::CollectLoggingUses(ProjectSettingsBundle& bundle, CCrossRefRegistry& collector)
{
    auto logging = std::make_unique<CLoggingSettingsCodec470>();
    return CollectLoggingUses(bundle, collector, logging.get());
}

LRESULT CProjectFilesRebuilder::CollectLoggingUses(ProjectSettingsBundle& bundle,
                                                   CCrossRefRegistry& collector, CLoggingSettingsCsv* logging)
{
    const CString loggingPath = CLoggingSettingsCodec470::PathOf(bundle.m_Settings);
    if (loggingPath.IsEmpty() || !Exists(loggingPath))
        return 1;
    if (logging == nullptr || logging->ReadSettingsFile(&bundle) != 1)
    {
        ReportUnreadable(loggingPath);
        return 0;
    }
    logging->CollectAddressUses(collector);
    return 1;
}

LRESULT CProjectFilesRebuilder::ProjectFileStep()
{
    if (m_format.projectFileStep != nullptr)
        return m_format.projectFileStep(m_profile, m_folder, m_collector->m_ProjectName, *m_collector);
    auto bundle = std::make_unique<ProjectSettingsBundle>();
    ProjectSettings& settings = bundle->m_Settings;
    settings.m_ProjectFolder = m_folder;
    settings.m_ProjectName = m_collector->m_ProjectName;
    m_collector->SetPosition(0, -1);
    auto projectFile = std::make_unique<CProjectDatFile>(m_profile);
    const int read = projectFile->ReadBlocks(*bundle);
    if (read != 1)
    {
        ReportUnreadable(CProjectDatFile::BinaryFilePath(settings));
        return read;
    }
    projectFile->CollectAddresses([&](const DeviceAddress& address)
                                  { m_collector->ForwardTagReference(TagUseOf(address)); });
    // A file stored under another name takes the current one; it is rewritten only from a whole read.
    if (settings.m_ProjectName != m_collector->m_ProjectName)
    {
        settings.m_ProjectName = m_collector->m_ProjectName;
        if (projectFile->RewriteWithName(*bundle) != 1)
            return 0;
    }
    settings.m_ProjectName = m_collector->m_ProjectName;
    if (m_format.readsLoggingSettings)
    {
        std::unique_ptr<CLoggingSettingsCsv> logging = m_profile.layouts.loggingSettings();
        if (CollectLoggingUses(*bundle, *m_collector, logging.get()) != 1)
            return 0;
    }
    // The header is read again by a fresh worker: what the rename wrote must still read.
    ProjectFileHeader header;
    if (!CProjectDatFile::ReadHeaderOf(CProjectDatFile::BinaryFilePath(settings), header))
    {
        ReportUnreadable(CProjectDatFile::BinaryFilePath(settings));
        return 0;
    }
    return 1;
}
