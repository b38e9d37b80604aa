// The hub's conversion with the real Seva core in SLOT_CORE: the core prepares both records
// (the open project's settings from the project manager, the working copy edited in the
// conversion-settings dialog, the target check), and the hub carries the conversion through to the
// saved copy with the target serializer of the test libraries.
#include <cstdio>
#include <vector>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "HubTestFixture.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/UserSettingsRecord.h"

namespace
{
// Gives the text whose address a message parameter carries. It is a reference, so what a fake
// assigns arrives in the sender's own text.
CString& TextOf(LPARAM value)
{
    return *reinterpret_cast<CString*>(value);
}

// The application's side: what it opened, with which model.
class OpeningHost : public ConversionHost
{
public:
    int CloseCurrentProject(int) override { return 1; }
    int OpenConvertedProject(ProjectOpenRecord& record) override
    {
        // Model and folder are copied at the time of the call, because the record belongs to the
        // hub and the checks run after the conversion has ended.
        m_opened.push_back({record.m_ModelCode, std::string(record.m_ProjectFolder)});
        return 1;
    }
    void AnnounceTagFiles(const ProjectOpenRecord&) override { ++m_announcements; }

    std::vector<std::pair<int32_t, std::string>> m_opened;
    int m_announcements = 0;
};

class HubConversionThroughCoreTest : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        m_hub.GetConversions().SetConversionHost(&m_app);
        CreateDirectoryA((ProgramFolder() + "Seva").c_str(), nullptr);
        // The test serializer takes the file name under which the conversion to model 52 looks for
        // its target serializer.
        ASSERT_TRUE(CopyFileA((TestProgramFolder() + "ConversionSerializer.dll").c_str(),
                              (ProgramFolder() + "Seva\\SevaSerialization.dll").c_str(), FALSE));
        CreateDirectoryA(m_oldFolder.c_str(), nullptr);
        // An empty file is enough: the test only looks for a Project.dat in the new folder to see
        // that the project was copied.
        CloseHandle(CreateFileA((m_oldFolder + "Project.dat").c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, 0, nullptr));
        // The fakes are members and already sit in their slots when SetUp runs, so the core finds
        // its partners as soon as it is loaded.
        m_core = AfxLoadLibrary(InstalledFile("PLUGINS\\SevaCore.dll").c_str());
        ASSERT_NE(nullptr, m_core);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when the library may not have been
        // loaded. The core is freed before the base fixture is taken down.
        if (m_core != nullptr)
            AfxFreeLibrary(m_core);
        HubTest::TearDown();
    }

    LRESULT Database(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        // The descriptions have to survive the way back: 36 becomes "Model 36" here, and "Model
        // 52" becomes 52 below. The text comes in lParam for the first request and in wParam for
        // the second.
        case WM_PDB_GET_MODEL_DESCRIPTION:
            TextOf(lParam).Format("Model %d", static_cast<int>(wParam));
            return 1;
        case WM_PDB_GET_MODEL_FROM_DESCRIPTION:
            std::sscanf(TextOf(static_cast<LPARAM>(wParam)), "Model %d", reinterpret_cast<int32_t*>(lParam));
            return 1;
        case WM_PDB_GET_MODEL_TYPE_TEXT:
            TextOf(lParam) = "Panel type";
            return 1;
        }
        return 1;
    }
    LRESULT ProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
    {
        m_projectManagerRequests.push_back(message);
        // Describes the open project: model 36 in the old folder. The core builds the working copy
        // from this.
        if (message == WM_PM_GET_PROJECT_SETTINGS)
        {
            auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
            settings->m_ModelCode = 36;
            settings->m_ProjectFolder = m_oldFolder.c_str();
            settings->m_ProjectName = "Line1";
        }
        // wParam carries the old record and lParam the converted one, so the pair reads 36, 52
        // after a successful conversion.
        if (message == WM_PM_COMPLETE_MODEL_CONVERSION)
            m_archive = {reinterpret_cast<ProjectOpenRecord*>(wParam)->m_ModelCode,
                         reinterpret_cast<ProjectOpenRecord*>(lParam)->m_ModelCode};
        return 1;
    }
    // The user picks model 52 as the target in the conversion-settings dialog and a name in the chooser.
    LRESULT Dialogs(UINT message, WPARAM code, LPARAM record)
    {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        m_dialogs.push_back(static_cast<int>(code));
        if (code == DLG_CONVERSION_SETTINGS)
        {
            auto* w = reinterpret_cast<ProjectOpenRecord*>(record);
            // Noted before the choice is made, so the test sees the working copy as the core
            // handed it to the dialog.
            m_workingCopyAtDialog = {w->m_ModelCode, std::string(w->m_DatabaseText)};
            // Only the text changes, not the model code. That the project later opens as model 52
            // proves that the text was translated back through the database fake.
            w->m_DatabaseText = "Model 52";
        }
        if (code == DLG_PROJECT_CHOOSER)
            reinterpret_cast<UserSettingsRecord*>(record)->m_ProjectName = "Line1 converted";
        return 1;
    }

    OpeningHost m_app;
    HINSTANCE m_core = nullptr;
    // Built while the fixture is constructed, so ProgramFolder() has to be usable before SetUp.
    std::string m_oldFolder = ProgramFolder() + "Line1\\";
    std::vector<int> m_dialogs;
    std::vector<UINT> m_projectManagerRequests;
    std::pair<int32_t, std::string> m_workingCopyAtDialog;
    std::pair<int32_t, int32_t> m_archive{0, 0};
    MessageBoxAnswerer m_boxes;
    FakeStrings m_strings{m_process.Table()};
    // Declared after the lists and pairs that the handlers fill, so the fakes are destroyed before
    // the members their handlers write to.
    FakeComponent m_database{m_process.Table(), SLOT_PROJECT_DB,
                             [this](UINT m, WPARAM w, LPARAM l) { return Database(m, w, l); }};
    FakeComponent m_projectManager{m_process.Table(), SLOT_PROJECT_MANAGER,
                                   [this](UINT m, WPARAM w, LPARAM l) { return ProjectManager(m, w, l); }};
    FakeComponent m_dialogLoader{m_process.Table(), SLOT_DIALOG_LOADER,
                                 [this](UINT m, WPARAM w, LPARAM l) { return Dialogs(m, w, l); }};
    FakeComponent m_tagEditor{m_process.Table(), SLOT_TAG_EDITOR, [](UINT, WPARAM, LPARAM) { return 1; }};
};

TEST_F(HubConversionThroughCoreTest, ConversionRunsTheSettingsDialogAndOpensTheCopyInTheChosenModel)
{
    EXPECT_EQ(1, Send(WM_HUB_CONVERT_PROJECT));

    // The dialog saw the working copy made from the open project, with its database text.
    EXPECT_EQ(std::make_pair(36, std::string("Model 36")), m_workingCopyAtDialog);
    // The order matters: the target model first, then the name of the copy, and the target dialog
    // last.
    EXPECT_EQ((std::vector<int>{DLG_CONVERSION_SETTINGS, DLG_PROJECT_CHOOSER, DLG_CONVERSION_TARGET}),
              m_dialogs);
    // Has to hold before the first entry is read below.
    ASSERT_EQ(1u, m_app.m_opened.size());
    EXPECT_EQ(52, m_app.m_opened[0].first);
    std::string copy = m_app.m_opened[0].second;
    EXPECT_NE(copy, m_oldFolder);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((copy + "Project.dat").c_str())) << copy;
    EXPECT_EQ(std::make_pair(36, 52), m_archive); // the old record first, then the converted one
    EXPECT_EQ(1, m_app.m_announcements);
    EXPECT_EQ(1u, m_boxes.Count()) << "the question whether to convert into another model";
}
} // namespace
