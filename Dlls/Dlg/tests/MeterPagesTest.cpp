// The meter's General page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll": what it
// opens with, what OK writes, the dial variant told to the representation manager, the refused bounds
// with their messages, the real type's texts, the spins and the simple and detail views.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaMeterPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "SlotTable.h"

namespace
{
// The handles count up from here: a handle less this number is the index of its text in m_texts,
// so 0x901 is the second text.
constexpr uint32_t kFirstHandle = 0x900;

// Stands in for two managers: the device side keeps address texts and hands out handles for them,
// and the representation side notes which dial design it was told. Both are scripted anew for each
// test, so nothing carries over from one test to the next.
class MeterPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // Index 0 is filled beforehand, so that kFirstHandle already has a text when a meter opens
        // with it.
        m_texts = {"D100"};
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Only "BAD" is refused. An empty text would pass here, so the message for an
                // empty address has to come from the page's own check.
                if (message == WM_DM_VALIDATE_ADDRESS)
                    return reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText == "BAD" ? 0 : 1;
                if (message == WM_DM_FIND_TAG)
                {
                    // Every request appends, even for a text already kept. With "D100" in place,
                    // "D300" becomes the second entry and gets 0x900 + 2 - 1 = 0x901.
                    m_texts.emplace_back(static_cast<LPCSTR>(reinterpret_cast<AddressTextRequest*>(wParam)->m_AddressText));
                    *reinterpret_cast<uint32_t*>(lParam) = kFirstHandle + static_cast<uint32_t>(m_texts.size()) - 1;
                    return 1;
                }
                // Both ends are checked before the index is used. Any other handle, 0 among them,
                // falls through to the 0 below with the caller's string untouched.
                if (message == WM_DM_GET_ADDRESS_TEXT && wParam >= kFirstHandle && wParam < kFirstHandle + m_texts.size())
                {
                    *reinterpret_cast<CString*>(lParam) = m_texts[wParam - kFirstHandle].c_str();
                    return 1;
                }
                return 0;
            });
        m_designs.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // A message without a name is answered but not noted. The entry joins number and
                // name, as in "0:180 DEGREE METER", so one comparison covers both.
                if (message == WM_REP_SELECT_DESIGN_GROUP && lParam != 0)
                    m_variants.push_back(std::to_string(wParam) + ":" +
                                         std::string(*reinterpret_cast<CString*>(lParam)));
                return 1;
            });
        // The double has to be in its slot before a sheet opens, because the page already tells
        // the design at opening.
        RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // A meter watching "D100", as OK needs an address.
    static MeterRecord WatchingMeter()
    {
        MeterRecord meter;
        // Relies on SetUp having put "D100" at index 0.
        meter.MainAddressHandle() = kFirstHandle;
        return meter;
    }

    // Takes the count from before the run, so a box left from an earlier case is not mistaken for
    // a new one. The substitute text equals no message, so a missing box fails the comparison and
    // shows why.
    std::string LastBoxText(size_t before) const
    {
        return m_boxes.Count() > before ? m_boxes.Boxes().back().text : std::string("<no box>");
    }

    // The edit loses the focus as its notice tells the page.
    static void LeaveEdit(HWND page, int edit)
    {
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(edit, EN_KILLFOCUS), reinterpret_cast<LPARAM>(::GetDlgItem(page, edit)));
    }

    // CB_SETCURSEL moves the selection without a notice to the parent, so the CBN_SELCHANGE a
    // user's choice would cause is sent as well; without it the page would not learn of the new
    // type.
    static void ChooseType(HWND page, int type)
    {
        ::SendDlgItemMessageA(page, IDC_METERGEN_DATA_TYPE, CB_SETCURSEL, static_cast<WPARAM>(type), 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_METERGEN_DATA_TYPE, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_METERGEN_DATA_TYPE)));
    }

    // The up arrow of a spin with the default range: a delta of -1.
    static void SpinUp(HWND page, int spin)
    {
        // The position stays 0 whatever the edit holds, so a page that shows 42 after 41 has taken
        // the value from the edit's text.
        NMUPDOWN change = {};
        change.hdr.hwndFrom = ::GetDlgItem(page, spin);
        change.hdr.idFrom = static_cast<UINT_PTR>(spin);
        change.hdr.code = static_cast<UINT>(UDN_DELTAPOS);
        change.iDelta = -1;
        ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&change));
    }

    RecordingWindow m_designs;
    // Indexed by handle; entries are only added during a test, so a handle stays valid to its end.
    std::vector<std::string> m_texts;
    // Holds the designs in the order they were told, which lets a test tell the opening from a
    // later choice.
    std::vector<std::string> m_variants;
};
} // namespace

TEST_F(MeterPagesTest, TheGeneralPageOpensWithTheRecordAndOkWritesIt)
{
    // The record's values differ from the ones typed later, so both the opening and the writing
    // can be seen.
    MeterRecord meter = WatchingMeter();
    meter.m_KindName = "Pressure";
    meter.m_MeterType = 1;
    meter.m_DataType = 1;
    meter.SetScaleMinimum(-50.0);
    meter.m_ScaleMaximum = 200.0;
    // Set beforehand to show that opening the page clears it.
    meter.m_FloatTypeChanged = 1;
    int pages = 0;
    std::vector<std::string> shown;
    EXPECT_EQ(RunOnFirstPage(
                  meter,
                  [&](CPropertySheet& sheet, HWND page)
                  {
                      pages = sheet.GetPageCount();
                      // The order of these ids is the order of the first four expected texts
                      // below.
                      for (int id : {IDC_METERGEN_NAME, IDC_METERGEN_ADDRESS, IDC_METERGEN_MINIMUM, IDC_METERGEN_MAXIMUM})
                          shown.push_back(ControlText(page, id));
                      shown.push_back(SelectedText(page, IDC_METERGEN_KIND));
                      shown.push_back(SelectedText(page, IDC_METERGEN_DATA_TYPE));
                      shown.push_back(Shown(page, IDC_METERGEN_MINIMUM_SPIN) ? "spin" : "no spin");
                      shown.push_back(Shown(page, IDC_METERGEN_MINIMUM_BROWSE) ? "browse" : "no browse");
                      DialogDriver::SetControlText(page, IDC_METERGEN_NAME, "Boiler");
                      // The choice tells the representation manager a second time, after the
                      // message at opening.
                      DialogDriver::ChooseListItem(page, IDC_METERGEN_KIND, UiTextOf(TXT_UI_METER_KIND_270));
                      DialogDriver::SetControlText(page, IDC_METERGEN_ADDRESS, "D300");
                      DialogDriver::SetControlText(page, IDC_METERGEN_MINIMUM, "-100");
                      DialogDriver::SetControlText(page, IDC_METERGEN_MAXIMUM, "300");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(pages, 3) << "General, View, Comment";
    EXPECT_EQ(shown, (std::vector<std::string>{"Pressure", "D100", "-50", "200", UiTextOf(TXT_UI_METER_KIND_180),
                                               UiTextOf(TXT_UI_MONITOR_TYPE_INT16), "spin", "no browse"}));
    EXPECT_STREQ(meter.m_KindName, "Boiler");
    // Kind 1 opened as 180 degrees; the entry chosen, 270 degrees, is written as 2.
    EXPECT_EQ(meter.m_MeterType, 2u);
    EXPECT_EQ(meter.m_DataType, 1u);
    EXPECT_EQ(meter.ScaleMinimum(), -100.0);
    EXPECT_EQ(meter.m_ScaleMaximum, 300.0);
    EXPECT_STREQ(meter.m_MinimumText, "-100") << "the texts as typed, for the Range page";
    EXPECT_STREQ(meter.m_MaximumText, "300");
    // The text is looked up through the handle. A handle left at 0 would wrap round to a huge
    // index, which at() refuses with an exception instead of reading past the end.
    EXPECT_EQ(m_texts.at(meter.MainAddressHandle() - kFirstHandle), "D300");
    EXPECT_EQ(meter.m_FloatTypeChanged, 0u) << "cleared at opening";
    EXPECT_EQ(meter.m_CommentFlag, 0u);
    // Exactly two entries: the record's kind at opening and the chosen one. OK itself adds none.
    EXPECT_EQ(m_variants, (std::vector<std::string>{"0:180 DEGREE METER", "1:270 DEGREE METER"}));
}

// A damaged type or kind opens on the first entry and is written back as it.
TEST_F(MeterPagesTest, ADamagedTypeAndKindOpenOnTheFirstEntries)
{
    MeterRecord meter = WatchingMeter();
    // Neither 9 nor 7 has an entry in its list.
    meter.m_DataType = 9;
    meter.m_MeterType = 7;
    std::string type;
    EXPECT_EQ(RunOnFirstPage(meter, [&](CPropertySheet&, HWND page) { type = SelectedText(page, IDC_METERGEN_DATA_TYPE); },
                             IDOK),
              IDOK);
    EXPECT_EQ(type, UiTextOf(TXT_UI_MONITOR_TYPE_UINT16));
    // The damaged numbers are not kept: although the test changes nothing on the page, OK writes 0
    // for both.
    EXPECT_EQ(meter.m_DataType, 0u);
    EXPECT_EQ(meter.m_MeterType, 0u);
    // The front of an empty vector may not be read, so the test stops here if nothing was told.
    ASSERT_FALSE(m_variants.empty());
    EXPECT_EQ(m_variants.front(), "0:90 DEGREE METER");
}

// The constant bounds against each type's range and each other: a refused one shows its message with
// the focus in its edit and writes nothing; the accepted ones close the sheet.
TEST_F(MeterPagesTest, TheBoundsAreCheckedAgainstTheirTypeAndEachOther)
{
    // Many rows sit on a limit or one step past it: type 0 takes 65535 and refuses 65536, type 4
    // takes -999 to 9999 and refuses -1000 and 10000. For the real type 1e+40 is too large for a
    // float and 1e-40 too close to zero, while a plain 0 is accepted. The row 100 and 100 shows
    // that equal bounds are refused too.
    const struct
    {
        int type;
        const char* minimum;
        const char* maximum;
        UINT message; // 0 accepted
        // The edit expected to have the focus after a refusal; 0 where the bounds are accepted.
        int focus;
    } cases[] = {
        {0, "-1", "100", TXT_MSG_LOWER_LIMIT_INVALID, IDC_METERGEN_MINIMUM},
        {0, "0", "65535", 0, 0},
        {0, "0", "65536", TXT_MSG_UPPER_LIMIT_INVALID, IDC_METERGEN_MAXIMUM},
        {0, "12.5", "100", TXT_MSG_LOWER_LIMIT_INVALID, IDC_METERGEN_MINIMUM},
        {0, "", "100", TXT_MSG_LOWER_LIMIT_INVALID, IDC_METERGEN_MINIMUM},
        {0, "0", "1x", TXT_MSG_UPPER_LIMIT_INVALID, IDC_METERGEN_MAXIMUM},
        {2, "0", "4294967295", 0, 0},
        {3, "-2147483649", "0", TXT_MSG_LOWER_LIMIT_INVALID, IDC_METERGEN_MINIMUM},
        {4, "-999", "9999", 0, 0},
        {4, "-1000", "100", TXT_MSG_LOWER_LIMIT_INVALID, IDC_METERGEN_MINIMUM},
        {4, "0", "10000", TXT_MSG_UPPER_LIMIT_INVALID, IDC_METERGEN_MAXIMUM},
        {5, "-9999999", "99999999", 0, 0},
        {6, "0", "1e+40", TXT_MSG_UPPER_LIMIT_INVALID, IDC_METERGEN_MAXIMUM},
        {6, "1e-40", "100", TXT_MSG_LOWER_LIMIT_INVALID, IDC_METERGEN_MINIMUM},
        {6, "0", "2e+10", 0, 0},
        {6, "1.5", "1.25", TXT_MSG_LIMITS_OUT_OF_ORDER, IDC_METERGEN_MINIMUM},
        {0, "100", "100", TXT_MSG_LIMITS_OUT_OF_ORDER, IDC_METERGEN_MINIMUM},
    };
    for (const auto& c : cases)
    {
        // Each case starts from a new record, so a value accepted in one cannot show up in the
        // next.
        MeterRecord meter = WatchingMeter();
        meter.m_DataType = static_cast<uint32_t>(c.type);
        const size_t before = m_boxes.Count();
        HWND focus = nullptr;
        HWND expected = nullptr;
        const int result = RunOnFirstPage(
            meter,
            [&](CPropertySheet& sheet, HWND page)
            {
                DialogDriver::SetControlText(page, IDC_METERGEN_MINIMUM, c.minimum);
                DialogDriver::SetControlText(page, IDC_METERGEN_MAXIMUM, c.maximum);
                // Looked up before OK, because an accepted case destroys the page with its
                // controls.
                expected = c.focus != 0 ? ::GetDlgItem(page, c.focus) : nullptr;
                // OK is pressed here and not left to the run, so that the focus can be read while
                // a refused sheet is still open.
                DialogDriver::PressSheetButton(sheet, IDOK);
                Pump();
                focus = ::GetFocus();
            },
            IDOK);
        const std::string label = std::to_string(c.type) + " " + c.minimum + " " + c.maximum;
        if (c.message == 0)
        {
            // If an accepted pair is refused after all, the failure shows the text of the box.
            EXPECT_EQ(result, IDOK) << label << ": " << LastBoxText(before);
            EXPECT_EQ(meter.m_ScaleMaximum, std::atof(c.maximum)) << label;
            continue;
        }
        // The closing OK of the run is refused as well, so the sheet ends with IDCANCEL.
        EXPECT_EQ(result, IDCANCEL) << label;
        EXPECT_EQ(LastBoxText(before), MessageTextOf(c.message)) << label;
        EXPECT_EQ(focus, expected) << label;
        // A new meter's maximum is 100.
        EXPECT_EQ(meter.m_ScaleMaximum, 100.0) << label << ": nothing written, not even when the page was left";
    }
}

// A bound from a device: its browse button instead of the spin, no order check, an empty or refused
// text refused with its message, a good one stored as a handle with the constant kept.
TEST_F(MeterPagesTest, ADeviceBoundIsCheckedAndStoredAsAHandle)
{
    for (const char* text : {"", "BAD", "D300"})
    {
        MeterRecord meter = WatchingMeter();
        // Differs from the default of 100, so a constant that was kept can be told from one that
        // was reset.
        meter.m_ScaleMaximum = 55.0;
        const size_t before = m_boxes.Count();
        // Both flags start as the opposite of what is expected, so an action that never ran cannot
        // pass.
        bool browse = false;
        bool spin = true;
        const int result = RunOnFirstPage(
            meter,
            [&](CPropertySheet&, HWND page)
            {
                // The source is switched before the text is typed, so the text is judged as an
                // address and not as a number.
                Click(page, IDC_METERGEN_MAXIMUM_DEVICE);
                browse = Shown(page, IDC_METERGEN_MAXIMUM_BROWSE);
                spin = Shown(page, IDC_METERGEN_MAXIMUM_SPIN);
                // 100 lies above the constant maximum of 55 still in the record, so an order check
                // against that constant would refuse the pair.
                DialogDriver::SetControlText(page, IDC_METERGEN_MINIMUM, "100");
                DialogDriver::SetControlText(page, IDC_METERGEN_MAXIMUM, text);
            },
            IDOK);
        EXPECT_TRUE(browse);
        EXPECT_FALSE(spin);
        if (std::string(text) == "D300")
        {
            EXPECT_EQ(result, IDOK) << "a minimum of 100 meets no constant maximum";
            EXPECT_EQ(meter.m_MaximumFromAddressFlag, 1u);
            // Looked up by handle and not by a fixed position, since the position depends on how
            // many addresses OK stores before this one.
            EXPECT_EQ(m_texts.at(meter.m_MaximumAddress - kFirstHandle), "D300");
            EXPECT_EQ(meter.m_ScaleMaximum, 55.0);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << text;
        EXPECT_EQ(LastBoxText(before), MessageTextOf(*text == 0 ? TXT_MSG_ADDRESS_EMPTY : TXT_MSG_ADDRESS_INVALID));
        // The refused text leaves no handle behind.
        EXPECT_EQ(meter.m_MaximumAddress, 0u);
    }
}

// The real type's texts once an edit is left: whole values with one decimal, trailing zeros dropped,
// 0 and long texts in the four-decimal exponent form, a value past the real limits as typed.
TEST_F(MeterPagesTest, RealBoundsAreNormalisedWhenTheEditIsLeft)
{
    // 123456.7 is 1.234567 times ten to the fifth, rounded to four decimals and written with a
    // three-digit exponent: "1.2346e+005". "1E+40" comes back with a small e, and a text that is
    // no number is left alone.
    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {{"5", "5.0"},           {"5.250", "5.25"},        {"0", "0.0000e+000"},
                 {"123456.7", "1.2346e+005"}, {"1E+40", "1e+40"}, {"abc", "abc"}};
    MeterRecord meter = WatchingMeter();
    // 6 is the real type; the integer types do not use these forms.
    meter.m_DataType = 6;
    std::vector<std::string> shown;
    RunOnFirstPage(
        meter,
        [&](CPropertySheet&, HWND page)
        {
            // One open page serves all cases, as each text replaces the one before it.
            for (const auto& c : cases)
            {
                DialogDriver::SetControlText(page, IDC_METERGEN_MAXIMUM, c.typed);
                // The text is only rewritten on this notice, so it has to come between the typing
                // and the reading.
                LeaveEdit(page, IDC_METERGEN_MAXIMUM);
                shown.push_back(ControlText(page, IDC_METERGEN_MAXIMUM));
            }
        },
        IDCANCEL);
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], cases[i].shown) << cases[i].typed;
}

// A change of type restarts the constant bounds at their defaults and shows the spins for the
// integer types only; the real type's change is marked in the record.
TEST_F(MeterPagesTest, ChangingTheTypeRestartsTheConstantBounds)
{
    MeterRecord meter = WatchingMeter();
    // 10 and 20 are neither of the defaults, so bounds that were merely kept would be noticed.
    meter.SetScaleMinimum(10.0);
    meter.m_ScaleMaximum = 20.0;
    std::vector<std::string> real;
    std::vector<std::string> integer;
    uint8_t marked = 0;
    RunOnFirstPage(
        meter,
        [&](CPropertySheet&, HWND page)
        {
            // The real type comes first, so that the second change also shows the way back from
            // the real forms to whole numbers.
            ChooseType(page, 6);
            // Read from the record while the sheet is open: the mark is set at the change of type,
            // not at OK, and it is gone again at the end.
            marked = meter.m_FloatTypeChanged;
            real = {ControlText(page, IDC_METERGEN_MINIMUM), ControlText(page, IDC_METERGEN_MAXIMUM),
                    Shown(page, IDC_METERGEN_MINIMUM_SPIN) ? "spin" : "no spin"};
            ChooseType(page, 3);
            integer = {ControlText(page, IDC_METERGEN_MINIMUM), ControlText(page, IDC_METERGEN_MAXIMUM),
                       Shown(page, IDC_METERGEN_MAXIMUM_SPIN) ? "spin" : "no spin"};
        },
        IDCANCEL);
    // The same defaults, 0 and 100, appear here in the real type's forms and below as whole
    // numbers.
    EXPECT_EQ(real, (std::vector<std::string>{"0.0000e+000", "100.0", "no spin"}));
    EXPECT_EQ(marked, 1u);
    EXPECT_EQ(integer, (std::vector<std::string>{"0", "100", "spin"}));
    // After the move on to an integer type and the close of the sheet the mark is no longer set.
    EXPECT_EQ(meter.m_FloatTypeChanged, 0u);
}

TEST_F(MeterPagesTest, TheSpinsStepWithinTheTypesRange)
{
    MeterRecord meter = WatchingMeter();
    std::vector<std::string> shown;
    RunOnFirstPage(
        meter,
        [&](CPropertySheet&, HWND page)
        {
            // An empty edit has no value to step from; the first step gives 0, not 1.
            DialogDriver::SetControlText(page, IDC_METERGEN_MINIMUM, "");
            SpinUp(page, IDC_METERGEN_MINIMUM_SPIN);
            shown.push_back(ControlText(page, IDC_METERGEN_MINIMUM));
            // The upper limit of type 0: the step up must stay there and neither pass it nor wrap
            // round to 0.
            DialogDriver::SetControlText(page, IDC_METERGEN_MAXIMUM, "65535");
            SpinUp(page, IDC_METERGEN_MAXIMUM_SPIN);
            shown.push_back(ControlText(page, IDC_METERGEN_MAXIMUM));
            // An ordinary step within the range, from 41 to 42.
            DialogDriver::SetControlText(page, IDC_METERGEN_MAXIMUM, "41");
            SpinUp(page, IDC_METERGEN_MAXIMUM_SPIN);
            shown.push_back(ControlText(page, IDC_METERGEN_MAXIMUM));
        },
        IDCANCEL);
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "65535", "42"}));
}

// The detail view adds the Range and Option pages (and the Scale page when this build has it) before
// the Comment page; going back to the simple view asks 5015 on OK: Cancel keeps the sheet open, OK
// resets the detail settings.
TEST_F(MeterPagesTest, TheDetailViewAndTheResetOnReturningToTheSimpleView)
{
    // The same meter goes through both answers; only the answer to the question decides whether
    // the settings survive.
    for (int answer : {IDCANCEL, IDOK})
    {
        MeterRecord meter = WatchingMeter();
        // Every setting here differs from its value after the reset, so a field that was left out
        // would show.
        meter.m_ZoneCount = 4;
        meter.m_ZonesFlag = 1;
        meter.m_BoundaryFromAddressFlags = {1, 1, 0, 0};
        meter.m_LimitA.m_ScaleShown = 1;
        meter.m_LimitA.m_MajorDivisionCount = 8;
        meter.FirstSecurityNumber() = 4;
        meter.m_MinimumText = "7";
        // Set as the default and not queued, so the answer is the same however often the question
        // comes.
        m_boxes.SetDefaultAnswer(answer);
        const size_t before = m_boxes.Count();
        int detailPages = 0;
        int simplePages = 0;
        std::string lastPage;
        const int result = RunOnFirstPage(
            meter,
            [&](CPropertySheet& sheet, HWND)
            {
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, 100, 0);
                // The command sent above carries no control handle, only the button's number 100.
                // The pages have already changed when the send returns.
                detailPages = sheet.GetPageCount();
                // Pages count from 0, so with five pages the last one is number 4.
                lastPage = sheet.GetPage(detailPages - 1)->GetRuntimeClass()->m_lpszClassName;
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, 100, 0);
                // Back in the simple view the added pages are gone, but the record's settings are
                // reset only after the question at OK.
                simplePages = sheet.GetPageCount();
            },
            IDOK);
        EXPECT_EQ(detailPages, 5) << "General, View, Range, Option, Comment";
        EXPECT_EQ(lastPage, "CCommonCommentPPage");
        EXPECT_EQ(simplePages, 3);
        EXPECT_EQ(LastBoxText(before), MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
        if (answer == IDCANCEL)
        {
            // With Cancel the run cannot close the sheet by OK and ends it with IDCANCEL; the four
            // zones are still there.
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(meter.m_ZoneCount, 4u);
            continue;
        }
        EXPECT_EQ(result, IDOK);
        // The zone count goes back to 1, as does the major division count below, while the flags
        // go to 0.
        EXPECT_EQ(meter.m_ZoneCount, 1u);
        EXPECT_EQ(meter.m_ZonesFlag, 0u);
        EXPECT_EQ(meter.m_BoundaryFromAddressFlags, (std::array<uint32_t, 4>{}));
        EXPECT_EQ(meter.m_LimitA.m_ScaleShown, 0u);
        EXPECT_EQ(meter.m_LimitA.m_MajorDivisionCount, 1u);
        EXPECT_EQ(meter.FirstSecurityNumber(), 0u);
        EXPECT_STREQ(meter.m_MinimumText, "0") << "the stale text gone: the page's own once left";
    }
}

// A meter stored in the detail view opens in it; Apply writes the record and tells the screen objects.
TEST_F(MeterPagesTest, ADetailMeterOpensInTheDetailViewAndApplyWritesIt)
{
    MeterRecord meter = WatchingMeter();
    // The stored flag alone opens the sheet with all five pages, without a press of the button.
    meter.m_CommentFlag = 1;
    int pages = 0;
    double maximum = 0;
    int applied = 0;
    RunOnFirstPage(
        meter,
        [&](CPropertySheet& sheet, HWND page)
        {
            pages = sheet.GetPageCount();
            DialogDriver::SetControlText(page, IDC_METERGEN_MAXIMUM, "500");
            // Apply writes without closing, so the record can be read while the sheet is still
            // open.
            ApplyNow(sheet);
            maximum = meter.m_ScaleMaximum;
            // Counted before the sheet closes, so nothing the closing might send is included.
            applied = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
        },
        IDCANCEL);
    EXPECT_EQ(pages, 5);
    // The sheet ends with Cancel, so the 500 in the record can only come from Apply.
    EXPECT_EQ(maximum, 500.0);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(meter.m_CommentFlag, 1u);
}
