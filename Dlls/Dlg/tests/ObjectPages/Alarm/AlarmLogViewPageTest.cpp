// The alarm log display's View page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll",
// with a recording representation manager that answers the design's shape locks: the placement of
// the list area or of the part and its bounds, the extra colour, the preview's drawing with the swapped
// view scale, and the design chooser (code 19).
#include "PartSheetPageFixture.h"

#include "CByteArray.h"
#include "CMapStringToPtr.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "SlotTable.h"

namespace AlarmLogViewPageTests
{
constexpr char kViewPage[] = "CAlarmLogDisplayViewPPage";

class AlarmLogViewPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_boxes.SetDefaultAnswer(IDOK);
        m_representation.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_REP_GET_DESIGN_COLOR_SETS)
                return 1;
            auto* locks = reinterpret_cast<CMapStringToPtr*>(lParam);
            if (m_areaShape)
            {
                auto* bytes = new CByteArray;
                bytes->Add(0);
                bytes->Add(0);
                bytes->Add(1); // the area's pattern is the design's
                locks->SetAt("OFF_CMPLX", bytes);
            }
            return 1;
        });
        RegisterSlot(SLOT_REPRESENTATION, m_representation.Handle());
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM record) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_DESIGN_CHOOSER)
                return 0;
            reinterpret_cast<PartRepresentationRecord*>(record)->m_DesignNumbers[0] = 7;
            return 1;
        });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
    }
    static AlarmLogRecord Placed()
    {
        AlarmLogRecord log;
        log.m_StartPoint = CPoint(30, 40);
        log.m_EndPoint = CPoint(129, 89);
        log.m_AreaX = 5;
        log.m_AreaY = 6;
        log.m_AreaWidth = 70;
        log.m_AreaHeight = 30;
        return log;
    }
    static void Place(HWND page, const char* x, const char* y, const char* w, const char* h)
    {
        DialogDriver::SetControlText(page, IDC_ALOG_PLACE_X, x);
        DialogDriver::SetControlText(page, IDC_ALOG_PLACE_Y, y);
        DialogDriver::SetControlText(page, IDC_ALOG_PLACE_W, w);
        DialogDriver::SetControlText(page, IDC_ALOG_PLACE_H, h);
    }

    RecordingWindow m_representation;
    RecordingWindow m_loader;
    bool m_areaShape = false;
};

// A design without an area shape places the part: the edits show its rectangle and OK writes it.
TEST_F(AlarmLogViewPageTest, WithoutAnAreaShapeThePartIsPlaced)
{
    AlarmLogRecord log = Placed();
    std::vector<std::string> shown;
    EXPECT_EQ(RunOnPage(log, kViewPage,
                        [&](CPropertySheet&, HWND page) {
                            for (int edit : {IDC_ALOG_PLACE_X, IDC_ALOG_PLACE_Y, IDC_ALOG_PLACE_W, IDC_ALOG_PLACE_H})
                                shown.push_back(ControlText(page, edit));
                            Place(page, "10", "20", "100", "50");
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"30", "40", "100", "50"}));
    EXPECT_EQ(log.m_StartPoint, CPoint(10, 20));
    EXPECT_EQ(log.m_EndPoint, CPoint(109, 69));
    EXPECT_EQ(log.m_AreaX, 5u) << "the area stays";
}

// An area shape that takes the record's colours places the list area inside the design; its colour
// buttons follow the lock bytes.
TEST_F(AlarmLogViewPageTest, AnAreaShapePlacesTheListArea)
{
    m_areaShape = true;
    AlarmLogRecord log = Placed();
    std::string x;
    bool colour = false, pattern = true;
    EXPECT_EQ(RunOnPage(log, kViewPage,
                        [&](CPropertySheet&, HWND page) {
                            x = ControlText(page, IDC_ALOG_PLACE_X);
                            colour = Enabled(page, IDC_ALOG_OFF_COLOUR);
                            pattern = Enabled(page, IDC_ALOG_OFF_PATTERN);
                            Place(page, "8", "9", "60", "25");
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(x, "5");
    EXPECT_TRUE(colour);
    EXPECT_FALSE(pattern);
    EXPECT_EQ(log.m_AreaX, 8u);
    EXPECT_EQ(log.m_AreaY, 9u);
    EXPECT_EQ(log.m_AreaWidth, 60u);
    EXPECT_EQ(log.m_AreaHeight, 25u);
    EXPECT_EQ(log.m_StartPoint, CPoint(30, 40)) << "the part stays";
}

// Each value must lie within its spin's range on the 320 x 240 screen; the first that does not names
// itself and its range and stops OK.
TEST_F(AlarmLogViewPageTest, PlacementOutsideTheScreenIsRefused)
{
    const struct
    {
        const char* x;
        const char* w;
        int name;
        int low;
        int high;
    } cases[] = {{"320", "100", TXT_MSG_ALOG_PLACE_X, 0, 319}, {"0", "10", TXT_MSG_ALOG_PLACE_WIDTH, 20, 320}};
    for (const auto& c : cases)
    {
        AlarmLogRecord log = Placed();
        EXPECT_EQ(RunOnPage(log, kViewPage, [&](CPropertySheet&, HWND page) { Place(page, c.x, "0", c.w, "50"); }, IDOK),
                  IDCANCEL);
        CString range;
        range.Format(MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT).c_str(), c.low, c.high);
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.name) + "\n" + std::string(range)) << c.x << " " << c.w;
    }
}

// The extra colour box enables its button and writes its state; the preview is drawn between two
// swaps of the view scale; the chosen design replaces both numbers and leaves the 20-dot layout.
TEST_F(AlarmLogViewPageTest, ExtraColourPreviewAndDesign)
{
    AlarmLogRecord log = Placed();
    log.m_NumberEnabled = 1;
    log.m_Number = 4;
    bool enabled = false;
    EXPECT_EQ(RunOnPage(log, kViewPage,
                        [&](CPropertySheet&, HWND page) {
                            Click(page, IDC_ALOG_EXTRA_COLOUR_ON);
                            enabled = Enabled(page, IDC_ALOG_EXTRA_COLOUR);
                            Click(page, IDC_ALOG_CHOOSE_DESIGN);
                        },
                        IDOK),
              IDOK);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(log.m_ExtraColorOn, 1u);
    EXPECT_EQ(log.SecondDesignNumber(), 7u);
    EXPECT_EQ(log.FirstDesignNumber(), 7u);
    EXPECT_EQ(log.m_NumberEnabled, 0u);
    EXPECT_EQ(log.m_Number, 0u);
    EXPECT_GE(m_representation.Count(WM_REP_DRAW_PREVIEW), 1);
    EXPECT_EQ(m_representation.Count(WM_REP_EXCHANGE_DRAW_SETTINGS), 2 * m_representation.Count(WM_REP_DRAW_PREVIEW));
    EXPECT_EQ(m_loader.WParamsOf(WM_DLGLOADER_RUN_DIALOG), std::vector<WPARAM>{DLG_DESIGN_CHOOSER});
}
} // namespace AlarmLogViewPageTests
