// A global script's trigger condition in a Seva project that names controller data by tag, through the
// installed Seva core, its serializer, trigger-condition library and dialog library: the trigger page
// of such a project keeps the condition as typed in the entry and tells the library nothing, so the
// project file has to take the condition from that text.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "DialogDriver.h"
#include "InstalledProgramHost.h"
#include "InstalledTagProjectTest.h"
#include "MessageBoxAnswerer.h"
#include "ProjectScriptSheetReading.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "RecordingWindow.h"
#include "SlotTable.h"

namespace InstalledTagProjectScriptTriggerTests
{
constexpr int kEntry = 2;
constexpr uint32_t kTagNameProtocolKind = 2;
constexpr uint32_t kIntervalKind = 7;

class InstalledTagProjectScriptTriggerTest : public InstalledTagProjectTest
{
protected:
    InstalledTagProjectScriptTriggerTest() : InstalledTagProjectTest("Tagged1") {}

    // The global scripts' table takes the entry as the project script sheet's OK leaves it in a project
    // of tags: switched on with its script, the kind chosen, the typed condition in the note and no
    // condition of the trigger-condition library.
    void SetEntryThroughTheGlobalScriptsTable(uint32_t kind, const char* typed)
    {
        int dialogs = 0;
        RecordingWindow table;
        table.SetScript(
            [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG || lParam == 0)
                    return 0;
                ++dialogs;
                ProjectTriggerSetting& entry = reinterpret_cast<SixteenEntryTable*>(lParam)->m_Entries[kEntry];
                entry.m_EnableFlag = 1;
                entry.m_ScriptNumber = 4;
                entry.m_Condition.m_ConditionKind = kind;
                entry.m_Condition.m_Note = typed;
                return IDOK;
            });
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, table.Handle());
        EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG, 0, 0), IDOK);
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, m_loader);
        EXPECT_EQ(dialogs, 1);
    }

    // What the installed project script sheet's trigger page shows for the entry.
    std::string ShownCondition()
    {
        return ProjectScriptSheetReading::ShownTrigger(m_dialogs, Settings().m_TriggerTable.m_Entries[kEntry]);
    }

};

// An interval typed on the trigger page of a tag project: the page shows it after OK and again after
// the project is saved, closed and opened. (A new project of tags knows no tag and takes no device
// address, so an address condition needs the controller's tag file.)
TEST_F(InstalledTagProjectScriptTriggerTest, TheTypedConditionIsShownAgainAfterTheProjectIsReopened)
{
    // the project's settings read from its files name the tags' protocol
    SaveCloseAndReopen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Settings().m_TagProtocolKind, kTagNameProtocolKind) << "a project that names data by tag";
    SetEntryThroughTheGlobalScriptsTable(kIntervalKind, "25");
    EXPECT_EQ(ShownCondition(), "kind 7 25") << "after OK";
    SaveCloseAndReopen();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ShownCondition(), "kind 7 25") << "after the save and the reopen";
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}
} // namespace InstalledTagProjectScriptTriggerTests
