// A project "Plant" on disk for the sequences that move it: its folder "Plant\" in a parent folder that
// also holds its packed project file "Plant.vqz", a hub double that really copies folders (flat) and
// lists what it is told to delete, and doubles of the core, the project database (every extension
// request answers "x" and its number), the dialog loader, the main window and the tag editor. The
// clock is fixed, so working folders are named "~20261220063000\".
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CTime.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageBoxAnswerer.h"
#include "ProjectManagerFixture.h"
#include "TempFolder.h"

// Year to second must match the digits in Sibling() and WorkingCopy(): 2026, 12, 20, 6, 30, 0
// becomes 20261220063000. A change here has to be made there too.
inline __time64_t FixedConversionClock()
{
    return CTime(2026, 12, 20, 6, 30, 0).GetTime();
}

// Tests steer the doubles through m_copyAnswer, m_versionAnswer, m_mustConfirm, m_launched and
// m_dialogs, and read what happened from m_deleted, m_parameterFile and the recording windows.
class ProjectMoveFixture : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        CTime::SetClock(&FixedConversionClock);
        m_projectFolder = m_parent.Path() + "Plant\\";
        ::CreateDirectoryA(m_projectFolder.c_str(), nullptr);
        // The extension is the one AnswerDatabase gives for request 1028, so the project manager
        // finds this file under the name it works out for itself.
        m_parent.Write("Plant\\Plant.x1028", "data");
        m_parent.Write("Plant\\Plant.Host0.tag", "tags");
        m_parent.Write("Plant.vqz", "packed");
        // The scripts are set before the doubles enter their slots, so that no request meets a
        // double without its answers.
        m_database.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerDatabase(m, w, l); });
        m_hub.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerHub(m, w, l); });
        // m_dialogs is looked up at each call, so a test may set it after SetUp. While it is
        // empty, every dialog answers 0.
        m_loader.SetScript([this](UINT, WPARAM code, LPARAM record) { return m_dialogs ? m_dialogs(code, record) : 0; });
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_HUB, m_hub);
        PutDouble(SLOT_CORE, m_core);
        PutDouble(SLOT_DIALOG_LOADER, m_loader);
        PutDouble(SLOT_TAG_EDITOR, m_tagEditor);
        PutDouble(SLOT_SCRIPT_MANAGER, m_scripts);
        m_strings.SetScript(
            [](UINT, WPARAM number, LPARAM lParam) -> LRESULT
            {
                // Text 207 takes two texts, the others at most one.
                reinterpret_cast<CString*>(lParam)->Format(number == 207 ? "text %u: %%s %%s" : "text %u: %%s",
                                                           static_cast<unsigned>(number));
                return 1;
            });
        PutDouble(SLOT_STRING_RESOURCES, m_strings);
        // Sent after the doubles are in place, so that whatever it asks of other slots reaches
        // them.
        Send(WM_PM_APPLY_PROJECT_SETTINGS); // the screen list and the recipe window
        m_window.Settings().m_ProjectName = "Plant";
        m_window.Settings().m_ProjectPath = m_parent.Path().c_str();
        m_window.Settings().SaveMode() = 137;
        UseProjectFolder(m_projectFolder);
    }
    void TearDown() override
    {
        // The clock is set on the class and not on an object, so it would stay fixed for later
        // tests if it were not reset here.
        CTime::SetClock(nullptr);
        ProjectManagerFixture::TearDown();
    }
    void UseProjectFolder(const std::string& folder)
    {
        // The text lives only until this method returns, so the handler has to take a copy of it.
        CString text = folder.c_str();
        Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&text));
    }
    // True for files and folders alike, as only the presence of attributes is checked.
    static bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
    // A working folder beside the project folder, in the same parent; WorkingCopy() has the same
    // name but lies in the folder the hub double gives as temporary.
    std::string Sibling() const { return m_parent.Path() + "~20261220063000\\"; }
    std::string WorkingCopy() const { return m_temp.Path() + "~20261220063000\\"; }

    LRESULT AnswerDatabase(UINT message, WPARAM, LPARAM lParam)
    {
        // The cases below write through lParam unchecked, so null is answered here for all of
        // them.
        if (lParam == 0)
            return 0;
        switch (message)
        {
        case WM_PDB_GET_MODEL:
            *reinterpret_cast<int32_t*>(lParam) = 52;
            return 1;
        case WM_PDB_GET_PROJECT_EXTENSIONS:
            reinterpret_cast<CStringArray*>(lParam)->Add("vqz");
            return 1;
        case WM_PDB_GET_VERSION:
            *reinterpret_cast<float*>(lParam) = 4.7f;
            // The version is written in either case; setting m_versionAnswer to 0 lets a test play
            // a request that fails.
            return m_versionAnswer;
        case WM_PDB_MUST_CONFIRM_CONVERSION:
            *reinterpret_cast<int32_t*>(lParam) = m_mustConfirm;
            return 1;
        case WM_PDB_GET_SAVE_AS_EXTENSION_TEXT:
            *reinterpret_cast<CString*>(lParam) = "vqz";
            return 1;
        case WM_PDB_GET_LANGUAGE_TEXT:
        case WM_PDB_SET_MODEL_TEXTS:
            return 0;
        case WM_PDB_GET_SCREEN_EXTENSION:
            *reinterpret_cast<CString*>(lParam) = "scr";
            return 1;
        default:
            if (!IsExtensionRequest(message))
                return 0;
            // The number makes each extension distinct and traceable: request 1028 answers
            // "x1028".
            reinterpret_cast<CString*>(lParam)->Format("x%u", message);
            return 1;
        }
    }
    static bool IsExtensionRequest(UINT message)
    {
        for (UINT request : {1028u, 1030u, 1031u, 1032u, 1035u, 1036u, 1118u, 1127u, 1142u, 1145u, 1165u, 1166u,
                             1433u, 1434u, 1437u})
            if (request == message)
                return true;
        return false;
    }
    LRESULT AnswerHub(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_HUB_COPY_FOLDER:
            // With any answer other than 1 nothing is copied and that value is returned, which
            // lets a test play a failed copy.
            return m_copyAnswer == 1 ? CopyFlat(Text(wParam), Text(lParam)) : m_copyAnswer;
        case WM_HUB_GET_TEMP_FOLDER:
            Text(lParam) = m_temp.Path().c_str();
            return 1;
        case WM_HUB_DELETE_FOLDER:
            // The folder is only noted and stays on disk, so tests check m_deleted and not
            // Exists() for a deletion.
            m_deleted.emplace_back(Text(lParam));
            return 1;
        case WM_HUB_GET_MAIN_WINDOW:
            *reinterpret_cast<HWND*>(lParam) = m_main.Handle();
            return 1;
        case WM_HUB_IS_LAUNCHED:
            *reinterpret_cast<int32_t*>(lParam) = m_launched;
            return m_launched;
        case WM_HUB_WRITE_PARAMETER_FILE:
            m_parameterFile = std::string(Text(wParam)) + "=" + std::string(Text(lParam));
            // Captures the count at the moment of writing, so a test can tell whether the tag
            // editor was notified before or after. It stays -1 if no parameter file was written.
            m_tagEditorNoticesBeforeParameterFile = m_tagEditor.Count(WM_TCE_SAVED_AS_TAG_PROJECT);
            return 1;
        default:
            return 0;
        }
    }
    // Returns a reference, so it serves for reading a text parameter and for writing an answer
    // into the caller's string.
    static CString& Text(WPARAM value) { return *reinterpret_cast<CString*>(value); }
    // Both paths must end in a backslash, since names are appended directly. An existing target
    // folder is accepted and files in it are overwritten.
    static LRESULT CopyFlat(const CString& from, const CString& to)
    {
        ::CreateDirectoryA(to, nullptr);
        WIN32_FIND_DATAA found = {};
        HANDLE search = ::FindFirstFileA(from + "*", &found);
        if (search == INVALID_HANDLE_VALUE)
            return 0;
        // FindFirstFileA already delivers the first entry, hence the test at the end. Skipping
        // directories also leaves out "." and "..".
        do
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                ::CopyFileA(from + found.cFileName, to + found.cFileName, FALSE);
        while (::FindNextFileA(search, &found));
        ::FindClose(search);
        return 1;
    }

    TempFolder m_parent, m_temp;
    std::string m_projectFolder;
    RecordingWindow m_database, m_hub, m_core, m_loader, m_main, m_tagEditor, m_scripts, m_strings;
    std::function<LRESULT(WPARAM code, LPARAM record)> m_dialogs;
    LRESULT m_copyAnswer = 1;
    LRESULT m_versionAnswer = 1;
    int32_t m_mustConfirm = 0;
    int32_t m_launched = 0;
    std::vector<std::string> m_deleted;
    std::string m_parameterFile;
    int m_tagEditorNoticesBeforeParameterFile = -1;
    MessageBoxAnswerer m_boxes;
};
