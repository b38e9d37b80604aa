// Two installed serializers in their slots (the current one and a version serializer) with the components the
// project files ask: the project database stand-in, the device manager and trigger-condition doubles, and
// recording project manager, message manager and string resources with their answers. A temporary project
// folder holds the files.
#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "DeviceManagerDouble.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Records/Editor/CMessageTextList.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

// The version serializer the fixture loads into SLOT_SERIALIZER beside the current one, unless told another.
constexpr const char* kVersion470Library = "Seva\\SevaSerialization_470.dll";

class ProjectFilesFixture : public ::testing::Test
{
protected:
    explicit ProjectFilesFixture(const char* versionLibrary = kVersion470Library);
    ~ProjectFilesFixture() override;

    LRESULT Ask(int slot, UINT request, WPARAM wParam, const void* lParam);
    // Another series' current-format serializer in SLOT_CURRENT_SERIALIZER in place of the Seva one.
    void UseCurrentSerializer(const char* file);
    // A bundle of the project "Line" in the temporary folder.
    void Name(ProjectSettings& settings) const;
    std::string ProjectFile(const std::string& ending) const { return m_folder.File("Line" + ending); }

    // The answers of the recording components.
    int32_t m_objectCounter = 100;
    int32_t m_secondCounter = 200;
    CMessageTextList m_messageFormat;   // answered to the format request
    CMessageTextList m_messageFormatSet; // the last one given back
    LPARAM m_messageFormatMode = 0;
    ProjectSettings m_currentSettings; // answered to WM_PM_GET_PROJECT_SETTINGS
    std::vector<std::pair<UINT, LPARAM>> m_counterSets;

    SlotTableProcess m_process;
    TempFolder m_folder;
    DeviceManagerDouble m_devices;
    TriggerConditionDouble m_triggers;
    RecordingWindow m_projectManager;
    RecordingWindow m_messageManager;
    RecordingWindow m_strings;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_database = nullptr;
    HINSTANCE m_current = nullptr;
    HINSTANCE m_version = nullptr;
};

// The two serializer slots every request test runs through.
constexpr int kSerializerSlots[] = {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER};
