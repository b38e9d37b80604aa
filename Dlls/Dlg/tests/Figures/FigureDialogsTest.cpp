// The figure property dialogs (codes 76, 18, 17) through the library's dispatcher, on figure records as
// the figures copy them: the line width and style rules, the bounds within the screen, the corners, the
// fixed polygons' height and what each dialog stores.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "CString.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaFigureDialogIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "ScreenDialogsFixture.h"
#include "SlotTable.h"

namespace FigureDialogsTests
{
constexpr int32_t kScreenWidth = 320;
constexpr int32_t kScreenHeight = 240;

template <class Record> void Place(Record& record, int32_t type, int left, int top, int right, int bottom)
{
    record.m_TypeCode = type;
    record.m_OwnerKey = 31;
    record.m_StartPoint = CPoint(left, top);
    record.m_EndPoint = CPoint(right, bottom);
}

bool Pushed(HWND dialog, int button)
{
    return (::SendDlgItemMessageA(dialog, button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

void Press(HWND dialog, int button)
{
    ::SendMessageA(::GetDlgItem(dialog, button), BM_CLICK, 0, 0);
}

class FigureDialogsTest : public ScreenDialogsFixture
{
protected:
    void SetUp() override
    {
        ScreenDialogsFixture::SetUp();
        m_projectManager.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_PM_GET_SCREEN_DIMENSIONS || wParam != 31)
                return 0;
            reinterpret_cast<int32_t*>(lParam)[0] = kScreenWidth;
            reinterpret_cast<int32_t*>(lParam)[1] = kScreenHeight;
            return 1;
        });
        s_process->Table().RegisterSlot(SLOT_SCREEN_ENTITIES, m_entities.Handle());
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
        ScreenDialogsFixture::TearDown();
    }
    RecordingWindow m_entities;
};

// Width kind 3 makes the line solid and locks the broken styles and the frame effect; a broken style
// brings a thick line back to width 1; width 2 is never offered for a rectangle.
TEST_F(FigureDialogsTest, TheLineWidthAndStyleRulesHoldInTheRectangleDialog)
{
    RectangleFigureRecord record;
    Place(record, 9, 10, 20, 109, 69);
    record.m_LineStyle = 4;
    record.m_Bevel = 1;
    std::string start, thick, broken;
    m_driver.Queue([&](CDialog& dialog) {
        HWND w = dialog.GetSafeHwnd();
        auto state = [&] {
            std::string text;
            for (int i = 0; i < 4; ++i)
                text += std::string(Pushed(w, IDC_RECT_LINE_WIDTH_1 + i) ? "P" : "-") + (IsEnabled(w, IDC_RECT_LINE_WIDTH_1 + i) ? "e" : "d");
            text += " ";
            for (int i = 0; i < 6; ++i)
                text += std::string(Pushed(w, IDC_RECT_LINE_STYLE_0 + i) ? "P" : "-") + (IsEnabled(w, IDC_RECT_LINE_STYLE_0 + i) ? "e" : "d");
            text += IsEnabled(w, IDC_RECT_FRAME_EFFECT) ? " frame" : " -";
            return text + "@" + std::to_string(::SendDlgItemMessageA(w, IDC_RECT_FRAME_EFFECT, CB_GETCURSEL, 0, 0));
        };
        start = Text(w, IDC_RECT_X) + "," + Text(w, IDC_RECT_Y) + " " + Text(w, IDC_RECT_WIDTH) + "x" + Text(w, IDC_RECT_HEIGHT) + " " + state();
        Press(w, IDC_RECT_LINE_WIDTH_1 + 2);
        thick = state();
        Press(w, IDC_RECT_LINE_WIDTH_1);
        Press(w, IDC_RECT_LINE_STYLE_0 + 2);
        broken = state();
        Press(w, IDOK);
    });
    EXPECT_EQ(Run(DLG_RECTANGLE_FIGURE, &record), IDOK);
    EXPECT_EQ(start, "10,20 100x50 Pe-d-d-d -e-e-e-ePe-e -@0") << "a broken style: no thick widths, no frame effect";
    EXPECT_EQ(thick, "-e-dPe-e Pe-d-d-d-d-d -@0");
    EXPECT_EQ(broken, "Pe-d-d-d -e-ePe-e-e-e -@0");
    EXPECT_EQ(record.m_LineWidth, 1);
    EXPECT_EQ(record.m_LineStyle, 2);
    EXPECT_EQ(record.m_Bevel, 0);
}

// The figure may end on the screen's last column and row; one dot more is refused and the opened
// rectangle comes back; empty edits and sizes below 1 are refused on their edit; nothing is stored.
TEST_F(FigureDialogsTest, TheBoundsStayWithinTheScreen)
{
    const struct
    {
        const char* x;
        const char* width;
        int result;
        const char* text;
        std::string shownAfter;
    } cases[] = {
        {"220", "101", IDOK, "", "220 101"},
        {"220", "102", IDCANCEL, "The part does not fit on the screen.", "10 100"},
        {"", "100", IDCANCEL, "Enter a value from 0 to 320.", " 100"},
        {"5", "0", IDCANCEL, "The width and the height must be 1 or more.", "5 0"},
    };
    for (const auto& c : cases)
    {
        RectangleFigureRecord record;
        Place(record, 9, 10, 20, 109, 69);
        std::string shown, box;
        m_driver.Queue([&](CDialog& dialog) {
            HWND w = dialog.GetSafeHwnd();
            ::SetDlgItemTextA(w, IDC_RECT_X, c.x);
            ::SetDlgItemTextA(w, IDC_RECT_WIDTH, c.width);
            const size_t before = m_boxes.Count();
            Press(w, IDOK);
            box = m_boxes.Count() == before + 1 ? m_boxes.Last().text : "";
            shown = Text(w, IDC_RECT_X) + " " + Text(w, IDC_RECT_WIDTH);
            if (c.result == IDCANCEL)
                Press(w, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_RECTANGLE_FIGURE, &record), c.result) << c.x << " " << c.width;
        EXPECT_EQ(box.find(c.text) == 0 ? std::string(c.text) : box, c.text);
        EXPECT_EQ(shown, c.shownAfter) << c.x << " " << c.width;
        if (c.result == IDOK)
            EXPECT_EQ(record.m_EndPoint.x, 320);
        else
            EXPECT_EQ(record.m_EndPoint.x, 109) << "nothing stored";
    }
}

// Rounded or cut corners need a radius of 1 to 200 below half the width and the height; square corners
// keep the radius unchecked.
TEST_F(FigureDialogsTest, TheCornerRadiusIsCheckedForRoundedAndCutCorners)
{
    const struct
    {
        int kind;
        const char* radius;
        int result;
    } cases[] = {{1, "25", IDCANCEL}, {1, "24", IDOK}, {2, "0", IDCANCEL}, {0, "0", IDOK}, {2, "201", IDCANCEL}};
    for (const auto& c : cases)
    {
        RectangleFigureRecord record;
        Place(record, 9, 0, 0, 449, 449);
        record.m_EndPoint = CPoint(99, 49);
        std::string box;
        m_driver.Queue([&](CDialog& dialog) {
            HWND w = dialog.GetSafeHwnd();
            ::SendDlgItemMessageA(w, IDC_RECT_CORNER_KIND, CB_SETCURSEL, c.kind, 0);
            ::SendMessageA(w, WM_COMMAND, MAKEWPARAM(IDC_RECT_CORNER_KIND, CBN_SELCHANGE), 0);
            ::SetDlgItemTextA(w, IDC_RECT_CORNER_RADIUS, c.radius);
            const size_t before = m_boxes.Count();
            Press(w, IDOK);
            box = m_boxes.Count() == before + 1 ? m_boxes.Last().text : "";
            if (c.result == IDCANCEL)
                Press(w, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_RECTANGLE_FIGURE, &record), c.result) << c.kind << " " << c.radius;
        if (c.result == IDCANCEL)
            EXPECT_EQ(box, "The corner size must be 1 to 200 and less than half the width and the height.");
        else
        {
            EXPECT_EQ(record.m_CornerKind, c.kind);
            EXPECT_EQ(record.m_CornerSize, std::atoi(c.radius));
        }
    }
}

// A fixed polygon's height follows its width; the line dialog stores only the line's fields; the
// preview applies at once and keeps the dialog open while the user setting is off.
TEST_F(FigureDialogsTest, FixedPolygonsLinesAndThePreview)
{
    ColouredFigureRecord square;
    Place(square, 3, 10, 10, 29, 29);
    std::string height;
    bool heightEnabled = true;
    m_driver.Queue([&](CDialog& dialog) {
        HWND w = dialog.GetSafeHwnd();
        heightEnabled = IsEnabled(w, IDC_FILLED_HEIGHT);
        ::SetDlgItemTextA(w, IDC_FILLED_WIDTH, "25");
        height = Text(w, IDC_FILLED_HEIGHT);
        Press(w, IDOK);
    });
    EXPECT_EQ(Run(DLG_FILLED_FIGURE, &square), IDOK);
    EXPECT_FALSE(heightEnabled);
    EXPECT_EQ(height, "25");
    EXPECT_EQ(square.m_EndPoint, CPoint(34, 34));

    ColouredFigureRecord line;
    Place(line, 1, 0, 0, 99, 0);
    line.m_SecondColour = 0x123456;
    line.m_FillPattern = 7;
    m_driver.Queue([&](CDialog& dialog) {
        HWND w = dialog.GetSafeHwnd();
        Press(w, IDC_LINEFIG_LINE_WIDTH_1 + 3);
        Press(w, IDC_LINEFIG_OPTION);
        Press(w, IDC_FIGURE_PREVIEW);
        Press(w, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_LINE_FIGURE, &line), IDCANCEL) << "the preview kept the dialog open for the Cancel after it";
    EXPECT_EQ(m_entities.Count(WM_SE_APPLY_DIALOG_CHANGES), 1);
    EXPECT_EQ(line.m_LineWidth, 5) << "the preview stored the values";
    EXPECT_EQ(line.OptionFlag(), 1) << "the word the figure files keep";
    EXPECT_EQ(line.m_SecondColour, 0x123456u) << "a line has no filling";
    EXPECT_EQ(line.m_FillPattern, 7);
}

// In every build a stored line of no width kind of the row (4) pushes in no width button, its style
// button alone is pushed in, and it goes back as it came; a figure of the older screens' fixed size
// (kind 14) keeps its size edits locked.
TEST_F(FigureDialogsTest, EachBuildShowsOnlyTheStoredLinesButtonsAndLocksAFixedSize)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        m_series = library;
        ColouredFigureRecord figure;
        Place(figure, 14, 10, 10, 29, 29);
        figure.m_LineWidth = 4;
        figure.m_LineStyle = 2;
        std::string pushed;
        bool sizeEnabled = true, placeEnabled = false;
        m_driver.Queue([&](CDialog& dialog) {
            HWND w = dialog.GetSafeHwnd();
            for (int i = 0; i < 10; ++i)
                pushed += Pushed(w, IDC_FILLED_LINE_WIDTH_1 + i) ? "P" : "-";
            sizeEnabled = IsEnabled(w, IDC_FILLED_WIDTH) || IsEnabled(w, IDC_FILLED_HEIGHT);
            placeEnabled = IsEnabled(w, IDC_FILLED_X) && IsEnabled(w, IDC_FILLED_Y);
            Press(w, IDOK);
        });
        EXPECT_EQ(Run(DLG_FILLED_FIGURE, &figure), IDOK) << library;
        EXPECT_EQ(pushed, "------P---") << library << ": widths 1, 2, 3, 5, then the styles 0 to 5";
        EXPECT_FALSE(sizeEnabled) << library;
        EXPECT_TRUE(placeEnabled) << library;
        EXPECT_EQ(figure.m_LineWidth, 4) << library;
        EXPECT_EQ(figure.m_EndPoint, CPoint(29, 29)) << library;
    }
}

// The Pattern button of the rectangle and filled-figure dialogs shows the chosen pattern's icon (the
// core names it by the pattern's number): a fill colour draws only with a pattern, so the user sees
// which one is chosen.
TEST_F(FigureDialogsTest, ThePatternButtonShowsTheChosenPattern)
{
    constexpr int32_t kPattern = 10;
    constexpr int32_t kPatternIcon = 175; // the resource library's icon of pattern 10
    std::vector<int32_t> asked;
    m_core.SetScript([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_CORE_GET_PATTERN_ICON_ID)
            return 0;
        asked.push_back(*reinterpret_cast<int32_t*>(wParam));
        *reinterpret_cast<int32_t*>(lParam) = kPatternIcon;
        return 1;
    });
    for (const auto& c : {std::pair<int, int>{DLG_RECTANGLE_FIGURE, IDC_RECT_PATTERN},
                          std::pair<int, int>{DLG_FILLED_FIGURE, IDC_FILLED_PATTERN}})
    {
        RectangleFigureRecord rectangle;
        ColouredFigureRecord figure;
        ColouredFigureRecord& record = c.first == DLG_RECTANGLE_FIGURE ? rectangle : figure;
        Place(record, c.first == DLG_RECTANGLE_FIGURE ? 9 : 10, 10, 10, 49, 29);
        record.m_FillPattern = kPattern;
        LONG style = 0;
        LRESULT icon = 0;
        m_driver.Queue([&](CDialog& dialog) {
            HWND button = ::GetDlgItem(dialog.GetSafeHwnd(), c.second);
            style = ::GetWindowLongA(button, GWL_STYLE);
            icon = ::SendMessageA(button, BM_GETIMAGE, IMAGE_ICON, 0);
            Press(dialog.GetSafeHwnd(), IDCANCEL);
        });
        EXPECT_EQ(Run(c.first, &record), IDCANCEL);
        EXPECT_NE(0, style & BS_ICON) << c.first << ": the button shows an icon";
        EXPECT_NE(0, icon) << c.first << ": the pattern's icon";
    }
    EXPECT_EQ(std::vector<int32_t>({kPattern, kPattern}), asked);
}

// Each dialog's key table (216 for the rectangle and closed figures, 220 for lines) reaches it before
// any other handling: Alt+V previews in all three, the line dialog's table has no fill colour or
// pattern key.
TEST_F(FigureDialogsTest, TheKeyTablesOfTheDialogsPreviewAndKnowOnlyTheirControls)
{
    const struct
    {
        int code;
        int32_t type;
        WPARAM key;
        bool translated;
    } cases[] = {
        {DLG_RECTANGLE_FIGURE, 9, 'V', true},
        {DLG_FILLED_FIGURE, 10, 'V', true},
        {DLG_LINE_FIGURE, 1, 'V', true},
        {DLG_LINE_FIGURE, 1, 'F', false},
        {DLG_LINE_FIGURE, 1, 'P', false},
        {DLG_RECTANGLE_FIGURE, 9, 'Q', false},
    };
    for (const auto& c : cases)
    {
        RectangleFigureRecord rectangle;
        ColouredFigureRecord figure;
        ColouredFigureRecord& record = c.code == DLG_RECTANGLE_FIGURE ? rectangle : figure;
        Place(record, c.type, 10, 10, 49, 29);
        BOOL translated = !c.translated;
        int previews = -1;
        m_driver.Queue([&](CDialog& dialog) {
            BYTE keys[256] = {};
            ::GetKeyboardState(keys);
            const BYTE alt = keys[VK_MENU];
            keys[VK_MENU] = 0x80;
            ::SetKeyboardState(keys);
            const int before = m_entities.Count(WM_SE_APPLY_DIALOG_CHANGES);
            MSG key = {dialog.GetSafeHwnd(), WM_SYSKEYDOWN, c.key, 0x20000001, 0, {0, 0}};
            translated = dialog.PreTranslateMessage(&key);
            previews = m_entities.Count(WM_SE_APPLY_DIALOG_CHANGES) - before;
            keys[VK_MENU] = alt;
            ::SetKeyboardState(keys);
            Press(dialog.GetSafeHwnd(), IDCANCEL);
        });
        EXPECT_EQ(Run(c.code, &record), IDCANCEL);
        SCOPED_TRACE(std::to_string(c.code) + " Alt+" + static_cast<char>(c.key));
        EXPECT_EQ(translated != FALSE, c.translated);
        EXPECT_EQ(previews, c.key == 'V' ? 1 : 0);
    }
}
} // namespace FigureDialogsTests
