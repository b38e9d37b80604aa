// The project manager with the installed script and message managers: the uses of scripts and message
// texts that its settings dialogs record arrive as the owners read them (owner and reference), and
// their withdrawal takes that use away again.
#include "InstalledPair.h"

#include <functional>

#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/ScriptManager/ShownScreens.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/LabelUsageEntry.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Scripts/ScriptItemList.h"

namespace ProjectSettingUsesTests
{
constexpr WPARAM kAlarmLogDialog = 44;
constexpr uint32_t kProjectScripts = 1; // the owner of the global scripts' uses
// This and the next number are the references expected as the third value of a listed use, where a
// part on a screen would have its object.
constexpr uint32_t kGlobalScriptUses = 6;
constexpr uint32_t kAlarmTableTexts = 18;

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// The project manager with one neighbour, and a dialog loader that runs the test's edit on the record
// of the dialog it is asked for.
class ProjectSettingUses : public InstalledPair
{
protected:
    void Start(const char* neighbour)
    {
        Load({neighbour, "Seva\\SevaProjectManager.dll"});
        Stand(SLOT_DIALOG_LOADER, m_dialogs);
        Stand(SLOT_CURRENT_SERIALIZER, m_serializer);
    }
    // An edit stays in force for every later dialog until the next call replaces it.
    void Edit(std::function<void(void*)> edit) { m_edit = std::move(edit); }

    std::function<void(void*)> m_edit;
    // The edit changes the caller's record in place, and IDOK then tells the project manager to
    // take it over. The message is not looked at and the pointer carries no type, so the edit must
    // cast to the record type of the dialog the test opens.
    RecordingWindow m_dialogs{[this](UINT, WPARAM, LPARAM lParam) -> LRESULT
                              {
                                  // With no edit set, the dialog answers as if the user had
                                  // cancelled it and leaves the record untouched.
                                  if (!m_edit)
                                      return IDCANCEL;
                                  m_edit(reinterpret_cast<void*>(lParam));
                                  return IDOK;
                              }};
    RecordingWindow m_serializer{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                                 { return Serialize(message, lParam); }};

private:
    // Supplies the file contents the neighbours load: one script or one message, added to the list
    // the caller passes in lParam. Requests of other kinds get 0.
    static LRESULT Serialize(UINT message, LPARAM lParam)
    {
        if (message == WM_SER_LOAD_SCRIPT_FILE)
        {
            auto* script = new ScriptItemRecord;
            // The number has to agree with the one the test's edit sets and the one UsesOfScript3
            // asks for.
            script->m_ScriptNumber = 3;
            script->m_Name = "Start";
            script->m_SourceText = "RETURN = 1;";
            reinterpret_cast<ScriptItemList*>(lParam)->Add(TakeOwnership(script));
            return 1;
        }
        if (message == WM_SER_LOAD_MESSAGE_FILE)
        {
            auto* text = new LabelTable;
            // Message 5 is the one SetFirstAlarmText refers to and UsesOfMessage5 filters by.
            text->m_Number = 5;
            TextFontRecord item;
            item.m_Text = "Pump stopped";
            text->SetItem(0, item);
            reinterpret_cast<ConditionListRecord*>(lParam)->m_Elements.Add(TakeOwnership(text));
            return 1;
        }
        return 0;
    }
};

// The uses the script manager lists for script 3: {screen kind, screen number, object}.
std::vector<std::vector<uint32_t>> UsesOfScript3()
{
    // The list is both question and answer: one entry carrying just the number goes in, and the
    // uses are read from that same entry after the call.
    ScriptItemList list;
    auto* script = new ScriptItemRecord;
    script->m_ScriptNumber = 3;
    list.Add(TakeOwnership(script));
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_USES, 0, Ptr(&list));
    std::vector<std::vector<uint32_t>> uses;
    for (INT_PTR i = 0; i < list.At(0).m_Uses.GetSize(); ++i)
    {
        const IndexedTextRecord& use = *static_cast<const IndexedTextRecord*>(list.At(0).m_Uses[i]);
        // The cast to unsigned turns a screen kind of -1 into 4294967295, which is the
        // projectLevel value the test compares with.
        uses.push_back({static_cast<uint32_t>(ScriptItemRecord::ScreenKindOf(use)), ScriptItemRecord::ScreenNumberOf(use),
                        ScriptItemRecord::ObjectOf(use)});
    }
    return uses;
}

// The uses the message manager lists for message 5: {low word, high word, object or user}.
std::vector<std::vector<uint32_t>> UsesOfMessage5()
{
    // The export is not limited to one message, so the loop below picks out number 5. An empty
    // result can therefore mean that the message is absent as well as that it has no uses; the
    // tests rely on the first check having found it.
    ConditionListRecord table;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EXPORT_MESSAGES, 0, Ptr(&table));
    std::vector<std::vector<uint32_t>> uses;
    for (INT_PTR m = 0; m < table.m_Elements.GetSize(); ++m)
    {
        const auto& message = *static_cast<const LabelTable*>(table.m_Elements[m]);
        // The number is tested in the loop condition, so the uses of other messages are passed
        // over without a separate branch.
        for (INT_PTR i = 0; message.m_Number == 5 && i < message.m_Usage.GetSize(); ++i)
        {
            const auto& entry = *static_cast<const LabelUsageEntry*>(message.m_Usage[i]);
            uses.push_back({static_cast<uint32_t>(entry.m_LowWord), static_cast<uint32_t>(entry.m_HighWord),
                            entry.m_Object});
        }
    }
    return uses;
}

// The record must be the SixteenEntryTable of the global script dialog. Script 0 in the first
// entry stands for no script, which is how the test withdraws the use.
void SetGlobalScript(void* record, uint32_t script)
{
    static_cast<SixteenEntryTable*>(record)->m_Entries[0].m_ScriptNumber = script;
}

void SetFirstAlarmText(void* record, uint16_t text)
{
    auto& alarms = *static_cast<CellTableSetting*>(record);
    // The row stays in use even when the text is set to 0, so the withdrawal is brought about by
    // the text number alone and not by a shrinking table.
    alarms.RowsInUse() = 1;
    alarms.m_Cells[0].m_MessageNo = text;
}

TEST_F(ProjectSettingUses, AGlobalScriptIsUsedByTheProjectScriptsOwnerUnderItsArea)
{
    Start("Seva\\SevaScriptManager.dll");
    ASSERT_EQ(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE, SCRIPT_LOAD_PLAIN, 0), 1);

    Edit([](void* record) { SetGlobalScript(record, 3); });
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG, 0, 0), 1);
    const uint32_t projectLevel = static_cast<uint32_t>(-1);
    EXPECT_EQ(UsesOfScript3(), (std::vector<std::vector<uint32_t>>{{projectLevel, 0, kGlobalScriptUses}}));
    // No screen is filled in here, yet the use must still be counted, since it belongs to the
    // project and not to a screen.
    ShownScreens none;
    EXPECT_EQ(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_COUNT_SCREEN_USES, 3, Ptr(&none)), 1)
        << "filed under owner " << kProjectScripts;

    // The second dialog replaces script 3 with 0, so the project manager has to withdraw the use
    // it recorded for the earlier setting.
    Edit([](void* record) { SetGlobalScript(record, 0); });
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG, 0, 0), 1);
    EXPECT_TRUE(UsesOfScript3().empty()) << "the same owner and reference withdrawn";
}

TEST_F(ProjectSettingUses, AnAlarmTableTextIsUsedByItsSettingsArea)
{
    Start("Seva\\SevaMessageManager.dll");
    // Message 5 has to be loaded first, because the uses are read back from the exported message
    // itself.
    ASSERT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_LOAD_MESSAGES, 0, 0), 1);

    Edit([](void* record) { SetFirstAlarmText(record, 5); });
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ALARM_LOG_SETTINGS_DIALOG, 0, 0), IDOK);
    const uint32_t projectLevel = static_cast<uint32_t>(-1);
    EXPECT_EQ(UsesOfMessage5(), (std::vector<std::vector<uint32_t>>{{projectLevel, 0, kAlarmTableTexts}}));

    // Going from text 5 to 0 must remove the use filed above; a withdrawal under a different
    // reference would leave it listed.
    Edit([](void* record) { SetFirstAlarmText(record, 0); });
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ALARM_LOG_SETTINGS_DIALOG, 0, 0), IDOK);
    EXPECT_TRUE(UsesOfMessage5().empty()) << "the same screen and reference withdrawn";
}
} // namespace ProjectSettingUsesTests
