// The pie chart's General page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll": what
// it opens with and OK writes, the channel rows' Set, Insert and Delete, the refusal of an empty first
// row, the rectangle turned with the chart type, the simple and detail views, the column widths and a
// damaged record.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <algorithm>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaPieChartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Graph/CPieChartGeneralPPage.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/Values/DWordListRecord.h"
#include "SlotTable.h"

namespace PieChartGeneralPageTests
{
// Device handles count up from this base: the handle of a text is kFirstHandle plus its index in
// m_texts, so "D100" is 0x700 and "D101" 0x701. Zero stays outside the range and never resolves to
// a text.
constexpr uint32_t kFirstHandle = 0x700;

// The argument order is the storage order of m_Values: the address handle, the first colour, the
// second colour, the pattern. The list shows the same four in columns 1 to 4, after the row label.
PieSectorEntry Sector(uint32_t address, uint32_t first, uint32_t second, uint32_t pattern)
{
    PieSectorEntry sector;
    sector.m_Values = {address, first, second, pattern};
    return sector;
}

// The fixture answers for the device manager and the design selection. m_texts is the address
// registry: the page turns texts into handles through it and the tests turn handles back with
// Address(), so a test can tell both what was stored and when it was registered.
class PieChartGeneralPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // "D100" and "D101" are registered already
        m_texts = {"D100", "D101"};
        // Validating a text and finding its handle are separate answers, so a text can pass the
        // first and fail the second. Messages not handled here get 0.
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // The request travels in lParam here, while WM_DM_FIND_TAG carries it in wParam
                // and uses lParam for the result. Only "BAD" is refused; "NOTAG" passes this check
                // on purpose and fails later in the lookup.
                if (message == WM_DM_VALIDATE_ADDRESS)
                    return reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText == "BAD" ? 0 : 1;
                if (message == WM_DM_FIND_TAG)
                {
                    const std::string text(
                        static_cast<LPCSTR>(reinterpret_cast<AddressTextRequest*>(wParam)->m_AddressText));
                    if (text == "NOTAG")
                        return 0; // a text that names no tag and no address
                    // A known text gets its existing handle back, so setting the same address
                    // twice adds no second entry.
                    for (size_t i = 0; i < m_texts.size(); ++i)
                        if (m_texts[i] == text)
                        {
                            *reinterpret_cast<uint32_t*>(lParam) = kFirstHandle + static_cast<uint32_t>(i);
                            return 1;
                        }
                    // An unknown text is registered by being asked for. The handle is computed
                    // after the push, hence the minus one: with "D100" and "D101" present the size
                    // becomes 3 and the new handle is 0x702.
                    m_texts.push_back(text);
                    *reinterpret_cast<uint32_t*>(lParam) = kFirstHandle + static_cast<uint32_t>(m_texts.size()) - 1;
                    return 1;
                }
                // The range test keeps the index inside m_texts. A handle below the base or past
                // the last text falls through to 0, and the caller's string is left untouched.
                if (message == WM_DM_GET_ADDRESS_TEXT && wParam >= kFirstHandle &&
                    wParam < kFirstHandle + m_texts.size())
                {
                    *reinterpret_cast<CString*>(lParam) = m_texts[wParam - kFirstHandle].c_str();
                    return 1;
                }
                return 0;
            });
        // Each request for a design group is kept as "number:name" in the order it came, so
        // front() is the first request of a test and back() the latest one.
        m_designs.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_REP_SELECT_DESIGN_GROUP && lParam != 0)
                    m_variants.push_back(std::to_string(wParam) + ":" +
                                         std::string(*reinterpret_cast<CString*>(lParam)));
                return 1;
            });
        RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
        // Message boxes are answered with OK unless a test sets another answer afterwards, as the
        // detail view test does.
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // A chart whose first row is filled with "D100". OK then does not stumble over an empty first
    // row, and the first free row is row 1.
    static PieChartRecord OneChannelChart()
    {
        PieChartRecord chart;
        chart.m_Sectors.Add(Sector(kFirstHandle, 5, 6, 4));
        return chart;
    }

    std::string Address(uint32_t handle) const
    {
        return handle >= kFirstHandle && handle < kFirstHandle + m_texts.size() ? m_texts[handle - kFirstHandle]
                                                                                  : "<none>";
    }

    // The caller takes the box count before the step under test and passes it in. An older box is
    // then not mistaken for a new one, and a box that did not appear compares as "<no box>".
    std::string LastBoxText(size_t before) const
    {
        return m_boxes.Count() > before ? m_boxes.Boxes().back().text : std::string("<no box>");
    }

    // The search starts at -1, before the first row, and wants a row that is both selected and
    // focused. It returns -1 when there is none.
    static int SelectedRow(HWND page)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_PIEGEN_LIST, LVM_GETNEXTITEM,
                                                      static_cast<WPARAM>(-1), LVNI_SELECTED | LVNI_FOCUSED));
    }

    // A click on a row as the list reports it: the row selected, then NM_CLICK.
    static void ClickRow(HWND page, int row)
    {
        HWND list = ::GetDlgItem(page, IDC_PIEGEN_LIST);
        LVITEMA item = {};
        // Only the bits named in stateMask are changed; without the mask the new state would be
        // ignored.
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        // Setting the item state selects the row but reports no click, so the notification is
        // built by hand. It is sent, not posted: the page has handled the click when this function
        // returns.
        NMITEMACTIVATE click = {};
        click.hdr.hwndFrom = list;
        click.hdr.idFrom = IDC_PIEGEN_LIST;
        click.hdr.code = static_cast<UINT>(NM_CLICK);
        click.iItem = row;
        ::SendMessageA(page, WM_NOTIFY, IDC_PIEGEN_LIST, reinterpret_cast<LPARAM>(&click));
    }

    // Types the address and presses the given button, Set or Insert. It acts on whichever row is
    // selected at that moment, so a test that wants another row has to call ClickRow first.
    static void SetAddress(HWND page, const char* text, int button)
    {
        DialogDriver::SetControlText(page, IDC_PIEGEN_ADDRESS, text);
        DialogDriver::PressButton(page, button);
        Pump(); // the press is posted
    }

    // Reads column 1, the address, of the first rows; column 0 holds the row label. Free rows
    // count too and give the "not set" text.
    static std::vector<std::string> AddressColumn(HWND page, int rows)
    {
        std::vector<std::string> column;
        for (int row = 0; row < rows; ++row)
            column.push_back(ListCellText(page, IDC_PIEGEN_LIST, row, 1));
        return column;
    }

    RecordingWindow m_designs;
    // The index is part of the handle, so texts are only appended while a test runs. Removing or
    // reordering one would change what the stored handles mean.
    std::vector<std::string> m_texts;
    std::vector<std::string> m_variants;
};

TEST_F(PieChartGeneralPageTest, OpensWithTheRecordAndOkWritesIt)
{
    PieChartRecord chart = OneChannelChart();
    chart.m_Sectors.Add(Sector(kFirstHandle + 1, 7, 8, 9));
    chart.m_KindName = "Share";
    // Chart type 2 is the pie in the type list, and data type 5 is BCD8. Both differ from the
    // values a page falls back to, so a page that ignored the record would be noticed.
    chart.m_ChartStyle = 2;
    chart.m_DataType = 5;
    int pages = 0;
    std::vector<std::string> shown;
    std::vector<bool> enabled;
    int selected = -1;
    EXPECT_EQ(RunOnFirstPage(
                  chart,
                  [&](CPropertySheet& sheet, HWND page)
                  {
                      pages = sheet.GetPageCount();
                      shown.push_back(ControlText(page, IDC_PIEGEN_NAME));
                      shown.push_back(SelectedText(page, IDC_PIEGEN_CHART_TYPE));
                      shown.push_back(SelectedText(page, IDC_PIEGEN_DATA_TYPE));
                      // Row 1 is the second channel: its label "Bar row" text with the number 2,
                      // then "D101", 7, 8 and 9. The row number shown counts from 1, the list
                      // index from 0.
                      for (int column = 0; column < 5; ++column)
                          shown.push_back(ListCellText(page, IDC_PIEGEN_LIST, 1, column));
                      // Read with a free row selected and nothing typed: there is no channel to
                      // delete and no address to set or insert, so all three are off.
                      for (int id : {IDC_PIEGEN_SET, IDC_PIEGEN_INSERT, IDC_PIEGEN_DELETE})
                          enabled.push_back(Enabled(page, id));
                      selected = SelectedRow(page);
                      DialogDriver::SetControlText(page, IDC_PIEGEN_NAME, "Mix");
                      // Only the name and the data type are changed. The chart type and the
                      // channels must come back from OK as they were read.
                      DialogDriver::ChooseListItem(page, IDC_PIEGEN_DATA_TYPE, UiTextOf(TXT_UI_DATA_TYPE_FLOAT32));
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(pages, 3) << "General, View, Comment: the Option page only in the detail view";
    EXPECT_EQ(shown, (std::vector<std::string>{"Share", UiTextOf(TXT_UI_PIE_TYPE_PIE),
                                               UiTextOf(TXT_UI_DATA_TYPE_BCD8), UiTextOf(TXT_UI_BAR_ROW_LABEL) + "2",
                                               "D101", "7", "8", "9"}));
    EXPECT_EQ(selected, 2) << "the first free row";
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false}));
    EXPECT_STREQ(chart.m_KindName, "Mix");
    EXPECT_EQ(chart.m_ChartStyle, 2u);
    EXPECT_EQ(chart.m_DataType, 6u);
    ASSERT_EQ(chart.m_Sectors.GetSize(), 2);
    EXPECT_EQ(chart.m_Sectors[1].m_Values, (std::array<uint32_t, 4>{kFirstHandle + 1, 7, 8, 9}));
    // front() on an empty vector is undefined, so the test stops here when no design group was
    // asked for.
    ASSERT_FALSE(m_variants.empty());
    EXPECT_EQ(m_variants.front(), "0:PIE");
}

// In each build Set fills the selected row and moves on; a click below the filled rows selects the
// first free one;
// Insert shifts the rows below down and drops a tenth; Delete moves them up; OK writes them in order.
TEST_F(PieChartGeneralPageTest, EachBuildsSetInsertDeleteAndClicksKeepTheRowsFilledFromTheTop)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        // The record starts without channels, so every row seen below comes from the buttons.
        PieChartRecord chart;
        std::vector<bool> typedEnables;
        int afterSet = -1;
        int afterClick = -1;
        std::string editAfterClick;
        std::vector<std::string> afterInsert;
        std::vector<std::string> afterDelete;
        std::vector<std::string> full;
        // Starts as true, the failing value, so the check at the end cannot pass unless the page
        // was really asked.
        bool insertWhenFull = true;
        EXPECT_EQ(RunOnFirstPage(
                      chart,
                      [&](CPropertySheet&, HWND page)
                      {
                          DialogDriver::SetControlText(page, IDC_PIEGEN_ADDRESS, "D201");
                          // Taken between typing and pressing: the typed address alone has to
                          // enable both buttons, even on the empty list.
                          typedEnables = {Enabled(page, IDC_PIEGEN_SET), Enabled(page, IDC_PIEGEN_INSERT)};
                          DialogDriver::PressButton(page, IDC_PIEGEN_SET);
                          Pump();
                          // No row is clicked between these calls. Set moves the selection on, so
                          // "D201", "D202" and "D203" land in rows 0, 1 and 2 and row 3 is
                          // selected afterwards.
                          SetAddress(page, "D202", IDC_PIEGEN_SET);
                          SetAddress(page, "D203", IDC_PIEGEN_SET);
                          afterSet = SelectedRow(page);
                          // Row 6 lies below the three filled rows. The selection has to come back
                          // to row 3 and the edit to be empty, so that no gap can arise between
                          // channels.
                          ClickRow(page, 6);
                          afterClick = SelectedRow(page);
                          editAfterClick = ControlText(page, IDC_PIEGEN_ADDRESS);
                          // Insert puts the new channel at the selected row: "D150" takes row 1,
                          // "D202" goes to row 2 and "D203" to row 3.
                          ClickRow(page, 1);
                          SetAddress(page, "D150", IDC_PIEGEN_INSERT);
                          afterInsert = AddressColumn(page, 5);
                          // Deleting row 0 removes "D201" and moves the other three up, leaving
                          // "D150", "D202", "D203" and a free row 3.
                          ClickRow(page, 0);
                          DialogDriver::PressButton(page, IDC_PIEGEN_DELETE);
                          Pump();
                          afterDelete = AddressColumn(page, 4);
                          // ten rows: Insert on row 2 drops the tenth channel
                          for (int row = 3; row < 10; ++row)
                          {
                              // Rows 3 to 9 get "D33" to "D39". Each click is on the first free
                              // row at that time, which makes ten channels with "D39" last.
                              ClickRow(page, row);
                              SetAddress(page, ("D3" + std::to_string(row)).c_str(), IDC_PIEGEN_SET);
                          }
                          ClickRow(page, 1);
                          insertWhenFull = Enabled(page, IDC_PIEGEN_INSERT);
                          // Typing makes the page decide about its buttons again, as typedEnables
                          // showed above. The second look makes sure that an edit does not turn
                          // Insert back on in a full list.
                          DialogDriver::SetControlText(page, IDC_PIEGEN_ADDRESS, "D400");
                          // True if Insert was enabled at either moment. The command that follows
                          // is sent straight to the page, past the disabled button, so the handler
                          // is tried as well as the button state.
                          insertWhenFull = insertWhenFull || Enabled(page, IDC_PIEGEN_INSERT);
                          ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_PIEGEN_INSERT, BN_CLICKED), 0);
                          // Had "D400" gone in at row 1, every later channel would have moved down
                          // and "D38" would be last. "D39" in the tenth row shows that the command
                          // changed nothing.
                          full = AddressColumn(page, 10);
                      },
                      IDOK),
                  IDOK);
        const std::string notSet = UiTextOf(TXT_UI_BAR_NOT_SET);
        EXPECT_EQ(typedEnables, (std::vector<bool>{true, true})) << library;
        EXPECT_EQ(afterSet, 3) << library;
        EXPECT_EQ(afterClick, 3) << "the first free row";
        EXPECT_EQ(editAfterClick, "") << library;
        EXPECT_EQ(afterInsert, (std::vector<std::string>{"D201", "D150", "D202", "D203", notSet})) << library;
        EXPECT_EQ(afterDelete, (std::vector<std::string>{"D150", "D202", "D203", notSet})) << library;
        EXPECT_FALSE(insertWhenFull) << "ten channels take no eleventh, also after an edit";
        // back() and the index checks below rely on ten entries, so a shorter list ends the test
        // here.
        ASSERT_EQ(full.size(), 10u) << library;
        EXPECT_EQ(full.back(), "D39") << library;
        ASSERT_EQ(chart.m_Sectors.GetSize(), 10) << library;
        EXPECT_EQ(Address(chart.m_Sectors[0].m_Values[0]), "D150") << library;
        EXPECT_EQ(Address(chart.m_Sectors[9].m_Values[0]), "D39") << library;
        // These rows were set by address alone, so the colour and the pattern stored with them are
        // the page's own starting values.
        EXPECT_EQ(chart.m_Sectors[0].m_Values[2], 0xFFFFFFu) << "the default second colour";
        EXPECT_EQ(chart.m_Sectors[0].m_Values[3], 3u) << "the default pattern";
    }
}

// A refused address shows its message and changes no row; an empty first row refuses OK with 165.
TEST_F(PieChartGeneralPageTest, ARefusedAddressAndAnEmptyFirstRow)
{
    PieChartRecord chart;
    chart.m_KindName = "Kept";
    std::string cell;
    size_t before = m_boxes.Count();
    std::string refusal;
    // The sheet is driven by hand because it takes two buttons: the refused OK leaves it open, and
    // Cancel then closes it.
    m_driver.QueueSheet(
        [&](CPropertySheet& sheet)
        {
            HWND page = sheet.GetActivePage()->GetSafeHwnd();
            SetAddress(page, "BAD", IDC_PIEGEN_SET);
            refusal = LastBoxText(before);
            cell = ListCellText(page, IDC_PIEGEN_LIST, 0, 1);
            // Counted again after the address refusal. The later check then sees only a box raised
            // by OK, not the one about "BAD".
            before = m_boxes.Count();
            DialogDriver::PressSheetButton(sheet, IDOK);
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
    // The result is Cancel's. Had OK been accepted, the sheet would have closed with IDOK before
    // Cancel was pressed.
    EXPECT_EQ(Run(chart), IDCANCEL);
    EXPECT_EQ(refusal, MessageTextOf(TXT_MSG_ADDRESS_INVALID));
    EXPECT_EQ(cell, UiTextOf(TXT_UI_BAR_NOT_SET));
    EXPECT_EQ(LastBoxText(before), MessageTextOf(TXT_MSG_PIE_FIRST_CHANNEL_MISSING));
    EXPECT_STREQ(chart.m_KindName, "Kept");
}

// In a tag-name project a channel's text is registered only at OK: a text that names no tag would be
// dropped there, so OK refuses it with 47, the row selected, and writes nothing.
TEST_F(PieChartGeneralPageTest, ATagNameThatCannotRegisterRefusesOkWith47)
{
    UseTagNameProject();
    // Row 0 already holds a good channel, so the address below goes to row 1 and the refusal
    // cannot come from an empty first row.
    PieChartRecord chart = OneChannelChart();
    const size_t before = m_boxes.Count();
    int selected = -1;
    EXPECT_EQ(RunOnFirstPage(
                  chart,
                  [&](CPropertySheet& sheet, HWND page)
                  {
                      // "NOTAG" passes validation, so Set accepts it into the row. The lookup that
                      // rejects it happens only when OK registers the texts.
                      SetAddress(page, "NOTAG", IDC_PIEGEN_SET);
                      DialogDriver::PressSheetButton(sheet, IDOK);
                      Pump();
                      // Set had moved the selection on to row 2. Finding row 1 here shows that the
                      // refusal went back to the channel at fault.
                      selected = SelectedRow(page);
                  },
                  IDOK),
              IDCANCEL);
    EXPECT_EQ(LastBoxText(before), MessageTextOf(TXT_MSG_ADDRESS_INVALID));
    EXPECT_EQ(selected, 1);
    ASSERT_EQ(chart.m_Sectors.GetSize(), 1) << "nothing written";
    // The first channel is checked too: a refusal must not leave the record half written.
    EXPECT_EQ(chart.m_Sectors[0].m_Values[0], kFirstHandle);
}

// The channels of a tag-name project by the build: the Seva build keeps a set text until OK, the Rask
// build, which keeps no tag names, registers it as it is set.
TEST_F(PieChartGeneralPageTest, EachBuildRegistersASetChannelByItsRow)
{
    UseTagNameProject();
    for (const char* library : {"Seva\\SevaDlg.dll", "Rask\\RaskDlg.dll"})
    {
        UseSeriesLibrary(library);
        const bool rask = std::string(library).find("Rask") == 0;
        PieChartRecord chart = OneChannelChart();
        // The registry lives on through both passes of the loop. With one common text the first
        // build's OK would have registered it already, and the second build's check would pass
        // without proving anything.
        const std::string text = rask ? "D301" : "D302";
        // Starts as the opposite of what the build should give, so the comparison fails if the
        // page is never reached.
        bool registeredAtSet = !rask;
        EXPECT_EQ(RunOnFirstPage(
                      chart,
                      [&](CPropertySheet&, HWND page)
                      {
                          SetAddress(page, text.c_str(), IDC_PIEGEN_SET);
                          // Looked up while the sheet is still open, because after OK the text is
                          // registered in both builds and the difference is gone.
                          registeredAtSet = std::find(m_texts.begin(), m_texts.end(), text) != m_texts.end();
                      },
                      IDOK),
                  IDOK)
            << library;
        EXPECT_EQ(registeredAtSet, rask) << library;
        ASSERT_EQ(chart.m_Sectors.GetSize(), 2) << library;
        // at() throws on an index outside the registry. A handle of 0 would wrap round to a huge
        // index in the subtraction and is caught the same way.
        EXPECT_EQ(m_texts.at(chart.m_Sectors[1].m_Values[0] - kFirstHandle), text) << library;
    }
}

// The rectangle keeps its start point and swaps width and height. From (10,20) to (210,70) it is
// 200 by 50; turned it is 50 by 200 and ends at (60,220). Type 1 wants height, types 0 and 2 want
// width, and a square is left alone.
TEST_F(PieChartGeneralPageTest, ARectangleThatDoesNotSuitTheChartTypeIsTurned)
{
    const struct
    {
        int type;
        CPoint start, end;
        CPoint expectedEnd;
    } cases[] = {
        {1, {10, 20}, {210, 70}, {60, 220}},  // a wide strip made vertical
        {0, {10, 20}, {60, 220}, {210, 70}},  // and back
        {2, {10, 20}, {60, 220}, {210, 70}},  // a pie wants width too
        {1, {10, 20}, {60, 220}, {60, 220}},  // a tall strip suits the vertical type
        {0, {0, 0}, {50, 50}, {50, 50}},      // a square suits every type
    };
    for (const auto& c : cases)
    {
        // FitRectangle works on its arguments in place, so each case passes copies and the table
        // keeps its values for the comparison.
        CPoint start = c.start;
        CPoint end = c.end;
        CPieChartGeneralPPage::FitRectangle(c.type, start, end);
        EXPECT_EQ(start, c.start) << c.type;
        EXPECT_EQ(end, c.expectedEnd) << c.type;
    }
    // through the sheet: the type is written, and the rectangle turned, once the page is left
    PieChartRecord chart = OneChannelChart();
    chart.m_StartPoint = CPoint(10, 20);
    chart.m_EndPoint = CPoint(210, 70);
    // 9 is no chart type, so a page that never ran cannot look like one that left the type at 0.
    uint32_t typeBeforeLeaving = 9;
    RunOnFirstPage(
        chart,
        [&](CPropertySheet& sheet, HWND page)
        {
            DialogDriver::ChooseListItem(page, IDC_PIEGEN_CHART_TYPE, UiTextOf(TXT_UI_PIE_TYPE_VERTICAL));
            // The new type is chosen but the page is still active, so the record must hold the old
            // 0 here.
            typeBeforeLeaving = chart.m_ChartStyle;
            // Changing to another page makes this one write its values. The sheet is then
            // cancelled, and the record still shows the type and the turned rectangle, so the
            // write does not wait for OK.
            sheet.SetActivePage(1);
        },
        IDCANCEL);
    EXPECT_EQ(typeBeforeLeaving, 0u);
    EXPECT_EQ(chart.m_ChartStyle, 1u);
    EXPECT_EQ(chart.m_StartPoint, CPoint(10, 20));
    EXPECT_EQ(chart.m_EndPoint, CPoint(60, 220));
    ASSERT_FALSE(m_variants.empty());
    // The latest request counts here, since the page may have asked for the group of the old type
    // when it opened.
    EXPECT_EQ(m_variants.back(), "1:VERTICAL");
}

// The detail view puts the Option page before the Comment page; leaving it asks 5015 on OK: Cancel
// keeps the sheet with the detail caption, OK clears the Option page's two addresses.
TEST_F(PieChartGeneralPageTest, TheDetailViewShowsTheOptionPageAndLeavingItAsks)
{
    for (int answer : {IDCANCEL, IDOK})
    {
        PieChartRecord chart = OneChannelChart();
        // The flag makes the sheet open in the detail view, which has four pages instead of three.
        chart.m_CommentFlag = 1;
        chart.m_FirstUserGroup = 4;
        chart.m_SecondUserGroup = 5;
        // Replaces the fixture's default, so that the same steps are run once with the question
        // refused and once with it accepted.
        m_boxes.SetDefaultAnswer(answer);
        const size_t before = m_boxes.Count();
        std::vector<std::string> order;
        int simplePages = 0;
        const int result = RunOnFirstPage(
            chart,
            [&](CPropertySheet& sheet, HWND)
            {
                // The page order is read by class name before command 100 switches the sheet to
                // the simple view, where the Option page is gone.
                for (int i = 0; i < sheet.GetPageCount(); ++i)
                    order.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, 100, 0);
                // The page goes at the switch itself, before any question: the count is already 3
                // here, while the addresses are cleared only when OK is confirmed.
                simplePages = sheet.GetPageCount();
            },
            IDOK);
        ASSERT_EQ(order.size(), 4u);
        EXPECT_EQ(order[2], "COptionsPPage");
        EXPECT_EQ(simplePages, 3);
        EXPECT_EQ(LastBoxText(before), MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
        if (answer == IDCANCEL)
        {
            // A refused question stops OK, so the run ends with Cancel and the record keeps both
            // addresses.
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(chart.m_FirstUserGroup, 4u);
            continue;
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(chart.m_FirstUserGroup, 0u);
        EXPECT_EQ(chart.m_SecondUserGroup, 0u);
        // OK in the simple view also stores the view, so the flag is 0 afterwards.
        EXPECT_EQ(chart.m_CommentFlag, 0u);
    }
}

// Stored widths 5 and 80 give 60, 80, 60, 60, 60, saved back on OK; a damaged record (twelve
// channels, a pattern past the chooser's, a chart and a data type outside their lists) opens with ten
// rows and the fallbacks.
TEST_F(PieChartGeneralPageTest, ColumnWidthsAndADamagedRecord)
{
    std::vector<int> saved;
    RecordingWindow core(
        [&saved](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // The cast is made for every message, but the pointer is followed only after the
            // message number has matched, since other messages may carry something else in lParam.
            auto* widths = reinterpret_cast<DWordListRecord*>(lParam);
            if (message == WM_CORE_LOAD_COLUMN_WIDTHS && widths->m_Key == "PIE_CHART_LIST")
            {
                // Only two of the five widths are stored. 5 is too narrow and is raised to 60, 80
                // is kept, and the three missing columns get 60.
                widths->m_Values.Add(5);
                widths->m_Values.Add(80);
            }
            if (message == WM_CORE_SAVE_COLUMN_WIDTHS && widths->m_Key == "PIE_CHART_LIST")
                for (int i = 0; i < widths->m_Values.GetSize(); ++i)
                    saved.push_back(static_cast<int>(widths->m_Values[i]));
            return 1;
        });
    RegisterSlot(SLOT_CORE, core.Handle());
    PieChartRecord chart;
    // Twelve channels are two more than the list has rows. Only the first has the pattern 99; the
    // others hold an ordinary one, so cell 4 of row 0 shows the fallback alone.
    for (uint32_t i = 0; i < 12; ++i)
        chart.m_Sectors.Add(Sector(kFirstHandle, i, i, i == 0 ? 99 : 2));
    chart.m_ChartStyle = 7;
    chart.m_DataType = 9;
    std::vector<int> widths;
    std::vector<std::string> shown;
    int rows = 0;
    EXPECT_EQ(RunOnFirstPage(
                  chart,
                  [&](CPropertySheet&, HWND page)
                  {
                      for (int column = 0; column < 5; ++column)
                          widths.push_back(static_cast<int>(
                              ::SendDlgItemMessageA(page, IDC_PIEGEN_LIST, LVM_GETCOLUMNWIDTH, column, 0)));
                      rows = static_cast<int>(::SendDlgItemMessageA(page, IDC_PIEGEN_LIST, LVM_GETITEMCOUNT, 0, 0));
                      shown = {SelectedText(page, IDC_PIEGEN_CHART_TYPE), SelectedText(page, IDC_PIEGEN_DATA_TYPE),
                               ListCellText(page, IDC_PIEGEN_LIST, 0, 4)};
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(widths, (std::vector<int>{60, 80, 60, 60, 60}));
    // What is saved are the corrected widths as shown, not the stored 5.
    EXPECT_EQ(saved, widths);
    EXPECT_EQ(rows, 10);
    EXPECT_EQ(shown, (std::vector<std::string>{UiTextOf(TXT_UI_PIE_TYPE_HORIZONTAL),
                                               UiTextOf(TXT_UI_DATA_TYPE_BIN16), "3"}));
    // OK writes what the page shows, so the two surplus channels are gone from the record and the
    // data type becomes 0.
    EXPECT_EQ(chart.m_Sectors.GetSize(), 10);
    EXPECT_EQ(chart.m_DataType, 0u);
}
// The Seva build lists the real type after the four whole-number types and keeps it; an older build
// lists the four only, so a record of the real type shows the first and is stored as it.
TEST_F(PieChartGeneralPageTest, EachBuildListsItsDataTypes)
{
    const struct
    {
        const char* library;
        int items;
        std::string shown;
        // What OK stores for a record that came in with data type 6: the same 6 where the list has
        // it, otherwise 0, the first entry.
        uint32_t stored;
    } builds[] = {{"Seva\\SevaDlg.dll", 5, UiTextOf(TXT_UI_DATA_TYPE_FLOAT32), 6},
                  {"Lobi\\LobiDlg.dll", 4, UiTextOf(TXT_UI_DATA_TYPE_BIN16), 0}};
    for (const auto& build : builds)
    {
        UseSeriesLibrary(build.library);
        // A fresh record for each build, because OK in the older one overwrites the data type.
        PieChartRecord chart = OneChannelChart();
        chart.m_DataType = 6;
        int items = 0;
        std::string shown;
        EXPECT_EQ(RunOnFirstPage(
                      chart,
                      [&](CPropertySheet&, HWND page)
                      {
                          items = static_cast<int>(::SendDlgItemMessageA(page, IDC_PIEGEN_DATA_TYPE, CB_GETCOUNT, 0, 0));
                          shown = SelectedText(page, IDC_PIEGEN_DATA_TYPE);
                      },
                      IDOK),
                  IDOK)
            << build.library;
        EXPECT_EQ(items, build.items) << build.library;
        EXPECT_EQ(shown, build.shown) << build.library;
        EXPECT_EQ(chart.m_DataType, build.stored) << build.library;
    }
}
} // namespace PieChartGeneralPageTests
