// The data-over page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll" on the records of
// the numeric input, numeric display, bar graph and trend chart: the limits as constants with their
// checks, spins and texts, the limits and the data-over address as device addresses or tag names, the
// kinds' controls, Apply and OK. The fixture's hub answers the number checks; the device manager and
// the project manager are recording windows.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"

namespace DataOverPageTests
{
constexpr char kPage[] = "CCommonDataOverPPage";

class DataOverPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerDevices(message, wParam, lParam); });
        m_project.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return 0;
            reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = m_tagFileKind;
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
    }

    // Addresses: handle 7 reads "D100"; a found text answers handle 40 plus its length; the validation
    // answers m_validation; "Line1.Speed" is the one tag name; the browser answers "d300".
    LRESULT AnswerDevices(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_DM_GET_ADDRESS_TEXT && wParam == 7)
            *reinterpret_cast<CString*>(lParam) = "D100";
        if (message == WM_DM_VALIDATE_ADDRESS)
            return m_validation;
        if (message == WM_DM_TAG_NAME_EXISTS)
            *reinterpret_cast<int32_t*>(wParam) = *reinterpret_cast<CString*>(lParam) == CString("Line1.Speed") ? 1 : 0;
        if (message == WM_DM_SHOW_ADDRESS_HELP)
        {
            auto& request = *reinterpret_cast<AddressTextRequest*>(lParam);
            m_browsed.push_back(std::to_string(request.m_Usage) + ":" + std::string(request.m_AddressText));
            request.m_AddressText = "d300";
            return 1;
        }
        if (message == WM_DM_FIND_TAG)
        {
            const auto& request = *reinterpret_cast<AddressTextRequest*>(wParam);
            m_found.push_back(std::to_string(request.m_Usage) + ":" + std::string(request.m_AddressText));
            *reinterpret_cast<uint32_t*>(lParam) = 40 + static_cast<uint32_t>(request.m_AddressText.GetLength());
            return 1;
        }
        return 0;
    }

    int RunOnDataOver(PartsRecord& record, const std::function<void(HWND page)>& action, int button)
    {
        return RunOnPage(record, kPage, [action](CPropertySheet&, HWND page) { action(page); }, button);
    }

    static void Type(HWND page, int edit, const std::string& text)
    {
        DialogDriver::SetControlText(page, edit, text);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(edit, EN_KILLFOCUS), reinterpret_cast<LPARAM>(::GetDlgItem(page, edit)));
    }

    // One arrow of a spin with its default range: the up arrow reports -1.
    static void Arrow(HWND page, int spin, bool up)
    {
        NMUPDOWN change = {};
        change.hdr.hwndFrom = ::GetDlgItem(page, spin);
        change.hdr.idFrom = static_cast<UINT_PTR>(spin);
        change.hdr.code = UDN_DELTAPOS;
        change.iDelta = up ? -1 : 1;
        ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&change));
    }

    static void SetLimits(DataPartsRecord& record, uint32_t type, uint32_t format, double lower, double upper)
    {
        record.DataType() = type;
        record.NumberFormat() = format;
        record.LowerLimitOn() = 1;
        record.UpperLimitOn() = 1;
        record.SetLowerLimitConstant(lower);
        record.SetUpperLimitConstant(upper);
    }

    uint32_t m_tagFileKind = 1;
    LRESULT m_validation = 1;
    std::vector<std::string> m_found;
    std::vector<std::string> m_browsed;
    RecordingWindow m_project;
};

// Bad constants: the limit's message with the stop icon, the focus in the failing edit with its text
// selected, the sheet open and nothing written; a lower limit above the upper one gives 5063 on the
// lower edit.
TEST_F(DataOverPageTest, ARefusedConstantKeepsTheSheetOnThePageAndWritesNothing)
{
    const struct
    {
        uint32_t type;
        uint32_t format;
        const char* lower;
        const char* upper;
        int message;
        int edit;
    } cases[] = {
        {0, 0, "10", "5", TXT_MSG_LIMITS_OUT_OF_ORDER, IDC_DATAOVER_LOWER},
        {0, 0, "0", "70000", TXT_MSG_UPPER_LIMIT_INVALID, IDC_DATAOVER_UPPER},
        {6, 0, "1e-40", "100", TXT_MSG_LOWER_LIMIT_INVALID, IDC_DATAOVER_LOWER},
        {6, 0, "3.0e38", "100", TXT_MSG_LOWER_LIMIT_INVALID, IDC_DATAOVER_LOWER},
        {6, 0, "2.5", "1.5", TXT_MSG_LIMITS_OUT_OF_ORDER, IDC_DATAOVER_LOWER},
        {0, 0, "1.5", "100", TXT_MSG_LOWER_LIMIT_INVALID, IDC_DATAOVER_LOWER},
        {3, 0, "", "100", TXT_MSG_LOWER_LIMIT_INVALID, IDC_DATAOVER_LOWER},
        {3, 0, "0", "99999999999999999999", TXT_MSG_UPPER_LIMIT_INVALID, IDC_DATAOVER_UPPER},
        {0, 1, "0", "1G", TXT_MSG_UPPER_LIMIT_INVALID, IDC_DATAOVER_UPPER},
        {3, 1, "0", "10000000000000000", TXT_MSG_UPPER_LIMIT_INVALID, IDC_DATAOVER_UPPER},
        {0, 1, "0", "10000", TXT_MSG_UPPER_LIMIT_INVALID, IDC_DATAOVER_UPPER},
    };
    for (const auto& c : cases)
    {
        NumDisplayRecord part;
        part.m_CommentFlag = 1; // the detail view, which shows the detail pages
        SetLimits(part, c.type, c.format, 1.0, 2.0);
        m_boxes.SetDefaultAnswer(IDOK);
        const size_t before = m_boxes.Count();
        HWND focus = nullptr, edit = nullptr;
        DWORD selection = 0;
        int length = -1;
        std::string active;
        EXPECT_EQ(RunOnPage(
                      part, kPage,
                      [&](CPropertySheet& sheet, HWND page) {
                          Type(page, IDC_DATAOVER_LOWER, c.lower);
                          Type(page, IDC_DATAOVER_UPPER, c.upper);
                          DialogDriver::PressSheetButton(sheet, IDOK);
                          Pump();
                          focus = ::GetFocus();
                          edit = ::GetDlgItem(page, c.edit);
                          selection = static_cast<DWORD>(::SendMessageA(edit, EM_GETSEL, 0, 0));
                          length = ::GetWindowTextLengthA(edit);
                          active = sheet.GetActivePage()->GetRuntimeClass()->m_lpszClassName;
                      },
                      IDCANCEL),
                  IDCANCEL);
        const std::string label = std::string(c.lower) + " / " + c.upper + " type " + std::to_string(c.type);
        ASSERT_EQ(m_boxes.Count(), before + 1) << label;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << label;
        EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP)) << label;
        EXPECT_EQ(focus, edit) << label;
        EXPECT_EQ(LOWORD(selection), 0) << label;
        EXPECT_EQ(HIWORD(selection), length) << label;
        EXPECT_EQ(active, kPage) << label;
        EXPECT_DOUBLE_EQ(part.LowerLimitConstant(), 1.0) << label;
        EXPECT_DOUBLE_EQ(part.UpperLimitConstant(), 2.0) << label;
    }
}

// Floating-point limits open in their display forms and are normalised when the field loses the focus;
// OK stores the values typed.
TEST_F(DataOverPageTest, FloatingPointLimitsShowTheirFormsAndStoreTheirValues)
{
    NumDisplayRecord part;
    part.m_CommentFlag = 1; // the detail view, which shows the detail pages
    SetLimits(part, 6, 0, 0.0, 100.0);
    std::string openedLower, openedUpper, lower, upper;
    bool spinShown = true;
    EXPECT_EQ(RunOnDataOver(
                  part,
                  [&](HWND page) {
                      openedLower = ControlText(page, IDC_DATAOVER_LOWER);
                      openedUpper = ControlText(page, IDC_DATAOVER_UPPER);
                      spinShown = Shown(page, IDC_DATAOVER_LOWER_SPIN);
                      Type(page, IDC_DATAOVER_LOWER, "12.500");
                      Type(page, IDC_DATAOVER_UPPER, "1234567");
                      lower = ControlText(page, IDC_DATAOVER_LOWER);
                      upper = ControlText(page, IDC_DATAOVER_UPPER);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(openedLower, "0.0000e+000");
    EXPECT_EQ(openedUpper, "100.0");
    EXPECT_FALSE(spinShown) << "type 6 has no spins";
    EXPECT_EQ(lower, "12.5");
    EXPECT_EQ(upper, "1.2346e+006");
    EXPECT_DOUBLE_EQ(part.LowerLimitConstant(), 12.5);
    EXPECT_DOUBLE_EQ(part.UpperLimitConstant(), 1234600.0);
}

// In hexadecimal format the spins count in base 16 within the type's range and the upper limit's text
// is "64" while it is off; in decimal they count in base 10.
TEST_F(DataOverPageTest, TheSpinsStepInTheNumberBaseWithinTheTypesRange)
{
    NumDisplayRecord part;
    part.m_CommentFlag = 1; // the detail view, which shows the detail pages
    part.NumberFormat() = 1;
    part.LowerLimitOn() = 1;
    part.SetLowerLimitConstant(255.0);
    std::string offUpper, stepped, top, bottom;
    LRESULT base = 0;
    EXPECT_EQ(RunOnDataOver(
                  part,
                  [&](HWND page) {
                      offUpper = ControlText(page, IDC_DATAOVER_UPPER);
                      base = ::SendDlgItemMessageA(page, IDC_DATAOVER_LOWER_SPIN, UDM_GETBASE, 0, 0);
                      Arrow(page, IDC_DATAOVER_LOWER_SPIN, true);
                      stepped = ControlText(page, IDC_DATAOVER_LOWER);
                      DialogDriver::SetControlText(page, IDC_DATAOVER_LOWER, "FFFF");
                      Arrow(page, IDC_DATAOVER_LOWER_SPIN, true);
                      top = ControlText(page, IDC_DATAOVER_LOWER);
                      DialogDriver::SetControlText(page, IDC_DATAOVER_LOWER, "0");
                      Arrow(page, IDC_DATAOVER_LOWER_SPIN, false);
                      bottom = ControlText(page, IDC_DATAOVER_LOWER);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(offUpper, "64");
    EXPECT_EQ(base, 16);
    EXPECT_EQ(stepped, "100");
    EXPECT_EQ(top, "FFFF") << "type 0 ends at 65535";
    EXPECT_EQ(bottom, "0");
    EXPECT_DOUBLE_EQ(part.LowerLimitConstant(), 0.0);

    NumDisplayRecord decimal;
    decimal.m_CommentFlag = 1; // the detail view, which shows the detail pages
    decimal.DataType() = 1;
    decimal.LowerLimitOn() = 1;
    decimal.SetLowerLimitConstant(-32768.0);
    EXPECT_EQ(RunOnDataOver(
                  decimal,
                  [&](HWND page) {
                      base = ::SendDlgItemMessageA(page, IDC_DATAOVER_LOWER_SPIN, UDM_GETBASE, 0, 0);
                      Arrow(page, IDC_DATAOVER_LOWER_SPIN, false);
                      bottom = ControlText(page, IDC_DATAOVER_LOWER);
                      Arrow(page, IDC_DATAOVER_LOWER_SPIN, true);
                      stepped = ControlText(page, IDC_DATAOVER_LOWER);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(base, 10);
    EXPECT_EQ(bottom, "-32768");
    EXPECT_EQ(stepped, "-32767");
    EXPECT_DOUBLE_EQ(decimal.LowerLimitConstant(), -32767.0);
}

// Switching a limit on sets the bar graph's default text and keeps the numeric input's; the last limit
// switched off clears the data-over address check and its text.
TEST_F(DataOverPageTest, SwitchingALimitOnSetsTheDefaultTextOfBarGraphsAndTrendCharts)
{
    BarGraphRecord bar;
    bar.ExtendedOptionFlag() = 1; // the data-over page is one of the bar graph's detail pages
    std::string barLower, barUpper;
    EXPECT_EQ(RunOnDataOver(
                  bar,
                  [&](HWND page) {
                      DialogDriver::SetControlText(page, IDC_DATAOVER_LOWER, "33");
                      Click(page, IDC_DATAOVER_LOWER_ON);
                      Click(page, IDC_DATAOVER_UPPER_ON);
                      barLower = ControlText(page, IDC_DATAOVER_LOWER);
                      barUpper = ControlText(page, IDC_DATAOVER_UPPER);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(barLower, "0");
    EXPECT_EQ(barUpper, "100");
    EXPECT_EQ(bar.LowerLimitOn(), 1u);
    EXPECT_EQ(bar.UpperLimitOn(), 1u);

    NumDisplayRecord display;
    display.m_CommentFlag = 1; // the detail view, which shows the detail pages
    display.LowerLimitOn() = 1;
    display.DataOverAddressOn() = 1;
    display.DataOverAddress() = 7;
    std::string input, address;
    bool addressOn = true;
    EXPECT_EQ(RunOnDataOver(
                  display,
                  [&](HWND page) {
                      address = ControlText(page, IDC_DATAOVER_ADDRESS);
                      Click(page, IDC_DATAOVER_LOWER_ON);
                      addressOn = Checked(page, IDC_DATAOVER_ADDRESS_ON);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(address, "D100");
    EXPECT_FALSE(addressOn);
    EXPECT_EQ(display.DataOverAddressOn(), 0u);

    NumInputRecord numeric;
    numeric.m_CommentFlag = 1; // the detail view, where the sheet shows this page
    EXPECT_EQ(RunOnDataOver(
                  numeric,
                  [&](HWND page) {
                      DialogDriver::SetControlText(page, IDC_DATAOVER_LOWER, "33");
                      Click(page, IDC_DATAOVER_LOWER_ON);
                      input = ControlText(page, IDC_DATAOVER_LOWER);
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(input, "33");
}

// The kinds' controls: a trend chart takes no device-address limits and has no data-over address; a
// numeric input has no data-over option, and its input modes 1 to 3 disable every control.
TEST_F(DataOverPageTest, TheKindsAndTheInputModesDecideTheControls)
{
    TrendChartRecord chart;
    chart.m_CommentFlag = 1; // the detail view, which shows the detail pages
    bool addresses = true, addressShown = true, optionShown = true;
    RunOnDataOver(
        chart,
        [&](HWND page) {
            addresses = Enabled(page, IDC_DATAOVER_ADDRESSES);
            addressShown = Shown(page, IDC_DATAOVER_ADDRESS) || Shown(page, IDC_DATAOVER_ADDRESS_ON);
            optionShown = Shown(page, IDC_DATAOVER_OPTION);
        },
        IDCANCEL);
    EXPECT_FALSE(addresses);
    EXPECT_FALSE(addressShown);
    EXPECT_FALSE(optionShown);

    for (uint32_t mode : {0u, 1u, 2u, 3u})
    {
        NumInputRecord numeric;
        numeric.m_CommentFlag = 1;
        numeric.InputMode() = mode;
        numeric.LowerLimitOn() = 1;
        std::vector<bool> enabled;
        RunOnDataOver(
            numeric,
            [&](HWND page) {
                optionShown = Shown(page, IDC_DATAOVER_OPTION);
                for (int id : {IDC_DATAOVER_CONSTANTS, IDC_DATAOVER_ADDRESSES, IDC_DATAOVER_LOWER_ON, IDC_DATAOVER_LOWER,
                               IDC_DATAOVER_LOWER_SPIN, IDC_DATAOVER_UPPER_ON, IDC_DATAOVER_ADDRESS_ON})
                    enabled.push_back(Enabled(page, id));
            },
            IDCANCEL);
        EXPECT_FALSE(optionShown);
        for (size_t i = 0; i < enabled.size(); ++i)
            EXPECT_EQ(enabled[i], mode == 0) << "mode " << mode << " control " << i;
    }
}

// Device-address limits are checked upper first: an empty one gives 122, the device manager's refusals
// their messages; OK stores each text through the tag search with the limit kind 6.
TEST_F(DataOverPageTest, AddressLimitsAreCheckedAndStoredAsHandles)
{
    const struct
    {
        LRESULT answer;
        const char* upper;
        int message;
    } refusals[] = {{1, "", TXT_MSG_ADDRESS_EMPTY}, {0, "X9", TXT_MSG_ADDRESS_INVALID}, {4, "X9", TXT_MSG_ADDRESS_STATION_INVALID}};
    for (const auto& c : refusals)
    {
        NumDisplayRecord part;
        part.m_CommentFlag = 1; // the detail view, which shows the detail pages
        part.LimitSource() = 1;
        part.LowerLimitOn() = 1;
        part.UpperLimitOn() = 1;
        m_validation = c.answer;
        m_boxes.SetDefaultAnswer(IDOK);
        const size_t before = m_boxes.Count();
        HWND focus = nullptr, edit = nullptr;
        RunOnPage(
            part, kPage,
            [&](CPropertySheet& sheet, HWND page) {
                DialogDriver::SetControlText(page, IDC_DATAOVER_LOWER, "D1");
                DialogDriver::SetControlText(page, IDC_DATAOVER_UPPER, c.upper);
                DialogDriver::PressSheetButton(sheet, IDOK);
                Pump();
                focus = ::GetFocus();
                edit = ::GetDlgItem(page, IDC_DATAOVER_UPPER);
            },
            IDCANCEL);
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.message;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message));
        EXPECT_EQ(focus, edit);
        EXPECT_EQ(part.LowerLimitHandle(), 0u) << "nothing written";
    }

    m_validation = 1;
    NumDisplayRecord part;
    part.m_CommentFlag = 1; // the detail view, which shows the detail pages
    part.LimitSource() = 1;
    part.LowerLimitOn() = 1;
    part.LowerLimitHandle() = 7;
    std::string opened;
    bool spinShown = true, browseShown = false;
    EXPECT_EQ(RunOnDataOver(
                  part,
                  [&](HWND page) {
                      opened = ControlText(page, IDC_DATAOVER_LOWER);
                      spinShown = Shown(page, IDC_DATAOVER_LOWER_SPIN);
                      browseShown = Shown(page, IDC_DATAOVER_LOWER_BROWSE);
                      DialogDriver::SetControlText(page, IDC_DATAOVER_LOWER, "D200");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(opened, "D100");
    EXPECT_FALSE(spinShown);
    EXPECT_TRUE(browseShown);
    EXPECT_EQ(part.LowerLimitHandle(), 44u);
    ASSERT_FALSE(m_found.empty());
    EXPECT_EQ(m_found.back(), "6:D200");
}

// In a project with named controller tags a tag typed into the data-over address stays in the record
// while the sheet moves between pages and shows again; OK makes it a handle (kind 4) and empties the
// record's tag texts.
TEST_F(DataOverPageTest, ATagNameSurvivesSwitchingPagesAndBecomesAHandleOnOk)
{
    m_tagFileKind = 2;
    NumDisplayRecord part;
    part.m_CommentFlag = 1; // the detail view, which shows the detail pages
    part.LowerLimitOn() = 1;
    part.DataOverAddressOn() = 1;
    std::string keptText, shownAgain;
    EXPECT_EQ(RunOnPage(
                  part, kPage,
                  [&](CPropertySheet& sheet, HWND page) {
                      DialogDriver::SetControlText(page, IDC_DATAOVER_ADDRESS, "Line1.Speed");
                      ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
                      keptText = part.DataOverTagText();
                      ASSERT_TRUE(ShowPageOfClass(sheet, kPage));
                      shownAgain = ControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_DATAOVER_ADDRESS);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(keptText, "Line1.Speed");
    EXPECT_EQ(shownAgain, "Line1.Speed");
    EXPECT_EQ(part.DataOverAddress(), 51u);
    EXPECT_EQ(m_found.back(), "4:Line1.Speed");
    EXPECT_TRUE(part.DataOverTagText().IsEmpty());
    EXPECT_TRUE(part.LowerLimitTagText().IsEmpty());
}

// In a project that names tags the Seva build keeps a typed data-over address as a tag text while the
// sheet moves between pages; the older builds have no tag addresses and check it as a plain one.
// Either way OK stores the manager's handle under the field's kind and no tag text.
TEST_F(DataOverPageTest, OnlyTheSevaBuildKeepsATagText)
{
    const struct
    {
        const char* library;
        const char* kept;
    } cases[] = {{"Seva\\SevaDlg.dll", "D300"}, {"Lobi\\LobiDlg.dll", ""}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        m_tagFileKind = 2;
        NumDisplayRecord part;
        part.m_CommentFlag = 1;
        part.DataOverAddressOn() = 1;
        std::string keptText = "?";
        EXPECT_EQ(RunOnPage(
                      part, kPage,
                      [&](CPropertySheet& sheet, HWND page) {
                          DialogDriver::SetControlText(page, IDC_DATAOVER_ADDRESS, "D300");
                          ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
                          keptText = part.DataOverTagText();
                      },
                      IDOK),
                  IDOK)
            << c.library;
        EXPECT_EQ(keptText, c.kept) << c.library;
        ASSERT_FALSE(m_found.empty());
        EXPECT_EQ(m_found.back(), "4:D300") << c.library;
        EXPECT_TRUE(part.DataOverTagText().IsEmpty()) << c.library;
    }
}

// Apply previews the checked page (update code 0) and sets the sheet's flag; a refused one sends
// nothing. A numeric input that takes no input is accepted without checks.
TEST_F(DataOverPageTest, ApplyPreviewsOnlyACheckedPage)
{
    NumDisplayRecord part;
    part.m_CommentFlag = 1; // the detail view, which shows the detail pages
    SetLimits(part, 0, 0, 0.0, 100.0);
    int flag = -1;
    RunOnPage(
        part, kPage,
        [&](CPropertySheet& sheet, HWND page) {
            Type(page, IDC_DATAOVER_UPPER, "500");
            DialogDriver::PressSheetButton(sheet, kSheetApplyNow);
            flag = static_cast<CPartsObjectPSheet&>(sheet).m_ApplyResult;
        },
        IDCANCEL);
    ASSERT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1);
    EXPECT_DOUBLE_EQ(part.UpperLimitConstant(), 500.0);
    EXPECT_EQ(flag, 1);

    m_screenObjects.Clear();
    m_boxes.SetDefaultAnswer(IDOK);
    RunOnPage(
        part, kPage,
        [&](CPropertySheet& sheet, HWND page) {
            Type(page, IDC_DATAOVER_UPPER, "70000");
            DialogDriver::PressSheetButton(sheet, kSheetApplyNow);
        },
        IDCANCEL);
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 0);
    EXPECT_DOUBLE_EQ(part.UpperLimitConstant(), 500.0);

    NumInputRecord excluded;
    excluded.m_CommentFlag = 1;
    excluded.m_InputFlag = 1;
    excluded.LowerLimitOn() = 1;
    const size_t before = m_boxes.Count();
    EXPECT_EQ(RunOnDataOver(excluded, [&](HWND page) { Type(page, IDC_DATAOVER_LOWER, "abc"); }, IDOK), IDOK);
    EXPECT_EQ(m_boxes.Count(), before);
}

// The browse buttons ask the device browser with the field's kind (6 for the limits, 4 for a numeric
// part's data-over address) and its text; the chosen text comes back, in capitals as it names no tag.
TEST_F(DataOverPageTest, TheBrowseButtonsAskWithTheFieldsKind)
{
    NumDisplayRecord part;
    part.m_CommentFlag = 1; // the detail view, which shows the detail pages
    part.LimitSource() = 1;
    part.UpperLimitOn() = 1;
    part.DataOverAddressOn() = 1;
    std::string upper, address;
    bool capitals = false;
    RunOnDataOver(
        part,
        [&](HWND page) {
            DialogDriver::SetControlText(page, IDC_DATAOVER_UPPER, "D5");
            Click(page, IDC_DATAOVER_UPPER_BROWSE);
            upper = ControlText(page, IDC_DATAOVER_UPPER);
            Click(page, IDC_DATAOVER_ADDRESS_BROWSE);
            address = ControlText(page, IDC_DATAOVER_ADDRESS);
            capitals = (::GetWindowLongA(::GetDlgItem(page, IDC_DATAOVER_ADDRESS), GWL_STYLE) & ES_UPPERCASE) != 0;
        },
        IDCANCEL);
    EXPECT_EQ(m_browsed, (std::vector<std::string>{"6:D5", "4:"}));
    EXPECT_EQ(upper, "d300");
    EXPECT_EQ(address, "d300");
    EXPECT_TRUE(capitals) << "the device manager knows no tag of that name";

    // an address text that names no tag is shown in capitals; an empty one leaves the field as it is
    NumDisplayRecord stored;
    stored.m_CommentFlag = 1; // the detail view, which shows the detail pages
    stored.LimitSource() = 1;
    stored.LowerLimitOn() = 1;
    stored.LowerLimitHandle() = 7;
    bool lowerCapitals = false, upperCapitals = true;
    RunOnDataOver(
        stored,
        [&](HWND page) {
            lowerCapitals = (::GetWindowLongA(::GetDlgItem(page, IDC_DATAOVER_LOWER), GWL_STYLE) & ES_UPPERCASE) != 0;
            upperCapitals = (::GetWindowLongA(::GetDlgItem(page, IDC_DATAOVER_UPPER), GWL_STYLE) & ES_UPPERCASE) != 0;
        },
        IDCANCEL);
    EXPECT_TRUE(lowerCapitals);
    EXPECT_FALSE(upperCapitals);
}
} // namespace DataOverPageTests
