// The trend chart's date and time cursor page in the part sheet (code 22) of the installed
// "Seva\SevaDlg.dll" on a TrendChartRecord: what a new chart opens with and OK writes, the data layout
// and kind lists that refill each other, the size refusal, and the pen blocks checked against the
// device's limit for the pens of the sheet's Pen (log) page (a double here: that page is a later
// issue's), which a sheet without that page at its place does not have. The device manager is a
// recording window that reads "D<number>" addresses up to a limit, and the installed one for the blocks
// on devices that go by more than one.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaTrendChartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ObjectPages/Input/CDateAndTimeCursorPPage.h"
#include "ObjectPages/Input/PenCountSource.h"
#include "PartSheetPageFixture.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace DateAndTimeCursorPageTests
{
constexpr uint32_t kFirstHandle = 0xB00;
constexpr uint32_t kLimit = 100; // the device's last word number
constexpr const char* kPage = "CDateAndTimeCursorPPage";

// The Pen (log) page as the cursor page sees it: a page of the sheet that counts its pens.
class PenLogPageDouble : public CPropertyPage, public PenCountSource
{
public:
    explicit PenLogPageDouble(int pens) : CPropertyPage(IDD_SEVA_CALENDAR_GENERAL), m_pens(pens) {}
    int CountPens() override
    {
        ++m_asked;
        return m_pens;
    }
    int m_pens;
    int m_asked = 0;
};

void Choose(HWND page, int combo, int item)
{
    ::SendDlgItemMessageA(page, combo, CB_SETCURSEL, item, 0);
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, combo)));
}

int Count(HWND page, int combo)
{
    return static_cast<int>(::SendDlgItemMessageA(page, combo, CB_GETCOUNT, 0, 0));
}

int Selected(HWND page, int combo)
{
    return static_cast<int>(::SendDlgItemMessageA(page, combo, CB_GETCURSEL, 0, 0));
}

uint32_t NumberOf(const CString& text)
{
    return static_cast<uint32_t>(std::strtoul(static_cast<LPCSTR>(text) + 1, nullptr, 10));
}

class DateAndTimeCursorPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_DM_PARSE_ADDRESS_TEXT)
            {
                auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
                request->m_AddressText = *reinterpret_cast<const CString*>(wParam);
                request->m_Address.m_AddressNumber = NumberOf(request->m_AddressText);
                return 1;
            }
            if (message == WM_DM_NEXT_ADDRESS)
            {
                ++reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber;
                return 1;
            }
            if (message == WM_DM_FORMAT_ADDRESS)
            {
                reinterpret_cast<CString*>(lParam)->Format("D%u", reinterpret_cast<const DeviceAddress*>(wParam)->m_AddressNumber);
                return 1;
            }
            if (message == WM_DM_IS_AT_ADDRESS_LIMIT)
            {
                const auto* request = reinterpret_cast<const AddressTextRequest*>(lParam);
                *reinterpret_cast<int32_t*>(wParam) = NumberOf(request->m_AddressText) >= kLimit ? 1 : 0;
                return 1;
            }
            return AnswerStoredAddresses(message, wParam, lParam);
        });
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // The page shown (after the Pen (log) double put in at the sheet's third place, when given), the
    // action, OK; a refused OK keeps the focus and is cancelled.
    int RunAndPress(TrendChartRecord& chart, PenLogPageDouble* pens, const PageAction& action)
    {
        m_focus = 0;
        // the cursor page belongs to the detail view of a chart with control addresses
        chart.m_CommentFlag = 1;
        chart.ControlAddressesEnabled() = 1;
        chart.DateTimeCursorPageShown() = 1;
        m_driver.QueueSheet([this, pens, action](CPropertySheet& sheet) {
            GiveTrendChartControlAddresses(sheet);
            GiveTrendChartAPen(sheet);
            if (pens != nullptr)
                sheet.InsertPage(2, pens);
            ASSERT_TRUE(ShowPageOfClass(sheet, kPage));
            action(sheet, sheet.GetActivePage()->GetSafeHwnd());
            DialogDriver::PressSheetButton(sheet, IDOK);
            Pump();
            if (::IsWindow(sheet.GetSafeHwnd()))
            {
                m_focus = ::GetDlgCtrlID(::GetFocus());
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
            }
        });
        return Run(chart);
    }

    int m_focus = 0;
};

// The installed device manager in place of the recording one, on definitions of three word devices
// 0 to 99999 going by 1, 8 and 16 (the last two end off their step grid) and a relay device for the
// chart's control addresses.
class DateAndTimeCursorRealDevicesTest : public DateAndTimeCursorPageTest
{
protected:
    void SetUp() override
    {
        DateAndTimeCursorPageTest::SetUp();
        char folder[MAX_PATH] = {};
        ASSERT_NE(::GetTempPathA(MAX_PATH, folder), 0u);
        m_definitions = std::string(folder) + "CursorBlockDevices.def";
        const char kLines[] =
            "[PLCDEVICE]\r\n"
            "1=Data register, D, 10, WORD, RW, RW, RW, 5, 0, 99999, 0, 0, 0, 0, 0, 0, 10, 1\r\n"
            "2=Block register, B, 14, WORD, RW, RW, RW, 5, 0, 99999, 0, 0, 0, 0, 0, 0, 10, 8\r\n"
            "3=File register, F, 13, WORD, RW, RW, RW, 5, 0, 99999, 0, 0, 0, 0, 0, 0, 10, 16\r\n"
            "4=Control relay, X, 01, BIT, RW, RW, RW, 4, 0, 777, 0, 0, 0, 0, 0, 0, 8, 1\r\n";
        const HANDLE file = ::CreateFileA(m_definitions.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        ::WriteFile(file, kLines, sizeof(kLines) - 1, &written, nullptr);
        ::CloseHandle(file);
        UseInstalledDeviceManager("Seva\\SevaDeviceManager.dll", m_definitions.c_str());
    }
    void TearDown() override
    {
        ::DeleteFileA(m_definitions.c_str());
        DateAndTimeCursorPageTest::TearDown();
    }

    std::string m_definitions;
};

// The data kinds of the layouts: 3 and 5 only under the first; a kind the list lacks has no item.
TEST(DateAndTimeCursorListsTest, TheKindsOfTheLayouts)
{
    EXPECT_EQ(CDateAndTimeCursorPPage::DataKindsFor(0), (std::vector<int32_t>{1, 2, 3, 5}));
    EXPECT_EQ(CDateAndTimeCursorPPage::DataKindsFor(1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(CDateAndTimeCursorPPage::DataKindsFor(-1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(CDateAndTimeCursorPPage::DataKindItem({1, 2, 3, 5}, 5), 3);
    EXPECT_EQ(CDateAndTimeCursorPPage::DataKindItem({1, 2}, 3), -1);
    EXPECT_EQ(CDateAndTimeCursorPPage::BlockWordsChecked(4), 3);
    EXPECT_EQ(CDateAndTimeCursorPPage::BlockWordsChecked(1), 0);
}

// A new chart: no date and time text, so the font and form lists are off and the scales show item 1;
// the cursor's address is required (122); OK writes style 1, scales 1, the layout and kind and the
// address under kind 6.
TEST_F(DateAndTimeCursorPageTest, ANewChartNeedsTheAddressAndStoresItsDefaults)
{
    TrendChartRecord refused;
    ASSERT_EQ(RunAndPress(refused, nullptr, [](CPropertySheet&, HWND) {}), IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_EMPTY));
    EXPECT_EQ(m_focus, IDC_DTCURSOR_ADDRESS);

    TrendChartRecord chart;
    chart.FontStyle() = 2;
    struct
    {
        bool font, displayType, scaleA;
        int scaleItem;
    } seen = {true, true, true, -1};
    ASSERT_EQ(RunAndPress(chart, nullptr,
                          [&](CPropertySheet&, HWND page) {
                              seen = {Enabled(page, IDC_DTCURSOR_FONT), Enabled(page, IDC_DTCURSOR_DISPLAY_TYPE),
                                      Enabled(page, IDC_DTCURSOR_SCALE_A), Selected(page, IDC_DTCURSOR_SCALE_A)};
                              ::SetDlgItemTextA(page, IDC_DTCURSOR_ADDRESS, "D10");
                          }),
              IDOK);
    EXPECT_FALSE(seen.font);
    EXPECT_FALSE(seen.displayType);
    EXPECT_FALSE(seen.scaleA);
    EXPECT_EQ(seen.scaleItem, 1);
    EXPECT_EQ(chart.FontStyle(), 1u);
    EXPECT_EQ(chart.FontScaleA(), 1u);
    EXPECT_EQ(chart.FontScaleB(), 1u);
    EXPECT_EQ(chart.DataLayout(), 1u);
    EXPECT_EQ(chart.CursorDataKind(), 1u);
    EXPECT_EQ(chart.DateTimeDisplay(), 0u);
    ASSERT_FALSE(m_stored.empty());
    EXPECT_EQ(m_stored.back(), "6:D10");
    EXPECT_EQ(chart.CursorAddress(), kFirstHandle + m_stored.size() - 1);
}

// Kinds 3 and 5 exist only under the first layout; another layout leaves the kind list without a
// selection, and OK then keeps the last kind it held instead of storing -1. Time format 3 is item 2.
TEST_F(DateAndTimeCursorPageTest, TheLayoutAndKindListsRefillEachOtherAndAnEmptyKindKeepsTheLast)
{
    TrendChartRecord chart;
    chart.DataLayout() = 0;
    chart.CursorDataKind() = 5;
    chart.DateTimeDisplay() = 1;
    chart.DisplayType() = 2;
    chart.TimeFormat() = 3;
    struct
    {
        int kinds, kindItem, layouts, kindsAfter, kindAfter, time;
    } seen = {};
    ASSERT_EQ(RunAndPress(chart, nullptr,
                          [&](CPropertySheet&, HWND page) {
                              seen.kinds = Count(page, IDC_DTCURSOR_DATA_KIND);
                              seen.kindItem = Selected(page, IDC_DTCURSOR_DATA_KIND);
                              seen.layouts = Count(page, IDC_DTCURSOR_DATA_LAYOUT);
                              seen.time = Selected(page, IDC_DTCURSOR_TIME_FORMAT);
                              Choose(page, IDC_DTCURSOR_DATA_KIND, 0);
                              Choose(page, IDC_DTCURSOR_DATA_KIND, 3);
                              Choose(page, IDC_DTCURSOR_DATA_KIND, 1);
                              Choose(page, IDC_DTCURSOR_DATA_LAYOUT, 2);
                              Choose(page, IDC_DTCURSOR_DATA_KIND, 1);
                              // back to a kind the second layout lacks: no selection
                              ::SendDlgItemMessageA(page, IDC_DTCURSOR_DATA_KIND, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
                              seen.kindsAfter = Count(page, IDC_DTCURSOR_DATA_KIND);
                              seen.kindAfter = Selected(page, IDC_DTCURSOR_DATA_KIND);
                              ::SetDlgItemTextA(page, IDC_DTCURSOR_ADDRESS, "D10");
                          }),
              IDOK);
    EXPECT_EQ(seen.kinds, 4);
    EXPECT_EQ(seen.kindItem, 3) << "kind 5 is the fourth item";
    EXPECT_EQ(seen.layouts, 1) << "kind 5 offers the first layout only";
    EXPECT_EQ(seen.time, 2);
    EXPECT_EQ(seen.kindsAfter, 2);
    EXPECT_EQ(seen.kindAfter, -1);
    EXPECT_EQ(chart.DataLayout(), 2u);
    EXPECT_EQ(chart.CursorDataKind(), 2u) << "the last kind chosen, never -1";
    EXPECT_EQ(chart.TimeFormat(), 3u);
}

// The pen blocks: with the Pen (log) page's 4 pens a block may end on the device's last word (start
// three before it) but not pass it (two before: 47, focus in the block); a sheet whose third page is
// not the Pen (log) page has no pens, so no block check.
TEST_F(DateAndTimeCursorPageTest, APenBlockMustEndWithinTheDevicesLimit)
{
    const struct
    {
        bool penPage;
        const char* block;
        int result;
    } cases[] = {{true, "D97", IDOK}, {true, "D98", IDCANCEL}, {false, "D99", IDOK}};
    for (const auto& c : cases)
    {
        PenLogPageDouble pens(4);
        TrendChartRecord chart;
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunAndPress(chart, c.penPage ? &pens : nullptr,
                              [&](CPropertySheet&, HWND page) {
                                  ::SetDlgItemTextA(page, IDC_DTCURSOR_ADDRESS, "D10");
                                  Click(page, IDC_DTCURSOR_BLOCK1_USED);
                                  ::SetDlgItemTextA(page, IDC_DTCURSOR_BLOCK1, c.block);
                              }),
                  c.result)
            << c.block;
        if (c.penPage)
        {
            EXPECT_GT(pens.m_asked, 0) << "the pens are counted when the page is shown";
        }
        if (c.result == IDOK)
        {
            EXPECT_EQ(m_boxes.Count(), before) << c.block;
            EXPECT_EQ(chart.m_PenBlockAddress1Used, 1u);
            EXPECT_EQ(m_stored.back(), std::string("6:") + c.block);
            continue;
        }
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.block;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_INVALID));
        EXPECT_EQ(m_focus, IDC_DTCURSOR_BLOCK1);
        EXPECT_EQ(chart.m_PenBlockAddress1Used, 0u) << "nothing written";
    }
}

// Unchecking a block empties its edit and keeps the record's handle with the switch 0.
TEST_F(DateAndTimeCursorPageTest, AnUncheckedBlockKeepsItsHandle)
{
    TrendChartRecord chart;
    chart.m_PenBlockAddress1Used = 1;
    chart.PenBlockAddress1() = 0x77;
    std::string text = "?";
    ASSERT_EQ(RunAndPress(chart, nullptr,
                          [&](CPropertySheet&, HWND page) {
                              Click(page, IDC_DTCURSOR_BLOCK1_USED);
                              text = ControlText(page, IDC_DTCURSOR_BLOCK1);
                              ::SetDlgItemTextA(page, IDC_DTCURSOR_ADDRESS, "D10");
                          }),
              IDOK);
    EXPECT_EQ(text, "");
    EXPECT_EQ(chart.m_PenBlockAddress1Used, 0u);
    EXPECT_EQ(chart.PenBlockAddress1(), 0x77u);
}

// A font manager's list of three fonts has no thirteenth entry to name the standard font by: the
// page reads no further and takes the list's standard font; the month by name (set on a hidden list)
// takes the large font out of the list, and a chart on it falls back to the first item.
TEST_F(DateAndTimeCursorPageTest, AShortFontListIsReadNoFurtherThanItsEnd)
{
    RecordingWindow fonts([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_FONT_GET_FONT_LIST)
            return 0;
        const struct
        {
            const char* name;
            uint8_t kind;
        } entries[] = {{"Standard", 1}, {"Medium", 34}, {"Large", 66}};
        for (const auto& e : entries)
        {
            auto* entry = new FontEntry;
            entry->m_FirstText = e.name;
            entry->m_FontNumber = e.kind;
            reinterpret_cast<CFontEntryList*>(lParam)->m_Entries.Add(entry);
        }
        return 1;
    });
    RegisterSlot(SLOT_FONT_MANAGER, fonts.Handle());
    TrendChartRecord chart;
    chart.DateTimeDisplay() = 1;
    chart.m_FontKind = 1;
    chart.DisplayType() = 2;
    std::string font, afterMonthName;
    int itemsAfterMonthName = 0;
    bool monthNameOffered = true;
    ASSERT_EQ(RunAndPress(chart, nullptr,
                          [&](CPropertySheet&, HWND page) {
                              font = SelectedText(page, IDC_DTCURSOR_FONT);
                              monthNameOffered = ::IsWindowVisible(::GetDlgItem(page, IDC_DTCURSOR_DATE_OPTION_B)) != 0;
                              Choose(page, IDC_DTCURSOR_FONT, 2);
                              Choose(page, IDC_DTCURSOR_DATE_OPTION_B, 1);
                              itemsAfterMonthName = Count(page, IDC_DTCURSOR_FONT);
                              afterMonthName = SelectedText(page, IDC_DTCURSOR_FONT);
                              ::SetDlgItemTextA(page, IDC_DTCURSOR_ADDRESS, "D10");
                          }),
              IDOK);
    EXPECT_EQ(font, "Standard");
    EXPECT_EQ(itemsAfterMonthName, 2);
    EXPECT_EQ(afterMonthName, "Standard");
    EXPECT_EQ(chart.m_FontKind, 1);
    EXPECT_EQ(chart.FontIndex(), 0u);
    // no screen file keeps the month-name choice: the page does not offer it and leaves the record's
    EXPECT_FALSE(monthNameOffered);
    EXPECT_EQ(chart.DateOptionB(), 0u);
}

// With 4 pens a block's words are its start and three steps up: the block may end on the device's last
// address a step reaches (by 8 and 16 below the range's end 99999) and is refused one step later, where
// the steps stop at that address instead of running on.
TEST_F(DateAndTimeCursorRealDevicesTest, APenBlockEndsOnTheLastAddressOfItsDevicesGrid)
{
    const struct
    {
        const char* block;
        int result;
    } cases[] = {
        {"D99996", IDOK},     {"D99997", IDCANCEL}, {"B99968", IDOK},
        {"B99976", IDCANCEL}, {"F99936", IDOK},     {"F99952", IDCANCEL},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.block);
        PenLogPageDouble pens(4);
        TrendChartRecord chart;
        const size_t before = m_boxes.Count();
        EXPECT_EQ(
            RunAndPress(
                chart, &pens,
                [&](CPropertySheet& sheet, HWND page)
                {
                    const HWND general = sheet.GetPage(0)->GetSafeHwnd();
                    for (int edit : {IDC_TRENDGEN_CONTROL_1, IDC_TRENDGEN_CONTROL_2, IDC_TRENDGEN_CONTROL_3})
                        ::SetDlgItemTextA(general, edit, "X1");
                    ::SetDlgItemTextA(page, IDC_DTCURSOR_ADDRESS, "D10");
                    Click(page, IDC_DTCURSOR_BLOCK1_USED);
                    ::SetDlgItemTextA(page, IDC_DTCURSOR_BLOCK1, c.block);
                }),
            c.result);
        if (c.result == IDOK)
        {
            EXPECT_EQ(m_boxes.Count(), before) << (m_boxes.Count() > before ? m_boxes.Last().text : "");
            EXPECT_EQ(chart.m_PenBlockAddress1Used, 1u);
            continue;
        }
        EXPECT_EQ(m_boxes.Count(), before + 1);
        if (m_boxes.Count() > before)
        {
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_INVALID));
        }
        EXPECT_EQ(m_focus, IDC_DTCURSOR_BLOCK1);
    }
}
} // namespace DateAndTimeCursorPageTests
