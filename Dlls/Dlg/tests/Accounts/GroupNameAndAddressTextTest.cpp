// The group name (code 107) and the address text (code 117) dialogs through the installed library's
// dispatcher: what OK takes, what it refuses with which message, and what the record keeps.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/AddressTextDialogRecord.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogSeries.h"
#include "Records/Project/AddressListSetting.h"
#include "SmallDialogsFixture.h"

namespace
{
using GroupNameAndAddressTextTest = SmallDialogsFixture;

// Builds a record with Operators at 0, Service at 1 and Night shift at 2, positions the tests rely
// on. The current index is stored as given, with no check against the three groups, so a test can
// also pass one beyond the end.
AddressListSetting Groups(int current)
{
    AddressListSetting record;
    for (const char* name : {"Operators", "Service", "Night shift"})
    {
        auto* group = new IndexedNameSetting;
        group->m_Name = name;
        record.m_Names.Add(TakeOwnership(group));
    }
    record.m_CurrentGroupIndex = current;
    return record;
}

// The cast is unchecked and holds because Groups fills m_Names with IndexedNameSetting entries
// alone; the name comes back as a copy.
std::string NameAt(AddressListSetting& record, int position)
{
    return static_cast<LPCSTR>(static_cast<IndexedNameSetting*>(record.m_Names[position])->m_Name);
}

// Typed names: trimmed, reserved ones (byte for byte), names any group holds (its own too) refused.
TEST_F(GroupNameAndAddressTextTest, AGroupNameIsTrimmedAndNeitherReservedNorTaken)
{
    // Each row gives the expected message and the name group 1 has afterwards, which is still
    // Service when refused. The rows none and None show that the reserved check minds case, the
    // 15-letter row sits exactly on the edit's limit, and the row with a space before Operators
    // counts as taken only if trimming comes before the comparison.
    const struct
    {
        const char* typed;
        int message; // 0: taken
        const char* stored;
    } cases[] = {
        {"  Maintenance  ", 0, "Maintenance"},
        {"ABCDEFGHIJKLMNO", 0, "ABCDEFGHIJKLMNO"},
        {"none", 0, "none"},
        {"None", TXT_MSG_SECGROUP_NAME_RESERVED, "Service"},
        {"\x82\xC8\x82\xB5", TXT_MSG_SECGROUP_NAME_RESERVED, "Service"},
        {"\xCE\xDE", TXT_MSG_SECGROUP_NAME_RESERVED, "Service"},
        {"Service", TXT_MSG_SECGROUP_NAME_TAKEN, "Service"},
        {" Operators", TXT_MSG_SECGROUP_NAME_TAKEN, "Service"},
    };
    for (const auto& c : cases)
    {
        // A fresh record per row, so a name accepted in one row can't count as taken in the next.
        // Group 1 is current, which makes Service its own name.
        AddressListSetting record = Groups(1);
        // Boxes and refusals add up over the rows, so the checks below compare with the counts
        // taken here.
        const size_t boxes = m_boxes.Count();
        const int refused = m_driver.Refused();
        std::string shown, afterOk;
        // The steps have to be queued before Run, which comes back only when the dialog has ended;
        // the locals captured by reference are still alive then.
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                shown = Text(window, IDC_GROUP_NAME_TEXT);
                DialogDriver::SetControlText(window, IDC_GROUP_NAME_TEXT, c.typed);
                ::SendMessageA(window, WM_COMMAND, IDOK, 0);
                afterOk = Text(window, IDC_GROUP_NAME_TEXT);
            });
        const int result = Run(DLG_SECURITY_GROUP_NAME, &record);
        EXPECT_EQ(shown, "Service") << c.typed;
        EXPECT_EQ(NameAt(record, 1), c.stored) << c.typed;
        if (c.message == 0)
        {
            EXPECT_EQ(result, IDOK) << c.typed;
            EXPECT_EQ(m_boxes.Count(), boxes) << c.typed;
        }
        else
        {
            // The steps send OK and nothing else, so IDCANCEL with one more refusal means that OK
            // left the dialog open and the driver ended it.
            EXPECT_EQ(result, IDCANCEL) << c.typed;
            EXPECT_EQ(m_driver.Refused(), refused + 1) << c.typed << " closed the dialog";
            // ASSERT stops here because without a new box Last could only offer the text of an
            // earlier row, if there is one.
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.typed;
            EXPECT_EQ(m_boxes.Last().text, Msg(c.message)) << c.typed;
        }
        // Group 0 isn't the current one, so a change to it would mean that the rename hit the
        // wrong entry.
        EXPECT_EQ(NameAt(record, 0), "Operators") << c.typed;
    }
}

// The edit takes 15 characters; OK is enabled only while it holds text, and spaces alone stay.
TEST_F(GroupNameAndAddressTextTest, TheGroupNameTakesFifteenCharactersAndOkNeedsText)
{
    AddressListSetting record = Groups(2);
    std::string typed;
    // Both start at the opposite of the expected value, so the checks below fail if the queued
    // steps never run.
    bool okWithText = false, okEmpty = true;
    int refused = m_driver.Refused();
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            HWND edit = ::GetDlgItem(window, IDC_GROUP_NAME_TEXT);
            ::SetFocus(edit);
            ::SendMessageA(edit, EM_SETSEL, 0, -1);
            // Sixteen letters go in as WM_CHAR because an edit control's text limit holds for
            // typing but not for text set by a message. The selection made above lets the first
            // letter replace Night shift; the sixteenth, P, must be dropped.
            for (char c : std::string("ABCDEFGHIJKLMNOP"))
                ::SendMessageA(edit, WM_CHAR, static_cast<WPARAM>(c), 0);
            typed = Text(window, IDC_GROUP_NAME_TEXT);
            okWithText = IsEnabled(window, IDOK);
            DialogDriver::SetControlText(window, IDC_GROUP_NAME_TEXT, "");
            okEmpty = IsEnabled(window, IDOK);
            // Spaces count as text for enabling OK, but trimming leaves nothing, so the OK that
            // follows is refused. That command goes straight to the dialog and doesn't depend on
            // the button's state.
            DialogDriver::SetControlText(window, IDC_GROUP_NAME_TEXT, "   ");
            ::SendMessageA(window, WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(Run(DLG_SECURITY_GROUP_NAME, &record), IDCANCEL);
    EXPECT_EQ(typed, "ABCDEFGHIJKLMNO");
    EXPECT_TRUE(okWithText);
    EXPECT_FALSE(okEmpty);
    EXPECT_EQ(m_driver.Refused(), refused + 1);
    EXPECT_EQ(NameAt(record, 2), "Night shift");
    // A current index past the list has no group to rename.
    AddressListSetting damaged = Groups(7);
    // No steps are queued for this run; index 7 with three groups has to give IDCANCEL without
    // input.
    EXPECT_EQ(Run(DLG_SECURITY_GROUP_NAME, &damaged), IDCANCEL);
}

// The device manager's answers: 0 message 47, 5 message 558 with 0 and 255, an empty text 122; only
// an accepted text sets the result code 25 and the address text.
TEST_F(GroupNameAndAddressTextTest, TheAddressTextIsCheckedAndOnlyAnAcceptedOneCarriesTheSuccessCode)
{
    // The empty row gets answer 1 like the accepted one, so its refusal comes from the dialog
    // itself. Messages are kept as finished texts instead of numbers because the range message has
    // 0 and 255 worked into it.
    const struct
    {
        const char* typed;
        LRESULT answer;
        std::string message; // empty: accepted
    } cases[] = {
        {"D100", 1, ""},
        {"", 1, Msg(TXT_MSG_ADDRESS_EMPTY)},
        {"Q7", 0, Msg(TXT_MSG_ADDRESS_INVALID)},
        {"D99999", 5, RangeMessage(558, 0, 255)},
    };
    for (const auto& c : cases)
    {
        m_addressAnswer = c.answer;
        AddressTextDialogRecord record;
        // The edit opens with m_InitialAddressText, while m_AddressText is the output; its
        // starting value shows whether a refused OK wrote to it.
        record.m_InitialAddressText = "M0";
        record.m_AddressText = "kept";
        std::string shown;
        const size_t boxes = m_boxes.Count();
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                shown = Text(window, IDC_ADDRTEXT_EDIT);
                DialogDriver::SetControlText(window, IDC_ADDRTEXT_EDIT, c.typed);
                ::SendMessageA(window, WM_COMMAND, IDOK, 0);
            });
        const int result = Run(DLG_ADDRESS_TEXT, &record);
        EXPECT_EQ(shown, "M0") << c.typed;
        if (c.message.empty())
        {
            EXPECT_EQ(result, IDOK) << c.typed;
            EXPECT_EQ(record.m_ResultCode, ADDRESS_TEXT_ACCEPTED) << c.typed;
            EXPECT_EQ(std::string(record.m_AddressText), c.typed) << c.typed;
            EXPECT_EQ(m_boxes.Count(), boxes) << c.typed;
        }
        else
        {
            EXPECT_EQ(result, IDCANCEL) << c.typed;
            EXPECT_EQ(record.m_ResultCode, 0) << c.typed;
            EXPECT_EQ(std::string(record.m_AddressText), "kept") << c.typed;
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.typed;
            EXPECT_EQ(m_boxes.Last().text, c.message) << c.typed;
        }
    }
}

// Button 2058 ends the dialog with 2058, nothing checked or stored; the browser's request is kept.
TEST_F(GroupNameAndAddressTextTest, TheOtherButtonEndsWithoutCheckingAndTheBrowserFillsTheText)
{
    // Validation would answer 1, so a result code of 0 at the end can't be put down to a refused
    // address. The browse message gets 0, and its text is still expected in the edit.
    m_devices.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // lParam points to the request, and the chosen address goes back through its
            // m_AddressText, not through the return value.
            if (message == WM_DM_SHOW_ADDRESS_HELP)
                reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText = "D200";
            return message == WM_DM_VALIDATE_ADDRESS ? 1 : 0;
        });
    AddressTextDialogRecord record;
    record.m_AddressText = "kept";
    std::string afterBrowse;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_ADDRTEXT_BROWSE, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_ADDRTEXT_BROWSE)));
            afterBrowse = Text(window, IDC_ADDRTEXT_EDIT);
            Click(window, IDC_ADDRTEXT_END_2058);
        });
    EXPECT_EQ(Run(DLG_ADDRESS_TEXT, &record), 2058);
    EXPECT_EQ(afterBrowse, "D200");
    EXPECT_EQ(std::string(record.m_AddressRequest.m_AddressText), "D200");
    EXPECT_EQ(record.m_AddressRequest.m_Usage, 2);
    // Comparing the whole vector also checks that the browser was asked exactly once.
    EXPECT_EQ(m_devices.WParamsOf(WM_DM_SHOW_ADDRESS_HELP), (std::vector<WPARAM>{35}));
    EXPECT_EQ(std::string(record.m_AddressText), "kept");
    EXPECT_EQ(record.m_ResultCode, 0);
    EXPECT_EQ(m_devices.Count(WM_DM_VALIDATE_ADDRESS), 0);
}

// After a browse the Seva build asks the device manager's tag protocol kind (1198); an older build,
// whose device manager addresses no tags, asks nothing.
TEST_F(GroupNameAndAddressTextTest, OnlyASeriesWithTagAddressesAsksTheTagProtocolAfterABrowse)
{
    const struct
    {
        const DialogSeries& series;
        int asked;
    } cases[] = {{SevaDialogSeries(), 1}, {LobiDialogSeries(), 0}, {TavoDialogSeries(), 0}};
    for (const auto& c : cases)
    {
        // Counted per series, so it starts again at 0 in each pass.
        int asked = 0;
        m_devices.SetScript(
            [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                uint32_t contract = message; // the contract's numbers where the series has no routes
                // Route turns the series' own message number into the contract's in place and
                // returns false for one without a counterpart, which is answered with 0. The
                // comparisons below therefore work for every series in the table.
                if (c.series.deviceManagerMessages != nullptr && !c.series.deviceManagerMessages->Route(contract))
                    return 0;
                if (contract == WM_DM_GET_TAG_PROTOCOL_KIND)
                    ++asked;
                // The answer is in lower case, so the D200 expected later shows the dialog's own
                // conversion.
                if (contract == WM_DM_SHOW_ADDRESS_HELP)
                    reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText = "d200";
                // Browse and validation both succeed, which lets OK end with IDOK; the tag
                // question gets 0, and the plain address is expected to stay in the edit.
                return contract == WM_DM_VALIDATE_ADDRESS || contract == WM_DM_SHOW_ADDRESS_HELP ? 1 : 0;
            });
        AddressTextDialogRecord record;
        std::string afterBrowse;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_ADDRTEXT_BROWSE, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_ADDRTEXT_BROWSE)));
                afterBrowse = Text(window, IDC_ADDRTEXT_EDIT);
                Click(window, IDOK);
            });
        EXPECT_EQ(RunInSeries(c.series.library, DLG_ADDRESS_TEXT, &record), IDOK) << c.series.name;
        EXPECT_EQ(asked, c.asked) << c.series.name;
        EXPECT_EQ(afterBrowse, "D200") << c.series.name << ": upper-cased, no tag name";
        EXPECT_EQ(std::string(record.m_AddressText), "D200") << c.series.name;
    }
}
} // namespace
