// The installed "Seva\SevaDlg.dll" run through its dispatcher with "Seva\LexiroEn.dll" as the current
// resource library and the installed string resources, beside small doubles of the hub (screen kind
// texts, the settings folder), the core (column widths by list key, kept in memory), the project
// database (highest screen numbers, the two numbers of code 66, the picture import's colours) and the
// project manager (screen fonts); the hub checks file names. Each dialog that opens is handed to the next queued action.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CDialog.h"
#include "DialogDriver.h"
#include "Records/Editor/PartLibrary.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

class ScreenDialogsFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The code run through the Seva library, or through m_series where a test sets it.
    int Run(int code, void* record);
    // The code run through another series' installed library ("Lobi\\LobiDlg.dll") on its own templates,
    // loaded for the run beside the Seva one and freed after it; IDCANCEL and a failure when it does not
    // load.
    int RunInSeries(const char* library, int code, void* record);
    const char* m_series = nullptr;
    HINSTANCE m_keptSeries = nullptr;
    // Clicks a button of the dialog as the user does, posted so that the dialog's loop runs it.
    static void Click(HWND dialog, int control);
    static bool IsEnabled(HWND dialog, int control);
    static std::string Text(HWND dialog, int control);

    // What the doubles answer.
    std::map<std::string, std::vector<int>> m_storedWidths; // by list key
    int m_widthSaves = 0;
    int32_t m_listRowHeight = 0; // the workspace's row height of dialog lists; 0: none answered
    int32_t m_highestNumber[2] = {3000, 3000};
    bool m_databaseAnswers = true;
    std::pair<int32_t, int32_t> m_twoNumbers = {0, 0};
    LRESULT m_twoNumbersAnswer = 0;
    TempFolder m_configFolder;
    // The picture import's two stored colours and each pair stored since; the hub's file name rule.
    std::pair<uint32_t, uint32_t> m_importColours = {0x0000FF, 0xFF04FF};
    std::vector<std::pair<uint32_t, uint32_t>> m_storedImportColours;
    // The library screens' folder (the hub's library folder and the database's subfolder) and extension.
    std::string m_libraryFolder;
    std::string m_librarySubfolder = "SEVA";
    std::string m_libraryExtension = "r2f";
    // The main frame's part library that the core hands on: its folder and its kinds' subfolders.
    PartLibrary m_partLibrary;
    static bool IsAlnumName(const std::string& name)
    {
        for (char c : name)
            if (!::isalnum(static_cast<unsigned char>(c)) && c != '_')
                return false;
        return !name.empty();
    }
    static bool IsFileName(const std::string& name) { return !name.empty() && name.find_first_of("\\/:*?\"<>|") == std::string::npos; }

    static std::string KindText(int kind) { return kind == 0 ? "Base Screen" : kind == 1 ? "Popup Screen" : ""; }

    static SlotTableProcess* s_process;
    static HINSTANCE s_texts;
    static HINSTANCE s_resources;
    static HINSTANCE s_library;
    HINSTANCE m_previous = nullptr;
    int (*m_createDialog)(int, void*) = nullptr;
    RecordingWindow m_hub;
    RecordingWindow m_core;
    RecordingWindow m_database;
    RecordingWindow m_projectManager;
    DialogDriver m_driver;
    MessageBoxAnswerer m_boxes;

    // The doubles' answers, for fixtures that answer more.
    LRESULT AnswerHub(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT AnswerCore(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam);
};
