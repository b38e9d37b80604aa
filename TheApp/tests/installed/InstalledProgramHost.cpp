#include "InstalledProgramHost.h"

#include "TextChecks.h"

#include "CString.h"
#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "OsmarinProjectReader.h"
#include "SlotTable.h"

namespace
{
CString& TextAt(LPARAM lParam)
{
    return *reinterpret_cast<CString*>(lParam);
}

// The settings files are copied, so that what the components write at a project's start and close
// stays in the test's folder.
bool CopyTree(const std::string& from, const std::string& to)
{
    if (!::CreateDirectoryA(to.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((from + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    bool copied = true;
    do
    {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            copied = CopyTree(from + name + "\\", to + name + "\\") && copied;
        else
            copied = ::CopyFileA((from + name).c_str(), (to + name).c_str(), FALSE) && copied;
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return copied;
}
} // namespace

InstalledProgramHost::InstalledProgramHost(int model, std::string coreLibrary)
    : m_model(model), m_coreLibrary(std::move(coreLibrary)), m_configFolder(m_folder.Path() + "CONFIGURATIONDATA\\"), m_tempFolder(m_folder.Path() + "TEMP\\")
{
    if (!m_process.IsReady() || !CopyTree(InstalledFile("CONFIGURATIONDATA\\"), m_configFolder) ||
        !::CreateDirectoryA(m_tempFolder.c_str(), nullptr))
        return;
    m_hub.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                    { return AnswerHub(message, wParam, lParam); });
    m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    m_database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
    m_strings = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    m_archive = AfxLoadLibrary(InstalledFile("PLUGINS\\Baskel.dll").c_str());
    if (m_database == nullptr || m_strings == nullptr || m_archive == nullptr)
        return;
    m_dialogLoader.Initialize();
    m_ready = GetSlotWindow(SLOT_DIALOG_LOADER) != nullptr && LoadCore();
}

bool InstalledProgramHost::LoadCore()
{
    // The core loader tells the database the model of the core it loads.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, m_model, 0) != 1)
        return false;
    m_core = AfxLoadLibrary(InstalledFile(m_coreLibrary).c_str());
    return m_core != nullptr && GetSlotWindow(SLOT_CORE) != nullptr;
}

InstalledProgramHost::~InstalledProgramHost()
{
    FreeCore();
    m_dialogLoader.Unregister();
    m_dialogLoader.DestroyWindow();
    for (HMODULE library : {m_archive, m_strings, m_database})
    {
        if (library != nullptr)
            AfxFreeLibrary(library);
    }
    m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
}

void InstalledProgramHost::FreeCore()
{
    if (m_core != nullptr)
        AfxFreeLibrary(m_core);
    m_core = nullptr;
}

LRESULT InstalledProgramHost::AskCore(UINT message, WPARAM wParam, void* lParam) const
{
    return SendToSlot(SLOT_CORE, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

bool InstalledProgramHost::Unpack(const std::string& projectFile, const std::string& folder) const
{
    FileListRecord request;
    request.m_Files.Add(projectFile.c_str());
    request.m_Target = folder.c_str();
    return SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_EXTRACT, 0, reinterpret_cast<LPARAM>(&request)) != 0;
}

LRESULT InstalledProgramHost::AnswerHub(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    // the program's own number checks, which the project settings pages ask
    case WM_HUB_VALIDATE_INTEGER:
    case WM_HUB_VALIDATE_HEX:
        if (wParam == 0 || lParam == 0)
            return 0;
        *reinterpret_cast<int32_t*>(lParam) =
            (message == WM_HUB_VALIDATE_INTEGER ? TextChecks::IsInteger(TextAt(wParam))
                                                : TextChecks::IsHex(TextAt(wParam)))
                ? 1
                : 0;
        return 1;
    // the program's text checks of the operator account sheets
    case WM_HUB_VALIDATE_SYMBOL_TEXT:
    case WM_HUB_VALIDATE_ALNUM_TEXT:
        if (wParam == 0 || lParam == 0)
            return 0;
        *reinterpret_cast<int32_t*>(lParam) =
            (message == WM_HUB_VALIDATE_SYMBOL_TEXT ? TextChecks::IsSymbolText(TextAt(wParam))
                                                    : TextChecks::IsAlnumText(TextAt(wParam)))
                ? 1
                : 0;
        return 1;
    // the name check of the picture library browser's memory card tick, 2 for a name beyond ASCII
    case WM_HUB_VALIDATE_NAME:
        if (wParam == 0 || lParam == 0)
            return 0;
        *reinterpret_cast<int32_t*>(lParam) = TextChecks::IsName(TextAt(wParam)) ? 1 : 0;
        return TextChecks::HoldsNonAscii(TextAt(wParam)) ? 2 : 1;
    case WM_HUB_GET_CONFIG_FOLDER:
        if (lParam == 0)
            return 0;
        TextAt(lParam) = m_configFolder.c_str();
        return 1;
    case WM_HUB_GET_TEMP_FOLDER:
        if (lParam == 0)
            return 0;
        TextAt(lParam) = m_tempFolder.c_str();
        return 1;
    case WM_HUB_GET_LIBRARY_FOLDER:
        if (lParam == 0)
            return 0;
        TextAt(lParam) = InstalledFile("Lib\\").c_str();
        return 1;
    case WM_HUB_DELETE_FOLDER:
        if (lParam == 0)
            return 0;
        TempFolder::RemoveTree(static_cast<LPCSTR>(TextAt(lParam)));
        return 1;
    case WM_HUB_SHOW_NOTICE2:
        m_notice = {static_cast<int>(wParam), static_cast<int>(lParam)};
        return 1;
    case WM_HUB_CLOSE_NOTICE:
    case WM_HUB_FREE_SERIES_LIBRARIES:
        return 1;
    }
    // Registrations and the text splits: the process's hub answers them as the program's does.
    return ::SendMessageA(m_process.HubWindow(), message, wParam, lParam);
}

ProjectOpenRecord InstalledProgramHost::NewProjectRecord(const char* name) const
{
    ProjectOpenRecord record;
    const std::string files = Folder() + "Files";
    ::CreateDirectoryA(files.c_str(), nullptr);
    OsmarinProjectReader::FillNewProject(m_model, name, files.c_str(), record);
    record.m_ProtocolName = "MODBUS TCP";
    return record;
}

bool InstalledProgramHost::SaveCloseAndReopen(const ProjectOpenRecord& created, ProjectOpenRecord& reopened,
                                              UINT projectFilePath)
{
    if (AskCore(WM_CORE_SAVE_PROJECT, 0, nullptr) != 1)
        return false;
    CString projectFile;
    SendToSlot(SLOT_PROJECT_MANAGER, projectFilePath, 0, reinterpret_cast<LPARAM>(&projectFile));
    if (projectFile.IsEmpty() || AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0) != 1)
        return false;
    FreeCore();
    if (!LoadCore())
        return false;
    reopened = ProjectOpenRecord();
    reopened.m_ProjectFolder = OsmarinProjectReader::MakeWorkingFolder();
    if (!Unpack(static_cast<LPCSTR>(projectFile), static_cast<LPCSTR>(reopened.m_ProjectFolder)))
        return false;
    reopened.m_ProjectName = created.m_ProjectName;
    reopened.m_ProjectPath = created.m_ProjectPath;
    if (OsmarinProjectReader::FillFromProjectFolder(reopened) != 1)
        return false;
    if (AskCore(WM_CORE_LOAD_PROJECT_COMPONENTS, 0, &reopened) != 1)
        return false;
    AskCore(WM_CORE_READ_PROJECT_DAT, 0, &reopened);
    return AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_OPEN_PROJECT, &reopened) == 1;
}
