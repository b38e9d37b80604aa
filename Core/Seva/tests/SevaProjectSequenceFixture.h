// The fixture of the Seva core tests that run the project manager's sequences on a saved project through
// the installed libraries: the project database, the security and sound components, the string
// resources and the hub's folder services are the test's windows. The libraries are freed after every
// test, also after a failed one, and their slots must be empty then.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "CStringArray.h"
#include "CTime.h"
#include "ComponentLibraries.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SevaProjectLibraries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace SevaProjectTest
{
inline constexpr __time64_t kSaveTime = 1766200000; // 2025-12-20 03:06:40 UTC

inline __time64_t FixedClock()
{
    return kSaveTime;
}

inline CString& TextAt(LPARAM lParam)
{
    return *reinterpret_cast<CString*>(lParam);
}

inline bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Every file under a folder (sub-folders included) by its relative path, with its bytes.
inline std::map<std::string, std::string> FolderContents(const std::string& folder)
{
    std::map<std::string, std::string> contents;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return contents;
    do
    {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        {
            for (auto& [inner, bytes] : FolderContents(folder + name + "\\"))
                contents[name + "\\" + inner] = std::move(bytes);
        }
        else
            contents[name] = TempFolder::Read(folder + name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return contents;
}

// The hub's copy of a folder, sub-folders included; FALSE when any file failed.
inline BOOL CopyFolderTree(const std::string& from, const std::string& to)
{
    if (!::CreateDirectoryA(to.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        return FALSE;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((from + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return FALSE;
    BOOL copied = TRUE;
    do
    {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            copied = CopyFolderTree(from + name + "\\", to + name + "\\") && copied;
        else
            copied = ::CopyFileA((from + name).c_str(), (to + name).c_str(), FALSE) && copied;
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return copied;
}

inline std::string WithSlash(const CString& folder)
{
    std::string path = static_cast<LPCSTR>(folder);
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    return path;
}

// The project database of model 52 at the current format: the device definitions of the protocol asked
// for, one extension per file kind ("x" and its request number), no limits.
inline LRESULT ProjectDatabase(const std::string& userProtocols, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PDB_GET_MODEL:
        *reinterpret_cast<int32_t*>(lParam) = 52;
        return 1;
    case WM_PDB_GET_VERSION:
        *reinterpret_cast<float*>(lParam) = 4.7f;
        return 1;
    case WM_PDB_GET_DEVICE_DEFINITION_FILE:
    {
        const bool rtu = wParam != 0 && TextAt(static_cast<LPARAM>(wParam)) == "MODBUS RTU";
        TextAt(lParam) =
            InstalledFile(rtu ? "CONFIGURATIONDATA\\Devices\\ModbusRtu.def" : "CONFIGURATIONDATA\\Devices\\ModbusTcp.def")
                .c_str();
        return 1;
    }
    case WM_PDB_GET_SCREEN_EXTENSION:
        TextAt(lParam) = "scr";
        return 1;
    case WM_PDB_GET_KIND_TEXT:
        TextAt(lParam) = "B";
        return 1;
    case WM_PDB_GET_PROJECT_EXTENSIONS:
        reinterpret_cast<CStringArray*>(lParam)->Add("vqz");
        return 1;
    case WM_PDB_GET_LANGUAGE_TEXT:
        if (wParam != 0)
            return 0;
        TextAt(lParam) = "Bank0.msg"; // the one display language's message file
        return 1;
    case WM_PDB_GET_USER_PROTOCOL_FOLDER:
        TextAt(lParam) = userProtocols.c_str();
        return 1;
    case WM_PDB_GET_PROTOCOL_FILE_EXTENSION:
        TextAt(lParam) = "ucp";
        return 1;
    case WM_PDB_GET_SAVE_AS_EXTENSION_TEXT:
        return 0;
    case 1028:
        TextAt(lParam) = "t2f"; // the binary project file, which the serializer reads under this name
        return 1;
    case 1030: case 1031: case 1032: case 1036: case 1117: case 1118: case 1127: case 1142:
    case 1145: case 1433: case 1434: case 1437:
        TextAt(lParam).Format("x%u", message); // the extension of each project file kind
        return 1;
    case WM_PDB_GET_SCREEN_TOTAL_LIMIT:
    case WM_PDB_GET_PART_TOTAL_LIMIT:
    case WM_PDB_GET_MEMORY_LIMIT:
        return 0; // the model sets no limit
    }
    return 1;
}

// Message texts named by their numbers ("message 25901"), with no format fields, so that each box
// the sequences show tells which text it is.
inline LRESULT NumberedMessageTexts(UINT message, WPARAM number, LPARAM lParam)
{
    if (message != WM_STR_GET_MESSAGE_TEXT)
        return 0;
    TextAt(lParam).Format("message %u", static_cast<unsigned>(number));
    return 1;
}

inline LRESULT UnprotectedSecurity(UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_SEC_GET_SECURITY_RECORD)
        reinterpret_cast<AddressListSetting*>(lParam)->m_ListFlag5 = 1;
    return 1;
}

class SevaProjectSequence : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        for (auto& [slot, window] : {std::pair<int, RecordingWindow*>{SLOT_PROJECT_DB, &m_database},
                                     {SLOT_USER_MANAGER, &m_security},
                                     {SLOT_SOUND_MANAGER, &m_sounds},
                                     {SLOT_STRING_RESOURCES, &m_strings}})
            m_process.Table().RegisterSlot(slot, window->Handle());
        m_libraries = std::make_unique<ComponentLibraries>(ProjectLibraries(), InstallationFolder().c_str());
        ASSERT_TRUE(m_libraries->Load());
        // The libraries are registered through the process's hub; from here the test's hub answers the
        // folder services and passes the rest on.
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        CTime::SetClock(&FixedClock);
        m_old.m_ProjectFolder = m_root.File("Line\\").c_str();
        m_old.m_ProjectPath = m_root.Path().c_str();
        m_old.m_ProjectName = "Line";
        m_old.m_ProtocolName = "Modbus TCP";
        m_old.m_FormatVersionText = "4.7000";
        m_old.m_ModelCode = 52;
        ::CreateDirectoryA(m_old.m_ProjectFolder, nullptr);
    }
    void TearDown() override
    {
        CTime::SetClock(nullptr);
        m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
        for (int slot : {SLOT_CURRENT_OWNER, SLOT_DIALOG_LOADER, SLOT_TAG_EDITOR})
            m_process.Table().RegisterSlot(slot, nullptr); // a test's own windows, gone with it
        m_libraries.reset();
        for (int slot : {SLOT_PROJECT_MANAGER, SLOT_CURRENT_SERIALIZER, SLOT_DEVICE_MANAGER, SLOT_SCREEN_ENTITIES,
                         SLOT_PICTURE_MANAGER})
            EXPECT_EQ(GetSlotWindow(slot), nullptr) << "slot " << slot << " still held after the libraries were freed";
        for (int slot : {SLOT_PROJECT_DB, SLOT_USER_MANAGER, SLOT_SOUND_MANAGER, SLOT_STRING_RESOURCES})
            m_process.Table().RegisterSlot(slot, nullptr);
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendToSlot(SLOT_PROJECT_MANAGER, message, wParam, lParam);
    }
    // The core's open of a project: settings applied, then shown.
    LRESULT ApplyAndShow(WPARAM operation, ProjectOpenRecord record)
    {
        const LRESULT applied = Send(WM_PM_APPLY_PROJECT_SETTINGS, operation, reinterpret_cast<LPARAM>(&record));
        if (applied == 1)
            Send(WM_PM_SHOW_PROJECT, 0);
        return applied;
    }
    // A new project "Line" made and saved in its own folder.
    void SaveNewProject()
    {
        ASSERT_EQ(ApplyAndShow(25, m_old), 1);
        ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, 0), 1);
        ASSERT_TRUE(Exists(m_root.File("Line\\Line.t2f"))) << "the binary project file";
    }
    // Closed, its components' state gone with it, and opened again from the folder.
    void CloseAndReopen()
    {
        ASSERT_EQ(Send(WM_PM_CLOSE_PROJECT), 1);
        ASSERT_EQ(Send(WM_PM_REMOVE_PROJECT_FILES), 1);
        ASSERT_EQ(ApplyAndShow(26, m_old), 1) << "the project opens";
    }
    // Closed, the libraries freed and loaded again, as the program does between two projects, so that
    // no component holds what the project left behind; then opened again.
    void CloseReloadAndReopen()
    {
        ASSERT_EQ(Send(WM_PM_CLOSE_PROJECT), 1);
        ASSERT_EQ(Send(WM_PM_REMOVE_PROJECT_FILES), 1);
        m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
        m_libraries = std::make_unique<ComponentLibraries>(ProjectLibraries(), InstallationFolder().c_str());
        ASSERT_TRUE(m_libraries->Load());
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        ASSERT_EQ(ApplyAndShow(26, m_old), 1) << "the project opens";
    }
    // The open project's settings and their tables, as the dialogs get them.
    ProjectSettingsBundle ProjectInfo()
    {
        ProjectSettingsBundle bundle;
        Send(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle));
        return bundle;
    }
    ProjectSettings Settings()
    {
        ProjectSettings settings;
        Send(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
        return settings;
    }
    int32_t Modified()
    {
        int32_t modified = -1;
        Send(WM_PM_IS_MODIFIED, 0, reinterpret_cast<LPARAM>(&modified));
        return modified;
    }
    void ExpectNoMessageBox()
    {
        for (const auto& box : m_boxes.Boxes())
            ADD_FAILURE() << "message box: " << box.text;
    }

    LRESULT AnswerHub(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_HUB_COPY_FOLDER:
            return CopyFolderTree(WithSlash(TextAt(static_cast<LPARAM>(wParam))), WithSlash(TextAt(lParam)));
        case WM_HUB_GET_TEMP_FOLDER:
            TextAt(lParam) = m_hubTemp.Path().c_str();
            return 1;
        default:
            return ::SendMessageA(m_process.HubWindow(), message, wParam, lParam);
        }
    }

    SlotTableProcess m_process;
    TempFolder m_root, m_hubTemp, m_userProtocols;
    ProjectOpenRecord m_old;
    RecordingWindow m_database{[this](UINT message, WPARAM wParam, LPARAM lParam)
                               { return ProjectDatabase(m_userProtocols.Path(), message, wParam, lParam); }};
    RecordingWindow m_security{&UnprotectedSecurity};
    RecordingWindow m_sounds{[](UINT, WPARAM, LPARAM) -> LRESULT { return 1; }};
    RecordingWindow m_strings{&NumberedMessageTexts};
    RecordingWindow m_hub{[this](UINT message, WPARAM wParam, LPARAM lParam)
                          { return AnswerHub(message, wParam, lParam); }};
    std::unique_ptr<ComponentLibraries> m_libraries;
    MessageBoxAnswerer m_boxes;
};
} // namespace SevaProjectTest
