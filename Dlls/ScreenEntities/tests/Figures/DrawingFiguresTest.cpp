// The drawing figures through their virtual operations: construction by creation mode, record
// exchange, geometry and the pixels the figures fix, with the picture manager and the dialog loader
// as recording doubles in their slots.
#include <gtest/gtest.h>

#include <map>

#include "Figures/CArcFigure.h"
#include "Figures/CEllipseFigure.h"
#include "Figures/CLineFigure.h"
#include "Figures/CPaintFigure.h"
#include "Figures/CPictureFigure.h"
#include "Figures/CPieFigure.h"
#include "Figures/CPolylineFigure.h"
#include "Figures/CRegularPolygonFigure.h"
#include "Figures/CRectangleFigure.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Figures/FigureFactory.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace DrawingFiguresTests
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A square white memory surface for figures to draw on, with pixels that At reads back. The bitmap
// stays selected in the device context for the whole life of the object, so drawing and reading
// meet the same pixels.
struct Canvas
{
    explicit Canvas(int size = 100)
    {
        dc.CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        // The negative height makes the rows run from the top down. At 24 bits a pixel, red, green
        // and blue are stored whole, so a test may compare a pixel with kRed or kBlue for exact
        // equality.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        previous = SelectObject(dc, bitmap);
        RECT all = {0, 0, size, size};
        // A new DIB section starts out all zero, which is black. The white fill gives the tests a
        // background they can tell from a drawn pixel.
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Canvas()
    {
        // A bitmap must not be deleted while a device context has it selected, so the earlier one
        // goes back first. The dc member is destroyed only after this body, so it is still valid
        // here.
        SelectObject(dc, previous);
        DeleteObject(bitmap);
    }
    // Outside the bitmap GetPixel gives CLR_INVALID, which equals none of the three test colours,
    // so a wrong coordinate fails a comparison instead of passing as white.
    COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
    CDC dc;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
};

// Fills the two corners that the figure records share. They are stored just as given, neither
// sorted nor checked, so a test can ask for a backwards or empty box.
template <class Record> Record Box(int left, int top, int right, int bottom)
{
    Record record;
    record.m_StartPoint = CPoint(left, top);
    record.m_EndPoint = CPoint(right, bottom);
    record.m_Flags = 2; // keeps the grid away, should one answer
    return record;
}

// A component double registered in a slot for the test's lifetime.
class ScriptedSlotWindow
{
public:
    // The window is made in the initialiser list, so its handle exists by the time the body
    // registers it with the hub. The tests using this class first assert that the process double
    // is ready, since registration goes through the hub's slot.
    ScriptedSlotWindow(int slot, RecordingWindow::Script script) : m_window(std::move(script), HWND_MESSAGE)
    {
        SendToSlot(SLOT_HUB, WM_HUB_REGISTER_SLOT, static_cast<WPARAM>(slot),
                   reinterpret_cast<LPARAM>(m_window.Handle()));
    }
    ~ScriptedSlotWindow()
    {
        // The window is named by its handle here, with no slot number. This runs before m_window
        // is destroyed, so the hub is told while the handle is still valid.
        SendToSlot(SLOT_HUB, WM_HUB_UNREGISTER_SLOT, 0, reinterpret_cast<LPARAM>(m_window.Handle()));
    }
    RecordingWindow& Window() { return m_window; }

private:
    RecordingWindow m_window;
};

// The picture manager's reference counts: pictures 1 to 99 exist, and `refusedAdd` is refused.
struct PictureCounts
{
    // Looking up a number that was never used adds it with a count of 0, so the tests can read
    // counts for pictures nobody has touched.
    std::map<int32_t, int> uses;
    // Because pictures are numbered from 1, the value -1 here and in refusedRelease refuses no
    // existing picture. The tests change both between steps to make one half of a swap fail.
    int32_t refusedAdd = -1;
    int32_t refusedRelease = -1;

    // Answers 1 when a count was changed and 0 when the request was refused or the message is
    // another one. The tests capture the struct by reference, so a field changed later affects the
    // next message.
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM)
    {
        if (message == WM_PIC_ADD_USE)
        {
            // An added use passes the address of the number in wParam, while a release below
            // passes the number itself.
            int32_t number = *reinterpret_cast<int32_t*>(wParam);
            if (number == refusedAdd || number < 1 || number > 99)
                return 0;
            ++uses[number];
            return 1;
        }
        if (message == WM_PIC_RELEASE_USE)
        {
            int32_t number = static_cast<int32_t>(wParam);
            // A release with no use left is refused, so a count never drops below zero and one
            // release too many cannot hide a missing one.
            if (number == refusedRelease || uses[number] == 0)
                return 0;
            --uses[number];
            return 1;
        }
        return 0;
    }
};

int CALLBACK CountRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    // A type met for the first time starts from 0. The callback must return a nonzero value,
    // because 0 would end the enumeration early and leave the counts short.
    ++(*reinterpret_cast<std::map<DWORD, int>*>(data))[record->iType];
    return 1;
}

// Draws the figure and its tracker into an enhanced metafile and counts its records by type; the
// entry -1 is 1 when the drawing selected the original pen and brush again.
std::map<DWORD, int> RecordedDrawing(CScreenEntity& figure, EditorViewOptions& options)
{
    std::map<DWORD, int> counts;
    // With no file name the metafile is kept in memory, so nothing is left on disk.
    HDC metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    {
        CDC dc;
        dc.Attach(metafile);
        // The pen and brush are noted before any drawing, to be compared with those selected after
        // both the figure and its tracker have drawn.
        HGDIOBJ pen = GetCurrentObject(metafile, OBJ_PEN);
        HGDIOBJ brush = GetCurrentObject(metafile, OBJ_BRUSH);
        figure.Draw(&dc, &options);
        figure.DrawTracker(&dc, &options, 8);
        // As a DWORD, -1 is 0xFFFFFFFF, which no metafile record type uses, so the enumeration
        // further down cannot add to this entry.
        counts[static_cast<DWORD>(-1)] =
            GetCurrentObject(metafile, OBJ_PEN) == pen && GetCurrentObject(metafile, OBJ_BRUSH) == brush ? 1
                                                                                                         : 0;
        // The CDC must let go of the handle before its scope ends. Its destructor would otherwise
        // delete the device context that CloseEnhMetaFile still needs.
        dc.Detach();
    }
    HENHMETAFILE closed = CloseEnhMetaFile(metafile);
    // No device context is needed, since the callback only reads the record types and plays
    // nothing.
    EnumEnhMetaFile(nullptr, closed, CountRecord, &counts, nullptr);
    DeleteEnhMetaFile(closed);
    return counts;
}

// Each test gets a fresh fixture, and its members outlive the locals of the test body. Slot
// windows made in a test therefore unregister while m_process still exists.
class DrawingFiguresTest : public ::testing::Test
{
protected:
    SlotTableProcess m_process;
};

TEST_F(DrawingFiguresTest, ALineKeepsItsDirectionThroughFlipsAndItsEndPointsAsHandles)
{
    CLineFigure line(CREATION_LOADED, Box<ColouredFigureRecord>(100, 10, 20, 50));
    EXPECT_EQ(TYPE_LINE, line.GetTypeCode());
    EXPECT_EQ(100, line.RecordRef().m_StartPoint.x) << "the line's rectangle is never normalised";
    // A flip by 90 mirrors left and right about the middle of the box. With x from 20 to 100 the
    // middle is 60, so 100 becomes 20 and 20 becomes 100, while the y values 10 and 50 stay with
    // their points.
    EXPECT_EQ(1, line.Flip(90, nullptr));
    EXPECT_EQ(CPoint(20, 10), line.RecordRef().m_StartPoint);
    EXPECT_EQ(CPoint(100, 50), line.RecordRef().m_EndPoint);

    CLineFigure backwards(CREATION_LOADED, Box<ColouredFigureRecord>(80, 80, 10, 10));
    POINT start = {80, 80};
    POINT end = {10, 10};
    // The line runs where x equals y, so (45, 45) lies on it. The point (45, 60) is inside the
    // line's box but about 10.6 units away from the line, which shows that the box alone does not
    // count as a hit.
    POINT middle = {45, 45};
    POINT aside = {45, 60};
    EXPECT_EQ(HANDLE_TOP_LEFT, backwards.HitTestHandle(&start, 8)) << "the start point, though lower right";
    EXPECT_EQ(HANDLE_BOTTOM_RIGHT, backwards.HitTestHandle(&end, 8));
    EXPECT_EQ(1, backwards.HitTest(&middle, 0, nullptr));
    EXPECT_EQ(0, backwards.HitTest(&aside, 0, nullptr));
    EXPECT_EQ(0, backwards.EditPoint(8, &middle));
    EXPECT_EQ(0, backwards.CanBeginPointEdit());
}

TEST_F(DrawingFiguresTest, APaintFigureFloodsTheAreaAroundItsSeedInsideAMarkerBox)
{
    ColouredFigureRecord seed = Box<ColouredFigureRecord>(50, 50, 90, 80);
    seed.m_LineColour = kBlue;
    CPaintFigure paint(CREATION_LOADED, seed);
    EXPECT_EQ(CPoint(55, 55), paint.RecordRef().m_EndPoint)
        << "a 40 x 30 record becomes the 5 x 5 marker box";

    Canvas canvas;
    CRectangleFigure frame(CREATION_LOADED, Box<RectangleFigureRecord>(20, 20, 80, 80));
    // The red outline has to be on the canvas before the paint figure draws, because it is what
    // stops the flood. On a blank canvas the blue would reach (10, 10) as well.
    frame.RecordRef().m_LineColour = kRed;
    EditorViewOptions options;
    frame.Draw(&canvas.dc, &options);
    EXPECT_EQ(1, paint.Draw(&canvas.dc, &options));
    EXPECT_EQ(kBlue, canvas.At(50, 50));
    EXPECT_EQ(kBlue, canvas.At(22, 78)) << "up to the outline";
    EXPECT_EQ(kWhite, canvas.At(10, 10)) << "not beyond it";

    // Resize, flip and rotate are each refused with 0, and the seed must still be at (50, 50)
    // afterwards.
    FigureRecord drag = Box<FigureRecord>(0, 0, 10, -5);
    EXPECT_EQ(0, paint.Resize(&drag, HANDLE_BOTTOM_RIGHT));
    EXPECT_EQ(0, paint.Flip(90, nullptr));
    EXPECT_EQ(0, paint.Rotate(90, nullptr));
    EXPECT_EQ(CPoint(50, 50), paint.RecordRef().m_StartPoint);
}

TEST_F(DrawingFiguresTest, RectangleCornersAndTheBevelRule)
{
    RectangleFigureRecord cut = Box<RectangleFigureRecord>(0, 0, 100, 50);
    cut.m_CornerKind = CORNER_CUT;
    CRectangleFigure rectangle(CREATION_LOADED, cut);
    Canvas canvas(120);
    EditorViewOptions options;
    rectangle.Draw(&canvas.dc, &options);
    // The points run clockwise from the left end of the top edge. Each corner of the 100 x 50 box
    // is replaced by two points 10 units away from it, so the corner at (100, 0) gives (90, 0) and
    // (100, 10).
    const CPoint octagon[8] = {{10, 0}, {90, 0}, {100, 10}, {100, 40}, {90, 50}, {10, 50}, {0, 40}, {0, 10}};
    // The size is asserted, not just expected, because the loop below indexes eight elements.
    ASSERT_EQ(8, rectangle.RecordRef().m_CornerPoints.GetSize());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(octagon[i], rectangle.RecordRef().m_CornerPoints[i]) << "corner point " << i;

    // One record is tried in two creation modes. Loading keeps the width of 2 and drops the bevel
    // that does not fit it, while placing sets the width back to 1.
    RectangleFigureRecord bevelled = Box<RectangleFigureRecord>(0, 0, 40, 40);
    bevelled.m_LineWidth = 2;
    bevelled.m_Bevel = 1;
    CRectangleFigure loaded(CREATION_LOADED, bevelled);
    EXPECT_EQ(2, loaded.RecordRef().m_LineWidth);
    EXPECT_EQ(0, loaded.RecordRef().m_Bevel) << "a bevel needs a solid outline one unit wide";
    CRectangleFigure placed(CREATION_PLACED, bevelled);
    EXPECT_EQ(1, placed.RecordRef().m_LineWidth) << "a placed rectangle starts one unit wide";

    // The red outline and the fill pattern are set so that a drawing would have something to show.
    // Draw still answers 1 for the unknown corner kind, so its result does not tell whether pixels
    // were changed.
    RectangleFigureRecord unknown = Box<RectangleFigureRecord>(10, 10, 50, 50);
    unknown.m_CornerKind = 3;
    unknown.m_LineColour = kRed;
    unknown.m_FillPattern = 2;
    CRectangleFigure damaged(CREATION_LOADED, unknown);
    Canvas blank;
    EXPECT_EQ(1, damaged.Draw(&blank.dc, &options));
    EXPECT_EQ(kWhite, blank.At(10, 10));
    EXPECT_EQ(kWhite, blank.At(30, 30)) << "an unknown corner kind draws nothing";
}

TEST_F(DrawingFiguresTest, TheEllipseHitsItsWholeBox)
{
    CEllipseFigure ellipse(CREATION_LOADED, Box<ColouredFigureRecord>(0, 0, 100, 60));
    // The point (1, 1) lies outside the curve itself: (49/50)² + (29/30)² is about 1.89, more than
    // 1. It hits because the box is what is tested. The other point is one unit beyond the right
    // edge at 100.
    POINT corner = {1, 1};
    POINT outside = {101, 30};
    EXPECT_EQ(1, ellipse.HitTest(&corner, 0, nullptr));
    EXPECT_EQ(0, ellipse.HitTest(&outside, 0, nullptr));
    EXPECT_EQ(TYPE_ELLIPSE, ellipse.GetTypeCode());
}

TEST_F(DrawingFiguresTest, TheFactoryMakesEachFigureFromItsOwnKindOfRecord)
{
    struct Case
    {
        int32_t typeCode;
        DataRecord* record;
    };
    ColouredFigureRecord coloured = Box<ColouredFigureRecord>(0, 0, 30, 30);
    RectangleFigureRecord rectangle = Box<RectangleFigureRecord>(0, 0, 30, 30);
    PictureFigureRecord picture = Box<PictureFigureRecord>(0, 0, 30, 30);
    ArcFigureRecord arc = Box<ArcFigureRecord>(0, 0, 30, 30);
    MultiPointFigureRecord points = Box<MultiPointFigureRecord>(0, 0, 30, 30);
    // Several types share one kind of record, and the same object is passed for each of them. The
    // figure's type must therefore come from the code given to the factory. The last row shows
    // that a null record is accepted.
    const Case cases[] = {
        {TYPE_ARC, &arc},
        {TYPE_PIE, &arc},
        {TYPE_POLYLINE, &points},
        {TYPE_POLYGON, &points},
        {TYPE_TRIANGLE, &points},
        {TYPE_DIAMOND, &points},
        {TYPE_PENTAGON, &points},
        {TYPE_HEXAGON, &points},
        {TYPE_OCTAGON, &points},
        {TYPE_LINE, &coloured},
        {TYPE_PAINT_FILL, &coloured},
        {TYPE_RECTANGLE, &rectangle},
        {TYPE_ELLIPSE, &coloured},
        {TYPE_PICTURE, &picture},
        {TYPE_RECTANGLE, nullptr},
    };
    for (const Case& c : cases)
    {
        CScreenEntity* figure = CreateFigure(c.typeCode, CREATION_SERIALIZER_COPY, c.record);
        ASSERT_NE(nullptr, figure) << "type " << c.typeCode;
        EXPECT_EQ(c.typeCode, figure->GetTypeCode());
        // The caller owns what the factory returns.
        delete figure;
    }
    // A rectangle needs the fields that its own record adds to the coloured one, so a plain
    // coloured record gives a null result instead of a figure.
    EXPECT_EQ(nullptr, CreateFigure(TYPE_RECTANGLE, CREATION_LOADED, &coloured)) << "another kind of record";
    EXPECT_EQ(nullptr, CreateFigure(TYPE_TEXT, CREATION_LOADED, &coloured));
    EXPECT_EQ(nullptr, CreateFigure(501, CREATION_LOADED, &coloured));

    CRectangleFigure figure(CREATION_LOADED, rectangle);
    // The check works in both directions: the figure neither reads from nor writes to a record of
    // the wrong kind.
    EXPECT_EQ(0, figure.SetRecord(&coloured)) << "a record of another kind is refused, not misread";
    EXPECT_EQ(0, figure.GetRecord(&coloured));
}

TEST_F(DrawingFiguresTest, APictureSwapKeepsTheFigureAndTheManagerInStepWhenAHalfIsRefused)
{
    ASSERT_TRUE(m_process.IsReady());
    PictureCounts counts;
    ScriptedSlotWindow manager(SLOT_PICTURE_MANAGER,
                       [&](UINT m, WPARAM w, LPARAM l) { return counts.Answer(m, w, l); });
    PictureFigureRecord first = Box<PictureFigureRecord>(0, 0, 30, 30);
    first.m_PictureNumber = 5;
    CPictureFigure picture(CREATION_LOADED, first);
    ASSERT_EQ(5, picture.RecordRef().m_PictureNumber);
    // Constructing a loaded figure already takes one use of its picture.
    EXPECT_EQ(1, counts.uses[5]);

    PictureFigureRecord refused = first;
    refused.m_PictureNumber = 7;
    counts.refusedAdd = 7;
    // The swap releases the old picture before it adds the new one. Here picture 5 goes from 1 to
    // 0, picture 7 is refused, and 5 must be added again to end at 1.
    EXPECT_EQ(0, picture.SetRecord(&refused));
    EXPECT_EQ(5, picture.RecordRef().m_PictureNumber);
    EXPECT_EQ(1, counts.uses[5]) << "the released reference was taken back";
    EXPECT_EQ(0, counts.uses[7]);

    counts.refusedAdd = -1;
    counts.refusedRelease = 5;
    EXPECT_EQ(0, picture.SetRecord(&refused));
    EXPECT_EQ(5, picture.RecordRef().m_PictureNumber);
    EXPECT_EQ(1, counts.uses[5]);
    EXPECT_EQ(0, counts.uses[7]) << "nothing is added when the release is refused";

    counts.refusedRelease = -1;
    // With neither half refused, the use moves from picture 5 to picture 7, and only now does the
    // record change its number.
    EXPECT_EQ(1, picture.SetRecord(&refused));
    EXPECT_EQ(7, picture.RecordRef().m_PictureNumber);
    EXPECT_EQ(0, counts.uses[5]);
    EXPECT_EQ(1, counts.uses[7]);
    EXPECT_EQ(1, picture.ReleaseReferences());
    EXPECT_EQ(0, counts.uses[7]);
    // The figure has given up its use, so this count belongs to someone else. It must stay at 1
    // after another release and become 2 once the figure registers again.
    counts.uses[7] = 1; // another figure's use of the same picture
    picture.ReleaseReferences();
    EXPECT_EQ(1, counts.uses[7]) << "a second release does not count down another figure's use";
    EXPECT_EQ(1, picture.RegisterReferences());
    EXPECT_EQ(2, counts.uses[7]);
}

TEST_F(DrawingFiguresTest, APictureLoadedWhileTheManagerRefusesKeepsItsStoredRecord)
{
    ASSERT_TRUE(m_process.IsReady());
    PictureCounts counts;
    counts.refusedAdd = 5;
    ScriptedSlotWindow manager(SLOT_PICTURE_MANAGER,
                       [&](UINT m, WPARAM w, LPARAM l) { return counts.Answer(m, w, l); });
    PictureFigureRecord stored = Box<PictureFigureRecord>(10, 10, 70, 50);
    stored.m_PictureNumber = 5;
    CPictureFigure picture(CREATION_LOADED, stored);
    // The refused use costs the figure neither its picture number nor its box. It only has to
    // remember that it holds no counted use, which the release below depends on.
    EXPECT_EQ(5, picture.RecordRef().m_PictureNumber);
    EXPECT_EQ(CPoint(70, 50), picture.RecordRef().m_EndPoint);
    counts.uses[5] = 1; // held by another figure
    picture.ReleaseReferences();
    EXPECT_EQ(1, counts.uses[5]) << "the uncounted figure releases nothing";
}

TEST_F(DrawingFiguresTest, ChoosingAPictureSizesTheBoxAndACancelledDialogGivesItsReferenceBack)
{
    ASSERT_TRUE(m_process.IsReady());
    PictureCounts counts;
    ScriptedSlotWindow manager(SLOT_PICTURE_MANAGER,
                       [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                       {
                           if (message == WM_PIC_CHOOSE)
                           {
                               // Choosing only names picture 3 and leaves the counts alone. The
                               // count of 1 expected later must therefore come from the figure's
                               // own request for a use.
                               reinterpret_cast<PictureChoice*>(lParam)->m_PictureNumber = 3;
                               return wParam == PICTURE_CHOICE_FIGURE ? 1 : 0;
                           }
                           if (message == WM_PIC_GET_SIZE)
                           {
                               reinterpret_cast<int32_t*>(lParam)[0] = 64;
                               reinterpret_cast<int32_t*>(lParam)[1] = 48;
                               return 1;
                           }
                           return counts.Answer(message, wParam, lParam);
                       });
    CPictureFigure picture(CREATION_PLACED, Box<PictureFigureRecord>(10, 20, 40, 50));
    EXPECT_EQ(0, picture.RecordRef().m_PictureNumber);
    // With picture number 0 the figure asks the manager for a choice. The box keeps its start at
    // (10, 20) and takes the picture's size: 10 + 64 = 74 and 20 + 48 = 68.
    EXPECT_EQ(1, picture.EditProperties());
    EXPECT_EQ(3, picture.RecordRef().m_PictureNumber);
    EXPECT_EQ(CPoint(74, 68), picture.RecordRef().m_EndPoint);
    EXPECT_EQ(1, counts.uses[3]);

    // the dialog shows picture 8 and takes its reference, then the user cancels
    ScriptedSlotWindow loader(SLOT_DIALOG_LOADER,
                      [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                      {
                          if (message != WM_DLGLOADER_RUN_DIALOG || wParam != DLG_POSITION_SIZE)
                              return 0;
                          // lParam points at the record being edited, so these changes reach the
                          // caller's record even though the dialog ends in a cancel.
                          auto* edited = reinterpret_cast<PictureFigureRecord*>(lParam);
                          counts.uses[3]--;
                          edited->m_PictureNumber = 8;
                          counts.uses[8]++;
                          return IDCANCEL;
                      });
    // Now that a picture is set, the same call runs the dialog. The double leaves picture 3 with 0
    // uses and picture 8 with 1, so the figure has to release 8 and take 3 again to reach the
    // expected counts.
    EXPECT_EQ(0, picture.EditProperties());
    EXPECT_EQ(3, picture.RecordRef().m_PictureNumber);
    EXPECT_EQ(1, counts.uses[3]);
    EXPECT_EQ(0, counts.uses[8]);
}

TEST_F(DrawingFiguresTest, WithoutThePictureManagerNothingIsDrawn)
{
    PictureFigureRecord record = Box<PictureFigureRecord>(0, 0, 30, 30);
    CPictureFigure picture(CREATION_SERIALIZER_COPY, record);
    Canvas canvas;
    EditorViewOptions options;
    // Names are switched on, and the figure still draws nothing and answers 0 while the manager's
    // slot is empty.
    options.m_ShowNames = 1;
    EXPECT_EQ(0, picture.Draw(&canvas.dc, &options));
    EXPECT_EQ(0, picture.Flip(90, nullptr));
}

TEST_F(DrawingFiguresTest, ANewArcIsTheUpperRightQuarterAndDraggedEndPointsStayOnTheEllipse)
{
    // The box has its centre at (50, 30), so the start is the middle of the right edge and the end
    // is the middle of the top edge.
    CArcFigure arc(CREATION_PLACED, Box<ArcFigureRecord>(0, 0, 100, 60));
    EXPECT_EQ(CPoint(100, 30), arc.RecordRef().m_ArcStart);
    EXPECT_EQ(CPoint(50, 0), arc.RecordRef().m_ArcEnd);

    struct Case
    {
        POINT dragged;
        CPoint expected;
    } cases[] = {
        {{100, 100}, CPoint(86, 86)}, // B = 1250, X = ceiling(85.36), Y = ceiling(50 + 50 x 36 / 50)
        {{50, 50}, CPoint(50, 0)},    // the centre itself goes to the top
        {{0, 50}, CPoint(0, 50)},
        {{50, 140}, CPoint(50, 100)},
    };
    for (const Case& c : cases)
    {
        ArcFigureRecord record = Box<ArcFigureRecord>(0, 0, 100, 100);
        record.m_ArcStart = CPoint(100, 50);
        record.m_ArcEnd = CPoint(50, 0);
        CArcFigure figure(CREATION_LOADED, record);
        // Point editing has to begin before Resize is used to move an end point. While it is under
        // way, a second start is not offered.
        ASSERT_EQ(1, figure.BeginPointEdit());
        EXPECT_EQ(0, figure.CanBeginPointEdit());
        // The record's start is where the drag began and its end is where it was dropped. Starting
        // at (50, 0), on the arc's end point, picks that point, so the arc's start must stay at
        // (100, 50).
        FigureRecord drag = Box<FigureRecord>(50, 0, c.dragged.x, c.dragged.y);
        EXPECT_EQ(1, figure.Resize(&drag, 0));
        EXPECT_EQ(c.expected, figure.RecordRef().m_ArcEnd)
            << "dragged to " << c.dragged.x << ", " << c.dragged.y;
        EXPECT_EQ(CPoint(100, 50), figure.RecordRef().m_ArcStart);
        // A drag beginning at (20, 20) is at neither end point, so there is nothing to move and
        // the answer is 0.
        FigureRecord nowhere = Box<FigureRecord>(20, 20, 30, 30);
        EXPECT_EQ(0, figure.DragEndPoint(nowhere));
    }
}

TEST_F(DrawingFiguresTest, MirroringAnArcTradesItsPointsAndADamagedBoxProjectsSafely)
{
    ArcFigureRecord record = Box<ArcFigureRecord>(0, 0, 100, 60);
    record.m_ArcStart = CPoint(100, 30);
    record.m_ArcEnd = CPoint(50, 0);
    CArcFigure arc(CREATION_SERIALIZER_COPY, record);
    // Mirroring about x = 50 takes (100, 30) to (0, 30) and leaves (50, 0) in place. It also
    // reverses the direction of travel, so the two points change roles. Without that the arc would
    // cover the other three quarters.
    EXPECT_EQ(1, arc.Flip(90, nullptr));
    EXPECT_EQ(CPoint(50, 0), arc.RecordRef().m_ArcStart);
    EXPECT_EQ(CPoint(0, 30), arc.RecordRef().m_ArcEnd);

    // A box with no width or height has no radius to project onto, and the start point lies far
    // outside it. Both points must still end up usable for drawing.
    ArcFigureRecord flat = Box<ArcFigureRecord>(10, 10, 10, 10);
    flat.m_ArcStart = CPoint(500, -400);
    flat.m_ArcEnd = CPoint(10, 10);
    // Arcs and pies share this record, so the type code has to say which of the two it is.
    flat.m_TypeCode = TYPE_PIE;
    CPieFigure pie(CREATION_LOADED, flat);
    ASSERT_EQ(1, pie.SetRecord(&flat));
    EXPECT_EQ(CPoint(10, 10), pie.RecordRef().m_ArcStart) << "clamped into the empty box";
    EXPECT_EQ(TYPE_PIE, pie.GetTypeCode());
    Canvas canvas;
    EditorViewOptions options;
    EXPECT_EQ(1, pie.Draw(&canvas.dc, &options));
}

TEST_F(DrawingFiguresTest, EachFigureRunsItsOwnDialogAndTakesTheCopyOnlyOnOk)
{
    ASSERT_TRUE(m_process.IsReady());
    // The double below captures this by reference, so the loop can change the dialog's result
    // without registering another window.
    LRESULT answer = IDOK;
    ScriptedSlotWindow loader(SLOT_DIALOG_LOADER,
                      [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                      {
                          if (message == WM_DLGLOADER_RUN_DIALOG)
                              reinterpret_cast<ColouredFigureRecord*>(lParam)->m_LineColour = kBlue;
                          return answer;
                      });
    struct Case
    {
        // The expected dialog code for each type. Some types share a dialog: the polyline and the
        // arc use 17, while the polygon, triangle, hexagon, ellipse and pie use 18.
        int32_t typeCode;
        WPARAM dialogCode;
    } cases[] = {
        {TYPE_LINE, 16},    {TYPE_POLYLINE, 17},   {TYPE_POLYGON, 18},   {TYPE_TRIANGLE, 18},
        {TYPE_HEXAGON, 18}, {TYPE_PAINT_FILL, 41}, {TYPE_RECTANGLE, 76}, {TYPE_ELLIPSE, 18},
        {TYPE_ARC, 17},     {TYPE_PIE, 18},
    };
    for (const Case& c : cases)
    {
        for (LRESULT result : {LRESULT(IDOK), LRESULT(IDCANCEL)})
        {
            answer = result;
            // Messages from the previous pass are dropped, so the count below is 1 for a single
            // dialog and index 0 is the dialog of this pass.
            loader.Window().Clear();
            // A new figure for each answer keeps the colour taken on OK from showing up in the
            // cancel pass.
            CScreenEntity* figure = CreateFigure(c.typeCode, CREATION_PLACED, nullptr);
            ASSERT_NE(nullptr, figure) << "type " << c.typeCode;
            figure->EditProperties();
            ASSERT_EQ(1, loader.Window().Count(WM_DLGLOADER_RUN_DIALOG)) << "type " << c.typeCode;
            EXPECT_EQ(c.dialogCode, loader.Window().WParamsOf(WM_DLGLOADER_RUN_DIALOG)[0])
                << "type " << c.typeCode;
            int32_t colour = 0;
            figure->Query(9, &colour);
            // The double turns the colour blue whatever it answers. After a cancel the figure must
            // still have its starting colour, 0xFFFFFF, which shows that the dialog worked on a
            // copy.
            EXPECT_EQ(result == IDOK ? kBlue : 0xFFFFFFu, static_cast<COLORREF>(colour))
                << "type " << c.typeCode << " answer " << result;
            delete figure;
        }
    }
}

TEST_F(DrawingFiguresTest, DamagedRecordsDrawWithoutCrashingOrLeavingGdiObjects)
{
    struct Case
    {
        int32_t typeCode;
        CPoint start, end;
        int32_t lineStyle, fillPattern, lineWidth;
    } cases[] = {
        {TYPE_LINE, {90, 90}, {-40, 5}, 77, 1, 3},
        {TYPE_RECTANGLE, {80, 80}, {10, 10}, -3, 999, 1}, // backwards, unknown style and pattern
        {TYPE_RECTANGLE, {-2000000, -2000000}, {2000000, 2000000}, 2, 2, 5}, // huge
        {TYPE_ELLIPSE, {10, 10}, {10, 10}, 4, 3, 1},                         // empty
        {TYPE_ARC, {0, 0}, {1000000, 60}, 9, 1, 2},
        {TYPE_PIE, {50, 50}, {0, 0}, 1, 12, 1},
        {TYPE_POLYGON, {0, 0}, {90, 90}, 6, 500, 2},
        {TYPE_OCTAGON, {0, 0}, {90, 90}, 3, -1, 1},
        {TYPE_PAINT_FILL, {200, 200}, {0, 0}, 0, 40, 1}, // seed outside the canvas
    };
    EditorViewOptions options;
    int madeInAll = 0;
    // The whole table is drawn in both modes, 9 figures each, which makes 18 drawings.
    for (int32_t mode : {90, 91})
    {
        options.m_DrawingMode = mode;
        for (const Case& c : cases)
        {
            RectangleFigureRecord record;
            record.m_StartPoint = c.start;
            record.m_EndPoint = c.end;
            record.m_LineStyle = c.lineStyle;
            record.m_FillPattern = c.fillPattern;
            record.m_LineWidth = c.lineWidth;
            record.m_CornerKind = CORNER_ROUNDED;
            MultiPointFigureRecord points;
            // Assigning through the base class copies only the part the two records share. The
            // vertices, and the arc points further down, keep their own values and are damaged
            // separately.
            static_cast<ColouredFigureRecord&>(points) = record;
            points.m_Vertices.Add(c.start);
            points.m_Vertices.Add(c.end);
            points.m_Vertices.Add(CPoint(c.start.x, c.end.y));
            points.m_VertexCount = 7; // more than the array holds
            ArcFigureRecord arc;
            static_cast<ColouredFigureRecord&>(arc) = record;
            // This start point lies outside the box of both the arc and the pie in the table.
            arc.m_ArcStart = CPoint(-5, 700);
            // The rectangle record also serves the line, ellipse and paint figures. It extends the
            // coloured record, so the factory accepts it where the smaller kind is enough.
            DataRecord* given = &record;
            if (c.typeCode == TYPE_POLYGON || c.typeCode == TYPE_OCTAGON)
                given = &points;
            else if (c.typeCode == TYPE_ARC || c.typeCode == TYPE_PIE)
                given = &arc;
            CScreenEntity* figure = CreateFigure(c.typeCode, CREATION_LOADED, given);
            ASSERT_NE(nullptr, figure) << "type " << c.typeCode;
            std::map<DWORD, int> counts = RecordedDrawing(*figure, options);
            // the metafile notes no deletion of a brush that only FillRgn used
            int made = counts[EMR_CREATEPEN] + counts[EMR_EXTCREATEPEN] + counts[EMR_CREATEBRUSHINDIRECT] +
                       counts[EMR_CREATEDIBPATTERNBRUSHPT] + counts[EMR_CREATEMONOBRUSH] -
                       counts[EMR_FILLRGN];
            // A figure that draws nothing would pass the next check with 0 equal to 0. The running
            // total lets the end of the test prove that pens and brushes were really made.
            madeInAll += made;
            // Each pen or brush made must have its deletion recorded. A pen, a brush and another
            // brush used only by one FillRgn make 3 creations, less 1 for that FillRgn, so 2
            // deletions are expected.
            EXPECT_EQ(made, counts[EMR_DELETEOBJECT]) << "type " << c.typeCode << " mode " << mode;
            EXPECT_EQ(1, counts[static_cast<DWORD>(-1)])
                << "the previous pen and brush are selected again, type " << c.typeCode;
            delete figure;
        }
    }
    EXPECT_GT(madeInAll, 20) << "the drawings made their pens and brushes";
}
} // namespace DrawingFiguresTests
