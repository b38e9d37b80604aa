// The bar graph's General and Bar pages in the part sheet (code 22) of the installed
// "Seva\SevaDlg.dll": what they open with, what OK and Apply write, the refused values with their
// messages, the simple and detail views, and the Bar page's rows.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <map>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaBarGraphPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "SlotTable.h"

namespace BarGraphPagesTests
{
// Handles are this base plus an index into m_texts. "D100", which SetUp puts first, is 0x700, and
// the next text registered gets 0x701. Tests turn a handle back into its text by subtracting the
// base.
constexpr uint32_t kFirstHandle = 0x700;
constexpr char kBarPage[] = "CBarGraphBarPPage";

// The pattern defaults to 3 and goes into the entry's last member. The four values between are
// small distinct numbers, so a bar made here can be told from one the page fills with its own
// defaults.
BarGraphBarEntry Bar(uint32_t address, uint32_t pattern = 3)
{
    return {address, 1, 2, 3, 4, pattern};
}

class BarGraphPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // "D100" is registered already; "NOTAG" names nothing the device manager can register
        m_texts = {"D100"};
        // One script answers the three device messages the pages depend on: checking a text,
        // registering it, and reading a handle's text back. Every other message gets 0.
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_VALIDATE_ADDRESS)
                {
                    // The check takes its request in lParam, while registration below takes it in
                    // wParam. "NOTAG" gets 1 here, so it passes the check when typed and fails
                    // only when it is registered. ARowThatCannotRegisterRefusesOkWith47 depends on
                    // that gap.
                    const CString& text = reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText;
                    return text == "BAD" ? 0 : (text == kStationAnswerText ? kStationAnswer : 1);
                }
                if (message == WM_DM_FIND_TAG)
                {
                    const std::string text(
                        static_cast<LPCSTR>(reinterpret_cast<AddressTextRequest*>(wParam)->m_AddressText));
                    // Each attempt is logged before the "NOTAG" refusal, so m_stored counts
                    // registration requests, whether or not they succeed. The tag-name test uses
                    // it to show that nothing was asked for before OK.
                    m_stored.push_back(text);
                    if (text == "NOTAG")
                        return 0;
                    // The text is added first and the handle is worked out from the new size: with
                    // "D100" and "D300" in the table the size is 2, which gives 0x701. There is no
                    // search for an equal text, so registering one twice gives two handles. That
                    // is why tests compare texts and not handles.
                    m_texts.push_back(text);
                    *reinterpret_cast<uint32_t*>(lParam) =
                        kFirstHandle + static_cast<uint32_t>(m_texts.size()) - 1;
                    return 1;
                }
                // Both bounds are needed before m_texts is indexed. A handle of 0, as in a record
                // with no address, falls through to the final return of 0 and leaves the caller's
                // string untouched.
                if (message == WM_DM_GET_ADDRESS_TEXT && wParam >= kFirstHandle &&
                    wParam < kFirstHandle + m_texts.size())
                {
                    *reinterpret_cast<CString*>(lParam) = m_texts[wParam - kFirstHandle].c_str();
                    return 1;
                }
                return 0;
            });
        m_designs.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Requests that carry no text are answered but not logged. The others are kept in
                // order as number, colon and text, such as "0:HORIZONTAL", so a test can look at
                // the first and the last.
                if (message == WM_REP_SELECT_DESIGN_GROUP && lParam != 0)
                    m_orientations.push_back(std::to_string(wParam) + ":" +
                                             std::string(*reinterpret_cast<CString*>(lParam)));
                return 1;
            });
        // The script is in place before the window is put in the representation slot, so a page
        // that looks the slot up finds a window that already answers.
        RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
        // Message boxes are answered with OK unless a test changes this.
        // ReturningToTheSimpleViewAsksAndResetsTheDetailSettings does, to give both answers to the
        // question.
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // A graph with one bar on "D100", as OK needs one.
    static BarGraphRecord OneBarGraph()
    {
        BarGraphRecord graph;
        // Everything else stays as BarGraphRecord sets it. Several tests lean on those values,
        // notably a maximum of 100 and a minimum and base of 0.
        graph.m_Bars.Add(Bar(kFirstHandle));
        return graph;
    }

    // The caller passes the box count taken before its run, so a box left from an earlier loop
    // pass is not mistaken for a new one. When a run shows several boxes, the last one is
    // returned.
    std::string LastBoxText(size_t before) const
    {
        return m_boxes.Count() > before ? m_boxes.Boxes().back().text : std::string("<no box>");
    }

    // The row is counted from zero, and the result is -1 when no row is both selected and focused.
    static int SelectedRow(HWND page)
    {
        // Starting at -1 makes the search include row 0. Starting at 0 would skip it, because the
        // list looks after the given item.
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_BARS_LIST, LVM_GETNEXTITEM,
                                                      static_cast<WPARAM>(-1), LVNI_SELECTED | LVNI_FOCUSED));
    }

    // A click on a row as the list reports it: the row selected, then NM_CLICK.
    static void ClickRow(HWND page, int row)
    {
        HWND list = ::GetDlgItem(page, IDC_BARS_LIST);
        LVITEMA item = {};
        // The mask names the bits to change and the state gives their new values. Without the mask
        // the list would leave the row as it was.
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        // Setting the state by message does not produce a click, so the notification is built by
        // hand and sent to the page, the list's parent, which is where a real NM_CLICK would
        // arrive.
        NMITEMACTIVATE click = {};
        click.hdr.hwndFrom = list;
        click.hdr.idFrom = IDC_BARS_LIST;
        click.hdr.code = static_cast<UINT>(NM_CLICK);
        click.iItem = row;
        ::SendMessageA(page, WM_NOTIFY, IDC_BARS_LIST, reinterpret_cast<LPARAM>(&click));
    }

    // Types a text and presses Set or Insert, whichever button is passed. It acts on the row
    // selected at that moment, so call ClickRow first when another row is meant.
    static void SetAddress(HWND page, const char* text, int button)
    {
        DialogDriver::SetControlText(page, IDC_BARS_ADDRESS, text);
        DialogDriver::PressButton(page, button);
        // Without this a test would read the list before the page had handled the press.
        Pump(); // the press is posted
    }

    // Receives the design group messages that the pages send through the representation slot.
    RecordingWindow m_designs;
    // The registered texts, indexed by handle minus kFirstHandle. Entries are added and never
    // removed within a test, so a handle stays good across several runs of the sheet.
    std::vector<std::string> m_texts;
    // The design groups asked for, in the order of the requests.
    std::vector<std::string> m_orientations;
};

TEST_F(BarGraphPagesTest, TheGeneralPageOpensWithTheRecordAndOkWritesIt)
{
    // The run works on this record directly: the steps in the lambda happen while the sheet is
    // open, the last argument is the button that ends it, and the record is examined once the
    // sheet has closed.
    BarGraphRecord graph = OneBarGraph();
    graph.m_KindName = "Level";
    graph.Direction() = 2;
    graph.DataType() = 1;
    // The arguments are minimum, maximum and base, in that order. The edits below are read as
    // base, minimum and maximum, which is why the expected texts run "10", "-50", "200".
    graph.SetRange(-50.0, 200.0, 10.0);
    int pages = 0;
    std::vector<std::string> shown;
    EXPECT_EQ(
        RunOnFirstPage(
            graph,
            [&](CPropertySheet& sheet, HWND page)
            {
                pages = sheet.GetPageCount();
                for (int id : {IDC_BARGEN_NAME, IDC_BARGEN_BASE, IDC_BARGEN_MINIMUM, IDC_BARGEN_MAXIMUM})
                    shown.push_back(ControlText(page, id));
                shown.push_back(SelectedText(page, IDC_BARGEN_DATA_TYPE));
                // With the record's comment flag at 0 the sheet opens in the simple view, which
                // has no choice between a constant and a device.
                shown.push_back(Shown(page, IDC_BARGEN_BASE_CONSTANT) ? "radios" : "no radios");
                DialogDriver::SetControlText(page, IDC_BARGEN_NAME, "Tank");
                DialogDriver::ChooseListItem(page, IDC_BARGEN_DIRECTION, UiTextOf(TXT_UI_BAR_DIRECTION_3));
                DialogDriver::SetControlText(page, IDC_BARGEN_MINIMUM, "-100");
                DialogDriver::SetControlText(page, IDC_BARGEN_MAXIMUM, "300");
                // The new base of 0 lies within the new range of -100 to 300. A base outside it
                // would be refused on OK, as the next test shows.
                DialogDriver::SetControlText(page, IDC_BARGEN_BASE, "0");
            },
            IDOK),
        IDOK);
    EXPECT_EQ(pages, 4) << "General, Bar, View, Comment";
    EXPECT_EQ(shown, (std::vector<std::string>{"Level", "10", "-50", "200",
                                               UiTextOf(TXT_UI_MONITOR_TYPE_INT16), "no radios"}));
    EXPECT_STREQ(graph.m_KindName, "Tank");
    EXPECT_EQ(graph.Direction(), 3u);
    EXPECT_EQ(graph.DataType(), 1u);
    EXPECT_EQ(graph.Minimum(), -100.0);
    EXPECT_EQ(graph.Maximum(), 300.0);
    EXPECT_EQ(graph.Origin(), 0.0);
    EXPECT_EQ(graph.m_CommentFlag, 0u);
    // This has to stop the test when the log is empty, since front and back on an empty vector are
    // undefined.
    ASSERT_FALSE(m_orientations.empty());
    EXPECT_EQ(m_orientations.front(), "0:HORIZONTAL") << "direction 2 at opening";
    EXPECT_EQ(m_orientations.back(), "1:VERTICAL") << "direction 3 once the page is left";
}

// Each refused value shows its message with the focus in its edit, and nothing is written.
TEST_F(BarGraphPagesTest, RefusedValuesShowTheirMessagesAndWriteNothing)
{
    // Several rows break more than one rule and so fix the order of the checks. In the first,
    // 65536 is beyond the type's 65535 and also above the maximum of 100, and the message is about
    // the single value. In the second, 65535.5 is invalid before it is outside 0 to 100. In the
    // third, 1e+39 exceeds what a float can hold. Equal limits are refused too, with the focus on
    // the minimum.
    const struct
    {
        int type;
        // Goes into the record's number format: 1 makes the page read its constants in base 16, 0
        // in base 10.
        int hex;
        const char* base;
        const char* minimum;
        const char* maximum;
        UINT message;
        int focus;
    } cases[] = {
        {0, 0, "0", "65536", "100", TXT_MSG_LOWER_LIMIT_INVALID, IDC_BARGEN_MINIMUM},
        {0, 0, "65535.5", "0", "100", TXT_MSG_BAR_BASE_INVALID, IDC_BARGEN_BASE},
        {6, 0, "0", "0", "1e+39", TXT_MSG_UPPER_LIMIT_INVALID, IDC_BARGEN_MAXIMUM},
        {0, 0, "0", "10", "10", TXT_MSG_UPPER_LIMIT_NOT_ABOVE_LOWER, IDC_BARGEN_MINIMUM},
        {0, 0, "150", "0", "100", TXT_MSG_BAR_BASE_OUTSIDE_RANGE, IDC_BARGEN_BASE},
        // hexadecimal constants are checked in base 16: "A0" is 160, "10000" above 65535
        {0, 1, "0", "0", "10000", TXT_MSG_UPPER_LIMIT_INVALID, IDC_BARGEN_MAXIMUM},
        {0, 1, "A1", "0", "A0", TXT_MSG_BAR_BASE_OUTSIDE_RANGE, IDC_BARGEN_BASE},
    };
    for (const auto& c : cases)
    {
        BarGraphRecord graph = OneBarGraph();
        graph.DataType() = static_cast<uint32_t>(c.type);
        graph.NumberFormat() = static_cast<uint32_t>(c.hex);
        const size_t before = m_boxes.Count();
        // Both windows are noted while the sheet is open, because its controls no longer exist
        // once the run returns.
        HWND focus = nullptr;
        HWND expected = nullptr;
        EXPECT_EQ(RunOnFirstPage(
                      graph,
                      [&](CPropertySheet& sheet, HWND page)
                      {
                          DialogDriver::SetControlText(page, IDC_BARGEN_BASE, c.base);
                          DialogDriver::SetControlText(page, IDC_BARGEN_MINIMUM, c.minimum);
                          DialogDriver::SetControlText(page, IDC_BARGEN_MAXIMUM, c.maximum);
                          expected = ::GetDlgItem(page, c.focus);
                          // OK is pressed here, inside the steps, so that the focus can be read
                          // while the refused sheet is still open. The closing OK of the run is
                          // refused as well, and the sheet therefore ends with IDCANCEL.
                          DialogDriver::PressSheetButton(sheet, IDOK);
                          // Messages still waiting are handled first, so the focus read next is
                          // the one the refusal leaves behind.
                          Pump();
                          focus = ::GetFocus();
                      },
                      IDOK),
                  IDCANCEL)
            << c.base << " " << c.minimum << " " << c.maximum;
        EXPECT_EQ(LastBoxText(before), MessageTextOf(c.message))
            << c.base << " " << c.minimum << " " << c.maximum;
        EXPECT_EQ(focus, expected) << c.base << " " << c.minimum << " " << c.maximum;
        EXPECT_EQ(graph.Maximum(), 100.0) << "nothing written";
    }
}

TEST_F(BarGraphPagesTest, HexadecimalConstantsOpenAndAreStoredInBase16)
{
    BarGraphRecord graph = OneBarGraph();
    graph.NumberFormat() = 1;
    // 255 should open as "FF". Typing "10" should then store 16, which shows that base 16 is used
    // both for showing and for reading.
    graph.SetRange(0.0, 255.0, 0.0);
    std::string shown;
    EXPECT_EQ(RunOnFirstPage(
                  graph,
                  [&](CPropertySheet&, HWND page)
                  {
                      shown = ControlText(page, IDC_BARGEN_MAXIMUM);
                      DialogDriver::SetControlText(page, IDC_BARGEN_MAXIMUM, "10");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(shown, "FF");
    EXPECT_EQ(graph.Maximum(), 16.0);
}

// A value from a device: the radios only in the detail view, an empty text refused with 122, the
// text stored as a handle.
TEST_F(BarGraphPagesTest, ADeviceValueIsCheckedAndStoredAsAHandle)
{
    // The three texts take the three ways through the check: an empty one has a message of its
    // own, "BAD" is answered with 0 by the script, and "D300" is accepted and registered.
    for (const char* text : {"", "BAD", "D300"})
    {
        BarGraphRecord graph = OneBarGraph();
        // A flag of 1 opens the sheet in the detail view, where the device radios can be clicked.
        graph.m_CommentFlag = 1;
        const size_t before = m_boxes.Count();
        int pages = 0;
        const int result = RunOnFirstPage(
            graph,
            [&](CPropertySheet& sheet, HWND page)
            {
                pages = sheet.GetPageCount();
                // The source is switched before the text is entered, so OK treats the text as an
                // address and not as a number.
                Click(page, IDC_BARGEN_MAXIMUM_DEVICE);
                DialogDriver::SetControlText(page, IDC_BARGEN_MAXIMUM, text);
            },
            IDOK);
        EXPECT_EQ(pages, 9) << "General, Bar, View, Data over, Scale, Label, Trigger condition, Option, Comment";
        if (std::string(text) == "D300")
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(graph.m_MaximumSource, 1u);
            // If no handle had been written, the subtraction would wrap to a huge index and at
            // would throw, so a missing address fails the test and does not read stray memory.
            EXPECT_EQ(m_texts.at(graph.MaximumAddress() - kFirstHandle), "D300");
            EXPECT_EQ(graph.m_CommentFlag, 1u);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << text;
        EXPECT_EQ(LastBoxText(before),
                  MessageTextOf(*text == 0 ? TXT_MSG_ADDRESS_EMPTY : TXT_MSG_ADDRESS_INVALID));
    }
}

// The sheet assembles the build's list: in the detail view the Seva build's nine pages, the Rask and
// older builds' eight without the label page.
TEST_F(BarGraphPagesTest, EachBuildAssemblesItsOwnList)
{
    const struct
    {
        const char* library;
        int pages;
        bool label;
    } cases[] = {{"Seva\\SevaDlg.dll", 9, true},
                 {"Rask\\RaskDlg.dll", 8, false},
                 {"Lobi\\LobiDlg.dll", 8, false},
                 {"Tavo\\TavoDlg.dll", 8, false}};
    for (const auto& c : cases)
    {
        // The library has to be chosen before the run, since the sheet is assembled from it when
        // it opens.
        UseSeriesLibrary(c.library);
        BarGraphRecord graph = OneBarGraph();
        graph.m_CommentFlag = 1;
        int pages = 0;
        bool label = false;
        RunOnFirstPage(
            graph,
            [&](CPropertySheet& sheet, HWND)
            {
                pages = sheet.GetPageCount();
                // The result says whether the sheet has a page of that class, so it serves as the
                // test for the label page. The count is taken first, before the active page
                // changes.
                label = ShowPageOfClass(sheet, "CLabelPPage");
            },
            IDCANCEL);
        EXPECT_EQ(pages, c.pages) << c.library;
        EXPECT_EQ(label, c.label) << c.library;
    }
}

// The Seva build lists seven data types and a radio pair for each range value; the older builds list
// six (a stored real type opens and is written as the first) and one pair, the base's, for all three:
// a record whose three sources differ opens on the base's, and the pair sets and writes all three.
// Their simple view takes four of the eight pages out.
TEST_F(BarGraphPagesTest, AnOlderBuildListsSixTypesAndSharesOneSource)
{
    const struct
    {
        const char* library;
        LRESULT types;
        bool ownPairs;
        int simplePages;
    } cases[] = {{"Seva\\SevaDlg.dll", 7, true, 4}, {"Lobi\\LobiDlg.dll", 6, false, 4}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        BarGraphRecord graph = OneBarGraph();
        graph.m_CommentFlag = 1;
        // Type 6 is the seventh entry of a list counted from zero. The Seva build selects it,
        // while a list of six has no such entry and falls back to 0.
        graph.DataType() = 6;
        // The minimum comes from a device while the base and maximum stay constants. This mixed
        // record tells the builds apart: with its own source the minimum shows its browse button,
        // and with the base's it does not.
        graph.m_MinimumSource = 1;
        graph.MinimumAddress() = kFirstHandle;
        LRESULT types = 0, selected = -1;
        // The last two start as the opposite of what the case expects, so if the steps did not run
        // the test would fail and not pass by chance.
        bool basePair = false, otherPairs = !c.ownPairs, minimumBrowse = !c.ownPairs;
        int pages = 0;
        RunOnFirstPage(
            graph,
            [&](CPropertySheet& sheet, HWND page)
            {
                types = ::SendDlgItemMessageA(page, IDC_BARGEN_DATA_TYPE, CB_GETCOUNT, 0, 0);
                selected = ::SendDlgItemMessageA(page, IDC_BARGEN_DATA_TYPE, CB_GETCURSEL, 0, 0);
                basePair = Shown(page, IDC_BARGEN_BASE_CONSTANT) && Shown(page, IDC_BARGEN_BASE_DEVICE);
                // One visible radio is enough to make this true, so for the older build, which
                // expects false, all four have to be hidden.
                otherPairs =
                    Shown(page, IDC_BARGEN_MINIMUM_DEVICE) || Shown(page, IDC_BARGEN_MAXIMUM_DEVICE) ||
                    Shown(page, IDC_BARGEN_MINIMUM_CONSTANT) || Shown(page, IDC_BARGEN_MAXIMUM_CONSTANT);
                minimumBrowse = Shown(page, IDC_BARGEN_MINIMUM_BROWSE);
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, 100, 0);
                // Command 100, sent to the sheet, hides the details. The count therefore drops at
                // once, from nine pages to four in the Seva build and from eight to four in the
                // older one.
                pages = sheet.GetPageCount();
            },
            IDCANCEL);
        EXPECT_EQ(types, c.types) << c.library;
        EXPECT_EQ(selected, c.types == 7 ? 6 : 0) << c.library;
        EXPECT_TRUE(basePair) << c.library;
        EXPECT_EQ(otherPairs, c.ownPairs) << c.library;
        EXPECT_EQ(minimumBrowse, c.ownPairs)
            << c.library << ": the minimum's own source, or the base's constant";
        EXPECT_EQ(pages, c.simplePages) << c.library;
    }

    // the older build: the base's pair sets all three, OK writes one source and the listed type
    BarGraphRecord graph = OneBarGraph();
    // The library is not chosen again here: this part runs on the one left by the loop's last
    // pass. The older build must stay the last of the cases, or these expectations would be
    // checked against the wrong pages.
    graph.m_CommentFlag = 1;
    graph.DataType() = 6;
    bool browses = false;
    EXPECT_EQ(RunOnFirstPage(
                  graph,
                  [&](CPropertySheet&, HWND page)
                  {
                      // One click on the base's radio has to bring up the browse button of all
                      // three values, as they share one source.
                      Click(page, IDC_BARGEN_BASE_DEVICE);
                      browses = Shown(page, IDC_BARGEN_BASE_BROWSE) &&
                                Shown(page, IDC_BARGEN_MINIMUM_BROWSE) &&
                                Shown(page, IDC_BARGEN_MAXIMUM_BROWSE);
                      // Three different addresses show that sharing the source does not mean
                      // sharing the address.
                      DialogDriver::SetControlText(page, IDC_BARGEN_BASE, "D300");
                      DialogDriver::SetControlText(page, IDC_BARGEN_MINIMUM, "D301");
                      DialogDriver::SetControlText(page, IDC_BARGEN_MAXIMUM, "D302");
                  },
                  IDOK),
              IDOK);
    EXPECT_TRUE(browses);
    EXPECT_EQ(graph.DataType(), 0u) << "a stored real type is written as the first";
    EXPECT_EQ(graph.m_BaseSource, 1u);
    EXPECT_EQ(graph.m_MinimumSource, 1u);
    EXPECT_EQ(graph.m_MaximumSource, 1u);
    EXPECT_EQ(m_texts.at(graph.OriginAddress() - kFirstHandle), "D300");
    EXPECT_EQ(m_texts.at(graph.MinimumAddress() - kFirstHandle), "D301");
    EXPECT_EQ(m_texts.at(graph.MaximumAddress() - kFirstHandle), "D302");

    // The same record is opened again, so this run starts from the three device sources the
    // previous OK wrote and switches them back together.
    std::string texts[3];
    EXPECT_EQ(RunOnFirstPage(
                  graph,
                  [&](CPropertySheet&, HWND page)
                  {
                      Click(page, IDC_BARGEN_BASE_CONSTANT);
                      int i = 0;
                      for (int edit : {IDC_BARGEN_BASE, IDC_BARGEN_MINIMUM, IDC_BARGEN_MAXIMUM})
                          texts[i++] = ControlText(page, edit);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(texts[0], "0");
    EXPECT_EQ(texts[1], "0");
    EXPECT_EQ(texts[2], "100");
    EXPECT_EQ(graph.m_BaseSource, 0u);
    EXPECT_EQ(graph.m_MinimumSource, 0u);
    EXPECT_EQ(graph.m_MaximumSource, 0u);
}

// Hiding the details asks 5015 on OK: Cancel keeps the sheet, OK resets the detail settings and
// switches a device value back to its constant.
TEST_F(BarGraphPagesTest, ReturningToTheSimpleViewAsksAndResetsTheDetailSettings)
{
    for (int answer : {IDCANCEL, IDOK})
    {
        BarGraphRecord graph = OneBarGraph();
        graph.m_CommentFlag = 1;
        // One device value and three detail settings are set away from zero, so that the reset can
        // be seen in each of them.
        graph.m_MinimumSource = 1;
        graph.MinimumAddress() = kFirstHandle;
        graph.m_LimitA.m_ScaleShown = 1;
        graph.m_FirstUserGroup = 4;
        graph.m_ExtraValue = 7;
        // The answer applies to the question asked on OK. It is set before the run because the box
        // appears inside it.
        m_boxes.SetDefaultAnswer(answer);
        const size_t before = m_boxes.Count();
        int pages = 0;
        std::string minimum;
        const int result = RunOnFirstPage(
            graph,
            [&](CPropertySheet& sheet, HWND page)
            {
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, 100, 0);
                // The pages go and the minimum returns to its constant as soon as the view
                // changes. The question comes later, when OK is pressed.
                pages = sheet.GetPageCount();
                minimum = ControlText(page, IDC_BARGEN_MINIMUM);
            },
            IDOK);
        EXPECT_EQ(pages, 4);
        EXPECT_EQ(minimum, "0") << "the device value back to its constant";
        EXPECT_EQ(LastBoxText(before), MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
        if (answer == IDCANCEL)
        {
            // Declining leaves the sheet open, so the run ends with IDCANCEL and the record keeps
            // its user group of 4, although the edits had already changed on screen.
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(graph.m_FirstUserGroup, 4u);
            continue;
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(graph.m_MinimumSource, 0u);
        EXPECT_EQ(graph.m_LimitA.m_ScaleShown, 0u);
        EXPECT_EQ(graph.m_FirstUserGroup, 0u);
        EXPECT_EQ(graph.m_ExtraValue, 0u);
        EXPECT_EQ(graph.m_CommentFlag, 0u);
    }
}

TEST_F(BarGraphPagesTest, ApplyWritesThePagesWhileTheSheetStaysOpen)
{
    BarGraphRecord graph = OneBarGraph();
    // These are filled while the sheet is still open. Reading the record after the run would not
    // show that Apply, and not the closing, did the writing.
    double maximum = 0;
    size_t bars = 0;
    int applied = 0;
    RunOnFirstPage(
        graph,
        [&](CPropertySheet& sheet, HWND page)
        {
            DialogDriver::SetControlText(page, IDC_BARGEN_MAXIMUM, "500");
            ApplyNow(sheet);
            maximum = graph.Maximum();
            // A failure here leaves just the lambda. The run still ends, and the expectations on
            // bars and applied below then fail as well.
            ASSERT_TRUE(ShowPageOfClass(sheet, kBarPage));
            // The page passed to the steps is the General page. After the switch the Bar page's
            // window has to be asked for.
            HWND bar =
                reinterpret_cast<HWND>(::SendMessageA(sheet.GetSafeHwnd(), PSM_GETCURRENTPAGEHWND, 0, 0));
            // Row 0 holds the record's bar, so row 1 is the first free one and the Set that
            // follows adds a second bar.
            ClickRow(bar, 1);
            SetAddress(bar, "D200", IDC_BARS_SET);
            ApplyNow(sheet);
            bars = static_cast<size_t>(graph.m_Bars.GetSize());
            // Each Apply sends one such message to the screen objects window, so the two presses
            // give 2.
            applied = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
        },
        IDCANCEL);
    EXPECT_EQ(maximum, 500.0);
    EXPECT_EQ(bars, 2u);
    EXPECT_EQ(applied, 2);
}

// The Bar page of the Seva build refuses the device manager's station answer with its message and
// keeps the row empty; an older build's takes it into the row and OK writes the bar.
TEST_F(BarGraphPagesTest, AnOlderBarPageTakesEveryPositiveAnswer)
{
    for (const StationRule& c : kStationRules)
    {
        UseSeriesLibrary(c.library);
        BarGraphRecord graph = OneBarGraph();
        const size_t before = m_boxes.Count();
        std::string row;
        EXPECT_EQ(RunOnPage(
                      graph, kBarPage,
                      [&](CPropertySheet&, HWND page)
                      {
                          ClickRow(page, 1);
                          SetAddress(page, kStationAnswerText, IDC_BARS_SET);
                          // Column 1 holds the address text. After a refusal it still shows the
                          // "not set" text, so OK succeeds and writes the one bar the record came
                          // with.
                          row = ListCellText(page, IDC_BARS_LIST, 1, 1);
                      },
                      IDOK),
                  IDOK)
            << c.library;
        EXPECT_EQ(LastBoxText(before),
                  c.refused ? MessageTextOf(TXT_MSG_ADDRESS_STATION_INVALID) : "<no box>")
            << c.library;
        EXPECT_EQ(row, c.refused ? UiTextOf(TXT_UI_BAR_NOT_SET) : kStationAnswerText) << c.library;
        // The count is asserted because the lines below read the second bar, which exists only
        // when the build accepted the answer.
        ASSERT_EQ(graph.m_Bars.GetSize(), c.refused ? 1 : 2) << c.library;
        if (!c.refused)
        {
            EXPECT_EQ(m_texts.at(graph.m_Bars.GetAt(1).m_Address - kFirstHandle), kStationAnswerText);
        }
    }
}

TEST_F(BarGraphPagesTest, ABarPageWithoutBarsRefusesOkWith123)
{
    BarGraphRecord graph;
    std::vector<std::string> column;
    std::vector<bool> enabled;
    int selected = -1;
    const size_t before = m_boxes.Count();
    // straight through the sheet: the fixture's runs give a bar graph without bars one
    m_driver.QueueSheet(
        [&](CPropertySheet& sheet)
        {
            ASSERT_TRUE(ShowPageOfClass(sheet, kBarPage));
            HWND page = sheet.GetActivePage()->GetSafeHwnd();
            // The list shows ten rows even with no bars, each with the "not set" text.
            for (int row = 0; row < 10; ++row)
                column.push_back(ListCellText(page, IDC_BARS_LIST, row, 1));
            for (int id : {IDC_BARS_SET, IDC_BARS_INSERT, IDC_BARS_DELETE})
                enabled.push_back(Enabled(page, id));
            selected = SelectedRow(page);
            // OK is refused because there is no bar, so the sheet is still open and Cancel is what
            // ends it. That is also why Run returns IDCANCEL.
            DialogDriver::PressSheetButton(sheet, IDOK);
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
    EXPECT_EQ(Run(graph), IDCANCEL);
    EXPECT_EQ(column, std::vector<std::string>(10, UiTextOf(TXT_UI_BAR_NOT_SET)));
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(LastBoxText(before), MessageTextOf(TXT_MSG_BAR_NONE));
}

// Set fills the selected row and moves on; Insert shifts the rows below down; Delete moves them up;
// a click below the filled rows selects the first free one; OK writes the rows in order.
TEST_F(BarGraphPagesTest, SetInsertDeleteAndClicksKeepTheRowsFilledFromTheTop)
{
    BarGraphRecord graph = OneBarGraph();
    int afterSet = -1;
    int afterClick = -1;
    std::string editAfterClick;
    std::vector<std::string> afterInsert;
    std::vector<std::string> afterDelete;
    EXPECT_EQ(RunOnPage(
                  graph, kBarPage,
                  [&](CPropertySheet&, HWND page)
                  {
                      // row 1 is filled: the first free row, row 2, is selected
                      SetAddress(page, "D201", IDC_BARS_SET);
                      SetAddress(page, "D202", IDC_BARS_SET);
                      // Rows are counted from zero here and in the expected numbers. "D100" is in
                      // row 0 and the two Sets filled rows 1 and 2, so the selection has moved on
                      // to 3.
                      afterSet = SelectedRow(page);
                      // Row 7 lies below the filled rows, so the selection goes to row 3 and the
                      // edit is emptied. This keeps gaps out of the list.
                      ClickRow(page, 7);
                      afterClick = SelectedRow(page);
                      editAfterClick = ControlText(page, IDC_BARS_ADDRESS);
                      ClickRow(page, 1);
                      // Inserting at row 1 puts "D150" there and pushes "D201" and "D202" down to
                      // rows 2 and 3, while "D100" above stays in place.
                      SetAddress(page, "D150", IDC_BARS_INSERT);
                      for (int row = 0; row < 5; ++row)
                          afterInsert.push_back(ListCellText(page, IDC_BARS_LIST, row, 1));
                      ClickRow(page, 0);
                      // Delete needs no address, so it is pressed directly and not through
                      // SetAddress, and then pumped for the same reason.
                      DialogDriver::PressButton(page, IDC_BARS_DELETE);
                      Pump();
                      for (int row = 0; row < 4; ++row)
                          afterDelete.push_back(ListCellText(page, IDC_BARS_LIST, row, 1));
                  },
                  IDOK),
              IDOK);
    const std::string notSet = UiTextOf(TXT_UI_BAR_NOT_SET);
    EXPECT_EQ(afterSet, 3);
    EXPECT_EQ(afterClick, 3) << "the first free row";
    EXPECT_EQ(editAfterClick, "");
    EXPECT_EQ(afterInsert, (std::vector<std::string>{"D100", "D150", "D201", "D202", notSet}));
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"D150", "D201", "D202", notSet}));
    ASSERT_EQ(graph.m_Bars.GetSize(), 3);
    std::vector<std::string> written;
    for (int i = 0; i < graph.m_Bars.GetSize(); ++i)
        written.push_back(m_texts.at(graph.m_Bars[i].m_Address - kFirstHandle));
    EXPECT_EQ(written, (std::vector<std::string>{"D150", "D201", "D202"}));
    // The first bar is now "D150", which was made on the page. The record's original bar was
    // deleted, so this is the page's default and not the value given by Bar.
    EXPECT_EQ(graph.m_Bars[0].m_Pattern, 3u) << "the default pattern";
    EXPECT_EQ(graph.m_Bars[0].m_Color2, 0xFFFFFFu) << "the default second colour";
    // The record holds its count beside the array, and the two have to agree after OK.
    EXPECT_EQ(graph.m_BarCount, 3u);
}

// A row whose text no handle was found for would be dropped by OK: it is refused with 47 instead.
TEST_F(BarGraphPagesTest, ARowThatCannotRegisterRefusesOkWith47)
{
    BarGraphRecord graph = OneBarGraph();
    const size_t before = m_boxes.Count();
    int selected = -1;
    EXPECT_EQ(RunOnPage(
                  graph, kBarPage,
                  [&](CPropertySheet& sheet, HWND page)
                  {
                      // The check accepts this text, so it gets into row 1 and the selection moves
                      // on. The failure shows up only when OK tries to turn it into a handle.
                      SetAddress(page, "NOTAG", IDC_BARS_SET);
                      DialogDriver::PressSheetButton(sheet, IDOK);
                      Pump();
                      // Set had moved the selection to row 2. Finding it on row 1 shows that the
                      // refusal went back to the row at fault.
                      selected = SelectedRow(page);
                  },
                  IDOK),
              IDCANCEL);
    EXPECT_EQ(LastBoxText(before), MessageTextOf(TXT_MSG_ADDRESS_INVALID));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(graph.m_Bars.GetSize(), 1) << "nothing written";
}

// A damaged record: more than ten bars and a pattern outside 1 to 11 open without harm.
TEST_F(BarGraphPagesTest, ADamagedRecordOpensWithTheFallbacks)
{
    BarGraphRecord graph;
    // Twelve bars are two more than the list has rows. Only the first carries the pattern 40,
    // which is outside the range. OK writes the ten that fit.
    for (int i = 0; i < 12; ++i)
        graph.m_Bars.Add(Bar(kFirstHandle, i == 0 ? 40 : 2));
    graph.DataType() = 8;
    std::string pattern;
    bool insert = true;
    EXPECT_EQ(RunOnPage(
                  graph, kBarPage,
                  [&](CPropertySheet&, HWND page)
                  {
                      // Column 6 holds the pattern. The stored 40 is shown as 3, the same value a
                      // new bar gets.
                      pattern = ListCellText(page, IDC_BARS_LIST, 0, 6);
                      // With all ten rows filled, another row would push the last one out, so
                      // Insert is disabled.
                      insert = Enabled(page, IDC_BARS_INSERT);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(pattern, "3");
    EXPECT_FALSE(insert) << "ten bars fill the list";
    EXPECT_EQ(graph.m_Bars.GetSize(), 10);
    EXPECT_EQ(graph.DataType(), 0u) << "a type the list lacks is written as the first";
}

// In a tag-name project a row keeps the tag name as typed, checked with the tag mode on around the
// check, and the name becomes a handle only when OK writes the record.
TEST_F(BarGraphPagesTest, ATagNameBecomesAHandleOnlyWhenTheRecordIsWritten)
{
    UseTagNameProject();
    BarGraphRecord graph = OneBarGraph();
    std::string shown;
    size_t storedBeforeOk = 0;
    int modeSwitches = 0;
    EXPECT_EQ(RunOnPage(
                  graph, kBarPage,
                  [&](CPropertySheet&, HWND page)
                  {
                      SetAddress(page, "Tank.Level", IDC_BARS_SET);
                      shown = ListCellText(page, IDC_BARS_LIST, 1, 1);
                      // Both counts are taken after Set and before OK, which separates what the
                      // check does from what the writing does.
                      storedBeforeOk = m_stored.size();
                      modeSwitches = m_devices.Count(WM_DM_TAG_ADDRESS_MODE);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(shown, "Tank.Level");
    EXPECT_EQ(storedBeforeOk, 0u) << "nothing registered before OK";
    EXPECT_EQ(modeSwitches, 2) << "on before the check, off after it";
    ASSERT_EQ(graph.m_Bars.GetSize(), 2);
    EXPECT_EQ(m_texts.at(graph.m_Bars[0].m_Address - kFirstHandle), "D100");
    EXPECT_EQ(m_texts.at(graph.m_Bars.GetAt(1).m_Address - kFirstHandle), "Tank.Level");
}

// The data-type list gives every constant its type's default text and shows the spins only for the
// integer types; an edit left is normalised; a spin steps within the type's range.
TEST_F(BarGraphPagesTest, TheTypeChangeTheKillFocusAndTheSpinFollowTheRules)
{
    BarGraphRecord graph = OneBarGraph();
    graph.DataType() = 1;
    std::vector<std::string> realTexts;
    bool realSpin = true;
    std::string stepped, normalised;
    EXPECT_EQ(
        RunOnFirstPage(
            graph,
            [&](CPropertySheet&, HWND page)
            {
                DialogDriver::SetControlText(page, IDC_BARGEN_MINIMUM, "");
                // The step is sent as the notification a spin gives to its parent. The minimum was
                // emptied just before, so there is no number to step from, and the result is the
                // lowest 16-bit signed value whatever the step.
                NMUPDOWN step = {};
                step.hdr.hwndFrom = ::GetDlgItem(page, IDC_BARGEN_MINIMUM_SPIN);
                step.hdr.idFrom = IDC_BARGEN_MINIMUM_SPIN;
                step.hdr.code = static_cast<UINT>(UDN_DELTAPOS);
                step.iDelta = -1;
                ::SendMessageA(page, WM_NOTIFY, IDC_BARGEN_MINIMUM_SPIN, reinterpret_cast<LPARAM>(&step));
                stepped = ControlText(page, IDC_BARGEN_MINIMUM);
                // Changing the type replaces all three texts, including the "-32768" just produced
                // by the spin.
                DialogDriver::ChooseListItem(page, IDC_BARGEN_DATA_TYPE, UiTextOf(TXT_UI_MONITOR_TYPE_REAL));
                for (int id : {IDC_BARGEN_BASE, IDC_BARGEN_MINIMUM, IDC_BARGEN_MAXIMUM})
                    realTexts.push_back(ControlText(page, id));
                realSpin = Shown(page, IDC_BARGEN_MAXIMUM_SPIN);
                // Setting the text does not move the focus, so the kill-focus notification is sent
                // by hand afterwards. It turns "2.500" into "2.5".
                DialogDriver::SetControlText(page, IDC_BARGEN_MAXIMUM, "2.500");
                ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_BARGEN_MAXIMUM, EN_KILLFOCUS),
                               reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_BARGEN_MAXIMUM)));
                normalised = ControlText(page, IDC_BARGEN_MAXIMUM);
            },
            IDOK),
        IDOK);
    EXPECT_EQ(stepped, "-32768") << "an empty text starts at the range's lowest value";
    EXPECT_EQ(realTexts, (std::vector<std::string>{"0.000000e+000", "0.000000e+000", "100.0"}));
    EXPECT_FALSE(realSpin);
    EXPECT_EQ(normalised, "2.5");
    EXPECT_EQ(graph.DataType(), 6u);
    EXPECT_EQ(graph.Maximum(), 2.5);
}

// The Rask build's limits are whole numbers kept as typed: a real-type graph opens and restarts its
// constants with "%.0f", keeps its spins, leaves a typed text alone when the edit is left and stores
// its whole part.
TEST_F(BarGraphPagesTest, TheRaskBuildKeepsTheRealTypesLimitsAsTypedWholeNumbers)
{
    UseSeriesLibrary("Rask\\RaskDlg.dll");
    BarGraphRecord graph = OneBarGraph();
    graph.DataType() = 6;
    graph.m_MaximumValue = 250.0;
    std::string opened;
    std::vector<std::string> restarted;
    bool spin = false;
    std::vector<std::string> left;
    EXPECT_EQ(RunOnFirstPage(
                  graph,
                  [&](CPropertySheet&, HWND page)
                  {
                      opened = ControlText(page, IDC_BARGEN_MAXIMUM);
                      // Another type is chosen first so that going back to the real type counts as
                      // a change and restarts the constants. That replaces the 250 the page opened
                      // with by 100.
                      DialogDriver::ChooseListItem(page, IDC_BARGEN_DATA_TYPE, UiTextOf(TXT_UI_MONITOR_TYPE_INT16));
                      DialogDriver::ChooseListItem(page, IDC_BARGEN_DATA_TYPE, UiTextOf(TXT_UI_MONITOR_TYPE_REAL));
                      for (int id : {IDC_BARGEN_BASE, IDC_BARGEN_MINIMUM, IDC_BARGEN_MAXIMUM})
                          restarted.push_back(ControlText(page, id));
                      spin = Shown(page, IDC_BARGEN_MAXIMUM_SPIN);
                      // Neither text is rewritten when the edit is left, whereas the Seva build
                      // turns "2.500" into "2.5". The second one is still in the edit when OK is
                      // pressed, so its whole part, 2, is what the record gets.
                      for (const char* typed : {"1E+2", "2.500"})
                      {
                          DialogDriver::SetControlText(page, IDC_BARGEN_MAXIMUM, typed);
                          ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_BARGEN_MAXIMUM, EN_KILLFOCUS),
                                         reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_BARGEN_MAXIMUM)));
                          left.push_back(ControlText(page, IDC_BARGEN_MAXIMUM));
                      }
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(opened, "250");
    EXPECT_EQ(restarted, (std::vector<std::string>{"0", "0", "100"}));
    EXPECT_TRUE(spin);
    EXPECT_EQ(left, (std::vector<std::string>{"1E+2", "2.500"}));
    EXPECT_EQ(graph.DataType(), 6u);
    EXPECT_EQ(graph.Maximum(), 2.0);
}
} // namespace BarGraphPagesTests
