// The device-log entry dialog (code 132) from the installed library on a stand-in device manager that
// keeps every registered text: the entry its index names with its group in front, the entry a step or a
// typed number loads, the address kept as text in a tag-name project, the merged template of several
// entries, and the refusals that leave the table as it was.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <string>

#include "CDialog.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDeviceLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/OptionsSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "WindowPicture.h"

namespace OptionsEntryDialogTests
{
// Runs the entry dialog on a three-entry table while scripts answer its messages to the device
// manager and the project manager. A test builds the table with Entries, queues an action that
// works the controls during the dialog's run, then checks the return code, the record and the text
// behind each handle. The registered texts are shared state: a handle is 60 plus a position in
// m_stored, so texts that a record still refers to must keep their places. OK is accepted only
// with a group switched on, which decides the entries the tests open.
constexpr uint32_t kFirstHandle = 60;

class OptionsEntryDialogTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // This must come before AnswerStoredAddresses, which would otherwise answer for
                // the text RANGE too. The failure returned here is what leads to the out-of-range
                // message in the refusal cases.
                if (message == WM_DM_VALIDATE_ADDRESS &&
                    reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText == "RANGE")
                    return static_cast<LRESULT>(0x80004005);
                // The switch is only noted; the message still goes on to AnswerStoredAddresses for
                // its reply.
                if (message == WM_DM_TAG_ADDRESS_MODE)
                    m_tagModeSwitches.push_back(static_cast<int>(lParam));
                return AnswerStoredAddresses(message, wParam, lParam);
            });
        m_project.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_PROJECT_SETTINGS)
                    return 0;
                // The member is read when the dialog asks, so a test can still change the protocol
                // kind after SetUp, as long as it does so before RunDialog.
                reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = m_protocolKind;
                return 1;
            });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
    }
    int RunDialog(RecordArraySetting& record, const std::function<void(HWND)>& action)
    {
        // The action has to be queued first, because the next call returns only when the dialog
        // has ended. An action whose OK is refused leaves the dialog open, and the run then gives
        // IDCANCEL.
        m_driver.Queue([action](CDialog& dialog) { action(dialog.GetSafeHwnd()); });
        return m_createDialog(DLG_LINK_ENTRY_DETAIL, &record);
    }
    // The click is sent, not posted, so the dialog's handler has finished when this returns and
    // its effects can be checked on the next line.
    static void Press(HWND dialog, int button)
    {
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
    }
    // Sends the notification alone, without moving the spin control itself, so the change of
    // number comes from the dialog's own handler. A delta of 1 raises the entry number and -1
    // lowers it.
    static void Spin(HWND dialog, int delta)
    {
        NMUPDOWN step = {};
        step.hdr.hwndFrom = ::GetDlgItem(dialog, IDC_LOGENTRY_NUMBER_SPIN);
        step.hdr.idFrom = IDC_LOGENTRY_NUMBER_SPIN;
        step.hdr.code = UDN_DELTAPOS;
        step.iDelta = delta;
        ::SendMessageA(dialog, WM_NOTIFY, IDC_LOGENTRY_NUMBER_SPIN, reinterpret_cast<LPARAM>(&step));
    }
    // Three entries with their bit addresses M1 to M3 registered; the first group of entry 2 on,
    // every other group off.
    RecordArraySetting Entries()
    {
        RecordArraySetting record;
        record.m_Options.SetSize(3);
        for (int i = 0; i < 3; ++i)
        {
            // The text is appended before its handle is worked out, hence the size less one. On an
            // empty list M1 to M3 get 60 to 62 and D20 below gets 63; a further call appends new
            // texts and leaves the earlier handles valid.
            m_stored.push_back("5:M" + std::to_string(i + 1));
            record.m_Options[i].m_Number = static_cast<uint32_t>(i + 1);
            record.m_Options[i].m_FirstAddress = kFirstHandle + static_cast<uint32_t>(m_stored.size()) - 1;
        }
        // Word 1 of a group is its switch and word 2 the handle of its address. Entry 2 is thus
        // the only one that OK accepts as built.
        record.m_Options[1].LogGroupWord(0, 1) = 1;
        m_stored.push_back("11:D20");
        record.m_Options[1].LogGroupWord(0, 2) = kFirstHandle + static_cast<uint32_t>(m_stored.size()) - 1;
        return record;
    }
    std::string Stored(uint32_t handle) const
    {
        // A handle below 60, such as 0, or past the list gives an empty text, so a wrong handle
        // fails the comparison instead of reading outside the list.
        return handle >= kFirstHandle && handle - kFirstHandle < m_stored.size()
                   ? m_stored[handle - kFirstHandle]
                   : "";
    }

    RecordingWindow m_project;
    // 2 makes it a tag-name project; with 1 the addresses are handles.
    uint32_t m_protocolKind = 1;
    // The mode values in order of arrival: 1 for on, 0 for off.
    std::vector<int> m_tagModeSwitches;
};

TEST_F(OptionsEntryDialogTest, OpensTheIndexedEntryWithItsGroupInFrontAndStoresItOnOK)
{
    RecordArraySetting record = Entries();
    // The index counts from 0 and the number shown from 1, so index 1 must show "2".
    record.SelectedEntryIndex() = 1;
    record.TableMode() = 1;
    std::string number, address;
    int tab = -1;
    // The text streamed after the check is the last message box, so an unexpected refusal shows
    // its reason in the test output.
    EXPECT_EQ(RunDialog(record,
                        [&](HWND dialog)
                        {
                            number = ControlText(dialog, IDC_LOGENTRY_NUMBER);
                            address = ControlText(dialog, IDC_LOGENTRY_ADDRESS);
                            tab = static_cast<int>(
                                ::SendDlgItemMessageA(dialog, IDC_LOGENTRY_TABS, TCM_GETCURSEL, 0, 0));
                            // The shown values are read above, before this overwrites the address.
                            DialogDriver::SetControlText(dialog, IDC_LOGENTRY_ADDRESS, "M9");
                            WindowPicture::Save(dialog, "log-entry-dialog");
                            Press(dialog, IDOK);
                        }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(number, "2");
    EXPECT_EQ(address, "M2");
    // Group 0 is the one switched on, and the tab in front for it has index 1.
    EXPECT_EQ(tab, 1);
    // The new text keeps the kind 5 that the old address was registered with.
    EXPECT_EQ(Stored(record.m_Options[1].m_FirstAddress), "5:M9");
    EXPECT_EQ(record.m_Options[1].m_Number, 2u);
    EXPECT_EQ(record.m_Options[1].LogGroupWord(0, 1), 1u);
    EXPECT_EQ(Stored(record.m_Options[0].m_FirstAddress), "5:M1");
}

// A step or a typed number loads that entry; OK then writes that entry, never the first one's settings
// over it. Steps stop at the last entry; down from a number above the count shows the count less one.
TEST_F(OptionsEntryDialogTest, EveryNumberChangeLoadsItsEntry)
{
    RecordArraySetting record = Entries();
    // Without a group of its own, entry 3 would be refused at OK.
    record.m_Options[2].LogGroupWord(1, 1) = 1;
    m_stored.push_back("11:D30");
    record.m_Options[2].LogGroupWord(1, 2) = kFirstHandle + static_cast<uint32_t>(m_stored.size()) - 1;
    record.SelectedEntryIndex() = 0;
    std::string afterSteps, afterTyped, downFromAbove;
    EXPECT_EQ(RunDialog(record,
                        [&](HWND dialog)
                        {
                            Spin(dialog, 1);
                            Spin(dialog, 1);
                            // The third step has nowhere to go: the number runs 1, 2, 3, 3.
                            Spin(dialog, 1);
                            afterSteps = ControlText(dialog, IDC_LOGENTRY_NUMBER) + " " +
                                         ControlText(dialog, IDC_LOGENTRY_ADDRESS);
                            DialogDriver::SetControlText(dialog, IDC_LOGENTRY_NUMBER, "9");
                            // From 9 in a table of three, one step down gives 2, not 8.
                            Spin(dialog, -1);
                            downFromAbove = ControlText(dialog, IDC_LOGENTRY_NUMBER);
                            DialogDriver::SetControlText(dialog, IDC_LOGENTRY_NUMBER, "3");
                            afterTyped = ControlText(dialog, IDC_LOGENTRY_ADDRESS);
                            Press(dialog, IDOK);
                        }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(afterSteps, "3 M3");
    EXPECT_EQ(downFromAbove, "2");
    EXPECT_EQ(afterTyped, "M3");
    EXPECT_EQ(record.m_Options[2].LogGroupWord(1, 1), 1u);
    // Entry 1 was loaded first; its second group staying off shows that OK wrote to entry 3 alone.
    EXPECT_EQ(record.m_Options[0].LogGroupWord(1, 1), 0u);
    EXPECT_EQ(record.m_Options[2].m_Number, 3u);
    EXPECT_EQ(Stored(record.m_Options[2].m_FirstAddress), "5:M3");
}

TEST_F(OptionsEntryDialogTest, RefusalsKeepTheDialogOpenAndTheTableAsItWas)
{
    struct Case
    {
        int index;
        const char* number;
        const char* address;
        std::string message;
    };
    CString range;
    range.Format(MessageTextOf(TXT_MSG_ADDRESS_OUT_OF_RANGE).c_str(), 65534, 65535);
    // Entry 1 has no group on, so its valid number and address still fail. The cases with index 1
    // open entry 2, whose group is on, which leaves the number or the address as the cause; 0 and
    // 4 lie just outside 1 to 3.
    const Case cases[] = {
        {0, "1", "M1", MessageTextOf(TXT_MSG_LOGENTRY_NO_GROUP)},
        {1, "0", "M1", MessageTextOf(TXT_MSG_LOGENTRY_NUMBER_RANGE)},
        {1, "4", "M1", MessageTextOf(TXT_MSG_LOGENTRY_NUMBER_RANGE)},
        {1, "2", "", MessageTextOf(TXT_MSG_ADDRESS_EMPTY)},
        {1, "2", "BAD", MessageTextOf(TXT_MSG_ADDRESS_INVALID)},
        {1, "2", "RANGE", std::string(range)},
        {7, "", "M1", MessageTextOf(TXT_MSG_LOGENTRY_NUMBER_RANGE)}, // an index past the table opens none
    };
    for (const Case& c : cases)
    {
        RecordArraySetting record = Entries();
        record.SelectedEntryIndex() = static_cast<uint32_t>(c.index);
        // Boxes add up over the cases, so each one is measured against the count before it.
        const size_t before = m_boxes.Count();
        const std::vector<std::string> stored = m_stored;
        EXPECT_EQ(RunDialog(record,
                            [&](HWND dialog)
                            {
                                // With index 7 the number is left as the dialog opened it, since
                                // typing one would load an entry.
                                if (c.index < 3)
                                    DialogDriver::SetControlText(dialog, IDC_LOGENTRY_NUMBER, c.number);
                                DialogDriver::SetControlText(dialog, IDC_LOGENTRY_ADDRESS, c.address);
                                Press(dialog, IDOK);
                            }),
                  IDCANCEL)
            << c.index << " " << c.number << " " << c.address;
        // Stops the test here, because without a new box Last would return the one from an earlier
        // case.
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.index << " " << c.number << " " << c.address;
        EXPECT_EQ(m_boxes.Last().text, c.message) << c.index << " " << c.number << " " << c.address;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Stored(record.m_Options[i].m_FirstAddress), "5:M" + std::to_string(i + 1)) << i;
    }
}

// In a tag-name project the address is the entry's tag text, checked with the tag address mode on
// around the check; the handle is not touched.
TEST_F(OptionsEntryDialogTest, ATagNameProjectKeepsTheAddressAsText)
{
    m_protocolKind = 2;
    RecordArraySetting record = Entries();
    record.m_Options[1].m_TagName = "Valve_1";
    record.SelectedEntryIndex() = 1;
    std::string shown;
    EXPECT_EQ(RunDialog(record,
                        [&](HWND dialog)
                        {
                            shown = ControlText(dialog, IDC_LOGENTRY_ADDRESS);
                            DialogDriver::SetControlText(dialog, IDC_LOGENTRY_ADDRESS, "Valve_2");
                            Press(dialog, IDOK);
                        }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(shown, "Valve_1");
    EXPECT_EQ(std::string(record.m_Options[1].m_TagName), "Valve_2");
    EXPECT_EQ(Stored(record.m_Options[1].m_FirstAddress), "5:M2");
    // Checked with ASSERT because front and back must not be called on an empty vector. Only the
    // first and last switch are fixed, so several checks in one run are allowed.
    ASSERT_GE(m_tagModeSwitches.size(), 2u);
    EXPECT_EQ(m_tagModeSwitches.front(), 1);
    EXPECT_EQ(m_tagModeSwitches.back(), 0);
}

// Several entries: no number, and OK writes the template's settings into element 0.
TEST_F(OptionsEntryDialogTest, TheMergedTemplateIsWrittenIntoElementZero)
{
    RecordArraySetting record = Entries();
    // The index -1, stored unsigned, marks the record as a merged template instead of naming an
    // entry.
    record.SelectedEntryIndex() = static_cast<uint32_t>(-1);
    // Copying entry 2 gives the template a group that is on, so OK is not refused for lacking one.
    record.m_Options[0] = record.m_Options[1];
    // Handle 0 shows as an empty address. For a single entry that is refused, but the template
    // must accept it and keep the 0.
    record.m_Options[0].m_FirstAddress = 0;
    // Starts as true so that the check below fails if the action never runs.
    bool numberShown = true;
    EXPECT_EQ(RunDialog(record,
                        [&](HWND dialog)
                        {
                            numberShown = Shown(dialog, IDC_LOGENTRY_NUMBER);
                            Press(dialog, IDOK);
                        }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_FALSE(numberShown);
    EXPECT_EQ(record.m_Options[0].LogGroupWord(0, 1), 1u);
    EXPECT_EQ(record.m_Options[0].m_FirstAddress, 0u); // the empty address stands for differing ones
    EXPECT_EQ(Stored(record.m_Options[1].m_FirstAddress), "5:M2");
}
} // namespace OptionsEntryDialogTests
