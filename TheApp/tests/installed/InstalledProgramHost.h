// The main program's part around an installed core, in the test process: the slot table, a hub that
// answers the folders (a copy of the installation's settings folder, a temporary folder) and records
// the notices it is asked to show, the installed project database, string resources and archive
// packer, the program's own dialog-library loader over the installed dialog and resource libraries,
// and the installed Seva core in slot 0.
#pragma once
#include <windows.h>

#include <string>
#include <utility>

#include "CDialogLoaderWnd.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

class InstalledProgramHost
{
public:
    // The program around the core of a model: the Seva core for model 48 unless told otherwise.
    explicit InstalledProgramHost(int model = 48, std::string coreLibrary = "PLUGINS\\SevaCore.dll");
    ~InstalledProgramHost();
    InstalledProgramHost(const InstalledProgramHost&) = delete;
    InstalledProgramHost& operator=(const InstalledProgramHost&) = delete;

    // True when the database, the strings and the core are loaded and the database serves the model.
    bool IsReady() const { return m_ready; }
    // Frees the core, as the program does when it falls back to the model-independent core, and loads
    // it again, as for the next project; true when its window answers in slot 0.
    void FreeCore();
    bool LoadCore();

    LRESULT AskCore(UINT message, WPARAM wParam, void* lParam) const;
    // The record of a new project of the host's model under the host's folder, as the new-project
    // dialog fills it, with the controller protocol its settings choose.
    ProjectOpenRecord NewProjectRecord(const char* name) const;
    // Unpacks a saved project file into a folder through the installed archive packer, as the
    // model-independent core does before it reads the project.
    bool Unpack(const std::string& projectFile, const std::string& folder) const;
    // Saves the open project, closes it and frees the core, then opens the saved project file again as
    // the program opens a chosen one: the reopened record holds what the project folder gives, the rest
    // as the model-independent core's reader fills it. projectFilePath is the number under which the
    // core's project manager answers the project file's path. False when a step fails.
    bool SaveCloseAndReopen(const ProjectOpenRecord& created, ProjectOpenRecord& reopened,
                            UINT projectFilePath = WM_PM_GET_PROJECT_FILE_PATH);
    const std::string& TempFolderPath() const { return m_tempFolder; }
    const std::string& Folder() const { return m_folder.Path(); }
    // The last notice the core asked the hub for: its two message text numbers.
    std::pair<int, int> LastNotice() const { return m_notice; }
    RecordingWindow& Hub() { return m_hub; }
    // A double of another component in its slot (null clears the slot).
    void RegisterSlot(int slot, HWND window) { m_process.Table().RegisterSlot(slot, window); }

private:
    LRESULT AnswerHub(UINT message, WPARAM wParam, LPARAM lParam);

    int m_model;
    std::string m_coreLibrary;
    SlotTableProcess m_process;
    TempFolder m_folder;
    std::string m_configFolder;
    std::string m_tempFolder;
    RecordingWindow m_hub;
    std::pair<int, int> m_notice{0, 0};
    HMODULE m_database = nullptr;
    HMODULE m_strings = nullptr;
    HMODULE m_archive = nullptr;
    CDialogLoaderWnd m_dialogLoader;
    HMODULE m_core = nullptr;
    bool m_ready = false;
};
