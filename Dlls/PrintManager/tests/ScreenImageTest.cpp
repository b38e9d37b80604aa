// The screen pictures: which pictures a mode prints and at what size, and the rendered bitmap checked by
// a few pixels (background, border, the core's drawing, overlays, the title bar, the colour swap).
#include <vector>

#include "CBaseScreenReportWriter.h"
#include "CDC.h"
#include "InstallationFolder.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PrintManagerSeries.h"
#include "ReportFixture.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenImage.h"
#include "SlotTable.h"

namespace ScreenImageTests
{
// The background differs from the red, white and black used here, so a single pixel tells which
// drawing step reached it last.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBackground = RGB(0, 128, 0);

// Reads one pixel through a temporary memory DC. GDI lets a bitmap be selected into just one DC at
// a time, so the caller must not have it selected elsewhere; the old object is selected back
// before the DC goes, which leaves the bitmap free to be used again or deleted. A point outside
// the bitmap gives CLR_INVALID, which equals none of the colours above.
COLORREF PixelOf(HBITMAP bitmap, int x, int y)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    const COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return colour;
}

// Renders a 320 by 240 screen, number 12, against three scripted windows: the core that draws
// objects, the screen entities that exchange view options, and the project manager that supplies
// the records of overlay screens. The scripts log what they were asked, and tests change m_screen,
// m_settings and m_renderAnswer before they render.
class ScreenImageTest : public ReportFixture
{
protected:
    ScreenImageTest()
        : m_core(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
                  if (message == WM_CORE_LOAD_SCREEN_OBJECTS)
                      ++m_loads;
                  if (message == WM_CORE_RELEASE_SCREEN_OBJECTS)
                      ++m_releases;
                  // Load and release requests are counted and answered with success; only a render
                  // request goes on to draw.
                  if (message != WM_CORE_RENDER_SCREEN_OBJECTS)
                      return 1;
                  // The core draws a red square at (10, 10) of each screen it renders.
                  HDC dc = reinterpret_cast<CDC*>(wParam)->GetSafeHdc();
                  // The viewport origin shows where the picture code placed this screen. The
                  // square is drawn in logical coordinates and moves with it: with an origin of
                  // (40, 30) it covers x 50 to 59 and y 40 to 49.
                  POINT origin = {};
                  GetViewportOrgEx(dc, &origin);
                  m_rendered.push_back({record->ScreenNumber(), origin});
                  RECT square = {10, 10, 20, 20};
                  HBRUSH red = CreateSolidBrush(kRed);
                  FillRect(dc, &square, red);
                  DeleteObject(red);
                  return m_renderAnswer;
              }),
          m_entities(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_SE_EXCHANGE_VIEW_SCALE)
                      return 0;
                  const auto* options = reinterpret_cast<EditorViewOptions*>(lParam);
                  // The script logs the options and writes nothing back, so the second exchange of
                  // a pair carries the same values as the first.
                  m_exchanges.push_back({options->m_Word3, options->m_ViewKind, options->m_ShapeFilter});
                  return 1;
              }),
          m_manager(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // Number 99 plays a screen that the project does not have. For others only the
                  // kind and number are filled in.
                  if (message != WM_PM_GET_SCREEN_RECORD || wParam == 99)
                      return 0;
                  auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
                  record->ScreenKind() = 0;
                  record->ScreenNumber() = static_cast<int32_t>(wParam);
                  return 1;
              })
    {
        PutDouble(SLOT_CORE, m_core);
        PutDouble(SLOT_SCREEN_ENTITIES, m_entities);
        PutDouble(SLOT_PROJECT_MANAGER, m_manager);
        m_screen.ScreenKind() = 0;
        m_screen.ScreenNumber() = 12;
        m_screen.ScreenWidth() = 320;
        m_screen.ScreenHeight() = 240;
        m_screen.BackgroundColour() = kBackground;
    }
    // Adds a linked screen as number, x, y. The list takes the new record over, so the caller must
    // not delete it.
    void AddOverlay(uint16_t number, uint16_t x, uint16_t y)
    {
        auto* entry = new SmallFlagsRecord;
        entry->m_field2 = {number, x, y};
        m_screen.LinkedScreens().Add(TakeOwnership(entry));
    }
    // Uses a fresh writer and DC for each call, with the settings as they stand at that moment.
    // The bitmap belongs to the caller, who has to delete it; the result is null for a screen
    // without a size.
    HBITMAP Render()
    {
        CBaseScreenReportWriter writer(&m_settings, SevaPrintManagerSeries());
        CDC context;
        context.CreateCompatibleDC(nullptr);
        return ScreenImage(writer, m_settings).Render(context, m_screen);
    }

    struct Rendered
    {
        int32_t screen;
        POINT origin;
    };
    struct Exchange
    {
        int32_t state, printing, shapeFilter;
        bool operator==(const Exchange& other) const
        {
            return state == other.state && printing == other.printing && shapeFilter == other.shapeFilter;
        }
    };
    RecordingWindow m_core;
    RecordingWindow m_entities;
    RecordingWindow m_manager;
    ScreenFileRequest m_screen;
    std::vector<Rendered> m_rendered;
    std::vector<Exchange> m_exchanges;
    LRESULT m_renderAnswer = 1;
    int m_loads = 0;
    int m_releases = 0;
};

// The percentage comes from the screen kind: kinds 0 and 1 use m_ScreenZoom, so 320x240 at 50
// gives 160x120, and kind 2 uses m_LibraryZoom, so 25 gives 80x60. Mode 0 prints the picture under
// text 509, mode 1 the one under 510, mode 2 both in that order, and mode 3 leaves just the rule.
TEST_F(ScreenImageTest, ModesChooseThePicturesAndThePercentageTheirSize)
{
    const struct
    {
        int32_t mode;
        int32_t kind;
        std::vector<std::string> calls;
    } cases[] = {
        {0, 0, {"DrawRule(1)", "PrintTextIdLine(509,1)", "DrawBitmap(bitmap,160x120,2)"}},
        {1, 0, {"DrawRule(1)", "PrintTextIdLine(510,1)", "DrawBitmap(bitmap,160x120,2)"}},
        {2,
         1,
         {"DrawRule(1)", "PrintTextIdLine(509,1)", "DrawBitmap(bitmap,160x120,2)", "PrintTextIdLine(510,1)",
          "DrawBitmap(bitmap,160x120,2)"}},
        {2,
         2,
         {"DrawRule(1)", "PrintTextIdLine(509,1)", "DrawBitmap(bitmap,80x60,2)", "PrintTextIdLine(510,1)",
          "DrawBitmap(bitmap,80x60,2)"}},
        {3, 0, {"DrawRule(1)"}},
    };
    m_settings.m_ScreenZoom = 50;
    m_settings.m_LibraryZoom = 25;
    for (const auto& c : cases)
    {
        // The journal and the exchange log outlive one pass of the loop and have to start empty
        // for each case.
        RecordingOutputDevice::Journal().clear();
        m_exchanges.clear();
        m_settings.m_ScreenImageMode = c.mode;
        m_screen.ScreenKind() = c.kind;
        CBaseScreenReportWriter writer(&m_settings, SevaPrintManagerSeries());
        ScreenImage(writer, m_settings).Print(m_screen);
        EXPECT_TRUE(CallsAre(RecordingOutputDevice::Journal(), c.calls))
            << "mode " << c.mode << " kind " << c.kind;
        // Each picture exchanges the options twice, once to set them and once to put them back, so
        // an odd count would mean a missing return. Mode 3 makes no picture and passes with zero.
        EXPECT_EQ(m_exchanges.size() % 2, 0u) << "the options go back to the library";
    }
    // Mode 2: the first picture draws with state 1, the second with 0, both marked as printing.
    const std::vector<Exchange> both = {{1, 1, 1}, {1, 1, 1}, {0, 1, 1}, {0, 1, 1}};
    m_settings.m_ScreenImageMode = SCREEN_IMAGE_BOTH;
    m_exchanges.clear();
    CBaseScreenReportWriter writer(&m_settings, SevaPrintManagerSeries());
    ScreenImage(writer, m_settings).Print(m_screen);
    EXPECT_TRUE(m_exchanges == both);
}

TEST_F(ScreenImageTest, RenderedScreenHasItsBackgroundBorderAndObjects)
{
    HBITMAP bitmap = Render();
    ASSERT_NE(bitmap, nullptr);
    BITMAP info = {};
    GetObjectA(bitmap, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 320);
    EXPECT_EQ(info.bmHeight, 240);
    // The border takes the outermost pixels, (0, 0) and (width - 1, height - 1). The point (100,
    // 100) lies clear of both the border and the red square.
    EXPECT_EQ(PixelOf(bitmap, 0, 0), kBlack);
    EXPECT_EQ(PixelOf(bitmap, 319, 239), kBlack);
    EXPECT_EQ(PixelOf(bitmap, 100, 100), kBackground);
    EXPECT_EQ(PixelOf(bitmap, 15, 15), kRed);
    DeleteObject(bitmap);

    m_screen.ScreenWidth() = 0;
    EXPECT_EQ(Render(), nullptr) << "a screen without a size has no picture";
}

TEST_F(ScreenImageTest, ColourSwapTurnsBlackAndWhiteAndKeepsOtherColours)
{
    // The swap works on the finished picture, so it changes the border and background alike, and
    // red has to come through untouched.
    m_settings.m_InvertImage = 1;
    m_screen.BackgroundColour() = kWhite;
    HBITMAP bitmap = Render();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(PixelOf(bitmap, 100, 100), kBlack); // the white background
    EXPECT_EQ(PixelOf(bitmap, 319, 100), kWhite); // the black border, outside the new frame
    EXPECT_EQ(PixelOf(bitmap, 317, 100), kBlack); // the frame drawn after the swap
    EXPECT_EQ(PixelOf(bitmap, 15, 15), kRed);
    DeleteObject(bitmap);
}

TEST_F(ScreenImageTest, OverlaysDrawAtTheirPlacesSkippingMissingScreensAndTheScreenItself)
{
    m_settings.m_BaseScreenDrawStep = 1;
    AddOverlay(3, 40, 30);
    AddOverlay(99, 0, 0); // the project has no such screen
    AddOverlay(12, 5, 5); // the printed screen itself
    m_screen.OwnIndex() = 1;
    HBITMAP bitmap = Render();
    ASSERT_NE(bitmap, nullptr);
    // Three renders are expected: the screen, overlay 3 at its place, and the screen once more.
    // The last has origin x 0 and not 5, so it is the screen's own drawing and not the overlay
    // entry that names screen 12.
    ASSERT_EQ(m_rendered.size(), 3u);
    EXPECT_EQ(m_rendered[0].screen, 12);
    EXPECT_EQ(m_rendered[1].screen, 3);
    EXPECT_EQ(m_rendered[1].origin.x, 40);
    EXPECT_EQ(m_rendered[1].origin.y, 30);
    EXPECT_EQ(m_rendered[2].screen, 12);
    EXPECT_EQ(m_rendered[2].origin.x, 0);
    // Overlay 3 is the one linked screen that gets loaded, and its load must be paired with one
    // release.
    EXPECT_EQ(m_loads, 1);
    EXPECT_EQ(m_releases, 1);
    EXPECT_EQ(PixelOf(bitmap, 55, 45), kRed); // the overlay's square, moved by its place
    DeleteObject(bitmap);

    m_rendered.clear();
    // An answer of 0 stops the rendering after the first request, so the log holds one entry in
    // place of three.
    m_renderAnswer = 0; // the core draws nothing of its own: no overlays either
    DeleteObject(Render());
    EXPECT_EQ(m_rendered.size(), 1u);
}

// With an empty name and both icons off, nothing is drawn over the middle of the bar at x 50. Row
// 19 must still belong to the bar and row 21 to the background, which holds the bar's lower edge
// between them.
TEST_F(ScreenImageTest, PopupTitleBarSpansTheScreenOnlyWhenItsFlagIsSet)
{
    m_screen.ScreenKind() = 1;
    m_screen.ScreenWidth() = 100;
    m_screen.ScreenName() = "";
    m_screen.LeftIconFlag() = 0;
    m_screen.RightIconFlag() = 0;
    // The caption colour depends on the user's Windows settings, so it is read at run time and not
    // written as a constant.
    const COLORREF bar = GetSysColor(COLOR_ACTIVECAPTION);
    for (uint32_t flag : {1u, 0u})
    {
        m_screen.TitleBarFlag() = flag;
        HBITMAP bitmap = Render();
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(PixelOf(bitmap, 50, 19), flag == 1 ? bar : kBackground) << "flag " << flag;
        EXPECT_EQ(PixelOf(bitmap, 50, 21), kBackground);
        DeleteObject(bitmap);
    }
}

// The title bar's buttons come from the program's own resources.
TEST(TitleBarButtons, TheProgramCarriesBothButtonBitmaps)
{
    // Loading as a data file gives access to the resources without running the program's code. The
    // module stays loaded until both bitmaps have been read.
    HMODULE program =
        LoadLibraryExA(InstalledFile("Vistrel-VQ2.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    for (int id : {209, 210})
    {
        HBITMAP button = LoadBitmapA(program, MAKEINTRESOURCEA(id));
        ASSERT_NE(button, nullptr) << id;
        BITMAP info = {};
        GetObjectA(button, sizeof(info), &info);
        // A missing resource stops the test at the assertion above, and a wrong size is reported
        // with its id.
        EXPECT_EQ(info.bmWidth, 20) << id;
        EXPECT_EQ(info.bmHeight, 20) << id;
        DeleteObject(button);
    }
    FreeLibrary(program);
}
} // namespace ScreenImageTests
