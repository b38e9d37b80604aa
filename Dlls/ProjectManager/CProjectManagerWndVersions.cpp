// The project's file-format version against the current format, and the version serializer of an older
// format: one library at a time, loaded by its full path from the series' folder below the program
// folder, which registers itself in the serializer slot while it is loaded.
#include <cstdlib>

#include "CProjectManagerWnd.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "MessageBox.h"
#include "ProgramFolderLibrary.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SerializerVersionMap.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr int32_t kUserProtocolFile = 3;
constexpr double kOldestDirectlyReadable = 3.0;
constexpr WPARAM kLoadThroughVersionSerializer = 1;

// Asks the project database each time; an empty slot reads as 0.0.
double CurrentVersion(LRESULT* answer = nullptr)
{
    float current = 0.0f;
    const LRESULT asked = SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&current));
    if (answer != nullptr)
        *answer = asked;
    return static_cast<double>(current);
}

double VersionOf(const ProjectSettingsBundle& bundle)
{
    return std::atof(bundle.m_Settings.m_FormatVersionText);
}

// The character right behind the first '.', 0 when there is none.
char DigitBehindPoint(const CString& version)
{
    const int point = version.Find('.');
    return point >= 0 ? version.GetAt(point + 1) : '\0';
}
} // namespace

int CProjectManagerWnd::LoadVersionSerializer(const ProjectSettingsBundle& bundle)
{
    const CString name = SerializerVersionMap::LibraryFor(m_series, VersionOf(bundle), true);
    m_versionSerializer.reset();
    if (name.IsEmpty())
        return 0;
    m_versionSerializer = std::make_unique<ProgramFolderLibrary>(m_programFolder + m_series.name + "\\", name);
    if (!m_versionSerializer->IsLoaded())
    {
        m_versionSerializer.reset();
        return 0;
    }
    return 1;
}

// A format the series cannot convert, having no row for it or not shipping its library (no file of
// the row's name in the series' folder), is refused as a conversion that cannot run. A library the
// series ships whose file is there but does not load is a broken installation, named with its file.
void CProjectManagerWnd::ShowVersionSerializerMissing(const ProjectSettingsBundle& bundle) const
{
    const CString name = SerializerVersionMap::LibraryFor(m_series, VersionOf(bundle), true);
    const CString path = m_programFolder + m_series.name + "\\" + name;
    if (name.IsEmpty() || ::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
    {
        AfxMessageBox(MessageBoxText(TXT_MSG_PROJECT_CONVERSION_FAILED), MB_OK | MB_ICONERROR);
        return;
    }
    CString format, text;
    FetchMessageText(TXT_MSG_VERSION_SERIALIZER_NOT_LOADED, format);
    text.Format(format, static_cast<LPCSTR>(path),
                static_cast<LPCSTR>(SerializerVersionMap::ShortText(bundle.m_Settings.m_FormatVersionText)));
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

void CProjectManagerWnd::FreeVersionSerializer()
{
    m_versionSerializer.reset();
}

// An older project's serializer is loaded for the reads that follow, unless the digit behind the point
// is the current format's: such a project ("2.70" against 4.7) counts as older and nothing is loaded.
int CProjectManagerWnd::IsProjectOlderThanCurrent(const ProjectSettingsBundle& bundle)
{
    if (!IsFormatOlderThanCurrent(bundle))
        return 0;
    const CString current = SerializerVersionMap::NormalisedText(CurrentVersion(), 1);
    if (DigitBehindPoint(bundle.m_Settings.m_FormatVersionText) == DigitBehindPoint(current))
        return 1;
    return LoadVersionSerializer(bundle);
}

bool CProjectManagerWnd::IsFormatOlderThanCurrent(const ProjectSettingsBundle& bundle) const
{
    return VersionOf(bundle) < SerializerVersionMap::Normalised(CurrentVersion(), 1);
}

int CProjectManagerWnd::IsProjectNewerThanCurrent(const ProjectSettingsBundle& bundle)
{
    const double project =
        SerializerVersionMap::Normalised(static_cast<double>(static_cast<float>(VersionOf(bundle))), 2);
    return project > SerializerVersionMap::Normalised(CurrentVersion(), 2) ? 1 : 0;
}

LRESULT CProjectManagerWnd::OnIsOlderFormat(WPARAM wParam, LPARAM lParam)
{
    auto* older = reinterpret_cast<int32_t*>(lParam);
    if (older == nullptr || wParam == 0)
        return 0;
    // A series whose query takes no version text always reads a number and keeps no 4.3 rule.
    if (*older == 0 || !m_series.formatQueryTakesText)
    {
        const double version = *reinterpret_cast<const double*>(wParam);
        LRESULT answer = 0;
        const double current = SerializerVersionMap::Normalised(CurrentVersion(&answer), 1);
        *older = current > version ? 1 : 0;
        // Formats from 4.3 on are read directly by a current format of 4.4 and below.
        if (m_series.formatQueryTakesText && version >= 4.3 && current <= 4.4)
            *older = 0;
        return answer;
    }
    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_FormatVersionText = *reinterpret_cast<const CString*>(wParam);
    if (IsProjectOlderThanCurrent(bundle) == 0)
        *older = 0;
    return 1;
}

LRESULT CProjectManagerWnd::OnGetFormatVersionValue(WPARAM, LPARAM lParam)
{
    auto* version = reinterpret_cast<double*>(lParam);
    if (version == nullptr)
        return 0;
    *version = std::atof(m_settings.m_FormatVersionText);
    return 1;
}

LRESULT CProjectManagerWnd::OnGetSerializerName(WPARAM wParam, LPARAM lParam)
{
    auto* name = reinterpret_cast<CString*>(lParam);
    if (wParam == 0 || name == nullptr)
        return 1;
    const CString library = SerializerVersionMap::LibraryFor(m_series, *reinterpret_cast<const double*>(wParam), false);
    if (!library.IsEmpty())
        *name = library;
    return 1;
}

// 1 readable as it is, 0 newer than the current format (refused), -1 a converted copy of an old user
// protocol file was stored in its place.
LRESULT CProjectManagerWnd::OnCheckFileFormat(WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(lParam);
    if (path == nullptr)
        return 0;
    FileFormatQuery query;
    query.m_Kind = static_cast<int32_t>(wParam);
    query.m_Path = *path;
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_FILE_VERSION, 0, reinterpret_cast<LPARAM>(&query));
    if (query.m_VersionText.IsEmpty())
        return 1;
    const double file =
        SerializerVersionMap::Normalised(static_cast<double>(static_cast<float>(std::atof(query.m_VersionText))), 2);
    const double current = SerializerVersionMap::Normalised(CurrentVersion(), 2);
    if (file == current)
        return 1;
    if (file > current)
    {
        AfxMessageBox(MessageBoxText(TXT_MSG_FILE_NEWER_THAN_FORMAT), MB_OK);
        return 0;
    }
    if (file >= kOldestDirectlyReadable || query.m_Kind != kUserProtocolFile)
        return 1;
    return ConvertOldUserProtocolFile(*path, file);
}

LRESULT CProjectManagerWnd::ConvertOldUserProtocolFile(const CString& path, double version)
{
    CString question;
    FetchMessageText(TXT_MSG_CONVERT_OLDER_FORMAT, question);
    if (AfxMessageBox(question, MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL)
        return 1;
    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_FormatVersionText.Format("%f", version);
    LoadVersionSerializer(bundle);
    CommInterfaceSetting protocol;
    protocol.FilePath() = path;
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_LOAD_FILES, kLoadThroughVersionSerializer,
               reinterpret_cast<LPARAM>(&protocol));
    const LRESULT stored = SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_SAVE_FILE, 0, reinterpret_cast<LPARAM>(&protocol));
    return stored == 1 ? -1 : stored;
}
