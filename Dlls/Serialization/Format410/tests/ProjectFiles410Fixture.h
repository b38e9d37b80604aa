// The installed format-4.10 serializer in its slot (or another library of the formats sharing its
// project file) with the components its project files ask: a recording project database (extension
// "prj", format version 4.1, each model's settings file naming the model), project manager, message manager
// and string resources, the device manager and trigger-condition doubles, and a temporary project
// folder "Line".
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>

#include "DeviceManagerDouble.h"
#include "MessageBoxAnswerer.h"
#include "ProjectFile410Golden.h"
#include "RecordingWindow.h"
#include "Records/Editor/CMessageTextList.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

class ProjectFiles410Fixture : public ::testing::Test
{
protected:
    ProjectFiles410Fixture() : ProjectFiles410Fixture("Rask\\RaskSerialization_410.dll", 4.1f) {}
    // The same over another installed library of the formats that share the 4.10 project file, with the
    // format version its project database answers.
    ProjectFiles410Fixture(const char* library, float version);
    ~ProjectFiles410Fixture() override;

    LRESULT Ask(UINT request, WPARAM wParam, const void* lParam);
    // Settings with a value in every field whose conversion the 4.10 layout tables give
    // (ProjectFile410Golden.h), for the users in the editor's order.
    void DesignProject(ProjectSettingsBundle& bundle, const std::vector<golden410::User>& users);
    void Name(ProjectSettings& settings) const;
    // The project database of a rebuild: the folder's extensions (the packed pictures' only with
    // m_packedPictures), the version, the kind texts and the screen extension.
    void AnswerTheFolderExtensions();
    bool m_packedPictures = true;
    std::string ProjectFile(const std::string& ending) const { return m_folder.File("Line" + ending); }
    // The offset of the first byte two images differ in, or -1.
    static int FirstDifference(const std::string& a, const std::string& b)
    {
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i])
                return static_cast<int>(i);
        return a.size() == b.size() ? -1 : static_cast<int>(std::min(a.size(), b.size()));
    }

    float m_version = 4.1f;
    int32_t m_objectCounter = 100;
    int32_t m_secondCounter = 200;
    CMessageTextList m_messageFormat;    // answered to the format request
    CMessageTextList m_messageFormatSet; // the last one given back
    int m_scriptNotes = 0;

    SlotTableProcess m_process;
    TempFolder m_folder;
    DeviceManagerDouble m_devices;
    TriggerConditionDouble m_triggers;
    RecordingWindow m_database;
    RecordingWindow m_projectManager;
    RecordingWindow m_messageManager;
    RecordingWindow m_strings;
    RecordingWindow m_scripts;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_serializer = nullptr;
};
