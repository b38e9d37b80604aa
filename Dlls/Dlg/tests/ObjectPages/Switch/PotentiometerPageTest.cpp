// The potentiometer's General page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll":
// what it opens with and what OK writes (the knob kind from the representation manager), the range
// checks of each data type, the type change, the spin steps and the views.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "SlotTable.h"

namespace PotentiometerPageTests
{
// The one handle the scripted device manager knows: it is given for each stored text, and it is
// the only one that has a text.
constexpr uint32_t kWordHandle = 0x610;

// Runs the page against two scripted windows: m_devices answers address questions and m_designs
// the knob kind. The tests then compare the field texts, the messages shown, the stored addresses
// and the record.
class PotentiometerPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // The messages carry their data differently: validation has the request in lParam, while
        // WM_DM_FIND_TAG has it in wParam and uses lParam for the handle to fill in. Swapping them
        // would cast the wrong pointer.
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_DM_VALIDATE_ADDRESS)
                return reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText == "BAD" ? 0 : 1;
            if (message == WM_DM_FIND_TAG)
            {
                auto* request = reinterpret_cast<AddressTextRequest*>(wParam);
                // Usage and text are kept as one string, so typing D300 with usage 2 is recorded
                // as "2:D300" and one comparison checks both.
                m_stored.push_back(std::to_string(request->m_Usage) + ":" + std::string(request->m_AddressText));
                *reinterpret_cast<uint32_t*>(lParam) = kWordHandle;
                return 1;
            }
            // The text is D200 even after D300 was stored, because both share the handle. A test
            // that types an address must therefore look at m_stored, not read the text back.
            if (message == WM_DM_GET_ADDRESS_TEXT && wParam == kWordHandle)
            {
                *reinterpret_cast<CString*>(lParam) = "D200";
                return 1;
            }
            return 0;
        });
        // The script captures this and reads m_knob when the message arrives, so a test can change
        // it after SetUp. A negative m_knob answers 0 and leaves the caller's value untouched.
        m_designs.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_REP_GET_POTENTIOMETER_ORIENTATION || m_knob < 0)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = m_knob;
            return 1;
        });
        RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
        // The confirmation in the detail view test relies on this answer to go through.
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // Sends the page the notification a spin button gives before it moves. The send is
    // synchronous, so the field can be read right after the call. A positive delta lowers the
    // value: +1 on -5 gives -6.
    static void Step(HWND page, int spin, int delta)
    {
        NMUPDOWN step = {};
        step.hdr.hwndFrom = ::GetDlgItem(page, spin);
        step.hdr.idFrom = static_cast<UINT_PTR>(spin);
        step.hdr.code = static_cast<UINT>(UDN_DELTAPOS);
        step.iDelta = delta;
        ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&step));
    }

    RecordingWindow m_designs;
    int32_t m_knob = 1;
};

TEST_F(PotentiometerPageTest, OpensWithTheRecordAndOkWritesItWithTheDesignsKnobKind)
{
    PotentioMeterRecord meter;
    meter.m_KindName = "Pot";
    // Type 1 is signed, which the negative lower limits of this test need.
    meter.DataType() = 1;
    meter.SetLowerLimit(-5);
    meter.UpperLimit() = 50;
    meter.AddressHandle() = kWordHandle;
    std::vector<std::string> shown;
    int pages = 0;
    EXPECT_EQ(RunOnFirstPage(meter,
                             [&](CPropertySheet& sheet, HWND page) {
                                 pages = sheet.GetPageCount();
                                 for (int id : {IDC_POT_NAME, IDC_POT_MINIMUM, IDC_POT_MAXIMUM, IDC_POT_ADDRESS})
                                     shown.push_back(ControlText(page, id));
                                 shown.push_back(SelectedText(page, IDC_POT_DATA_TYPE));
                                 DialogDriver::SetControlText(page, IDC_POT_MINIMUM, "-20");
                                 DialogDriver::SetControlText(page, IDC_POT_MAXIMUM, "300");
                                 DialogDriver::SetControlText(page, IDC_POT_ADDRESS, "D300");
                             },
                             IDOK),
              IDOK);
    // The record has no detail settings here; with them the same sheet has five pages, as the last
    // test shows.
    EXPECT_EQ(pages, 3) << "General, View, Comment";
    EXPECT_EQ(shown, (std::vector<std::string>{"Pot", "-5", "50", "D200", UiTextOf(TXT_UI_POT_TYPE_SIGNED16)}));
    EXPECT_EQ(meter.DataType(), 1);
    EXPECT_EQ(meter.LowerLimit(), -20.0);
    EXPECT_EQ(meter.UpperLimit(), 300.0);
    // Comparing the whole list also proves that OK stored the address once and that opening with
    // D200 stored nothing.
    EXPECT_EQ(m_stored, std::vector<std::string>{"2:D300"});
    // The 1 comes from m_knob, through the representation manager's reply; the test never sets it
    // in the record.
    EXPECT_EQ(meter.m_Direction, 1u);
}

// In each build the type's range bounds both values; an out-of-order pair is refused with the focus on
// the minimum.
TEST_F(PotentiometerPageTest, EachBuildRefusesValuesOutsideTheTypesRangeOrOutOfOrder)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        struct Case
        {
            int type;
            const char* minimum;
            const char* maximum;
            UINT message; // 0: accepted
        };
        // Each row breaks one rule at most. Type 0 refuses -1 and 65536, type 1 takes exactly
        // -32768 to 32767, type 2 gets 10 and 5, which are wrong only as a pair, type 4 refuses a
        // fraction and type 3 an empty field.
        for (const Case& c : {Case{0, "-1", "10", TXT_MSG_LOWER_LIMIT_INVALID}, Case{1, "-32769", "10", TXT_MSG_LOWER_LIMIT_INVALID},
                              Case{1, "-32768", "32767", 0}, Case{0, "0", "65536", TXT_MSG_UPPER_LIMIT_INVALID},
                              Case{2, "10", "5", TXT_MSG_LIMITS_OUT_OF_ORDER}, Case{4, "1.5", "20", TXT_MSG_LOWER_LIMIT_INVALID},
                              Case{3, "", "20", TXT_MSG_LOWER_LIMIT_INVALID}})
        {
            PotentioMeterRecord meter;
            meter.DataType() = c.type;
            meter.AddressHandle() = kWordHandle;
            // The boxes pile up over all rows and both libraries, so this count is the index of
            // the first box this row brings up.
            const size_t before = m_boxes.Count();
            HWND focus = nullptr;
            HWND minimum = nullptr;
            const int result = RunOnFirstPage(meter,
                                              [&](CPropertySheet& sheet, HWND page) {
                                                  DialogDriver::SetControlText(page, IDC_POT_MINIMUM, c.minimum);
                                                  DialogDriver::SetControlText(page, IDC_POT_MAXIMUM, c.maximum);
                                                  minimum = ::GetDlgItem(page, IDC_POT_MINIMUM);
                                                  // The focus can only be read while the page is open,
                                                  // so a refused row presses OK here itself. An
                                                  // accepted row leaves that to the helper's closing
                                                  // IDOK.
                                                  if (c.message != 0)
                                                  {
                                                      DialogDriver::PressSheetButton(sheet, IDOK);
                                                      // Lets queued messages run first, so that the focus
                                                      // is read after the refusal has been handled.
                                                      Pump();
                                                      focus = ::GetFocus();
                                                  }
                                              },
                                              IDOK);
            // A refused OK does not close the sheet with IDOK, and the run then ends as IDCANCEL.
            EXPECT_EQ(result, c.message == 0 ? IDOK : IDCANCEL) << c.minimum << " " << c.maximum;
            if (c.message == 0)
                continue;
            // Guards the index below: without a new box, Boxes()[before] would read past the end.
            ASSERT_GT(m_boxes.Count(), before) << library;
            EXPECT_EQ(m_boxes.Boxes()[before].text, MessageTextOf(c.message)) << c.minimum << " " << c.maximum;
            // A bad upper limit is left out because the focus is not expected on the minimum then.
            if (c.message != TXT_MSG_UPPER_LIMIT_INVALID)
            {
                EXPECT_EQ(focus, minimum) << c.minimum;
            }
        }
    }
}

// A damaged record's data type outside 0 to 5 opens as the first type and is stored as it.
TEST_F(PotentiometerPageTest, ADataTypeOutsideTheTableOpensAsTheFirst)
{
    PotentioMeterRecord meter;
    meter.DataType() = 9;
    meter.AddressHandle() = kWordHandle;
    std::string shown;
    EXPECT_EQ(RunOnFirstPage(meter, [&](CPropertySheet&, HWND page) { shown = SelectedText(page, IDC_POT_DATA_TYPE); },
                             IDOK),
              IDOK);
    EXPECT_EQ(shown, UiTextOf(TXT_UI_POT_TYPE_BIN16));
    // The line above ties the text to its string number; this one fixes the wording itself, so a
    // changed resource is noticed too.
    EXPECT_EQ(shown, "Bin16(+)");
    EXPECT_EQ(meter.DataType(), 0);
}

// A new type starts from 0 to 100; a step on an empty field puts in the type's lowest value, and a
// step is held within the range.
TEST_F(PotentiometerPageTest, TypeChangeResetsTheValuesAndSpinsStayWithinTheRange)
{
    PotentioMeterRecord meter;
    // 7 and 9 differ from 0 and 100, so the reset is visible.
    meter.SetLowerLimit(7);
    meter.UpperLimit() = 9;
    std::vector<std::string> shown;
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the test sends it itself; without it the page would
    // not learn of the new type. IDCANCEL ends the run, as only the field texts matter.
    RunOnFirstPage(meter,
                   [&](CPropertySheet&, HWND page) {
                       ::SendDlgItemMessageA(page, IDC_POT_DATA_TYPE, CB_SETCURSEL, 1, 0);
                       ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_POT_DATA_TYPE, CBN_SELCHANGE),
                                      reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_POT_DATA_TYPE)));
                       shown.push_back(ControlText(page, IDC_POT_MINIMUM));
                       shown.push_back(ControlText(page, IDC_POT_MAXIMUM));
                       DialogDriver::SetControlText(page, IDC_POT_MINIMUM, "");
                       // The lowest value goes in as it is: -32768, with the step not added to it.
                       Step(page, IDC_POT_MINIMUM_SPIN, -1);
                       shown.push_back(ControlText(page, IDC_POT_MINIMUM));
                       DialogDriver::SetControlText(page, IDC_POT_MAXIMUM, "32767");
                       // A delta of -1 raises the value, so 32767 would become 32768 and is held
                       // at the limit.
                       Step(page, IDC_POT_MAXIMUM_SPIN, -1);
                       shown.push_back(ControlText(page, IDC_POT_MAXIMUM));
                       DialogDriver::SetControlText(page, IDC_POT_MAXIMUM, "-5");
                       // Away from the limits the step counts in full, and a maximum below 0 is
                       // allowed while typing: -5 becomes -6.
                       Step(page, IDC_POT_MAXIMUM_SPIN, 1);
                       shown.push_back(ControlText(page, IDC_POT_MAXIMUM));
                   },
                   IDCANCEL);
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "100", "-32768", "32767", "-6"}));
}

// In each build a record in the detail view opens with the option page before the Comment page;
// switching back and
// confirming clears the detail settings.
TEST_F(PotentiometerPageTest, EachBuildsDetailViewPagesAndTheirResetOnReturn)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        PotentioMeterRecord meter;
        meter.m_CommentFlag = 1;
        meter.m_CheckOption = 1;
        meter.m_Trigger.m_SecondConditionKind = 2;
        meter.AddressHandle() = kWordHandle;
        std::vector<std::string> order;
        EXPECT_EQ(RunOnFirstPage(meter,
                                 [&](CPropertySheet& sheet, HWND) {
                                     // Read before control 100 is clicked, so the list shows the
                                     // detail view's pages. They are compared by MFC class name,
                                     // so renaming a page class breaks this test.
                                     for (int i = 0; i < sheet.GetPageCount(); ++i)
                                         order.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
                                     ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(100, BN_CLICKED),
                                                    reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), 100)));
                                 },
                                 IDOK),
                  IDOK);
        EXPECT_EQ(order, (std::vector<std::string>{"CPotentiometerGeneralPPage", "CCommonViewPPage", "CTriggerConditionPPage",
                                                   "COptionsPPage", "CCommonCommentPPage"}));
        // The switch back asks first, and the default IDOK from SetUp accepts it.
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE)) << library;
        EXPECT_EQ(meter.m_CheckOption, 0u) << library;
        // The cleared value of this field is 65, not 0 as for the other two; it started as 2.
        EXPECT_EQ(meter.m_Trigger.m_SecondConditionKind, 65u) << library;
        EXPECT_EQ(meter.m_CommentFlag, 0u) << library;
    }
}
} // namespace PotentiometerPageTests
