// The conversion checks with a scripted project database, project manager and dialog library: which
// messages and dialogs each conversion shows, what it answers and where the converted project goes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ConversionChecks.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "MessageBoxAnswerer.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Records/Project/UserSettingsRecord.h"
#include "WorkspaceFixture.h"

namespace
{
const char kChosenName[] = "Converted";
const char kChosenFolder[] = "D:\\Target\\";

class ConversionChecksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_database.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerDatabase(m, w, l); });
        m_strings.SetScript(
            [](UINT message, WPARAM number, LPARAM text)
            {
                TextAt(text).Format("MSG %d", static_cast<int>(number));
                return LRESULT(message == WM_STR_GET_MESSAGE_TEXT);
            });
        m_dialogs.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerDialog(m, w, l); });
        m_projectManager.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam)
            {
                if (message != WM_PM_GET_PROJECT_SETTINGS)
                    return LRESULT(0);
                reinterpret_cast<ProjectSettings*>(lParam)->CopyFrom(m_openProject);
                return LRESULT(1);
            });
        m_host.Register(SLOT_PROJECT_DB, m_database);
        m_host.Register(SLOT_STRING_RESOURCES, m_strings);
        m_host.Register(SLOT_DIALOG_LOADER, m_dialogs);
        m_host.Register(SLOT_PROJECT_MANAGER, m_projectManager);
        m_openProject.m_ModelCode = 36;
        m_openProject.m_ProtocolName = "Serial A";
        m_openProject.m_ProjectFolder = "C:\\Work\\Line1\\";
    }

    LRESULT AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PDB_GET_MODEL_DESCRIPTION:
            TextAt(lParam).Format("Model %d", static_cast<int>(wParam));
            return m_descriptionAnswer;
        case WM_PDB_GET_MODEL_FROM_DESCRIPTION:
            *reinterpret_cast<int32_t*>(lParam) = m_targetModel;
            return 1;
        case WM_PDB_CHECK_CONVERSION:
            return m_databaseTest;
        case WM_PDB_CHECK_HOST_PROTOCOL:
            return m_hostProtocolCheck;
        case WM_PDB_GET_OI_LINK_CODE:
            return m_linkCodeCheck;
        case WM_PDB_GET_MODEL_TYPE_TEXT:
            TextAt(lParam) = "TYPE";
            return 1;
        }
        return 1;
    }

    LRESULT AnswerDialog(UINT message, WPARAM code, LPARAM record)
    {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        m_dialogCodes.push_back(static_cast<int>(code));
        if (code == DLG_PROJECT_CHOOSER)
        {
            auto* chooser = reinterpret_cast<UserSettingsRecord*>(record);
            m_chooserPurpose = chooser->m_PurposeCode;
            chooser->m_ProjectName = kChosenName;
            chooser->m_WorkingFolder = kChosenFolder;
            return m_chooserAnswer;
        }
        if (code == DLG_CONVERSION_SETTINGS)
        {
            auto* w = reinterpret_cast<ProjectOpenRecord*>(record);
            m_atSettingsDialog = {w->m_ModelCode, std::string(w->m_DatabaseText), w->m_SettingsFetched};
            return m_conversionSettingsAnswer;
        }
        if (code == DLG_CONVERTED_PROJECT_SETTINGS && m_settingsDialogChanges)
            reinterpret_cast<ProjectOpenRecord*>(record)->m_ProtocolName = "Serial B";
        return code == DLG_CONVERSION_TARGET ? m_targetDialogAnswer : 1;
    }

    // The message numbers of the boxes shown, from their texts "MSG <number>".
    static std::vector<int> BoxNumbers(const MessageBoxAnswerer& boxes)
    {
        std::vector<int> numbers;
        for (const MessageBoxAnswerer::Box& box : boxes.Boxes())
            numbers.push_back(std::atoi(box.text.c_str() + 4));
        return numbers;
    }
    bool InTemporaryFolder(const ProjectOpenRecord& record) const
    {
        return std::string(record.m_ProjectFolder).rfind(m_host.TempFolderPath() + "~", 0) == 0 &&
               record.m_ProjectFolder.GetLength() == static_cast<int>(m_host.TempFolderPath().size()) + 16;
    }

    WorkspaceHost m_host;
    RecordingWindow m_database;
    RecordingWindow m_strings;
    RecordingWindow m_dialogs;
    RecordingWindow m_projectManager;
    MessageBoxAnswerer m_boxes;
    ProjectOpenRecord m_openProject;
    int32_t m_targetModel = 52;
    LRESULT m_databaseTest = 1;
    LRESULT m_hostProtocolCheck = 1;
    LRESULT m_linkCodeCheck = 1;
    LRESULT m_chooserAnswer = 1;
    LRESULT m_targetDialogAnswer = 1;
    bool m_settingsDialogChanges = false;
    LRESULT m_conversionSettingsAnswer = 1;
    LRESULT m_descriptionAnswer = 1;
    struct WorkingCopy
    {
        int32_t model;
        std::string databaseText;
        uint32_t settingsFetched;
    } m_atSettingsDialog = {};
    std::vector<int> m_dialogCodes;
    uint32_t m_chooserPurpose = 0;
};

struct TargetCase
{
    const char* name;
    int32_t targetModel;
    int32_t sourceModel;
    const char* targetType;
    const char* sourceType;
    int32_t targetSubCode;
    int32_t sourceSubCode;
    const char* sourceProtocol;
    uint32_t operationCode;
    LRESULT databaseTest;
    int firstBoxAnswer; // 0: the default button
    LRESULT chooserAnswer;
    LRESULT targetDialogAnswer;
    int expected;
    std::vector<int> boxes;
    std::vector<int> dialogs;
    bool chosenName;
    bool movedToTemporaryFolder;
};

const TargetCase kTargetCases[] = {
    {"Logix tags to model 40",
     40,
     52,
     "A",
     "B",
     0,
     0,
     "ETHERNET/IP(LOGIX NATIVE TAG)",
     24,
     1,
     0,
     1,
     1,
     0,
     {543},
     {},
     false,
     true},
    {"Logix tags to model 52",
     52,
     36,
     "A",
     "B",
     0,
     0,
     "ETHERNET/IP(LOGIX NATIVE TAG)",
     24,
     1,
     0,
     1,
     1,
     1,
     {462},
     {38, 140},
     true,
     true},
    {"52 to 52, same type and sub-code",
     52,
     52,
     "A",
     "A",
     4,
     4,
     "",
     24,
     1,
     0,
     1,
     1,
     0,
     {374},
     {},
     false,
     true},
    {"13 to 13, same type", 13, 13, "A", "A", 4, 5, "", 24, 1, 0, 1, 1, 0, {241}, {}, false, true},
    {"silent conversion", 52, 36, "A", "B", 0, 0, "", 177, 1, 0, 1, 1, 1, {}, {}, false, true},
    {"52 to 52, other type and sub-code", 52, 52, "A", "B", 4, 5, "", 24, 1, 0, 1, 1, 1, {}, {}, false, true},
    {"52 to 52, other type, same sub-code",
     52,
     52,
     "A",
     "B",
     4,
     4,
     "",
     24,
     1,
     0,
     1,
     1,
     1,
     {},
     {38, 140},
     true,
     true},
    {"current 36 to earlier 13", 13, 36, "A", "B", 0, 0, "", 24, 1, 0, 1, 1, 0, {543}, {}, false, true},
    {"earlier 13 to 15", 15, 13, "A", "B", 0, 0, "", 24, 1, 0, 1, 1, 1, {462}, {38}, true, true},
    {"chooser cancelled", 15, 13, "A", "B", 0, 0, "", 24, 1, 0, 0, 1, 0, {462}, {38}, false, false},
    {"target dialog cancelled", 52, 36, "A", "B", 0, 0, "", 24, 1, 0, 1, 0, 0, {462}, {38, 140}, true, false},
    {"other model refused", 15, 13, "A", "B", 0, 0, "", 24, 1, IDCANCEL, 1, 1, 0, {462}, {}, false, true},
    {"database test fails, settings changed",
     15,
     13,
     "A",
     "B",
     0,
     0,
     "",
     24,
     0,
     0,
     1,
     1,
     1,
     {209, 462},
     {9, 38},
     true,
     true},
    {"database test fails, change refused",
     15,
     13,
     "A",
     "B",
     0,
     0,
     "",
     24,
     0,
     IDCANCEL,
     1,
     1,
     0,
     {209},
     {},
     false,
     true},
};

TEST_F(ConversionChecksTest, TargetCheckCases)
{
    TestWorkspace workspace;
    for (const TargetCase& c : kTargetCases)
    {
        MessageBoxAnswerer boxes;
        if (c.firstBoxAnswer != 0)
            boxes.Queue(c.firstBoxAnswer);
        m_dialogCodes.clear();
        m_targetModel = c.targetModel;
        m_databaseTest = c.databaseTest;
        m_chooserAnswer = c.chooserAnswer;
        m_targetDialogAnswer = c.targetDialogAnswer;
        ProjectOpenRecord w;
        ProjectOpenRecord l;
        w.m_ModelTypeText = c.targetType;
        w.m_field9[1] = c.targetSubCode;
        w.m_OperationCode = c.operationCode;
        w.m_ProjectName = "Line1";
        w.m_ProjectPath = "C:\\Files\\";
        w.m_ProjectFolder = "C:\\Work\\Line1\\";
        l.m_ModelCode = c.sourceModel;
        l.m_ModelTypeText = c.sourceType;
        l.m_field9[1] = c.sourceSubCode;
        l.m_ProtocolName = c.sourceProtocol;
        l.m_ProjectFolder = "C:\\Work\\Line1\\";

        EXPECT_EQ(workspace.CheckConversionTarget(w, l), c.expected) << c.name;
        EXPECT_EQ(BoxNumbers(boxes), c.boxes) << c.name;
        EXPECT_EQ(m_dialogCodes, c.dialogs) << c.name;
        EXPECT_STREQ(w.m_ProjectName, c.chosenName ? kChosenName : "Line1") << c.name;
        EXPECT_EQ(InTemporaryFolder(w), c.movedToTemporaryFolder) << c.name << ": " << w.m_ProjectFolder;
        if (c.movedToTemporaryFolder)
        {
            EXPECT_EQ(w.m_OperationCode, ConversionChecks::kTargetSettled) << c.name;
        }
        if (c.expected == 1 && c.chosenName)
        {
            EXPECT_STREQ(w.m_ProjectPath, kChosenFolder) << c.name;
            EXPECT_EQ(m_chooserPurpose, 46u) << c.name;
        }
    }
}

// WM_CORE_GET_PROJECT_SETTINGS: the unconverted record from the project manager, the working copy
// made from it unless it keeps its settings, the conversion-settings dialog, then the target check.
struct FetchCase
{
    const char* name;
    LRESULT projectManager;
    uint32_t keepSettings;
    LRESULT description;
    LRESULT settingsDialog;
    int expected;
    std::vector<int> dialogs;
    bool copied;
    const char* modelTypeText; // both records' type text after the call
};

const FetchCase kFetchCases[] = {
    {"fetched, dialog answered", 1, 0, 1, 1, 1, {10, 38, 140}, true, "TYPE"},
    {"dialog cancelled", 1, 0, 1, 0, 0, {10}, true, "TYPE"},
    {"no database text: no type texts, the dialog still runs", 1, 0, 0, 1, 1, {10, 38, 140}, true, ""},
    {"settings kept", 1, 1, 1, 1, 1, {38, 140}, false, ""},
    {"project manager refuses", 0, 0, 1, 1, 0, {}, false, ""},
};

TEST_F(ConversionChecksTest, ProjectSettingsForAConversionCases)
{
    TestWorkspace workspace;
    for (const FetchCase& c : kFetchCases)
    {
        MessageBoxAnswerer boxes;
        m_dialogCodes.clear();
        m_atSettingsDialog = {};
        m_descriptionAnswer = c.description;
        m_conversionSettingsAnswer = c.settingsDialog;
        m_projectManager.SetScript(
            [&](UINT message, WPARAM, LPARAM lParam)
            {
                if (message != WM_PM_GET_PROJECT_SETTINGS || c.projectManager != 1)
                    return LRESULT(0);
                reinterpret_cast<ProjectSettings*>(lParam)->CopyFrom(m_openProject);
                return LRESULT(1);
            });
        ProjectOpenRecord w;
        ProjectOpenRecord l;
        w.m_KeepSettings = c.keepSettings;
        w.m_ModelCode = 36;
        w.m_ProjectFolder = "C:\\Work\\Copy\\";
        w.m_ConversionFileName = "Own.o2f"; // the open request's own members stay
        m_targetModel = 52;

        LRESULT answer = workspace.SendMessage(WM_CORE_GET_PROJECT_SETTINGS, reinterpret_cast<WPARAM>(&w),
                                               reinterpret_cast<LPARAM>(&l));
        EXPECT_EQ(answer, c.expected) << c.name;
        EXPECT_EQ(m_dialogCodes, c.dialogs) << c.name;
        EXPECT_STREQ(w.m_ConversionFileName, "Own.o2f") << c.name;
        EXPECT_STREQ(w.m_ModelTypeText, c.modelTypeText) << c.name;
        EXPECT_STREQ(l.m_ModelTypeText, c.modelTypeText) << c.name;
        if (c.projectManager == 1)
        {
            EXPECT_STREQ(l.m_ProtocolName, "Serial A") << c.name;
        }
        EXPECT_EQ(w.m_SettingsFetched, c.copied ? 1u : 0u) << c.name;
        if (c.copied)
        {
            // The dialog saw the working copy already made from the open project.
            EXPECT_EQ(m_atSettingsDialog.model, 36) << c.name;
            EXPECT_EQ(m_atSettingsDialog.settingsFetched, 1u) << c.name;
            EXPECT_EQ(m_atSettingsDialog.databaseText, "Model 36") << c.name;
            EXPECT_STREQ(w.m_ProtocolName, "Serial A") << c.name;
        }
        else
            EXPECT_STREQ(w.m_ProtocolName, "") << c.name;
    }
}

TEST_F(ConversionChecksTest, TemporaryFolderWithoutTheHubIsTheHubsAnswerAlone)
{
    m_host.SetTempFolderAvailable(false);
    TestWorkspace workspace;
    ProjectOpenRecord w;
    ProjectOpenRecord l;
    w.m_OperationCode = ConversionChecks::kSilentConversion;
    l.m_ModelCode = 36;
    l.m_ProjectFolder = "C:\\Work\\Line1\\";
    workspace.CheckConversionTarget(w, l);
    EXPECT_STREQ(w.m_ProjectFolder, "NoTemp");
}

TEST_F(ConversionChecksTest, TargetInsideTheSourceFolderIsRefusedSilently)
{
    TestWorkspace workspace;
    ProjectOpenRecord w;
    ProjectOpenRecord l;
    w.m_OperationCode = ConversionChecks::kSilentConversion;
    l.m_ModelCode = 36;
    CString source = m_host.TempFolderPath().c_str();
    source.MakeLower();
    l.m_ProjectFolder = source;
    EXPECT_EQ(workspace.CheckConversionTarget(w, l), 0);
    EXPECT_EQ(m_boxes.Count(), 0u);
    EXPECT_EQ(ConversionChecks::ApplyConversionSettings(w, l), 0);
}

struct ApplyCase
{
    const char* name;
    uint32_t operationCode;
    bool settingsDialogChanges;
    LRESULT hostProtocolCheck;
    uint32_t protocolFlag;
    LRESULT linkCodeCheck;
    int firstBoxAnswer;
    LRESULT chooserAnswer;
    int expected;
    std::vector<int> boxes;
    std::vector<int> dialogs;
};

const ApplyCase kApplyCases[] = {
    {"nothing changed", 24, false, 1, 0, 1, 0, 1, 0, {}, {9}},
    {"protocol changed", 24, true, 1, 0, 1, 0, 1, 1, {210}, {9, 38}},
    {"link check after a passed host check", 24, true, 1, 1, 0, 0, 1, 0, {}, {9}},
    {"link check cannot pass a failed host check", 24, true, 0, 1, 1, 0, 1, 0, {}, {9}},
    {"confirmation refused", 24, true, 1, 0, 1, IDCANCEL, 1, 0, {210}, {9}},
    {"chooser cancelled", 24, true, 1, 0, 1, 0, 0, 0, {210}, {9, 38}},
    {"silent conversion", 177, false, 1, 0, 1, 0, 1, 1, {}, {}},
};

TEST_F(ConversionChecksTest, ApplySettingsCases)
{
    TestWorkspace workspace;
    for (const ApplyCase& c : kApplyCases)
    {
        MessageBoxAnswerer boxes;
        if (c.firstBoxAnswer != 0)
            boxes.Queue(c.firstBoxAnswer);
        m_dialogCodes.clear();
        m_settingsDialogChanges = c.settingsDialogChanges;
        m_hostProtocolCheck = c.hostProtocolCheck;
        m_linkCodeCheck = c.linkCodeCheck;
        m_chooserAnswer = c.chooserAnswer;
        m_openProject.m_HostAuxFlag = c.protocolFlag;
        ProjectOpenRecord w;
        ProjectOpenRecord l;
        w.m_OperationCode = c.operationCode;
        w.m_ModelCode = 52;
        w.m_HostAuxFlag = c.protocolFlag;

        LRESULT answer = workspace.SendMessage(WM_CORE_UPDATE_PROJECT_SETTINGS, reinterpret_cast<WPARAM>(&w),
                                               reinterpret_cast<LPARAM>(&l));
        EXPECT_EQ(answer, c.expected) << c.name;
        EXPECT_EQ(BoxNumbers(boxes), c.boxes) << c.name;
        EXPECT_EQ(m_dialogCodes, c.dialogs) << c.name;
        EXPECT_EQ(w.m_SettingsFetched, 1u) << c.name;
        EXPECT_EQ(l.m_ModelCode, 36) << c.name;
        // A silent conversion keeps its own settings; any other starts from the open project's.
        EXPECT_EQ(w.m_ModelCode, c.operationCode == 177 ? 52 : 36) << c.name;
        if (c.expected == 1 && c.operationCode != 177)
        {
            EXPECT_STREQ(w.m_ProjectName, kChosenName) << c.name;
            EXPECT_STREQ(w.m_ProjectPath, kChosenFolder) << c.name;
            EXPECT_EQ(m_chooserPurpose, 47u) << c.name;
        }
        if (c.expected == 1)
        {
            EXPECT_TRUE(InTemporaryFolder(w)) << c.name << ": " << w.m_ProjectFolder;
        }
    }
}
} // namespace
