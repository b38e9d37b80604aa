// The alarm list display's View page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll":
// the design's shapes decide which colour buttons work and whether the position edits hold the part's
// rectangle or its second area, the ranges of the position and size without a main window, a design
// chosen again, and the preview's release. The representation manager and the dialog loader are
// recording doubles that answer the design's shapes and the design chooser's number.
#include "PartSheetPageFixture.h"

#include "CByteArray.h"
#include "CMapStringToPtr.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "SlotTable.h"

namespace AlarmListViewPageTests
{
constexpr const char* kViewPage = "CAlarmListDisplayViewPPage";

// The two doubles read m_shapes and m_chosenDesign when a message arrives, not when SetUp runs. A
// test therefore sets both in its body, before RunOnPage opens the page, and the page then sees
// that test's design.
class AlarmListViewPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_boxes.SetDefaultAnswer(IDOK);
        m_representation.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // Of the other messages only the preview's release gets 1; the rest get 0.
                if (message != WM_REP_GET_DESIGN_COLOR_SETS)
                    return message == WM_REP_RELEASE_PREVIEW ? 1 : 0;
                auto* lists = reinterpret_cast<CMapStringToPtr*>(lParam);
                for (const auto& shape : m_shapes)
                {
                    // The map keeps bare pointers, so each array has to outlive this call; a local
                    // one would leave the page with a dangling entry. Each request builds new
                    // arrays, and the double keeps no pointer to them.
                    auto* bytes = new CByteArray;
                    for (uint8_t b : shape.second)
                        bytes->Add(b);
                    lists->SetAt(shape.first.c_str(), bytes);
                }
                return 1;
            });
        RegisterSlot(SLOT_REPRESENTATION, m_representation.Handle());
        m_loader.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Both the message and the dialog's code must match, so a request for a different
                // dialog gets 0 and leaves its record alone.
                if (message == WM_DLGLOADER_RUN_DIALOG && wParam == DLG_DESIGN_CHOOSER)
                {
                    reinterpret_cast<PartRepresentationRecord*>(lParam)->m_DesignNumbers[0] = m_chosenDesign;
                    return 1;
                }
                return 0;
            });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
    }

    // The rectangle is stored as two inclusive corners: 10 to 109 is 100 wide and 20 to 69 is 50
    // high. The second area is stored as left, top, width and height. No value of one equals its
    // counterpart in the other, so the four edits show plainly which of the two they hold.
    static AlarmListDisplayRecord Placed()
    {
        AlarmListDisplayRecord alarms;
        alarms.m_StartPoint = CPoint(10, 20);
        alarms.m_EndPoint = CPoint(109, 69);
        alarms.m_OffAreaLeft = 4;
        alarms.m_OffAreaTop = 5;
        alarms.m_OffAreaWidth = 60;
        alarms.m_OffAreaHeight = 30;
        return alarms;
    }

    // The values are text so that a case can also leave an edit empty.
    static void TypeGeometry(HWND page, const char* x, const char* y, const char* width, const char* height)
    {
        DialogDriver::SetControlText(page, IDC_ALVIEW_X, x);
        DialogDriver::SetControlText(page, IDC_ALVIEW_Y, y);
        DialogDriver::SetControlText(page, IDC_ALVIEW_WIDTH, width);
        DialogDriver::SetControlText(page, IDC_ALVIEW_HEIGHT, height);
    }

    static std::vector<std::string> Geometry(HWND page)
    {
        return {ControlText(page, IDC_ALVIEW_X), ControlText(page, IDC_ALVIEW_Y),
                ControlText(page, IDC_ALVIEW_WIDTH), ControlText(page, IDC_ALVIEW_HEIGHT)};
    }

    RecordingWindow m_representation;
    RecordingWindow m_loader;
    // Shape name and its bytes, one for each element of the shape. While the list is empty the
    // double still answers 1 but adds nothing to the map.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> m_shapes;
    uint32_t m_chosenDesign = 0;
};

// Without an "OFF_CMPLX" shape its buttons stay disabled and the edits hold the inclusive rectangle;
// the flange's list enables or disables each of its elements.
TEST_F(AlarmListViewPageTest, WithoutASecondAreaTheEditsHoldThePartsRectangle)
{
    // A 0 leaves the element's button enabled and a 1 disables it: here the first flange button
    // works and the second does not.
    m_shapes = {{"FLANGE_CMPLX", {0, 1, 0}}};
    AlarmListDisplayRecord alarms = Placed();
    std::vector<std::string> shown;
    // These three start as the opposite of what is expected, so the test fails if the callback
    // never fills them.
    bool offEnabled = true;
    bool flange = false;
    bool flangeSecond = true;
    EXPECT_EQ(RunOnPage(
                  alarms, kViewPage,
                  [&](CPropertySheet&, HWND page)
                  {
                      shown = Geometry(page);
                      offEnabled = Enabled(page, IDC_ALVIEW_OFF);
                      flange = Enabled(page, IDC_ALVIEW_FLANGE);
                      flangeSecond = Enabled(page, IDC_ALVIEW_FLANGE_2);
                      TypeGeometry(page, "0", "1", "320", "240");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "20", "100", "50"}));
    EXPECT_FALSE(offEnabled);
    EXPECT_TRUE(flange);
    EXPECT_FALSE(flangeSecond);
    // The end corner is start plus size less one: 0 + 320 - 1 = 319 and 1 + 240 - 1 = 240. The
    // full panel size is accepted here together with a Y of 1.
    EXPECT_EQ(alarms.m_StartPoint, CPoint(0, 1));
    EXPECT_EQ(alarms.m_EndPoint, CPoint(319, 240));
    EXPECT_EQ(alarms.m_OffAreaWidth, 60u) << "the second area is untouched";
}

// With the "OFF_CMPLX" shape present the same four edits show the second area, and OK stores the
// typed width and height as they are, without turning them into an end corner.
TEST_F(AlarmListViewPageTest, AnOpenSecondAreaTakesTheEdits)
{
    m_shapes = {{"OFF_CMPLX", {0, 0, 0}}};
    AlarmListDisplayRecord alarms = Placed();
    std::vector<std::string> shown;
    EXPECT_EQ(RunOnPage(
                  alarms, kViewPage,
                  [&](CPropertySheet&, HWND page)
                  {
                      shown = Geometry(page);
                      TypeGeometry(page, "7", "8", "40", "21");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "5", "60", "30"}));
    EXPECT_EQ(alarms.m_OffAreaLeft, 7u);
    EXPECT_EQ(alarms.m_OffAreaTop, 8u);
    EXPECT_EQ(alarms.m_OffAreaWidth, 40u);
    EXPECT_EQ(alarms.m_OffAreaHeight, 21u);
    EXPECT_EQ(alarms.m_EndPoint, CPoint(109, 69)) << "the rectangle is untouched";
}

// Without a main window the ranges are those of a 320 x 240 panel; the first value outside its range
// names its edit, and nothing is written.
TEST_F(AlarmListViewPageTest, ValuesOutsideTheirRangesAreRefusedWithTheirNames)
{
    // 320, 240 and 241 lie one past their upper limits, and a width of 10 lies below the smallest
    // size of 20. The empty X is refused like a number out of range and not read as 0, which would
    // pass.
    struct Case
    {
        const char* x;
        const char* y;
        const char* width;
        const char* height;
        int name;
        int low;
        int high;
    } cases[] = {
        {"320", "0", "20", "20", TXT_UI_VIEW_X_POSITION, 0, 319},
        {"", "0", "20", "20", TXT_UI_VIEW_X_POSITION, 0, 319},
        {"0", "240", "20", "20", TXT_UI_VIEW_Y_POSITION, 0, 239},
        {"0", "0", "10", "20", TXT_UI_VIEW_WIDTH, 20, 320},
        {"0", "0", "20", "241", TXT_UI_VIEW_HEIGHT, 20, 240},
    };
    for (const Case& c : cases)
    {
        AlarmListDisplayRecord alarms = Placed();
        // The box recorder runs on through all the cases, so each compares with its own starting
        // count; exactly one more means that a refused OK shows a single message.
        const size_t before = m_boxes.Count();
        RunOnPage(
            alarms, kViewPage,
            [&](CPropertySheet& sheet, HWND page)
            {
                TypeGeometry(page, c.x, c.y, c.width, c.height);
                // The refused OK leaves the sheet open, so it is the IDCANCEL below that closes
                // it.
                DialogDriver::PressSheetButton(sheet, IDOK);
            },
            IDCANCEL);
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.x << c.y << c.width << c.height;
        char range[64];
        std::snprintf(range, sizeof range, "Enter a value of %d to %d.", c.low, c.high);
        EXPECT_EQ(m_boxes.Last().text, UiTextOf(c.name) + "\n" + range);
        EXPECT_EQ(alarms.m_StartPoint, CPoint(10, 20));
        EXPECT_EQ(alarms.m_EndPoint, CPoint(109, 69));
    }
}

// The same design again only squares a rectangle drawn backwards; the extra colour's check goes into
// the record at once; closing releases the preview and clears the drawing word.
TEST_F(AlarmListViewPageTest, TheSameDesignSquaresTheRectangleAndClosingReleasesThePreview)
{
    AlarmListDisplayRecord alarms;
    alarms.SecondDesignNumber() = 3;
    // The start lies right of and below the end, as in a rectangle drawn from its lower right
    // corner.
    alarms.m_StartPoint = CPoint(50, 40);
    alarms.m_EndPoint = CPoint(30, 10);
    alarms.m_DrawingWord = 1;
    m_chosenDesign = 3;
    std::vector<std::string> shown;
    // 9 is neither state of the check, so a value that was never read shows up.
    uint32_t extraDuring = 9;
    RunOnPage(
        alarms, kViewPage,
        [&](CPropertySheet&, HWND page)
        {
            Click(page, IDC_ALVIEW_DESIGN);
            shown = Geometry(page);
            Click(page, IDC_ALVIEW_EXTRA_ON);
            // Read while the page is still open, to show that the click itself writes the record
            // without OK or Apply.
            extraDuring = alarms.m_ExtraColorOn;
        },
        IDCANCEL);
    // The start corner stays and the size comes from the distances: 50 - 30 + 1 = 21 and 40 - 10 +
    // 1 = 31. The end is then laid out from the start: 50 + 21 - 1 = 70 and 40 + 31 - 1 = 70.
    EXPECT_EQ(shown, (std::vector<std::string>{"50", "40", "21", "31"}));
    EXPECT_EQ(alarms.m_EndPoint, CPoint(70, 70));
    EXPECT_EQ(alarms.SecondDesignNumber(), 3u);
    EXPECT_EQ(extraDuring, 1u);
    EXPECT_GE(m_representation.Count(WM_REP_RELEASE_PREVIEW), 1);
    EXPECT_EQ(alarms.m_DrawingWord, 0u);
}

// Apply sends one message to the screen objects, whose wParam is the update code: 169 normally, 0
// when the record's multi-object flag is 1.
TEST_F(AlarmListViewPageTest, ApplyNamesTheUpdateCode)
{
    for (uint32_t multi : {0u, 1u})
    {
        AlarmListDisplayRecord alarms = Placed();
        alarms.m_MultiObjectFlag = multi;
        const int before = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
        RunOnPage(
            alarms, kViewPage,
            [](CPropertySheet& sheet, HWND page)
            {
                DialogDriver::SetControlText(page, IDC_ALVIEW_X, "30");
                ApplyNow(sheet);
            },
            IDCANCEL);
        ASSERT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), before + 1);
        EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES).back(), multi == 1 ? 0u : 169u);
        // The sheet is closed with Cancel, so the new X can only have come from Apply, which
        // Cancel does not take back.
        EXPECT_EQ(alarms.m_StartPoint.x, 30);
    }
}
} // namespace AlarmListViewPageTests
