// The screen editing views over the installed screen-object library and grid-frame manager: screens
// opened through the workspace as the project manager opens them, painted into the view's content
// bitmap at zoom 1 exactly as the library draws the same objects into a memory context, stretched once
// for the zoom, left as they were while the redraw flag is 0; their scrollable area, grid snapping,
// overlay layers, zoom command, object tips, and a popup's title bar and drag limits.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "CCmdUI.h"
#include "CDC.h"
#include "CPrintPreviewWnd.h"
#include "CView.h"
#include "TestPdfQueue.h"
#include "CSevaWorkspace.h"
#include "CWinApp.h"
#include "ComponentLibraries.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "CoreResources.h"
#include "Frame/CSevaMainFrame.h"
#include "InstallationFolder.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CSevaPopupScreenView.h"
#include "Screens/CSevaScreenView.h"
#include "Screens/ScreenObjectCache.h"
#include "Screens/ScreenViewCommands.h"
#include "ScreenViewHost.h"
#include "Contracts/PictureManager/PictureSaveRequest.h"
#include "FileDialogAnswerer.h"
#include "MessageBoxAnswerer.h"
#include "CDialog.h"
#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "DialogDriver.h"
#include "Module.h"
#include "Module.h"
#include "Screens/CPreviewScreenFrame.h"
#include "Screens/CPictureSaveAsDlg.h"
#include "Screens/CSevaPreviewScreenView.h"
#include "TempFolder.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace SevaScreenViewTests
{
// The default screen size, used by Screen() and handed to the host. Many expected numbers are
// written out from it: 800 x 600 at zoom 2, 600 x 450 at 1.5, and snap cases just beyond 800 and
// 600. Changing either constant means recomputing those literals.
constexpr int kWidth = 400;
constexpr int kHeight = 300;
// Differs from the figure colours used below and from the light grey beside the screen, so a
// single dot tells which of them was drawn there.
constexpr COLORREF kBackground = RGB(0, 0, 160);

// A figure as a serializer hands it to the library.
struct Figure
{
    int32_t typeCode;
    RECT box;
    COLORREF line;
    int32_t fill; // 1 none
};

// A bitmap copied out as top-down rows of 32-bit dots. An unreadable bitmap leaves width and
// height 0 and no values, and At does no bounds check, so a test should assert the size or the
// handle before reading a dot that may not exist.
struct Pixels
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> values;
    // In a picture 401 dots wide, dot (5, 2) is value 2 * 401 + 5 = 807. The mask drops the unused
    // fourth byte. What remains is 0xRRGGBB, the reverse byte order of a COLORREF, so expected
    // colours go through Stored() instead of being compared directly.
    uint32_t At(int x, int y) const { return values[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
};

// The bitmap must not be selected into a device context when this runs, because GetDIBits requires
// that; callers put the previous bitmap back first. A null handle gives the empty picture.
Pixels ReadPixels(HBITMAP bitmap)
{
    Pixels pixels;
    BITMAP info = {};
    if (bitmap == nullptr || GetObjectA(bitmap, sizeof(info), &info) == 0)
        return pixels;
    pixels.width = info.bmWidth;
    pixels.height = info.bmHeight;
    BITMAPINFO format = {};
    // The negative height asks for top-down rows, so value 0 is the top left dot; a positive one
    // would return the picture upside down. At 32 bits a row needs no padding, which is why width
    // times height values are enough.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), info.bmWidth, -info.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    pixels.values.resize(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.values.data(), &format,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The colour a context of the screen's depth stores for an RGB value, as GetDIBits reads it back.
uint32_t Stored(COLORREF colour)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made compatible with the screen and not with the memory context: a fresh memory context
    // holds a 1 x 1 monochrome bitmap, and a bitmap compatible with that would store only two
    // colours.
    HBITMAP one = CreateCompatibleBitmap(screen, 1, 1);
    HGDIOBJ previous = SelectObject(memory, one);
    SetPixel(memory, 0, 0, colour);
    SelectObject(memory, previous);
    Pixels read = ReadPixels(one);
    DeleteObject(one);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return read.At(0, 0);
}

// Every type code other than TYPE_RECTANGLE gets an ellipse record. The owner key is not set here,
// so a test that inserts the record into an open document sets it to that screen's key first.
std::shared_ptr<FigureRecord> RecordOf(const Figure& figure)
{
    std::shared_ptr<ColouredFigureRecord> record;
    if (figure.typeCode == TYPE_RECTANGLE)
        record = std::make_shared<RectangleFigureRecord>();
    else
        record = std::make_shared<EllipseFigureRecord>();
    record->m_TypeCode = figure.typeCode;
    record->m_StartPoint = CPoint(figure.box.left, figure.box.top);
    record->m_EndPoint = CPoint(figure.box.right, figure.box.bottom);
    record->m_LineColour = figure.line;
    // The second colour equals the line colour, so a figure with fill 2 reads as one colour at its
    // edge and inside. The tests can then probe any dot well inside it and expect the line colour.
    record->m_SecondColour = figure.line;
    record->m_FillPattern = figure.fill;
    record->m_LineWidth = 1;
    return record;
}

// Keeps the order of the figures, which tests rely on when they address an object by its index,
// such as 1 for the ellipse of kFigures.
ScreenViewHost::Records RecordsOf(const std::vector<Figure>& figures)
{
    ScreenViewHost::Records records;
    for (const Figure& figure : figures)
        records.push_back(RecordOf(figure));
    return records;
}

// Starts a main frame with a workspace for each test and stops it afterwards. A test usually
// registers the objects under a key, opens a screen with that key, changes the view, paints it,
// and then reads either the content bitmap (unzoomed) or the window (zoomed and scrolled).
class SevaScreenViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stands in for the zoom dialog: it writes m_dialogZoom through lParam and returns
        // m_dialogAnswer, both read at the time of the call, so a test can change them at any
        // point. The zoom is written even when the answer is IDCANCEL, so the view has to go by
        // the answer. Other messages and dialog codes get 0.
        m_views.DialogLoader().SetScript(
            [this](UINT message, WPARAM code, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_ZOOM_PERCENT)
                    return 0;
                *reinterpret_cast<float*>(lParam) = m_dialogZoom;
                return m_dialogAnswer;
            });
        // When this assertion fails, SetUp returns and the test body is skipped, but TearDown
        // still runs and calls Stop on a host that did not start.
        ASSERT_TRUE(m_views.Start({0, 0, 900, 760}));
        m_frame = m_views.Frame();
        // Each test starts with the grid hidden and snapping off, so dragged points and sampled
        // dots depend on the view alone. The snapping test sends settings of its own for each
        // case.
        GridFrameSettings grid;
        grid.m_GridShown = 0;
        grid.m_SnapOn = 0;
        grid.m_GridKind = 1;
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_APPLY_SETTINGS, 0, reinterpret_cast<LPARAM>(&grid));
    }
    void TearDown() override { m_views.Stop(); }

    // A record with one key serving as owner key and screen number, and a kind of 0 for a base
    // screen or 1 for a popup. It is returned by value so that a test can add title bar flags,
    // linked screens or another size before opening it.
    static ScreenFileRequest Screen(uint32_t key, int32_t kind)
    {
        ScreenFileRequest record;
        record.m_OwnerKey = key;
        record.ScreenKind() = kind;
        record.ScreenNumber() = static_cast<int32_t>(key);
        record.ScreenName() = "Line";
        record.ScreenWidth() = kWidth;
        record.ScreenHeight() = kHeight;
        record.BackgroundColour() = kBackground;
        return record;
    }

    // Returns a value, so it can only use EXPECT, and a failed opening still returns null. Callers
    // follow it with ASSERT_NE before they use the view.
    CSevaScreenView* Open(ScreenFileRequest record)
    {
        CSevaScreenView* view = m_views.Open(record);
        EXPECT_NE(view, nullptr) << "screen " << record.m_OwnerKey;
        return view;
    }

    // UpdateWindow sends WM_PAINT only when something is invalid, hence the Invalidate before it.
    // The message is handled before the call returns, so the content bitmap and the window can be
    // read straight after.
    static void Paint(CSevaScreenView& view)
    {
        view.Invalidate(FALSE);
        view.UpdateWindow();
    }

    // The library's own drawing of the document's objects over the same backgrounds, at zoom 1.
    Pixels LibraryDrawing(CSevaScreenView& view, SIZE size)
    {
        // Builds the reference picture without the view's paint code, in the order the view must
        // match: light grey everywhere, the screen's colour, then the objects. Each caller has its
        // screen at zoom 1 at that moment.
        CScreenDocBase* document = view.GetScreenDocument();
        HDC screen = GetDC(nullptr);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
        ReleaseDC(nullptr, screen);
        HGDIOBJ previous = SelectObject(dc.GetSafeHdc(), bitmap);
        RECT all = {0, 0, size.cx, size.cy};
        FillRect(dc.GetSafeHdc(), &all, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        // FillRect leaves out the right and bottom edge, so the added 1 colours dots 0 to 400 of a
        // screen 400 wide. That matches the content bitmap of 401 x 301; without it the last
        // column and row would stay grey.
        RECT area = {0, 0, document->GetScreenRecord().ScreenWidth() + 1,
                     document->GetScreenRecord().ScreenHeight() + 1};
        HBRUSH fill = CreateSolidBrush(dc.GetNearestColor(document->GetScreenRecord().BackgroundColour()));
        FillRect(dc.GetSafeHdc(), &area, fill);
        DeleteObject(fill);
        // The message swaps options: after the first call the library draws with the frame's
        // options and this variable holds the library's earlier ones, which the second call gives
        // back. Leaving out the second call would make later drawings, and the preview's checks of
        // restored options, depend on this helper.
        EditorViewOptions options;
        m_frame->GetViewOptions(options);
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, reinterpret_cast<LPARAM>(&options));
        ScreenObjectRecord packet;
        document->CopyObjectsTo(packet.m_Objects);
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&dc),
                   reinterpret_cast<LPARAM>(&packet));
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, reinterpret_cast<LPARAM>(&options));
        // The bitmap has to leave the context before it is read, and DeleteObject would also fail
        // on a bitmap that is still selected.
        SelectObject(dc.GetSafeHdc(), previous);
        Pixels pixels = ReadPixels(bitmap);
        DeleteObject(bitmap);
        return pixels;
    }

    // The picture the view keeps between paints, at zoom 1 whatever the document's zoom. A view
    // without a bitmap gives a picture of width 0.
    static Pixels Content(CSevaScreenView& view)
    {
        return ReadPixels(static_cast<HBITMAP>(view.GetContentBitmap().GetSafeHandle()));
    }

    // What the window shows in its client area.
    static Pixels Window(CSevaScreenView& view)
    {
        // Copies the dots from the window itself, so the result is in client coordinates after
        // zoom and scrolling. It triggers no paint; the caller makes sure that the window is up to
        // date.
        RECT client;
        view.GetClientRect(&client);
        HDC window = GetDC(view.GetSafeHwnd());
        HDC memory = CreateCompatibleDC(window);
        HBITMAP bitmap = CreateCompatibleBitmap(window, client.right, client.bottom);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, client.right, client.bottom, window, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        Pixels pixels = ReadPixels(bitmap);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(view.GetSafeHwnd(), window);
        return pixels;
    }

    // The size starts at -1 x -1, so a handler that answers 1 without filling it in is noticed.
    // With unscaled TRUE the answer is in screen units, otherwise multiplied by the zoom: 400 x
    // 300 at zoom 1.5 gives 600 x 450 for FALSE.
    static CSize Extent(CSevaScreenView& view, BOOL unscaled)
    {
        int32_t size[2] = {-1, -1};
        EXPECT_EQ(view.SendMessage(WM_SCREEN_VIEW_GET_EXTENT, unscaled, reinterpret_cast<LPARAM>(size)), 1);
        return CSize(size[0], size[1]);
    }

    // The answer is 1 even for a refused zoom of 0 or -1, so this shows only that the view handled
    // the message. Whether the zoom changed has to be read from the document.
    static void SetZoom(CSevaScreenView& view, float zoom)
    {
        EXPECT_EQ(ScreenViewHost::SetZoom(view, zoom), 1);
    }

    // Puts a base screen of the default size in the cache under its key, so that another screen
    // can link it as an overlay. Objects and background for the key are registered before this
    // call.
    void Cache(uint32_t key) { EXPECT_EQ(m_views.Cache(Screen(key, 0)), 1); }

    ScreenViewHost m_views{kWidth, kHeight};
    // Borrowed from m_views in SetUp and not deleted here.
    CSevaMainFrame* m_frame = nullptr;
    // What the scripted zoom dialog writes and returns. 1.5 is also the value that the zoom
    // command's test expects to reach the project manager.
    float m_dialogZoom = 1.5f;
    LRESULT m_dialogAnswer = IDOK;
};

// Laid out so that probes are unambiguous: (70, 60) is in the filled rectangle, (180, 90), (195,
// 90) and (195, 130) are in the filled ellipse, (5, 5) and (100, 120) touch no figure. The third
// figure has no fill, so (200, 200) inside it still shows the background.
const std::vector<Figure> kFigures = {{TYPE_RECTANGLE, {20, 30, 120, 90}, RGB(255, 0, 0), 2},
                                      {TYPE_ELLIPSE, {150, 40, 260, 140}, RGB(0, 200, 0), 2},
                                      {TYPE_RECTANGLE, {60, 160, 330, 250}, RGB(255, 255, 0), 1}};

TEST_F(SevaScreenViewTest, PaintsTheScreenAsTheLibraryDrawsItAndStretchesItOnceForTheZoom)
{
    m_views.SetScreenObjects(7, RecordsOf(kFigures));
    CSevaScreenView* view = Open(Screen(7, 0));
    ASSERT_NE(view, nullptr);
    Paint(*view);
    const Pixels content = Content(*view);
    ASSERT_EQ(content.width, kWidth + 1) << "the screen and one dot, at scroll position 0";
    ASSERT_EQ(content.height, kHeight + 1);
    const Pixels expected = LibraryDrawing(*view, {content.width, content.height});
    EXPECT_TRUE(content.values == expected.values) << "the content bitmap is the library's drawing at zoom 1";
    EXPECT_EQ(content.At(70, 60), Stored(RGB(255, 0, 0))) << "a filled figure is in the picture";
    EXPECT_EQ(content.At(5, 5), Stored(kBackground));

    SetZoom(*view, 2.0f);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
    Paint(*view);
    const Pixels shown = Window(*view);
    // The probes below reach x = 180 * 2 + 1 = 361 and y = 120 * 2 + 1 = 241, so the window must
    // be larger than that before At may be used.
    ASSERT_GT(shown.width, 400);
    ASSERT_GT(shown.height, 250);
    // At zoom 2 a content dot covers two window dots each way: panel x 70 covers 140 and 141.
    // Adding 1 reads the second of the pair, which would show the neighbour's colour if the
    // stretch were off by one dot.
    for (const POINT& panel : {POINT{70, 60}, POINT{180, 90}, POINT{5, 5}, POINT{100, 120}})
        EXPECT_EQ(shown.At(panel.x * 2 + 1, panel.y * 2 + 1), content.At(panel.x, panel.y))
            << "panel dot " << panel.x << "," << panel.y << " at twice its place";

    // Scrolling composes the frame from the cached content: the objects are not drawn again.
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    // No Paint call follows the scroll message, so the window must already show the new position
    // when the message returns.
    const CPoint scroll = view->GetScrollPosition();
    EXPECT_GT(scroll.y, 0);
    const Pixels scrolled = Window(*view);
    // Content dot (195, 130) lies at (391, 261) of the zoomed view, and the scroll position is
    // subtracted to find it in the window. It is a dot low in the ellipse, compared with the
    // content read before scrolling.
    EXPECT_EQ(scrolled.At(195 * 2 + 1 - scroll.x, 130 * 2 + 1 - scroll.y), content.At(195, 130));
    EXPECT_EQ(content.At(195, 130), Stored(RGB(0, 200, 0)));
    EXPECT_TRUE(view->GetRedrawFlag());

    // A client point becomes the view point the scrolled view's prepared context gives it.
    CPoint point(7, 11);
    // Only the scroll position is added; the zoom of 2 is not divided out. The result is therefore
    // a point of the zoomed view, not of the screen's own units.
    view->ToLogical(point);
    EXPECT_EQ(point, CPoint(7 + scroll.x, 11 + scroll.y));
    HDC client = GetDC(view->GetSafeHwnd());
    CDC prepared;
    // The CDC only borrows the handle. Detach has to come before ReleaseDC and before the CDC is
    // destroyed, since its destructor deletes whatever context is still attached.
    prepared.Attach(client);
    view->PrepareDC(&prepared);
    CPoint byContext(7, 11);
    DPtoLP(client, &byContext, 1);
    prepared.Detach();
    ReleaseDC(view->GetSafeHwnd(), client);
    EXPECT_EQ(point, byContext);
}

namespace
{
// The page of a print preview played at the screen's size: one view pixel a page pixel.
Pixels PageAtScreenSize(const CPrintPreviewWnd& preview)
{
    // The metafile's frame is in hundredths of a millimetre, 2540 to the inch, so a right edge of
    // 21000 at 96 dots per inch becomes 794 dots. Only the right and bottom are used: the page is
    // taken to start at 0, 0.
    HDC screen = GetDC(nullptr);
    ENHMETAHEADER header = {};
    GetEnhMetaFileHeader(preview.GetPage(), sizeof header, &header);
    const RECT page = {0, 0, MulDiv(header.rclFrame.right, GetDeviceCaps(screen, LOGPIXELSX), 2540),
                       MulDiv(header.rclFrame.bottom, GetDeviceCaps(screen, LOGPIXELSY), 2540)};
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, page.right, page.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // The metafile draws only its own records and leaves the rest of the bitmap alone, so the
    // paper has to be white before it is played.
    FillRect(memory, &page, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    PlayEnhMetaFile(memory, preview.GetPage(), &page);
    SelectObject(memory, previous);
    DeleteDC(memory);
    Pixels pixels = ReadPixels(bitmap);
    DeleteObject(bitmap);
    return pixels;
}
} // namespace

// The print commands of the ribbon frame reach the active screen's view, which prints the screen as
// it draws it, at its size on the screen: the preview's page holds the figures where the view shows
// them, and a direct print gives the queue one page named after the screen.
TEST_F(SevaScreenViewTest, TheScreenPrintsAndPreviewsAsItIsDrawn)
{
    TestPdfQueue queue;
    if (!queue.IsAvailable())
        GTEST_SKIP() << "the run has no print spooler";
    m_views.SetScreenObjects(7, RecordsOf(kFigures));
    CSevaScreenView* view = Open(Screen(7, 0));
    ASSERT_NE(view, nullptr);
    CWinApp* app = AfxGetApp();
    // The printer choice is global to the application. The test insists on finding none, sets its
    // own, and puts null back, so it neither overwrites nor leaks a choice made elsewhere.
    ASSERT_EQ(app->m_hDevNames, nullptr);
    app->m_hDevNames = TestPdfQueue::DevNames();

    m_frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    // The preview is a window of its own, found by its class name. FromHandlePermanent returns
    // null both for no window and for a window that has no CWnd object in this thread, so the
    // assertion covers either case.
    auto* preview = static_cast<CPrintPreviewWnd*>(
        CWnd::FromHandlePermanent(FindWindowA(CPrintPreviewWnd::kClassName, nullptr)));
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->GetPage(), nullptr);
    const Pixels page = PageAtScreenSize(*preview);
    ASSERT_GT(page.width, kWidth);
    for (const POINT& panel : {POINT{70, 60}, POINT{195, 90}, POINT{5, 5}, POINT{200, 200}})
    {
        const uint32_t shown = page.At(panel.x, panel.y);
        const uint32_t drawn = LibraryDrawing(*view, {kWidth + 1, kHeight + 1}).At(panel.x, panel.y);
        EXPECT_EQ(shown, drawn) << "panel dot " << panel.x << "," << panel.y;
    }
    EXPECT_EQ(page.At(kWidth + 40, 40), Stored(RGB(255, 255, 255))) << "the paper beside the screen";
    preview->SendMessage(WM_COMMAND, CPrintPreviewWnd::kCloseButton, 0);
    EXPECT_TRUE(IsWindowEnabled(m_frame->GetSafeHwnd()));

    // Taken before printing, so that the wait below can tell the new file from ones already in the
    // queue's folder.
    const std::vector<std::string> before = queue.Pdfs();
    m_frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
    CString title = view->GetScreenDocument()->GetTitle();
    title.Trim(); // the number's leading blank
    const std::string pdf = queue.WaitForNewPdfTitled(before, static_cast<LPCSTR>(title));
    // Freed and reset before the result is asserted, so a missing PDF does not leave the test
    // printer selected for later tests.
    GlobalFree(app->m_hDevNames);
    app->m_hDevNames = nullptr;
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(queue.PagesOf(pdf), 1);
    EXPECT_FALSE(view->GetScreenDocument()->IsModified()) << "printing changes nothing";
}

// As when a frame is shown or uncovered: the frame and its view are invalid together, the frame
// paints first and the view still gets its own paint.
TEST_F(SevaScreenViewTest, AFramePaintedWithItsViewLeavesTheViewItsOwnPaint)
{
    m_views.SetScreenObjects(9, RecordsOf({kFigures[0]}));
    CSevaScreenView* view = Open(Screen(9, 0));
    ASSERT_NE(view, nullptr);
    CFrameWnd* frame = view->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    std::shared_ptr<FigureRecord> record = RecordOf(kFigures[1]);
    // RecordOf leaves the owner key unset; here the record is given the key of the screen it is
    // inserted into.
    record->m_OwnerKey = 9;
    // The document is handed the object by reference, and the unique_ptr goes on owning the
    // original and deletes it at the end of the test.
    std::unique_ptr<CObjectGroupItem> added(ScreenViewHost::CreateObject(*record));
    ASSERT_NE(added, nullptr);
    ASSERT_TRUE(view->GetScreenDocument()->InsertObjectCopy(*added, 0));

    // Invalidates the frame and its children but paints nothing yet; the UpdateWindow on the frame
    // then starts the painting. There was no Paint after the insertion, so the ellipse can only
    // appear if the view's own paint ran.
    RedrawWindow(frame->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    frame->UpdateWindow();
    RECT pending;
    // An empty update region alone would not prove a paint, since a parent could have validated
    // the view without drawing it. That is why the content is checked for the inserted ellipse as
    // well.
    EXPECT_FALSE(GetUpdateRect(view->GetSafeHwnd(), &pending, FALSE));
    ASSERT_NE(view->GetContentBitmap().GetSafeHandle(), nullptr) << "the view painted";
    EXPECT_EQ(Content(*view).At(195, 130), Stored(RGB(0, 200, 0))) << "the object added since is drawn";
}

// The views render in one memory context kept between paints: each rendering starts from the same
// state, whatever the one before left (here an overlay drawn at its offset), and the content bitmap is
// free of that context once the paint is over.
TEST_F(SevaScreenViewTest, EachRenderingStartsAfreshAndLeavesTheContentBitmapFree)
{
    // With the offset (50, 70) used below, this rectangle covers x 50 to 250 and y 70 to 110. Dot
    // (130, 100) is inside it and clear of the screen's own figures, so cyan there can only come
    // from the overlay at its offset.
    m_views.SetScreenObjects(31, RecordsOf({{TYPE_RECTANGLE, {0, 0, 200, 40}, RGB(0, 255, 255), 2}}));
    Cache(31);
    m_views.SetScreenObjects(30, RecordsOf(kFigures));
    ScreenFileRequest record = Screen(30, 0);
    auto* overlay = new SmallFlagsRecord;
    overlay->m_field2 = {31, 50, 70};
    overlay->m_ScreenKey = 31;
    // The list takes over the record, so it is not deleted here.
    record.LinkedScreens().Add(TakeOwnership(overlay));
    // The place of the screen's own objects among the layers: 1 puts them above the single overlay
    // at index 0. The two-overlay test uses 2 for the same reason.
    record.OwnIndex() = 1;
    CSevaScreenView* view = Open(record);
    ASSERT_NE(view, nullptr);
    // An overlay starts hidden; this command turns the first layer on, and without it the overlay
    // would not be in the picture.
    view->SendMessage(WM_COMMAND, CMD_VIEW_OVERLAY_LAYER_FIRST, 0);
    Paint(*view);
    const Pixels first = Content(*view);
    EXPECT_EQ(first.At(130, 100), Stored(RGB(0, 255, 255))) << "the overlay at its offset";
    Paint(*view);
    EXPECT_TRUE(Content(*view).values == first.values) << "the second rendering is the first one again";

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    // SelectObject refuses a bitmap that another context holds and returns null, which makes this
    // a direct check that the view has released it.
    HGDIOBJ previous = SelectObject(memory, view->GetContentBitmap().GetSafeHandle());
    EXPECT_NE(previous, nullptr) << "no context holds the content bitmap between paints";
    // Takes the view's bitmap out again before the temporary context is deleted.
    if (previous != nullptr)
        SelectObject(memory, previous);
    DeleteDC(memory);
}

TEST_F(SevaScreenViewTest, WithTheRedrawFlagAtZeroChangedObjectsWaitForTheNextRendering)
{
    m_views.SetScreenObjects(8, RecordsOf({kFigures[0]}));
    CSevaScreenView* view = Open(Screen(8, 0));
    ASSERT_NE(view, nullptr);
    Paint(*view);
    const Pixels before = Content(*view);
    EXPECT_EQ(view->SendMessage(WM_CORE_VIEW_SET_REDRAW, 0, 0), 1);
    CScreenDocBase* document = view->GetScreenDocument();
    std::shared_ptr<FigureRecord> record = RecordOf(kFigures[1]);
    record->m_OwnerKey = 8;
    std::unique_ptr<CObjectGroupItem> added(ScreenViewHost::CreateObject(*record));
    ASSERT_NE(added, nullptr);
    ASSERT_TRUE(document->InsertObjectCopy(*added, 0));
    Paint(*view);
    EXPECT_TRUE(Content(*view).values == before.values) << "the previous rendering is reused";
    EXPECT_EQ(view->SendMessage(WM_CORE_VIEW_SET_REDRAW, 1, 0), 1);
    Paint(*view);
    const Pixels after = Content(*view);
    // Guards the check made with the flag at 0: if the insertion had left no trace in the picture,
    // the two renderings would be equal for that reason and not because the old one was reused.
    EXPECT_FALSE(after.values == before.values);
    EXPECT_TRUE(after.values == LibraryDrawing(*view, {after.width, after.height}).values);
}

// The paints of all views are composed in one memory canvas and each view keeps its content bitmap: a
// small screen painted after a large one shows its own picture and the view's background beside it,
// and a rendering after an object is removed holds nothing of that object.
TEST_F(SevaScreenViewTest, AScreenPaintedAfterALargerOneShowsOnlyItsOwnPicture)
{
    m_views.SetScreenObjects(11, RecordsOf(kFigures));
    ScreenFileRequest large = Screen(11, 0);
    large.ScreenWidth() = 2 * kWidth;
    large.ScreenHeight() = 2 * kHeight;
    CSevaScreenView* first = Open(large);
    ASSERT_NE(first, nullptr);
    Paint(*first);
    m_views.SetScreenObjects(12, RecordsOf({kFigures[0], kFigures[1]}));
    ScreenFileRequest small = Screen(12, 0);
    // The small screen is 200 x 150, while the ellipse reaches x = 260. Its content bitmap is
    // therefore wider than the screen and holds grey beside the screen's colour.
    small.ScreenWidth() = kWidth / 2;
    small.ScreenHeight() = kHeight / 2;
    CSevaScreenView* second = Open(small);
    ASSERT_NE(second, nullptr);

    const uint32_t beside = Stored(RGB(192, 192, 192)); // the view's light grey
    const uint32_t grid = Stored(GridFrameSettings().m_Colour); // the grid-frame manager's lines over the screen
    // An ASSERT in here leaves only the lambda, so the checks after the call still run. The text
    // passed in tells the two passes apart in the output.
    auto expectShown = [&](const char* when)
    {
        Paint(*second);
        const Pixels content = Content(*second);
        EXPECT_TRUE(content.values == LibraryDrawing(*second, {content.width, content.height}).values) << when;
        const Pixels shown = Window(*second);
        // There must be window dots beyond the content on both sides, or the comparison with the
        // light grey would cover nothing.
        ASSERT_GT(shown.width, content.width) << when;
        ASSERT_GT(shown.height, content.height) << when;
        int wrong = 0;
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x)
            {
                const bool inside = x < content.width && y < content.height;
                const bool onScreen = x <= kWidth / 2 && y <= kHeight / 2;
                const uint32_t dot = shown.At(x, y);
                // The conditional applies to the whole expression before it, so 1 is added for
                // each wrong dot. A dot is wrong when it differs from the content (or from the
                // grey outside the content) and is not a grid line over the screen. One total is
                // reported instead of a failure for each dot.
                wrong += dot != (inside ? content.At(x, y) : beside) && !(onScreen && dot == grid) ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0) << when << ": dots of the window that are neither the content, the grid nor the background";
    };
    expectShown("first paint");
    EXPECT_EQ(Content(*second).At(200, 90), Stored(RGB(0, 200, 0))) << "the ellipse, beyond the screen's right";

    CScreenDocBase* document = second->GetScreenDocument();
    // Index 1 is the ellipse, the second record registered. The later probe at (150, 90) is on its
    // left end and still within the 200 dots of the screen, so it stays readable when the content
    // bitmap shrinks.
    ASSERT_EQ(document->RemoveObject(document->GetObjectList()->GetObjectReference(1)), 1);
    expectShown("after the ellipse went");
    EXPECT_NE(Content(*second).At(150, 90), Stored(RGB(0, 200, 0))) << "nothing of the ellipse is left";
}

TEST_F(SevaScreenViewTest, TheScrollableAreaFollowsTheZoomAndObjectsBeyondTheRightAndBottom)
{
    // This rectangle straddles the origin and ends at (10, 10), well inside the screen, so neither
    // its negative part nor its far corner may enlarge the area.
    m_views.SetScreenObjects(9, RecordsOf({{TYPE_RECTANGLE, {-40, -30, 10, 10}, RGB(255, 0, 0), 2}}));
    m_views.SetScreenObjects(10, RecordsOf({{TYPE_RECTANGLE, {350, 250, 450, 330}, RGB(255, 0, 0), 2}}));
    CSevaScreenView* left = Open(Screen(9, 0));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(Extent(*left, TRUE), CSize(kWidth, kHeight)) << "objects at negative places do not count";
    SetZoom(*left, 1.5f);
    EXPECT_EQ(Extent(*left, FALSE), CSize(600, 450));
    EXPECT_EQ(Extent(*left, TRUE), CSize(kWidth, kHeight));
    EXPECT_EQ(left->GetTotalSize(), CSize(600, 450));
    // The total size of 600 x 450 divided by 1.5, so in this case the page equals the unzoomed
    // screen.
    EXPECT_EQ(left->GetPageSize(), CSize(400, 300)) << "a page is the extent over the zoom";
    EXPECT_EQ(left->GetLineSize(), CSize(6, 4));

    CSevaScreenView* right = Open(Screen(10, 0));
    ASSERT_NE(right, nullptr);
    // The area must reach the object's far corner at (450, 330) with less than 10 dots to spare.
    // The ranges leave the exact margin around an object open.
    const CSize beyond = Extent(*right, TRUE);
    EXPECT_GE(beyond.cx, 450);
    EXPECT_LT(beyond.cx, 460);
    EXPECT_GE(beyond.cy, 330);
    EXPECT_LT(beyond.cy, 340);
}

TEST_F(SevaScreenViewTest, ZoomsOfZeroOrBelowLeaveTheDocumentsZoom)
{
    m_views.SetScreenObjects(11, RecordsOf(kFigures));
    CSevaScreenView* view = Open(Screen(11, 0));
    ASSERT_NE(view, nullptr);
    SetZoom(*view, 2.0f);
    for (float bad : {0.0f, -1.0f})
    {
        SetZoom(*view, bad);
        EXPECT_EQ(view->GetScreenDocument()->GetZoom(), 2.0f) << bad;
        EXPECT_EQ(Extent(*view, FALSE), CSize(800, 600)) << bad;
        Paint(*view);
    }
    // The scripted dialog still answers IDOK, so it is the value 0 and not a cancel that has to
    // stop the command.
    m_dialogZoom = 0.0f;
    view->SendMessage(WM_COMMAND, CMD_VIEW_ZOOM, 0);
    EXPECT_TRUE(m_views.ZoomsSet().empty()) << "a zoom of 0 from the dialog goes nowhere";
}

TEST_F(SevaScreenViewTest, TheZoomCommandHandsAConfirmedZoomToTheProjectManager)
{
    CSevaScreenView* view = Open(Screen(12, 0));
    ASSERT_NE(view, nullptr);
    // The script fills in 1.5 here too, so an empty list shows that the view looks at the answer
    // and not only at the returned zoom.
    m_dialogAnswer = IDCANCEL;
    view->SendMessage(WM_COMMAND, CMD_VIEW_ZOOM, 0);
    EXPECT_TRUE(m_views.ZoomsSet().empty());
    m_dialogAnswer = IDOK;
    view->SendMessage(WM_COMMAND, CMD_VIEW_ZOOM, 0);
    EXPECT_EQ(m_views.ZoomsSet(), std::vector<float>{1.5f});
}

TEST_F(SevaScreenViewTest, SnapsPointsInsideTheZoomedScreenToTheGrid)
{
    CSevaScreenView* view = Open(Screen(13, 0));
    ASSERT_NE(view, nullptr);
    SetZoom(*view, 2.0f);
    // Points are in zoomed view coordinates: the view divides by 2, snaps, and multiplies back.
    // The results fit a grid step of 20 to the nearest line: 31 is 11 from 20 but 9 from 40, so it
    // goes to 40 and becomes 80. Points beyond the zoomed screen stay as they are.
    struct Case
    {
        bool snapping;
        CPoint point;
        CPoint snapped;
    } cases[] = {
        {true, {45, 83}, {40, 80}},   // panel (22, 41) to (20, 40)
        {true, {62, 112}, {80, 120}}, // panel (31, 56) to (40, 60)
        {true, {900, 10}, {900, 10}}, // beyond the zoomed width 800
        {true, {10, 601}, {10, 601}}, // beyond the zoomed height 600
        {false, {45, 83}, {45, 83}},
    };
    for (const Case& c : cases)
    {
        GridFrameSettings grid;
        grid.m_GridShown = 0;
        grid.m_SnapOn = c.snapping ? 1 : 0;
        grid.m_GridKind = 1;
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_APPLY_SETTINGS, 0, reinterpret_cast<LPARAM>(&grid));
        CPoint point = c.point;
        // The point is changed in place. The answer is 1 even where the point stays as it was, so
        // only comparing the point shows whether it snapped.
        EXPECT_EQ(view->SnapPoint(point, -1), 1);
        EXPECT_EQ(point, c.snapped) << c.point.x << "," << c.point.y << " snapping " << c.snapping;
    }
}

TEST_F(SevaScreenViewTest, OverlayLayersCountOnlyWhileShownAndTheirBackgroundComesFirst)
{
    // 480 is wider than the screen's 400, so this overlay enlarges the scrollable width once it is
    // shown. In height it ends at 40 + 50 = 90, inside the screen, which is why the height stays
    // 300.
    m_views.SetScreenObjects(21, RecordsOf({{TYPE_RECTANGLE, {0, 0, 480, 50}, RGB(0, 255, 255), 2}}));
    m_views.SetBackground(21, RGB(200, 0, 200));
    Cache(21);
    Cache(22);
    ScreenFileRequest record = Screen(20, 0);
    for (uint32_t key : {21u, 22u})
    {
        auto* overlay = new SmallFlagsRecord;
        // The linked screen's key followed by its x and y offset. The probe at (200, 60) is
        // therefore dot (200, 20) of the overlay, inside its 50-dot rectangle.
        overlay->m_field2 = {static_cast<uint16_t>(key), 0, 40};
        overlay->m_ScreenKey = key;
        record.LinkedScreens().Add(TakeOwnership(overlay));
    }
    record.OwnIndex() = 2;
    CSevaScreenView* view = Open(record);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Extent(*view, TRUE), CSize(kWidth, kHeight)) << "hidden layers do not count";

    view->SendMessage(WM_COMMAND, CMD_VIEW_OVERLAY_LAYER_FIRST, 0);
    EXPECT_EQ(view->GetLayerFlags()[0], 1u);
    const CSize shown = Extent(*view, TRUE);
    EXPECT_GE(shown.cx, 480) << "the overlay's objects count";
    EXPECT_EQ(shown.cy, kHeight);
    EXPECT_EQ(view->GetTotalSize().cx, shown.cx);
    // The second overlay has no objects registered. It is shown so that the background check runs
    // with more than one layer on.
    view->SendMessage(WM_COMMAND, CMD_VIEW_OVERLAY_LAYER_FIRST + 1, 0);
    Paint(*view);
    const Pixels content = Content(*view);
    EXPECT_EQ(content.At(200, 200), Stored(RGB(200, 0, 200)))
        << "with the own objects above both overlays, the "
           "first overlay's screen colour fills the screen";
    EXPECT_EQ(content.At(200, 60), Stored(RGB(0, 255, 255))) << "the overlay drawn at its offset";

    m_frame->SetShowAllOverlayScreens(TRUE);
    // Records what the view's update handler asks for instead of changing a menu item. The start
    // value -1 tells a handler that never called SetCheck from one that set 0 or 1.
    struct Probe : CCmdUI
    {
        BOOL enabled = TRUE;
        int checked = -1;
        void Enable(BOOL on) override { enabled = on; }
        void SetCheck(int check) override { checked = check; }
    } probe;
    probe.m_nID = CMD_VIEW_OVERLAY_LAYER_FIRST;
    // CN_UPDATE_COMMAND_UI is how MFC asks for a command's state, so this runs the update handler
    // and not the command itself; the layer's flag is left as it was.
    view->OnCmdMsg(CMD_VIEW_OVERLAY_LAYER_FIRST, CN_UPDATE_COMMAND_UI, &probe, nullptr);
    EXPECT_FALSE(probe.enabled) << "the all-layers flag disables the layer commands";
    EXPECT_EQ(probe.checked, 1) << "but they still show their own state";
}

TEST_F(SevaScreenViewTest, ThePeriodicTickKeepsOneTipPerObject)
{
    m_views.SetScreenObjects(30, RecordsOf(kFigures));
    CSevaScreenView* view = Open(Screen(30, 0));
    ASSERT_NE(view, nullptr);
    LRESULT result = 0;
    // Sent through the workspace and not to the view, so the tick must find its way to the open
    // view. The tips are brought in line here, so the removal below shows in the tool count only
    // after the second tick.
    m_views.Workspace().HandleComponentMessage(WM_CORE_GUI_TICK, 0, 0, &result);
    EXPECT_EQ(view->GetToolTip().GetToolCount(), 3);
    RECT rect;
    CString text;
    ASSERT_TRUE(view->GetToolTip().GetToolInfo(view, 1, rect, text));
    CScreenDocBase* document = view->GetScreenDocument();
    CObjectGroupList first;
    first.SetLayout(CScreenDocBase::ListLayout());
    CObjectGroupList all;
    document->CopyObjectsTo(all);
    // Filled with the first object's data by GetAt and then given to the list that names what to
    // remove; it is not deleted here once the list has it.
    auto* item = new CObjectGroupItem();
    ASSERT_TRUE(all.GetAt(0, *item));
    first.InsertAt(item, 0, -1);
    document->RemoveObjects(first);
    m_views.Workspace().HandleComponentMessage(WM_CORE_GUI_TICK, 0, 0, &result);
    EXPECT_EQ(view->GetToolTip().GetToolCount(), 2) << "the tips shrink with the objects";
}

TEST_F(SevaScreenViewTest, APopupsTitleBarIsDrawnAndKeepsPointsAndDraggedObjectsBelowIt)
{
    m_views.SetScreenObjects(40, RecordsOf({{TYPE_RECTANGLE, {10, 40, 60, 80}, RGB(255, 0, 0), 2}}));
    ScreenFileRequest record = Screen(40, 1);
    record.TitleBarFlag() = 1;
    record.LeftIconFlag() = 0;
    record.RightIconFlag() = 0;
    // The cast is itself a check: a record of kind 1 has to produce a popup view, and any other
    // view class gives null.
    auto* view = dynamic_cast<CSevaPopupScreenView*>(Open(record));
    ASSERT_NE(view, nullptr);
    Paint(*view);
    const Pixels content = Content(*view);
    // Dot (395, 10) is in the title bar and (395, 25) below it. The icon flags are off, so nothing
    // but the caption colour is expected near the right end of the bar.
    EXPECT_EQ(content.At(kWidth - 5, 10), Stored(GetSysColor(COLOR_ACTIVECAPTION)));
    EXPECT_EQ(content.At(kWidth - 5, 25), Stored(kBackground));

    EXPECT_FALSE(view->IsInDrawArea(CPoint(10, 10)));
    EXPECT_TRUE(view->IsInDrawArea(CPoint(10, 25)));
    CPoint clamped(10, 5);
    view->ClampToDrawArea(clamped);
    EXPECT_EQ(clamped, CPoint(10, 20));

    // The selection's top is at 40; the drag started at (30, 50).
    CScreenDocBase* document = view->GetScreenDocument();
    // Copies every object into the selection, as if the user had selected them all. The drag limit
    // is worked out from the selection's bounds, so it has to be filled before SetTrackPoint.
    document->CopyObjectsTo(document->GetSelection());
    FigureRecord& tracking = view->GetTrackingRecord();
    tracking.m_StartPoint = CPoint(30, 50);
    // The whole selection must stay below the 20-dot title bar, not just the pointer. Dragging
    // from y 50 to 25 would move the top from 40 to 15; the largest move up is 20, so the end
    // point is held at 50 - 20 = 30. At 45 the top is at 35 and nothing is held.
    struct Drag
    {
        CPoint to;
        CPoint kept;
    } drags[] = {{{30, 45}, {30, 45}}, {{30, 25}, {30, 30}}, {{30, 0}, {30, 30}}, {{30, -60}, {30, 30}}};
    for (const Drag& drag : drags)
    {
        view->SetTrackPoint(drag.to);
        EXPECT_EQ(tracking.m_EndPoint, drag.kept)
            << "dragged to y " << drag.to.y << ": the top stays at 20 or below";
    }
}

TEST_F(SevaScreenViewTest, ABaseScreenKeepsDraggedObjectsInsideTheDrawArea)
{
    m_views.SetScreenObjects(41, RecordsOf({{TYPE_RECTANGLE, {10, 40, 60, 80}, RGB(255, 0, 0), 2}}));
    CSevaScreenView* view = Open(Screen(41, 0));
    ASSERT_NE(view, nullptr);
    CScreenDocBase* document = view->GetScreenDocument();
    document->CopyObjectsTo(document->GetSelection());
    FigureRecord& tracking = view->GetTrackingRecord();
    // The pointer holds the object 20 dots from its left edge at 10 and 10 dots below its top at
    // 40. Those distances are the smallest x and y the track point may take, which gives the
    // expected (30, 10) and (20, 50).
    tracking.m_StartPoint = CPoint(30, 50);
    view->SetTrackPoint(CPoint(30, 0));
    EXPECT_EQ(tracking.m_EndPoint, CPoint(30, 10)) << "the top stops at 0";
    view->SetTrackPoint(CPoint(0, 50));
    EXPECT_EQ(tracking.m_EndPoint, CPoint(20, 50)) << "the left stops at 0";
    CPoint inside(30, 5);
    view->ClampToDrawArea(inside);
    EXPECT_EQ(inside, CPoint(30, 5)) << "no title bar on a base screen";
}

TEST_F(SevaScreenViewTest, AnActivatedViewShowsItsUndoHistoryAndItsLastViewEndsIt)
{
    CSevaScreenView* first = Open(Screen(50, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(Open(Screen(51, 0)), nullptr);
    // Opening screen 51 made it the active one, so activating the first frame is a real change and
    // must send its own caption refresh. Only the last refresh is checked, since opening the
    // screens may send others.
    m_frame->MDIActivate(first->GetParentFrame());
    const std::vector<WPARAM> refreshed = m_views.UndoRedo().WParamsOf(WM_UNDO_REFRESH_CAPTIONS);
    ASSERT_FALSE(refreshed.empty());
    EXPECT_EQ(refreshed.back(), 50u) << "the activated screen's captions";
    EXPECT_EQ(m_views.UndoRedo().Count(WM_UNDO_DELETE_STACK), 0);
    first->GetParentFrame()->DestroyWindow();
    // Exactly one, although screen 51 is still open: closing a screen's last view ends that
    // screen's history and no other.
    ASSERT_EQ(m_views.UndoRedo().Count(WM_UNDO_DELETE_STACK), 1);
    for (const RecordingWindow::Message& received : m_views.UndoRedo().Received())
        if (received.message == WM_UNDO_DELETE_STACK)
        {
            EXPECT_EQ(received.lParam, 50) << "the screen's own history";
        }
}

TEST_F(SevaScreenViewTest, DraggingBeyondTheVisiblePartScrollsTheWholeSelectionIntoView)
{
    m_views.SetScreenObjects(42, RecordsOf({{TYPE_RECTANGLE, {10, 40, 60, 80}, RGB(255, 0, 0), 2}}));
    CSevaScreenView* view = Open(Screen(42, 0));
    ASSERT_NE(view, nullptr);
    SetZoom(*view, 2.0f); // the selection covers (20, 80) to (120, 160) of the view
    CScreenDocBase* document = view->GetScreenDocument();
    document->CopyObjectsTo(document->GetSelection());
    FigureRecord& tracking = view->GetTrackingRecord();
    // Dragging to y 150 moves the selection by 50, to a bottom of 210. Dragging to 500 moves it by
    // 400, so it covers 480 to 560, still within the zoomed height of 600: the end point is kept
    // and the view has to scroll.
    tracking.m_StartPoint = CPoint(30, 100);
    view->SetTrackPoint(CPoint(30, 150));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0)) << "inside the visible part nothing scrolls";

    view->SetTrackPoint(CPoint(30, 500)); // the selection's bottom at 560
    EXPECT_EQ(tracking.m_EndPoint, CPoint(30, 500)) << "still inside the draw area";
    const CRect visible = view->GetVisibleRect();
    EXPECT_GT(view->GetScrollPosition().y, 0);
    EXPECT_GE(visible.bottom, 560) << "the whole selection is in sight";
    EXPECT_LE(visible.top, 480);
}

TEST_F(SevaScreenViewTest, ToolCursorsFallBackToTheArrowAndAnUnknownTypeHasNone)
{
    CSevaScreenView* view = Open(Screen(43, 0));
    ASSERT_NE(view, nullptr);
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    for (int type = 0; type <= 9; ++type)
    {
        // Cleared before every type, so that a cursor left by the type before cannot pass for this
        // one's.
        SetCursor(nullptr);
        view->SetToolCursor(type);
        EXPECT_NE(GetCursor(), nullptr) << "cursor type " << type;
    }
    view->SetToolCursor(3); // resource 318, which this program's resources lack
    EXPECT_EQ(GetCursor(), arrow);
    view->SetToolCursor(10);
    EXPECT_EQ(GetCursor(), nullptr);
    view->SetToolCursor(-1);
    EXPECT_EQ(GetCursor(), nullptr);
}

// The preview's window: W x H is the screen with the icon and border margin; centred on the main
// window when the screen is small or the display large, a value below 0 becoming 0.
TEST(PreviewPlacement, CentresOnTheMainWindowUnlessALargeScreenMeetsASmallDisplay)
{
    // A screen of 320 x 240 makes a window of 353 x 273. The left edge is 900 / 2 - 353 / 2 = 450
    // - 176 = 274 and the top 380 - 136 = 244. The two halves are rounded down separately; (900 -
    // 353) / 2 would give 273.
    const CSize margin(33, 33);
    struct Case
    {
        CSize screen;
        CSize display;
        CSize main;
        CRect expected;
    } cases[] = {
        {{320, 240}, {640, 480}, {900, 760}, {274, 244, 627, 517}},
        {{800, 600}, {800, 600}, {900, 760}, {0, 0, 833, 633}},
        {{640, 480}, {800, 600}, {1000, 800}, {164, 144, 837, 657}},
        {{800, 480}, {800, 600}, {1000, 800}, {0, 0, 833, 513}},
        {{1024, 768}, {1280, 1024}, {900, 760}, {0, 0, 1057, 801}},
        {{1024, 768}, {1280, 1024}, {1400, 1000}, {172, 100, 1229, 901}},
    };
    // The 800-wide cases on an 800 x 600 display are at 0, 0 because of the size rule, as centring
    // the first would give a left of 450 - 416 = 34. For 1024 x 768 on the larger display,
    // centring on 900 x 760 gives -78 and -20, and both become 0.
    for (const Case& c : cases)
        EXPECT_EQ(CSevaPreviewScreenView::Placement(c.screen, margin, c.display, c.main), c.expected)
            << c.screen.cx << " x " << c.screen.cy << " on " << c.display.cx << " x " << c.display.cy;
}

TEST(PictureSaveAsDlg, FileTypesGiveTheFormatCodes)
{
    // Types 1 to 4 map to 8 to 11. The values just outside, 0 and 5, give 0, so both ends of the
    // range are covered.
    const struct
    {
        DWORD fileType;
        int32_t code;
    } cases[] = {{0, 0}, {1, 8}, {2, 9}, {3, 10}, {4, 11}, {5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CPictureSaveAsDlg::FormatCodeOfFileType(c.fileType), c.code) << "file type " << c.fileType;
}

// The options the screen-object library draws with, read by two exchanges that leave them in place.
EditorViewOptions LibraryOptions()
{
    EditorViewOptions probe;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, reinterpret_cast<LPARAM>(&probe));
    // The copy has to be taken between the exchanges: the second one swaps the library's options
    // back and leaves the defaults in probe again.
    EditorViewOptions held = probe;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, reinterpret_cast<LPARAM>(&probe));
    return held;
}

// Sends the view the message a pressed button sends its parent, so no mouse or focus is needed. A
// missing button fails here and ends only this helper, not the calling test.
void Click(CWnd& view, UINT id)
{
    HWND button = ::GetDlgItem(view.GetSafeHwnd(), static_cast<int>(id));
    ASSERT_NE(button, nullptr) << "button " << id;
    view.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Adds the installed picture manager to the running host and keeps track of the one preview a test
// may open.
class SevaPreviewTest : public SevaScreenViewTest
{
protected:
    void SetUp() override
    {
        SevaScreenViewTest::SetUp();
        m_pictures = AfxLoadLibrary(InstalledFile("Seva\\SevaPictureManager.dll").c_str());
        ASSERT_NE(m_pictures, nullptr);
    }
    void TearDown() override
    {
        // Runs after a failed assertion too, so the preview may still be open with the main window
        // disabled. It is closed while the picture manager and the host are still there. IsWindow
        // is needed because a test may have closed the preview already, and the stored handle is
        // not cleared.
        if (m_preview != nullptr && ::IsWindow(m_preview))
            ::SendMessageA(m_preview, WM_CLOSE, 0, 0);
        if (m_pictures != nullptr)
            AfxFreeLibrary(m_pictures);
        SevaScreenViewTest::TearDown();
    }

    // Stores the frame's window before looking at its view, so TearDown can close the preview even
    // when the view turns out to be of another class and null is returned.
    CSevaPreviewScreenView* OpenPreview(CSevaScreenView& screenView)
    {
        CPreviewScreenFrame* frame = CPreviewScreenFrame::Open(m_frame, *screenView.GetScreenDocument(), "Preview");
        if (frame == nullptr)
            return nullptr;
        m_preview = frame->GetSafeHwnd();
        return dynamic_cast<CSevaPreviewScreenView*>(frame->GetActiveView());
    }

    HINSTANCE m_pictures = nullptr;
    HWND m_preview = nullptr;
};

// The preview draws the screen unzoomed, exactly as the library draws its objects, in a window of the
// screen's size and margin; the library draws with the preview's options while it is open, and gets
// its own back when it closes, with the main window enabled again.
TEST_F(SevaPreviewTest, ShowsTheScreenAsTheLibraryDrawsItAndRestoresTheLibrarysOptions)
{
    m_views.SetScreenObjects(50, RecordsOf(kFigures));
    CSevaScreenView* screenView = Open(Screen(50, 0));
    ASSERT_NE(screenView, nullptr);
    // The editing view is zoomed on purpose: the preview must still draw at 1.0.
    SetZoom(*screenView, 2.0f);
    const EditorViewOptions before = LibraryOptions();
    CSevaPreviewScreenView* view = OpenPreview(*screenView);
    ASSERT_NE(view, nullptr);
    // The preview behaves as a modal window: the main frame stays disabled until it closes.
    EXPECT_FALSE(::IsWindowEnabled(m_frame->GetSafeHwnd()));
    RECT client = {};
    view->GetClientRect(&client);
    const CSize margin(GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXICON),
                       GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYICON));
    EXPECT_EQ(client.right, kWidth + margin.cx);
    EXPECT_EQ(client.bottom, kHeight + margin.cy);
    const EditorViewOptions during = LibraryOptions();
    EXPECT_FLOAT_EQ(during.m_Zoom, 1.0f);
    EXPECT_EQ(during.m_Word3, 1);
    EXPECT_EQ(during.m_ViewKind, 0);
    EXPECT_EQ(during.m_ExtraFlag, 1);

    view->Invalidate(FALSE);
    view->UpdateWindow();
    ASSERT_NE(view->GetPicture(), nullptr);
    const Pixels picture = ReadPixels(static_cast<HBITMAP>(view->GetPicture()->GetSafeHandle()));
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);
    // Back to zoom 1, so that the reference drawing has the same scale as the unzoomed picture it
    // is compared with.
    SetZoom(*screenView, 1.0f);
    const Pixels expected = LibraryDrawing(*screenView, {kWidth, kHeight});
    // Compared dot by dot through At, which ignores the unused fourth byte, and counted so that a
    // mismatch gives one number and not up to 120000 failures.
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            differing += picture.At(x, y) != expected.At(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(picture.At(20, 60), Stored(RGB(255, 0, 0))) << "the rectangle's left edge";

    ::SendMessageA(m_preview, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(m_preview));
    EXPECT_TRUE(::IsWindowEnabled(m_frame->GetSafeHwnd()));
    const EditorViewOptions after = LibraryOptions();
    EXPECT_FLOAT_EQ(after.m_Zoom, before.m_Zoom);
    EXPECT_EQ(after.m_ExtraFlag, before.m_ExtraFlag);
    EXPECT_EQ(after.m_Word3, before.m_Word3);
}

TEST_F(SevaPreviewTest, ThePopupsTitleBarIsInThePictureAndTheOptionButtonToggles)
{
    ScreenFileRequest popup = Screen(51, 1);
    popup.TitleBarFlag() = 1;
    CSevaScreenView* screenView = Open(popup);
    ASSERT_NE(screenView, nullptr);
    const CString documentTitle = screenView->GetScreenDocument()->GetTitle();
    CSevaPreviewScreenView* view = OpenPreview(*screenView);
    ASSERT_NE(view, nullptr);
    view->Invalidate(FALSE);
    view->UpdateWindow();
    const Pixels picture = ReadPixels(static_cast<HBITMAP>(view->GetPicture()->GetSafeHandle()));
    EXPECT_EQ(picture.At(kWidth - 5, 10), Stored(GetSysColor(COLOR_ACTIVECAPTION)));
    EXPECT_EQ(picture.At(kWidth - 5, 25), Stored(kBackground));
    EXPECT_STREQ(screenView->GetScreenDocument()->GetTitle(), documentTitle) << "a title of its own renames nothing";

    // Each click flips m_Word3 between 1 and 0. m_ViewKind is 1 after both, where the preview of a
    // base screen has 0, so the button must leave it alone.
    Click(*view, CSevaPreviewScreenView::kOptionButtonId);
    EXPECT_EQ(view->GetViewOptions().m_Word3, 0);
    EXPECT_EQ(view->GetViewOptions().m_ViewKind, 1);
    Click(*view, CSevaPreviewScreenView::kOptionButtonId);
    EXPECT_EQ(view->GetViewOptions().m_Word3, 1);
    EXPECT_EQ(view->GetViewOptions().m_ViewKind, 1);
}

// A popup whose title is a registered message renames its document after the message, with its number
// and kind word (no message manager answers here: the message is empty).
TEST_F(SevaPreviewTest, APopupTitledByAMessageNamesItsDocument)
{
    ScreenFileRequest popup = Screen(53, 1);
    popup.TitleBarFlag() = 1;
    popup.TitleFromTextFlag() = 1;
    CSevaScreenView* screenView = Open(popup);
    ASSERT_NE(screenView, nullptr);
    CSevaPreviewScreenView* view = OpenPreview(*screenView);
    ASSERT_NE(view, nullptr);
    view->Invalidate(FALSE);
    view->UpdateWindow();
    const std::string title = static_cast<LPCSTR>(screenView->GetScreenDocument()->GetTitle());
    // A blank, the number and a blank, then the empty message and the blank after it, which is why
    // two blanks stand in a row. The kind word that follows is not compared.
    EXPECT_EQ(title.substr(0, 5), " 53  ") << title;
}

// The save button asks for a file and the picture manager writes the picture there, in the format of
// the chosen file type, with the extension added; an existing file is replaced only when the user says
// yes, and a refused name keeps the dialog open.
TEST_F(SevaPreviewTest, TheSaveButtonWritesThePictureAsABitmapFile)
{
    m_views.SetScreenObjects(52, RecordsOf(kFigures));
    CSevaScreenView* screenView = Open(Screen(52, 0));
    ASSERT_NE(screenView, nullptr);
    CSevaPreviewScreenView* view = OpenPreview(*screenView);
    ASSERT_NE(view, nullptr);
    view->Invalidate(FALSE);
    view->UpdateWindow();

    TempFolder folder;
    const std::string written = folder.File("Line.bmp");
    FileDialogAnswerer files;
    MessageBoxAnswerer boxes;
    // The name is given without an extension and the file is looked for as Line.bmp, so the save
    // itself has to add it. File type 4 is the one expected to give 24 bits a dot.
    files.Choose(folder.File("Line"), 4);
    Click(*view, CSevaPreviewScreenView::kSaveButtonId);
    ASSERT_EQ(files.Count(), 1u);
    const FileDialogAnswerer::Dialog dialog = files.Dialogs()[0];
    EXPECT_FALSE(dialog.open);
    EXPECT_EQ(dialog.defaultExtension, "bmp");
    // There is no overwrite prompt among the flags, so the question about an existing file has to
    // come from the program's own message box, which the later steps answer.
    EXPECT_EQ(dialog.flags, static_cast<DWORD>(OFN_EXPLORER | OFN_NOVALIDATE | OFN_HIDEREADONLY));
    EXPECT_EQ(boxes.Count(), 0u);
    // With LR_CREATEDIBSECTION the bitmap keeps the file's own format. Without it the picture
    // would be converted to the screen's depth and the bit count would say nothing about the file.
    HBITMAP loaded = static_cast<HBITMAP>(
        LoadImageA(nullptr, written.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    ASSERT_NE(loaded, nullptr) << "the file opens as a picture";
    DIBSECTION section = {};
    GetObjectA(loaded, sizeof section, &section);
    EXPECT_EQ(section.dsBmih.biBitCount, 24);
    EXPECT_EQ(section.dsBmih.biWidth, kWidth);
    const Pixels saved = ReadPixels(loaded);
    DeleteObject(loaded);
    EXPECT_EQ(saved.At(20, 60), 0xFF0000u) << "the rectangle's red edge";
    EXPECT_EQ(saved.At(5, 5), Stored(kBackground));

    // The same name again: "no" keeps the file and asks for another name, which is cancelled.
    const std::string before = TempFolder::Read(written);
    // Answers are queued before the click because the dialogs are modal and the click returns only
    // when they are closed. The order is: the same name, "no", then a second file dialog that is
    // cancelled, which makes three file dialogs with the first save.
    boxes.Queue(IDNO);
    files.Choose(written, 1);
    files.Cancel();
    Click(*view, CSevaPreviewScreenView::kSaveButtonId);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().type, static_cast<UINT>(MB_ICONWARNING | MB_YESNO));
    EXPECT_EQ(files.Count(), 3u);
    EXPECT_EQ(TempFolder::Read(written), before);

    // "yes" replaces it with the monochrome file of the first type.
    boxes.Queue(IDYES);
    // Type 1 where the file on disk has 24 bits a dot, so finding 1 bit afterwards proves that the
    // file was replaced.
    files.Choose(written, 1);
    Click(*view, CSevaPreviewScreenView::kSaveButtonId);
    loaded = static_cast<HBITMAP>(
        LoadImageA(nullptr, written.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    ASSERT_NE(loaded, nullptr);
    GetObjectA(loaded, sizeof section, &section);
    EXPECT_EQ(section.dsBmih.biBitCount, 1);
    DeleteObject(loaded);
}

// The screen views with the loader handing code 102 to the installed dialog library, its templates
// in the installed resource library.
class SevaScreenViewZoomDialogTest : public SevaScreenViewTest
{
protected:
    void SetUp() override
    {
        // Both libraries are loaded before the host starts and freed after it has stopped, because
        // the dialog loader's script calls into one and takes templates from the other.
        m_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
        ASSERT_NE(m_resources, nullptr);
        ASSERT_NE(m_library, nullptr);
        m_createDialog = reinterpret_cast<int (*)(int, void*)>(GetProcAddress(m_library, "CreateVQDlg"));
        ASSERT_NE(m_createDialog, nullptr);
        SevaScreenViewTest::SetUp();
        // Comes after the base SetUp, which installs the scripted zoom answer; this replaces it,
        // so m_dialogZoom and m_dialogAnswer have no effect in this fixture.
        m_views.DialogLoader().SetScript(
            [this](UINT message, WPARAM code, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG)
                    return 0;
                // The dialog's template is looked up through the current resource handle, so it
                // points at the resource library while the dialog runs and is put back afterwards
                // for the rest of the program.
                HINSTANCE kept = AfxGetResourceHandle();
                AfxSetResourceHandle(m_resources);
                const int answer = m_createDialog(static_cast<int>(code), reinterpret_cast<void*>(lParam));
                AfxSetResourceHandle(kept);
                return answer;
            });
    }
    void TearDown() override
    {
        SevaScreenViewTest::TearDown();
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
        if (m_resources != nullptr)
            ::FreeLibrary(m_resources);
    }

    HINSTANCE m_resources = nullptr;
    HINSTANCE m_library = nullptr;
    // Points into m_library and is valid only while that library is loaded.
    int (*m_createDialog)(int, void*) = nullptr;
    DialogDriver m_dialogs;
};

// The view's zoom command runs the installed zoom dialog on the document's zoom: the dialog shows it
// as a percentage, and the percentage typed reaches the project manager on OK; Cancel and a refused
// percentage change nothing.
TEST_F(SevaScreenViewZoomDialogTest, TheZoomCommandRunsTheInstalledZoomDialog)
{
    CSevaScreenView* view = Open(Screen(14, 0));
    ASSERT_NE(view, nullptr);
    SetZoom(*view, 2.0f);
    std::string shown;
    // Queued before the command, since SendMessage does not return until the dialog is closed. The
    // text is read before 150 is typed over it, so shown holds what the dialog itself put there:
    // zoom 2.0 as "200".
    m_dialogs.Queue(
        [&](CDialog& dialog)
        {
            shown = DialogDriver::TextOf(dialog, IDC_ZOOM_PERCENT);
            // FillAndPress returns a handler, which is called here at once with the open dialog.
            // Typing 150 before Cancel shows that a changed percentage is dropped as well.
            DialogDriver::FillAndPress({{IDC_ZOOM_PERCENT, "150"}}, IDCANCEL)(dialog);
        });
    view->SendMessage(WM_COMMAND, CMD_VIEW_ZOOM, 0);
    EXPECT_EQ(shown, "200");
    EXPECT_TRUE(m_views.ZoomsSet().empty());

    m_dialogs.Queue(DialogDriver::FillAndPress({{IDC_ZOOM_PERCENT, "150"}}, IDOK));
    view->SendMessage(WM_COMMAND, CMD_VIEW_ZOOM, 0);
    // 150 percent arrives as 1.5, and as the only entry, so the cancelled run added nothing.
    EXPECT_EQ(m_views.ZoomsSet(), std::vector<float>{1.5f});
    EXPECT_EQ(m_dialogs.Opened().size(), 2u);
}
} // namespace SevaScreenViewTests
