// The meter's General page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll": what it
// opens with, what OK writes, the dial variant told to the representation manager, the refused bounds
// with their messages, the real type's texts, the spins and the simple and detail views.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <algorithm>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaMeterPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "SlotTable.h"

namespace MeterPagesTests
{
constexpr uint32_t kFirstHandle = 0x900;
constexpr char kRangePage[] = "CRangePPage";

class MeterPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_texts = {"D100"};
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_VALIDATE_ADDRESS)
                    return reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText == "BAD" ? 0 : 1;
                if (message == WM_DM_FIND_TAG)
                {
                    m_texts.emplace_back(static_cast<LPCSTR>(reinterpret_cast<AddressTextRequest*>(wParam)->m_AddressText));
                    *reinterpret_cast<uint32_t*>(lParam) = kFirstHandle + static_cast<uint32_t>(m_texts.size()) - 1;
                    return 1;
                }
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
                if (message == WM_REP_SELECT_DESIGN_GROUP && lParam != 0)
                    m_variants.push_back(std::to_string(wParam) + ":" +
                                         std::string(*reinterpret_cast<CString*>(lParam)));
                return 1;
            });
        RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // A meter watching "D100", as OK needs an address.
    static MeterRecord WatchingMeter()
    {
        MeterRecord meter;
        meter.MainAddressHandle() = kFirstHandle;
        return meter;
    }

    std::string LastBoxText(size_t before) const
    {
        return m_boxes.Count() > before ? m_boxes.Boxes().back().text : std::string("<no box>");
    }

    // The edit loses the focus as its notice tells the page.
    static void LeaveEdit(HWND page, int edit)
    {
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(edit, EN_KILLFOCUS), reinterpret_cast<LPARAM>(::GetDlgItem(page, edit)));
    }

    static void ChooseType(HWND page, int type)
    {
        ::SendDlgItemMessageA(page, IDC_METERGEN_DATA_TYPE, CB_SETCURSEL, static_cast<WPARAM>(type), 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_METERGEN_DATA_TYPE, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_METERGEN_DATA_TYPE)));
    }

    // The up arrow of a spin with the default range: a delta of -1.
    static void SpinUp(HWND page, int spin)
    {
        NMUPDOWN change = {};
        change.hdr.hwndFrom = ::GetDlgItem(page, spin);
        change.hdr.idFrom = static_cast<UINT_PTR>(spin);
        change.hdr.code = static_cast<UINT>(UDN_DELTAPOS);
        change.iDelta = -1;
        ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&change));
    }

    // A meter in the detail view with colour ranges on, its Range page the one to drive.
    static MeterRecord RangedMeter(int count, int type = 0)
    {
        MeterRecord meter = WatchingMeter();
        meter.m_CommentFlag = 1;
        meter.m_ZonesFlag = 1;
        meter.m_ZoneCount = static_cast<uint32_t>(count);
        meter.m_DataType = static_cast<uint32_t>(type);
        return meter;
    }

    static void SpinBy(HWND page, int spin, int delta)
    {
        NMUPDOWN change = {};
        change.hdr.hwndFrom = ::GetDlgItem(page, spin);
        change.hdr.idFrom = static_cast<UINT_PTR>(spin);
        change.hdr.code = static_cast<UINT>(UDN_DELTAPOS);
        change.iDelta = delta;
        ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&change));
    }

    static void ClickBox(HWND page, int id)
    {
        ::SendMessageA(::GetDlgItem(page, id), BM_CLICK, 0, 0);
    }

    RecordingWindow m_designs;
    std::vector<std::string> m_texts;
    std::vector<std::string> m_variants;
};

// What the General page opens with and what OK writes, with the dial's design told to the
// representation manager at opening (0) and on a kind change (1), in the Seva and an older build.
TEST_F(MeterPagesTest, TheGeneralPageOpensWithTheRecordAndOkWritesIt)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Mivo\\MivoDlg.dll"})
    {
        UseSeriesLibrary(library);
        m_variants.clear();
        MeterRecord meter = WatchingMeter();
        meter.m_KindName = "Pressure";
        meter.m_MeterType = 1;
        meter.m_DataType = 1;
        meter.SetScaleMinimum(-50.0);
        meter.m_ScaleMaximum = 200.0;
        meter.m_FloatTypeChanged = 1;
        int pages = 0;
        std::vector<std::string> shown;
        EXPECT_EQ(RunOnFirstPage(
                      meter,
                      [&](CPropertySheet& sheet, HWND page)
                      {
                          pages = sheet.GetPageCount();
                          for (int id : {IDC_METERGEN_NAME, IDC_METERGEN_ADDRESS, IDC_METERGEN_MINIMUM,
                                         IDC_METERGEN_MAXIMUM})
                              shown.push_back(ControlText(page, id));
                          shown.push_back(SelectedText(page, IDC_METERGEN_KIND));
                          shown.push_back(SelectedText(page, IDC_METERGEN_DATA_TYPE));
                          shown.push_back(Shown(page, IDC_METERGEN_MINIMUM_SPIN) ? "spin" : "no spin");
                          shown.push_back(Shown(page, IDC_METERGEN_MINIMUM_BROWSE) ? "browse" : "no browse");
                          DialogDriver::SetControlText(page, IDC_METERGEN_NAME, "Boiler");
                          DialogDriver::ChooseListItem(page, IDC_METERGEN_KIND,
                                                       UiTextOf(TXT_UI_METER_KIND_270));
                          DialogDriver::SetControlText(page, IDC_METERGEN_ADDRESS, "D300");
                          DialogDriver::SetControlText(page, IDC_METERGEN_MINIMUM, "-100");
                          DialogDriver::SetControlText(page, IDC_METERGEN_MAXIMUM, "300");
                      },
                      IDOK),
                  IDOK);
        EXPECT_EQ(pages, 3) << "General, View, Comment";
        EXPECT_EQ(shown,
                  (std::vector<std::string>{"Pressure", "D100", "-50", "200", UiTextOf(TXT_UI_METER_KIND_180),
                                            UiTextOf(TXT_UI_MONITOR_TYPE_INT16), "spin", "no browse"}))
            << library;
        EXPECT_STREQ(meter.m_KindName, "Boiler");
        EXPECT_EQ(meter.m_MeterType, 2u);
        EXPECT_EQ(meter.m_DataType, 1u);
        EXPECT_EQ(meter.ScaleMinimum(), -100.0);
        EXPECT_EQ(meter.m_ScaleMaximum, 300.0);
        EXPECT_STREQ(meter.m_MinimumText, "-100") << "the texts as typed, for the Range page";
        EXPECT_STREQ(meter.m_MaximumText, "300");
        EXPECT_EQ(m_texts.at(meter.MainAddressHandle() - kFirstHandle), "D300");
        EXPECT_EQ(meter.m_FloatTypeChanged, 0u) << "cleared at opening";
        EXPECT_EQ(meter.m_CommentFlag, 0u);
        EXPECT_EQ(m_variants, (std::vector<std::string>{"0:180 DEGREE METER", "1:270 DEGREE METER"})) << library;
    }
}

// A damaged type or kind opens on the first entry and is written back as it.
TEST_F(MeterPagesTest, ADamagedTypeAndKindOpenOnTheFirstEntries)
{
    MeterRecord meter = WatchingMeter();
    meter.m_DataType = 9;
    meter.m_MeterType = 7;
    std::string type;
    EXPECT_EQ(RunOnFirstPage(meter, [&](CPropertySheet&, HWND page) { type = SelectedText(page, IDC_METERGEN_DATA_TYPE); },
                             IDOK),
              IDOK);
    EXPECT_EQ(type, UiTextOf(TXT_UI_MONITOR_TYPE_UINT16));
    EXPECT_EQ(meter.m_DataType, 0u);
    EXPECT_EQ(meter.m_MeterType, 0u);
    ASSERT_FALSE(m_variants.empty());
    EXPECT_EQ(m_variants.front(), "0:90 DEGREE METER");
}

// An older build lists six data types, without the real type: a stored real type opens on the first
// entry and is written back as it; the Seva build lists and keeps all seven.
TEST_F(MeterPagesTest, AnOlderBuildListsSixDataTypesWithoutTheRealType)
{
    const struct
    {
        const char* library;
        LRESULT types;
        int shownText;
    } builds[] = {{"Seva\\SevaDlg.dll", 7, TXT_UI_MONITOR_TYPE_REAL}, {"Lobi\\LobiDlg.dll", 6, TXT_UI_MONITOR_TYPE_UINT16}};
    for (const auto& build : builds)
    {
        UseSeriesLibrary(build.library);
        MeterRecord meter = WatchingMeter();
        meter.m_DataType = 6;
        LRESULT types = 0;
        std::string shown;
        RunOnFirstPage(meter,
                       [&](CPropertySheet&, HWND page) {
                           types = ::SendDlgItemMessageA(page, IDC_METERGEN_DATA_TYPE, CB_GETCOUNT, 0, 0);
                           shown = SelectedText(page, IDC_METERGEN_DATA_TYPE);
                       },
                       IDCANCEL);
        EXPECT_EQ(types, build.types) << build.library;
        EXPECT_EQ(shown, UiTextOf(build.shownText)) << build.library;
    }
    MeterRecord meter = WatchingMeter();
    meter.m_DataType = 6;
    EXPECT_EQ(RunOnFirstPage(meter, [](CPropertySheet&, HWND) {}, IDOK), IDOK);
    EXPECT_EQ(meter.m_DataType, 0u) << "the older build writes the first type back";
}

// No build takes a bound or boundary from a device, since the meter's screen file record keeps its range
// and its zones' limits as constants only: the source radios and the address controls are hidden, the
// constants' edits take 12 characters, and a record marked for device values opens and is stored with
// constants.
TEST_F(MeterPagesTest, NoBuildTakesABoundOrBoundaryFromADevice)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Rask\\RaskDlg.dll", "Lobi\\LobiDlg.dll", "Brax\\BraxDlg.dll"})
    {
        UseSeriesLibrary(library);
        MeterRecord meter = RangedMeter(2);
        meter.m_MinimumFromAddressFlag = 1;
        meter.m_MinimumAddress = kFirstHandle;
        meter.m_BoundaryFromAddressFlags[0] = 1;
        meter.m_BoundaryAddresses[0] = kFirstHandle;
        std::vector<bool> general, range;
        std::string minimum;
        LRESULT boundLength = 0;
        EXPECT_EQ(
            RunOnFirstPage(
                meter,
                [&](CPropertySheet& sheet, HWND page)
                {
                    general = {
                        Shown(page, IDC_METERGEN_MINIMUM_CONSTANT), Shown(page, IDC_METERGEN_MINIMUM_DEVICE),
                        Shown(page, IDC_METERGEN_MAXIMUM_DEVICE), Shown(page, IDC_METERGEN_MINIMUM_BROWSE)};
                    minimum = ControlText(page, IDC_METERGEN_MINIMUM);
                    boundLength = ::SendDlgItemMessageA(page, IDC_METERGEN_MAXIMUM, EM_GETLIMITTEXT, 0, 0);
                    ASSERT_TRUE(ShowPageOfClass(sheet, kRangePage));
                    HWND rangePage = sheet.GetActivePage()->GetSafeHwnd();
                    range = {Shown(rangePage, IDC_RANGE_B1_DEVICE), Shown(rangePage, IDC_RANGE_B1_ADDRESS),
                             Shown(rangePage, IDC_RANGE_B1_BROWSE), Enabled(rangePage, IDC_RANGE_BOUNDARY_1)};
                    DialogDriver::SetControlText(rangePage, IDC_RANGE_BOUNDARY_1, "40");
                },
                IDOK),
            IDOK)
            << library;
        EXPECT_EQ(general, (std::vector<bool>{false, false, false, false})) << library;
        EXPECT_EQ(range, (std::vector<bool>{false, false, false, true})) << library;
        EXPECT_EQ(minimum, "0") << library;
        EXPECT_EQ(boundLength, 12) << library;
        EXPECT_EQ(meter.m_MinimumFromAddressFlag, 0u) << library;
        EXPECT_EQ(meter.m_BoundaryFromAddressFlags[0], 0u) << library;
        EXPECT_EQ(meter.m_ZoneBoundaries[0], 40.0) << library;
        EXPECT_EQ(meter.ScaleMinimum(), 0.0) << library;
    }
}

// The constant bounds against each type's range and each other: a refused one shows its message with
// the focus in its edit and writes nothing; the accepted ones close the sheet.
TEST_F(MeterPagesTest, TheBoundsAreCheckedAgainstTheirTypeAndEachOther)
{
    const struct
    {
        int type;
        const char* minimum;
        const char* maximum;
        UINT message; // 0 accepted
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
        {6, "1.5", "1.25", TXT_MSG_UPPER_LIMIT_NOT_ABOVE_LOWER, IDC_METERGEN_MINIMUM},
        {0, "100", "100", TXT_MSG_UPPER_LIMIT_NOT_ABOVE_LOWER, IDC_METERGEN_MINIMUM},
    };
    for (const auto& c : cases)
    {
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
                expected = c.focus != 0 ? ::GetDlgItem(page, c.focus) : nullptr;
                DialogDriver::PressSheetButton(sheet, IDOK);
                Pump();
                focus = ::GetFocus();
            },
            IDOK);
        const std::string label = std::to_string(c.type) + " " + c.minimum + " " + c.maximum;
        if (c.message == 0)
        {
            EXPECT_EQ(result, IDOK) << label << ": " << LastBoxText(before);
            EXPECT_EQ(meter.m_ScaleMaximum, std::atof(c.maximum)) << label;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << label;
        EXPECT_EQ(LastBoxText(before), MessageTextOf(c.message)) << label;
        EXPECT_EQ(focus, expected) << label;
        EXPECT_EQ(meter.m_ScaleMaximum, 100.0) << label << ": nothing written, not even when the page was left";
    }
}

// The real type's texts once an edit is left: whole values with one decimal, trailing zeros dropped,
// 0 and long texts in the four-decimal exponent form, a value past the real limits as typed.
TEST_F(MeterPagesTest, RealBoundsAreNormalisedWhenTheEditIsLeft)
{
    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {{"5", "5.0"},           {"5.250", "5.25"},        {"0", "0.0000e+000"},
                 {"123456.7", "1.2346e+005"}, {"1E+40", "1e+40"}, {"abc", "abc"}};
    MeterRecord meter = WatchingMeter();
    meter.m_DataType = 6;
    std::vector<std::string> shown;
    RunOnFirstPage(
        meter,
        [&](CPropertySheet&, HWND page)
        {
            for (const auto& c : cases)
            {
                DialogDriver::SetControlText(page, IDC_METERGEN_MAXIMUM, c.typed);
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
    meter.SetScaleMinimum(10.0);
    meter.m_ScaleMaximum = 20.0;
    std::vector<std::string> real;
    std::vector<std::string> integer;
    uint8_t marked = 0;
    RunOnFirstPage(
        meter,
        [&](CPropertySheet&, HWND page)
        {
            ChooseType(page, 6);
            marked = meter.m_FloatTypeChanged;
            real = {ControlText(page, IDC_METERGEN_MINIMUM), ControlText(page, IDC_METERGEN_MAXIMUM),
                    Shown(page, IDC_METERGEN_MINIMUM_SPIN) ? "spin" : "no spin"};
            ChooseType(page, 3);
            integer = {ControlText(page, IDC_METERGEN_MINIMUM), ControlText(page, IDC_METERGEN_MAXIMUM),
                       Shown(page, IDC_METERGEN_MAXIMUM_SPIN) ? "spin" : "no spin"};
        },
        IDCANCEL);
    EXPECT_EQ(real, (std::vector<std::string>{"0.0000e+000", "100.0", "no spin"}));
    EXPECT_EQ(marked, 1u);
    EXPECT_EQ(integer, (std::vector<std::string>{"0", "100", "spin"}));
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
            DialogDriver::SetControlText(page, IDC_METERGEN_MINIMUM, "");
            SpinUp(page, IDC_METERGEN_MINIMUM_SPIN);
            shown.push_back(ControlText(page, IDC_METERGEN_MINIMUM));
            DialogDriver::SetControlText(page, IDC_METERGEN_MAXIMUM, "65535");
            SpinUp(page, IDC_METERGEN_MAXIMUM_SPIN);
            shown.push_back(ControlText(page, IDC_METERGEN_MAXIMUM));
            DialogDriver::SetControlText(page, IDC_METERGEN_MAXIMUM, "41");
            SpinUp(page, IDC_METERGEN_MAXIMUM_SPIN);
            shown.push_back(ControlText(page, IDC_METERGEN_MAXIMUM));
        },
        IDCANCEL);
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "65535", "42"}));
}

// The detail view adds the Range, Scale and Option pages before
// the Comment page; going back to the simple view asks 5015 on OK: Cancel keeps the sheet open, OK
// resets the detail settings.
TEST_F(MeterPagesTest, TheDetailViewAndTheResetOnReturningToTheSimpleView)
{
    for (int answer : {IDCANCEL, IDOK})
    {
        MeterRecord meter = WatchingMeter();
        meter.m_ZoneCount = 4;
        meter.m_ZonesFlag = 1;
        meter.m_BoundaryFromAddressFlags = {1, 1, 0, 0};
        meter.m_LimitA.m_ScaleShown = 1;
        meter.m_LimitA.m_MajorDivisionCount = 8;
        meter.m_FirstUserGroup = 4;
        meter.m_MinimumText = "7";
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
                detailPages = sheet.GetPageCount();
                lastPage = sheet.GetPage(detailPages - 1)->GetRuntimeClass()->m_lpszClassName;
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, 100, 0);
                simplePages = sheet.GetPageCount();
            },
            IDOK);
        EXPECT_EQ(detailPages, 6) << "General, View, Range, Scale, Option, Comment";
        EXPECT_EQ(lastPage, "CCommonCommentPPage");
        EXPECT_EQ(simplePages, 3);
        EXPECT_EQ(LastBoxText(before), MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
        if (answer == IDCANCEL)
        {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(meter.m_ZoneCount, 4u);
            continue;
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(meter.m_ZoneCount, 1u);
        EXPECT_EQ(meter.m_ZonesFlag, 0u);
        EXPECT_EQ(meter.m_BoundaryFromAddressFlags, (std::array<uint32_t, 4>{}));
        EXPECT_EQ(meter.m_LimitA.m_ScaleShown, 0u);
        EXPECT_EQ(meter.m_LimitA.m_MajorDivisionCount, 1u);
        EXPECT_EQ(meter.m_FirstUserGroup, 0u);
        EXPECT_STREQ(meter.m_MinimumText, "0") << "the stale text gone: the page's own once left";
    }
}

// A meter stored in the detail view opens in it; Apply writes the record and tells the screen objects.
TEST_F(MeterPagesTest, ADetailMeterOpensInTheDetailViewAndApplyWritesIt)
{
    MeterRecord meter = WatchingMeter();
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
            ApplyNow(sheet);
            maximum = meter.m_ScaleMaximum;
            applied = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
        },
        IDCANCEL);
    EXPECT_EQ(pages, 6);
    EXPECT_EQ(maximum, 500.0);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(meter.m_CommentFlag, 1u);
}

// A new meter's range block is off; the check box enables range 1 and the count, the count's spin the
// boundary rows below it; OK writes the colours on, the count and the constant boundaries.
TEST_F(MeterPagesTest, TheRangePageEnablesItsRowsByTheCheckBoxAndTheCount)
{
    MeterRecord meter = WatchingMeter();
    meter.m_CommentFlag = 1;
    std::vector<bool> fresh;
    std::vector<bool> checked;
    std::vector<bool> threeRanges;
    EXPECT_EQ(RunOnPage(
                  meter, kRangePage,
                  [&](CPropertySheet&, HWND page)
                  {
                      fresh = {Checked(page, IDC_RANGE_COLORS_ON), Enabled(page, IDC_RANGE_COLOR_1),
                               Enabled(page, IDC_RANGE_COUNT)};
                      ClickBox(page, IDC_RANGE_COLORS_ON);
                      checked = {Enabled(page, IDC_RANGE_COLOR_1), Enabled(page, IDC_RANGE_COUNT),
                                 Enabled(page, IDC_RANGE_COLOR_1 + 1), Enabled(page, IDC_RANGE_BOUNDARY_1)};
                      SpinBy(page, IDC_RANGE_COUNT_SPIN, 1);
                      SpinBy(page, IDC_RANGE_COUNT_SPIN, 1);
                      threeRanges = {Enabled(page, IDC_RANGE_BOUNDARY_1), Enabled(page, IDC_RANGE_BOUNDARY_1 + 1),
                                     Enabled(page, IDC_RANGE_BOUNDARY_1 + 2), Enabled(page, IDC_RANGE_COLOR_1 + 2),
                                     Enabled(page, IDC_RANGE_COLOR_1 + 3), ControlText(page, IDC_RANGE_COUNT) == "3",
                                     ControlText(page, IDC_RANGE_MAXIMUM) == "100"};
                      DialogDriver::SetControlText(page, IDC_RANGE_BOUNDARY_1, "10");
                      DialogDriver::SetControlText(page, IDC_RANGE_BOUNDARY_1 + 1, "50");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(fresh, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(checked, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(threeRanges, (std::vector<bool>{true, true, false, true, false, true, true}));
    EXPECT_EQ(meter.m_ZonesFlag, 1u);
    EXPECT_EQ(meter.m_ZoneCount, 3u);
    EXPECT_EQ(meter.m_ZoneBoundaries, (std::array<double, 4>{10.0, 50.0, 0.0, 0.0}));
    EXPECT_EQ(meter.m_ZoneColour2, 0xFFFFFFu) << "the default colours";
}

// Boundaries of a Bin16(+) meter from 0 to 100: in order, above the minimum, below the maximum and
// whole; with the maximum from a device only the type's range bounds them.
TEST_F(MeterPagesTest, TheBoundariesAreCheckedInOrderWithinTheMetersBounds)
{
    const struct
    {
        int type;
        const char* first;
        const char* second;
        int refused; // the refused boundary's edit, 0 none
    } cases[] = {
        {0, "10", "50", 0},
        {0, "50", "10", IDC_RANGE_BOUNDARY_1 + 1},
        {0, "100", "", IDC_RANGE_BOUNDARY_1},
        {0, "0", "50", IDC_RANGE_BOUNDARY_1},
        {0, "12.5", "50", IDC_RANGE_BOUNDARY_1},
        {0, "1e+1", "50", IDC_RANGE_BOUNDARY_1},
        {0, "10", "", IDC_RANGE_BOUNDARY_1 + 1},
        {6, "12.5", "50.25", 0},
    };
    for (const auto& c : cases)
    {
        MeterRecord meter = RangedMeter(*c.second == 0 && c.refused != IDC_RANGE_BOUNDARY_1 + 1 ? 2 : 3, c.type);
        const size_t before = m_boxes.Count();
        HWND focus = nullptr;
        const int result = RunOnPage(
            meter, kRangePage,
            [&](CPropertySheet& sheet, HWND page)
            {
                DialogDriver::SetControlText(page, IDC_RANGE_BOUNDARY_1, c.first);
                DialogDriver::SetControlText(page, IDC_RANGE_BOUNDARY_1 + 1, c.second);
                DialogDriver::PressSheetButton(sheet, IDOK);
                Pump();
                focus = ::GetFocus();
                if (c.refused != 0)
                {
                    EXPECT_EQ(focus, ::GetDlgItem(page, c.refused)) << c.first << " " << c.second;
                }
            },
            IDOK);
        const std::string label = std::to_string(c.type) + " " + c.first + " " + c.second;
        if (c.refused == 0)
        {
            EXPECT_EQ(result, IDOK) << label << ": " << LastBoxText(before);
            EXPECT_EQ(meter.m_ZoneBoundaries[0], std::atof(c.first)) << label;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << label;
        EXPECT_EQ(LastBoxText(before), MessageTextOf(TXT_MSG_RANGE_BOUNDARY_INVALID)) << label;
    }
}

// Lowering the count empties the rows above it; the unused boundaries are stored as 0.
TEST_F(MeterPagesTest, LoweringTheRangeCountEmptiesTheRowsAboveIt)
{
    MeterRecord meter = RangedMeter(4);
    meter.m_ZoneBoundaries = {10.0, 20.0, 30.0, 100.0};
    std::vector<std::string> opened;
    std::vector<std::string> lowered;
    EXPECT_EQ(RunOnPage(
                  meter, kRangePage,
                  [&](CPropertySheet&, HWND page)
                  {
                      opened = {ControlText(page, IDC_RANGE_BOUNDARY_1), ControlText(page, IDC_RANGE_BOUNDARY_1 + 1),
                                ControlText(page, IDC_RANGE_BOUNDARY_1 + 2)};
                      SpinBy(page, IDC_RANGE_COUNT_SPIN, -1);
                      SpinBy(page, IDC_RANGE_COUNT_SPIN, -1);
                      lowered = {ControlText(page, IDC_RANGE_BOUNDARY_1 + 1), ControlText(page, IDC_RANGE_BOUNDARY_1 + 2)};
                      DialogDriver::SetControlText(page, IDC_RANGE_BOUNDARY_1, "15");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(opened, (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_EQ(lowered, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(meter.m_ZoneCount, 2u);
    EXPECT_EQ(meter.m_ZoneBoundaries[0], 15.0);
    EXPECT_EQ(meter.m_ZoneBoundaries[1], 0.0);
}

// Colour ranges switched off store one range, no boundaries and constant sources, the colours kept;
// a meter shown as pictures cannot have colour ranges.
TEST_F(MeterPagesTest, RangesOffOrAPictureMeterStoreOneRange)
{
    for (int appearance : {0, 1})
    {
        MeterRecord meter = RangedMeter(3);
        meter.m_AppearanceMode = appearance;
        meter.m_ZoneColour3 = 0x123456;
        meter.m_BoundaryFromAddressFlags = {0, 1, 0, 0};
        meter.m_ZoneBoundaries = {10.0, 20.0, 100.0, 100.0};
        bool enabled = true;
        bool checked = true;
        const size_t before = m_boxes.Count();
        // the View page asks a picture meter for its pictures: that one is only opened and cancelled
        const int button = appearance == 0 ? IDOK : IDCANCEL;
        EXPECT_EQ(RunOnPage(
                      meter, kRangePage,
                      [&](CPropertySheet&, HWND page)
                      {
                          enabled = Enabled(page, IDC_RANGE_COLORS_ON);
                          if (appearance == 0)
                              ClickBox(page, IDC_RANGE_COLORS_ON);
                          checked = Checked(page, IDC_RANGE_COLORS_ON);
                      },
                      button),
                  button)
            << appearance << ": " << LastBoxText(before);
        EXPECT_EQ(enabled, appearance == 0);
        EXPECT_FALSE(checked);
        EXPECT_EQ(meter.m_ZonesFlag, 0u) << appearance;
        if (appearance == 1)
            continue;
        EXPECT_EQ(meter.m_ZoneCount, 1u);
        EXPECT_EQ(meter.m_ZoneBoundaries, (std::array<double, 4>{}));
        EXPECT_EQ(meter.m_BoundaryFromAddressFlags, (std::array<uint32_t, 4>{}));
        EXPECT_EQ(meter.m_ZoneColour3, 0x123456u);
    }
}

// The real type's boundary texts once left, and the spins: from the type's lowest value on an empty
// edit, held at its highest, and every boundary of the real type keeping its fraction.
TEST_F(MeterPagesTest, BoundaryTextsAndSpins)
{
    const struct
    {
        const char* typed;
        const char* shown;
    } realCases[] = {{"15", "15.0"}, {"15.50", "15.5"}, {"15.5", "15.5"}, {"0", "0.0000e+000"},
                     {"123456.7", "1.2346e+005"}, {"1E+40", "1e+40"}};
    MeterRecord real = RangedMeter(5, 6);
    std::vector<std::string> shown;
    std::string stepped;
    RunOnPage(
        real, kRangePage,
        [&](CPropertySheet&, HWND page)
        {
            for (const auto& c : realCases)
            {
                DialogDriver::SetControlText(page, IDC_RANGE_BOUNDARY_1, c.typed);
                LeaveEdit(page, IDC_RANGE_BOUNDARY_1);
                shown.push_back(ControlText(page, IDC_RANGE_BOUNDARY_1));
            }
            DialogDriver::SetControlText(page, IDC_RANGE_BOUNDARY_1 + 3, "2.5");
            SpinBy(page, IDC_RANGE_BOUNDARY_SPIN_1 + 3, -1);
            stepped = ControlText(page, IDC_RANGE_BOUNDARY_1 + 3);
        },
        IDCANCEL);
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], realCases[i].shown) << realCases[i].typed;
    EXPECT_EQ(stepped, "3.5") << "boundary 4 keeps its fraction";

    MeterRecord integer = RangedMeter(3);
    std::vector<std::string> steps;
    RunOnPage(
        integer, kRangePage,
        [&](CPropertySheet&, HWND page)
        {
            DialogDriver::SetControlText(page, IDC_RANGE_BOUNDARY_1, "");
            SpinBy(page, IDC_RANGE_BOUNDARY_SPIN_1, -1);
            steps.push_back(ControlText(page, IDC_RANGE_BOUNDARY_1));
            DialogDriver::SetControlText(page, IDC_RANGE_BOUNDARY_1 + 1, "65535");
            SpinBy(page, IDC_RANGE_BOUNDARY_SPIN_1 + 1, -1);
            steps.push_back(ControlText(page, IDC_RANGE_BOUNDARY_1 + 1));
        },
        IDCANCEL);
    EXPECT_EQ(steps, (std::vector<std::string>{"0", "65535"}));
}

// A count typed outside 1 to 5 is refused by the Apply check (48) and never stored, not even when the
// page is left for another.
TEST_F(MeterPagesTest, ACountOutsideOneToFiveIsRefusedAndNotStored)
{
    for (const char* typed : {"0", "7"})
    {
        MeterRecord meter = RangedMeter(3);
        meter.m_ZoneBoundaries = {10.0, 20.0, 100.0, 100.0};
        const size_t before = m_boxes.Count();
        uint32_t afterLeaving = 0;
        const int result = RunOnPage(
            meter, kRangePage,
            [&](CPropertySheet& sheet, HWND page)
            {
                DialogDriver::SetControlText(page, IDC_RANGE_COUNT, typed);
                DialogDriver::ShowPage(sheet, 0);
                afterLeaving = meter.m_ZoneCount;
                ASSERT_TRUE(ShowPageOfClass(sheet, kRangePage));
                DialogDriver::SetControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_RANGE_COUNT, typed);
                ApplyNow(sheet);
            },
            IDCANCEL);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(afterLeaving, 3u) << typed;
        EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 0) << typed;
        std::string expected = MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT);
        CString formatted;
        formatted.Format(expected.c_str(), 1, 5);
        EXPECT_EQ(LastBoxText(before), std::string(formatted)) << typed;
    }
}

// The real type's limits by the build: the Seva build opens, rewrites and takes real numbers; the
// Rask build shows a whole number, keeps a typed text as it is and refuses a fraction (125, focus on
// the minimum, nothing written).
TEST_F(MeterPagesTest, EachBuildTakesTheRealTypesLimitsByItsRow)
{
    const struct
    {
        const char* library;
        const char* opened;
        const char* leftAs; // "5" typed into the maximum, then left
        bool takesFraction;
    } builds[] = {{"Seva\\SevaDlg.dll", "2.2500e+000", "5.0", true}, {"Rask\\RaskDlg.dll", "2", "5", false}};
    for (const auto& b : builds)
    {
        UseSeriesLibrary(b.library);
        MeterRecord meter = WatchingMeter();
        meter.m_DataType = 6;
        meter.SetScaleMinimum(2.25);
        const size_t before = m_boxes.Count();
        std::string opened;
        std::string left;
        HWND focus = nullptr;
        HWND minimum = nullptr;
        const int result = RunOnFirstPage(
            meter,
            [&](CPropertySheet& sheet, HWND page)
            {
                opened = ControlText(page, IDC_METERGEN_MINIMUM);
                DialogDriver::SetControlText(page, IDC_METERGEN_MAXIMUM, "5");
                LeaveEdit(page, IDC_METERGEN_MAXIMUM);
                left = ControlText(page, IDC_METERGEN_MAXIMUM);
                DialogDriver::SetControlText(page, IDC_METERGEN_MINIMUM, "2.5");
                minimum = ::GetDlgItem(page, IDC_METERGEN_MINIMUM);
                DialogDriver::PressSheetButton(sheet, IDOK);
                Pump();
                focus = ::GetFocus();
            },
            IDOK);
        EXPECT_EQ(opened, b.opened) << b.library;
        EXPECT_EQ(left, b.leftAs) << b.library;
        if (b.takesFraction)
        {
            EXPECT_EQ(result, IDOK) << b.library << ": " << LastBoxText(before);
            EXPECT_EQ(meter.m_ScaleMaximum, 5.0) << b.library;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << b.library;
        EXPECT_EQ(LastBoxText(before), MessageTextOf(TXT_MSG_LOWER_LIMIT_INVALID)) << b.library;
        EXPECT_EQ(focus, minimum) << b.library;
        EXPECT_EQ(meter.m_ScaleMaximum, 100.0) << b.library << ": nothing written";
    }
}

// The Range page of a real-type meter: the Seva build opens a boundary in exponent form and takes a
// fraction; the Rask build opens it with "%.0f" and refuses a typed fraction, which the record never
// gets, not even when the refused OK leaves the page.
TEST_F(MeterPagesTest, EachBuildTakesTheRealTypesBoundariesByItsRow)
{
    const struct
    {
        const char* library;
        const char* opened;
        bool takesFraction;
    } builds[] = {{"Seva\\SevaDlg.dll", "2.2500e+000", true}, {"Rask\\RaskDlg.dll", "2", false}};
    for (const auto& b : builds)
    {
        UseSeriesLibrary(b.library);
        MeterRecord meter = RangedMeter(2, 6);
        meter.m_ZoneBoundaries[0] = 2.25;
        const size_t before = m_boxes.Count();
        std::string opened;
        const int result = RunOnPage(
            meter, kRangePage,
            [&](CPropertySheet& sheet, HWND page)
            {
                opened = ControlText(page, IDC_RANGE_BOUNDARY_1);
                DialogDriver::SetControlText(page, IDC_RANGE_BOUNDARY_1, "12.5");
                DialogDriver::PressSheetButton(sheet, IDOK);
                Pump();
            },
            IDOK);
        EXPECT_EQ(opened, b.opened) << b.library;
        if (b.takesFraction)
        {
            EXPECT_EQ(result, IDOK) << b.library << ": " << LastBoxText(before);
            EXPECT_EQ(meter.m_ZoneBoundaries[0], 12.5) << b.library;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << b.library;
        EXPECT_EQ(LastBoxText(before), MessageTextOf(TXT_MSG_RANGE_BOUNDARY_INVALID)) << b.library;
        EXPECT_EQ(meter.m_ZoneBoundaries[0], 2.25) << b.library << ": nothing written";
    }
}

} // namespace MeterPagesTests
