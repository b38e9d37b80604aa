// The installed format-4.10 serializer (or another library sharing its side files) in its slot with
// doubles of the components its side files ask: a hub naming the configuration folder and the size of
// an existing file, a project database naming font files, the extensions "log" and "vqc" and the
// header label file, a project manager answering project "PRJ", string resources answering "text N",
// and a device manager of its own per test.
#pragma once
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CString.h"
#include "MessageBoxAnswerer.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "RecordingWindow.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

class SideFiles410Fixture : public ::testing::Test
{
protected:
    SideFiles410Fixture() : SideFiles410Fixture("Rask\\RaskSerialization_410.dll") {}
    // The same over another installed library of the formats that share the 4.10 side files.
    explicit SideFiles410Fixture(const char* library);
    ~SideFiles410Fixture() override;

    static LRESULT Ask(UINT request, const void* wParam, const void* lParam);
    // Project "PRJ" in the test's folder with an alarm table of 64 groups of 16 channels, the settings
    // the logging-settings file is read into.
    ProjectSettingsBundle LoggingProject() const;
    // Project "PRJ" in the test's folder with the port entries of the kinds 0, 1, 4 and 5, the settings the
    // communication settings file is read into.
    ProjectSettings CommProject() const;
    // The panel offers the trigger types (the project database lists one port allowing them), so the
    // communication settings file holds a trigger list for each; the database's other answers stay.
    void OfferTriggerTypes(std::vector<DWORD> types);
    std::string File(const std::string& name) const { return m_folder.File(name); }
    CString Folder() const { return m_folder.Path().c_str(); } // with its closing backslash

    std::map<int, std::string> m_fontFiles; // font number to path
    std::string m_labelFile;                // the header label file; empty for none
    std::string m_configFolder;

    SlotTableProcess m_process;
    TempFolder m_folder;
    RecordingWindow m_hub;
    RecordingWindow m_database;
    RecordingWindow m_projectManager;
    RecordingWindow m_strings;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_serializer = nullptr;
};
