// Parts drawn through slot 8 again and again come out dot for dot as a fresh drawing does: after the
// first drawing of a design at a size (itself the part drawn straight), over another background, at
// another place, after the library
// is read again with other colours, and after the palette answers another colour. A request other than
// drawing comes between the drawings compared with a fresh one, so that the manager keeps nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CDC.h"
#include "DcSettingsProbe.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace KeptPartDrawingTests
{
constexpr int32_t kSelector = 505;
constexpr int32_t kPatternBitmap = 7001; // the test program's own resource
constexpr int kSide = 120;

// Design 1 a filled box, design 2 a hollow box the background shows through, design 3 an ellipse,
// design 4 a filled box inside the part with the background round it; design 50 a complex design of
// a plate and two keys; designs 5 to 9 the other shape kinds, each in colours and a pattern of its own:
// a box with margins and a raised frame, an ellipse with a sunk frame, two lines, a polygon and a
// fan. The palette gives colour 1 and colour 2.
std::string Library(int colour)
{
    const std::string c = std::to_string(colour);
    return "ID:901(60,40)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(59,39)(" + c + ",2,1)(0)\r\n"
           "ID:902(20,12)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(19,11)(3,4,1)(1)\r\n"
           "#STANDARD\r\n"
           "NAME:Box\r\nID:1(40,30)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(39,29)(" + c + ",2,1)(0)\r\n"
           "NAME:Hollow\r\nID:2(40,30)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(39,29)(" + c + ",2,0)(0)\r\n"
           "NAME:Round\r\nID:3(40,30)(0,0)\r\nOFF:(1)\r\nELL(20,15)(14,14)(" + c + ",2,1)(0)\r\n"
           "NAME:Inset\r\nID:4(40,30)(0,0)\r\nOFF:(1)\r\nBOX(8,6)(30,22)(" + c + ",2,1)(0)\r\n"
           "NAME:Framed\r\nID:5(40,30)(0,0)\r\nOFF:(1)\r\nBOX2(2,2)(37,27)(" + c + ",3,1)(1)(3,3)\r\n"
           "NAME:Sunk\r\nID:6(40,30)(0,0)\r\nOFF:(1)\r\nELL2(20,15)(16,12)(2,4,1)(2)(3,3)\r\n"
           "NAME:Lines\r\nID:7(40,30)(0,0)\r\nOFF:(2)\r\nLINE(0,0)(39,29)(3)\r\nLINE(0,29)(39,0)(" + c + ")\r\n"
           "NAME:Wedge\r\nID:8(40,30)(0,0)\r\nOFF:(1)\r\nPLINE(3)(0,0)(39,0)(20,29)(4," + c + ",1)\r\n"
           "NAME:Fan\r\nID:9(40,30)(0,0)\r\nOFF:(1)\r\nFAN(20,15)(24)(8,15)(32,15)(2,3,1)\r\n"
           "NAME:Switch\r\nCOMPLEX:(50 3)\r\nFLANGE:ID(901)\r\n"
           "(5,5):(SW902)(K)(30)(A1)\r\n(30,5):(SW902)(K)(31)(A0)\r\n";
}

COLORREF g_palette[5] = {RGB(0, 0, 0), RGB(200, 30, 30), RGB(30, 30, 200), RGB(0, 160, 0), RGB(90, 90, 90)};

LRESULT Database(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PDB_IS_COLOUR_DISPLAY)
        *reinterpret_cast<int32_t*>(lParam) = 1;
    else if (message == WM_PDB_COLOUR_TO_RGB)
        *reinterpret_cast<COLORREF*>(lParam) = g_palette[wParam % 5];
    else
        return 0;
    return 1;
}

LRESULT Core(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CORE_INDEX_TO_CODE)
        *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam);
    else if (message == WM_CORE_GET_PATTERN_BITMAP_ID)
        *reinterpret_cast<int32_t*>(lParam) = *reinterpret_cast<int32_t*>(wParam) == 0 ? 165 : kPatternBitmap;
    else
        return 0;
    return 1;
}

// A memory bitmap compatible with the screen, as the views' contexts are, filled with stripes of one
// colour so that a part that lets the background through shows it.
class Canvas
{
public:
    // `dibBits` 0 for a bitmap compatible with the screen, else a section of that many bits a dot.
    // A `plain` canvas maps one unit to one dot in a mode the manager keeps no part for: its
    // drawings are the parts drawn straight, which every kept drawing must equal.
    explicit Canvas(COLORREF stripes, WORD dibBits = 0, bool plain = false, int side = kSide) : m_side(side)
    {
        HDC screen = GetDC(nullptr);
        m_memory = CreateCompatibleDC(screen);
        BITMAPINFO format = {};
        format.bmiHeader = {sizeof(BITMAPINFOHEADER), side, -side, 1, dibBits, BI_RGB, 0, 0, 0, 0, 0};
        void* dots = nullptr;
        m_bitmap = dibBits == 0 ? CreateCompatibleBitmap(screen, side, side)
                                : CreateDIBSection(m_memory, &format, DIB_RGB_COLORS, &dots, nullptr, 0);
        ReleaseDC(nullptr, screen);
        m_previous = SelectObject(m_memory, m_bitmap);
        PatBlt(m_memory, 0, 0, side, side, WHITENESS);
        HBRUSH brush = CreateSolidBrush(stripes);
        for (int y = 0; y < side; y += 6)
        {
            RECT stripe = {0, y, side, y + 3};
            FillRect(m_memory, &stripe, brush);
        }
        DeleteObject(brush);
        if (plain)
        {
            SetMapMode(m_memory, MM_ANISOTROPIC);
            SetWindowExtEx(m_memory, 1, 1, nullptr);
            SetViewportExtEx(m_memory, 1, 1, nullptr);
        }
        m_dc.Attach(m_memory);
    }
    ~Canvas()
    {
        m_dc.Detach();
        SelectObject(m_memory, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_memory);
    }
    CDC* Dc() { return &m_dc; }
    std::vector<COLORREF> Dots() const
    {
        std::vector<COLORREF> dots;
        for (int y = 0; y < m_side; ++y)
            for (int x = 0; x < m_side; ++x)
                dots.push_back(GetPixel(m_memory, x, y));
        return dots;
    }

private:
    int m_side;
    HDC m_memory = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    CDC m_dc;
};

PartsRecord Part(uint32_t design, RECT rect)
{
    PartsRecord record;
    record.m_TypeCode = kSelector;
    record.SecondDesignNumber() = design;
    record.FirstDesignNumber() = design;
    record.m_StartPoint = CPoint(rect.left, rect.top);
    record.m_EndPoint = CPoint(rect.right, rect.bottom);
    record.m_Objects.InsertAt(new CObjectGroupItem(7, 0, ""), 0, -1);
    return record;
}

LRESULT Ask(UINT message, const void* wParam, const void* lParam)
{
    return SendToSlot(SLOT_REPRESENTATION, message, reinterpret_cast<WPARAM>(wParam),
                      reinterpret_cast<LPARAM>(lParam));
}

class KeptPartDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_CORE, m_core.Handle());
        LoadManager();
    }
    void LoadManager()
    {
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaRepresentationManager.dll").c_str());
        ASSERT_NE(m_library, nullptr);
        Load(1);
    }
    // A manager loaded anew, holding nothing any drawing left.
    void ReloadManager()
    {
        AfxFreeLibrary(m_library);
        LoadManager();
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    void Load(int colour)
    {
        m_folder.Write("CSSW_VWQ4.ini", Library(colour).c_str());
        std::string path = m_folder.Path();
        path.pop_back();
        CString designs = path.c_str();
        Ask(WM_REP_LOAD_LIBRARIES, &designs, nullptr);
    }
    // The part drawn on a canvas of the given stripes; `fresh` sends another request first, after
    // which the manager holds no drawn part.
    std::vector<COLORREF> Drawn(PartsRecord& part, COLORREF stripes, bool fresh, WORD dibBits = 0, bool plain = false,
                                int side = kSide)
    {
        if (fresh)
        {
            CString name;
            Ask(WM_REP_GET_DESIGN_NAME, &part, &name);
        }
        Canvas canvas(stripes, dibBits, plain, side);
        EXPECT_EQ(Ask(WM_REP_DRAW_PART_DESIGN, canvas.Dc(), &part), 1);
        return canvas.Dots();
    }

    void ClearPeers()
    {
        m_database.Clear();
        m_core.Clear();
    }
    // The palette and pattern questions the peers were asked.
    int PeerQuestions() const
    {
        return m_database.Count(WM_PDB_COLOUR_TO_RGB) + m_core.Count(WM_CORE_INDEX_TO_CODE) +
               m_core.Count(WM_CORE_GET_PATTERN_BITMAP_ID);
    }

    SlotTableProcess m_process;
    RecordingWindow m_database{Database, HWND_MESSAGE};
    RecordingWindow m_core{Core, HWND_MESSAGE};
    MessageBoxAnswerer m_boxes;
    TempFolder m_folder;
    HINSTANCE m_library = nullptr;
};

TEST_F(KeptPartDrawingTest, APartDrawnAgainIsTheFreshDrawingOverEveryBackgroundAndAtEveryPlace)
{
    PartsRecord complex = Part(50, RECT{10, 10, 72, 52});
    ASSERT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &complex), 1);
    ASSERT_EQ(Ask(WM_REP_SCALE_LAYOUT, nullptr, &complex), 1);
    struct Case
    {
        uint32_t design;
        RECT place;
        RECT moved; // the same size elsewhere
    };
    const Case cases[] = {{1, {10, 10, 70, 50}, {45, 60, 105, 100}},
                          {2, {10, 10, 70, 50}, {40, 50, 100, 90}},
                          {3, {5, 20, 65, 70}, {50, 3, 110, 53}},
                          {4, {7, 12, 67, 52}, {52, 70, 112, 110}},
                          {50, {10, 10, 72, 52}, {10, 10, 72, 52}}};
    for (const Case& c : cases)
    {
        PartsRecord part = c.design == 50 ? complex : Part(c.design, c.place);
        PartsRecord moved = c.design == 50 ? complex : Part(c.design, c.moved);
        for (COLORREF stripes : {RGB(255, 255, 0), RGB(0, 0, 0), RGB(0, 200, 200)})
        {
            const std::vector<COLORREF> fresh = Drawn(part, stripes, true);
            // The first drawing of a part is done over a copy of the canvas and copied in.
            EXPECT_EQ(fresh, Drawn(part, stripes, false, 0, true)) << "design " << c.design;
            if (c.design == 4) // the box lies inside: the part's corner shows the background
            {
                ASSERT_EQ(fresh[static_cast<size_t>(c.place.top) * kSide + c.place.left],
                          Canvas(stripes).Dots()[static_cast<size_t>(c.place.top) * kSide + c.place.left]);
            }
            EXPECT_EQ(Drawn(part, stripes, false), fresh) << "design " << c.design;
            EXPECT_EQ(Drawn(part, stripes, false), fresh) << "design " << c.design;
            const std::vector<COLORREF> freshMoved = Drawn(moved, stripes, true);
            Drawn(part, RGB(255, 255, 255), false);
            EXPECT_EQ(Drawn(moved, stripes, false), freshMoved) << "design " << c.design;
        }
    }
}

// Views also draw into sections of 24 and 32 bits a dot; a kept part set there from its kept dots
// (boxes) or through its mask (the ellipse) is the fresh drawing too.
TEST_F(KeptPartDrawingTest, APartKeptForADibSectionOfEveryTrueColourDepthIsItsFreshDrawing)
{
    for (WORD bits : {WORD{24}, WORD{32}})
        for (uint32_t design : {1u, 3u, 4u})
        {
            PartsRecord part = Part(design, RECT{9, 14, 69, 54});
            const COLORREF stripes = RGB(0, 200, 200);
            const std::vector<COLORREF> fresh = Drawn(part, stripes, true, bits);
            EXPECT_EQ(fresh, Drawn(part, stripes, false, bits, true)) << bits << " bits, design " << design;
            EXPECT_EQ(Drawn(part, stripes, false, bits), fresh) << bits << " bits, design " << design;
            EXPECT_EQ(Drawn(part, stripes, false, bits), fresh) << bits << " bits, design " << design;
        }
}

TEST_F(KeptPartDrawingTest, APartDrawnAfterItsDesignOrThePaletteChangedTakesTheChange)
{
    PartsRecord part = Part(1, RECT{10, 10, 70, 50});
    const COLORREF stripes = RGB(255, 255, 0);
    const std::vector<COLORREF> before = Drawn(part, stripes, true);
    ASSERT_EQ(Drawn(part, stripes, false), before);

    Load(3); // the box's outline and pattern foreground now green
    const std::vector<COLORREF> redrawn = Drawn(part, stripes, false);
    EXPECT_NE(redrawn, before);
    EXPECT_EQ(redrawn, Drawn(part, stripes, false, 0, true));
    EXPECT_EQ(redrawn, Drawn(part, stripes, true));
    EXPECT_EQ(Drawn(part, stripes, false), redrawn);

    g_palette[3] = RGB(250, 120, 0); // the palette answers another colour, and no request says so
    const std::vector<COLORREF> recoloured = Drawn(part, stripes, false);
    EXPECT_NE(recoloured, redrawn);
    EXPECT_EQ(recoloured, Drawn(part, stripes, true));
    // The last drawing was a first one, in the other colour: the next is tested over its look,
    // which no longer holds, and is kept as the new colour's drawing.
    g_palette[3] = RGB(0, 160, 0);
    EXPECT_EQ(Drawn(part, stripes, false), redrawn);
    EXPECT_EQ(Drawn(part, stripes, false), redrawn);
}

// The parts kept drawn outlive the building and scaling of a part's layout, so a part whose layout
// changed must be drawn with its new layout, as a fresh drawing is, and the others as before.
TEST_F(KeptPartDrawingTest, APartDrawnAfterItsLayoutWasBuiltAndScaledAgainTakesTheNewLayout)
{
    PartsRecord complex = Part(50, RECT{10, 10, 72, 52});
    PartsRecord box = Part(1, RECT{5, 60, 65, 100});
    ASSERT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &complex), 1);
    ASSERT_EQ(Ask(WM_REP_SCALE_LAYOUT, nullptr, &complex), 1);
    const COLORREF stripes = RGB(0, 200, 200);
    const std::vector<COLORREF> before = Drawn(complex, stripes, true);
    ASSERT_EQ(Drawn(complex, stripes, false), before);
    const std::vector<COLORREF> boxBefore = Drawn(box, stripes, false);

    complex.m_EndPoint = CPoint(100, 40); // wider and lower: the keys are laid out anew
    ASSERT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &complex), 1);
    ASSERT_EQ(Ask(WM_REP_SCALE_LAYOUT, nullptr, &complex), 1);
    const std::vector<COLORREF> rebuilt = Drawn(complex, stripes, false);
    EXPECT_NE(rebuilt, before);
    EXPECT_EQ(Drawn(box, stripes, false), boxBefore);
    EXPECT_EQ(rebuilt, Drawn(complex, stripes, true));

    complex.m_EndPoint = CPoint(72, 52); // back to its first size, rescaled in place
    ASSERT_EQ(Ask(WM_REP_REBUILD_LAYOUT, nullptr, &complex), 1);
    EXPECT_EQ(Drawn(complex, stripes, false), before);
    EXPECT_EQ(Drawn(box, stripes, false), Drawn(box, stripes, true));
}

// A part's texts are laid out and a loaded part takes its design's colours between drawings, and a
// screen's load sets and clears the batch mode round its parts. A part kept through those requests is
// still its fresh drawing, also after colours were applied to it.
TEST_F(KeptPartDrawingTest, APartKeptThroughLayoutAndColourQuestionsIsStillItsFreshDrawing)
{
    PartsRecord part = Part(1, RECT{10, 10, 70, 50});
    const COLORREF stripes = RGB(0, 200, 200);
    const std::vector<COLORREF> before = Drawn(part, stripes, true);
    ASSERT_EQ(Drawn(part, stripes, false), before);
    RECT laid = {0, 0, 0, 0};
    Ask(WM_REP_LAYOUT_DESIGN, &part, &laid);
    Ask(WM_REP_LAYOUT_DESIGN_LAYER, &part, &laid);
    CByteTripleArrays colours;
    ASSERT_EQ(Ask(WM_REP_GET_DESIGN_ATTRIBUTES, &part, &colours), 1);
    EXPECT_EQ(Drawn(part, stripes, false), before);
    EXPECT_EQ(Drawn(part, stripes, false), before);
    const WPARAM batch = 1;
    ASSERT_EQ(::SendMessageA(GetSlotWindow(SLOT_REPRESENTATION), WM_REP_SET_BATCH_MODE, batch, 0), 1);
    EXPECT_EQ(Drawn(part, stripes, false), before);
    ASSERT_EQ(::SendMessageA(GetSlotWindow(SLOT_REPRESENTATION), WM_REP_CLEAR_BATCH_MODE, batch, 0), 1);
    EXPECT_EQ(Drawn(part, stripes, false), before);
    EXPECT_EQ(Drawn(part, stripes, true), before);

    ASSERT_GT(colours.m_FirstItems.GetSize(), 0);
    for (int i = 0; i < colours.m_FirstItems.GetSize(); ++i)
        colours.m_FirstItems[i].m_Bytes[0] = colours.m_FirstItems[i].m_Bytes[1] = 2;
    ASSERT_EQ(Ask(WM_REP_APPLY_DESIGN, &colours, &part), 1);
    const std::vector<COLORREF> recoloured = Drawn(part, stripes, false);
    EXPECT_EQ(recoloured, Drawn(part, stripes, true));
    EXPECT_EQ(Drawn(part, stripes, false), recoloured);
}

// A part's first drawing is kept as it is when every dot inside its bounds differs from what lay
// there. Over stripes of the part's own outline and pattern colours some of its dots equal their
// background, so whether they are drawn or left is open: the part kept then is still its straight
// drawing over every other background.
TEST_F(KeptPartDrawingTest, APartFirstDrawnOverItsOwnColoursIsItsFreshDrawingOverOtherBackgrounds)
{
    for (uint32_t design : {1u, 2u, 3u, 4u})
        for (COLORREF own : {g_palette[1], g_palette[2]})
        {
            PartsRecord part = Part(design, RECT{10, 10, 70, 50});
            Drawn(part, own, true);
            for (COLORREF stripes : {RGB(255, 255, 0), RGB(0, 0, 0), own})
                EXPECT_EQ(Drawn(part, stripes, false), Drawn(part, stripes, false, 0, true))
                    << "design " << design << ", first over " << std::hex << own << ", now over " << stripes;
        }
}

// Large parts that leave dots as they were fill the bitmap of kept images after a few; keeping the
// next one empties the cache, the part's own entry with it, and every part still draws as it should.
TEST_F(KeptPartDrawingTest, PartsDrawnWhileTheKeptImagesFillUpAndAreEmptiedAreTheirFreshDrawings)
{
    constexpr int kLarge = 300;
    const COLORREF stripes = RGB(0, 200, 200);
    std::vector<PartsRecord> parts;
    for (int i = 0; i < 12; ++i)
        parts.push_back(Part(2, RECT{10, 10, 260, 210 + 3 * i}));
    Drawn(parts[0], stripes, true, 0, false, kLarge);
    for (int round = 0; round < 3; ++round)
        for (PartsRecord& part : parts)
            ASSERT_EQ(Drawn(part, stripes, false, 0, false, kLarge), Drawn(part, stripes, false, 0, true, kLarge))
                << "round " << round << ", part height " << part.m_EndPoint.y - part.m_StartPoint.y;
}

// Within a view's paint pass the palette and the patterns are asked once: a part drawn first, drawn
// again from what is kept and drawn elsewhere asks nothing more and gives the dots it gives outside a
// pass. After the pass every drawing asks again.
TEST_F(KeptPartDrawingTest, APaintPassAsksThePaletteAndThePatternsOnce)
{
    PartsRecord part = Part(1, RECT{10, 10, 70, 50});
    PartsRecord moved = Part(1, RECT{40, 50, 100, 90});
    const COLORREF stripes = RGB(0, 200, 200);
    const std::vector<COLORREF> fresh = Drawn(part, stripes, true, 0, true);
    const std::vector<COLORREF> freshMoved = Drawn(moved, stripes, true, 0, true);

    ClearPeers();
    ASSERT_EQ(Ask(WM_REP_BEGIN_PAINT_PASS, nullptr, nullptr), 1);
    EXPECT_EQ(Drawn(part, stripes, true), fresh);
    const int asked = PeerQuestions();
    EXPECT_GT(asked, 0);
    const std::vector<WPARAM> colours = m_database.WParamsOf(WM_PDB_COLOUR_TO_RGB);
    EXPECT_EQ(std::set<WPARAM>(colours.begin(), colours.end()).size(), colours.size()) << "a colour asked twice";
    for (int drawing = 0; drawing < 3; ++drawing)
    {
        EXPECT_EQ(Drawn(part, stripes, false), fresh) << "drawing " << drawing;
        EXPECT_EQ(Drawn(moved, stripes, false), freshMoved) << "drawing " << drawing;
    }
    EXPECT_EQ(PeerQuestions(), asked);
    ASSERT_EQ(Ask(WM_REP_END_PAINT_PASS, nullptr, nullptr), 1);

    EXPECT_EQ(Drawn(part, stripes, false), fresh);
    const int after = PeerQuestions();
    EXPECT_GT(after, asked);
    EXPECT_EQ(Drawn(part, stripes, false), fresh);
    EXPECT_GT(PeerQuestions(), after);
}

// A palette colour that changes between two passes is drawn in the next pass, from the kept drawing
// as from a fresh one.
TEST_F(KeptPartDrawingTest, APaletteChangedBetweenTwoPaintPassesIsDrawnInTheNextOne)
{
    PartsRecord part = Part(1, RECT{10, 10, 70, 50});
    const COLORREF stripes = RGB(255, 255, 0);
    const COLORREF first = g_palette[1];
    ASSERT_EQ(Ask(WM_REP_BEGIN_PAINT_PASS, nullptr, nullptr), 1);
    const std::vector<COLORREF> before = Drawn(part, stripes, true);
    EXPECT_EQ(Drawn(part, stripes, false), before);
    EXPECT_EQ(Drawn(part, stripes, false), before);
    ASSERT_EQ(Ask(WM_REP_END_PAINT_PASS, nullptr, nullptr), 1);

    g_palette[1] = RGB(250, 120, 0);
    ASSERT_EQ(Ask(WM_REP_BEGIN_PAINT_PASS, nullptr, nullptr), 1);
    const std::vector<COLORREF> recoloured = Drawn(part, stripes, false);
    EXPECT_EQ(Drawn(part, stripes, false), recoloured);
    ASSERT_EQ(Ask(WM_REP_END_PAINT_PASS, nullptr, nullptr), 1);
    const std::vector<COLORREF> straight = Drawn(part, stripes, false, 0, true);
    g_palette[1] = first;
    EXPECT_NE(recoloured, before);
    EXPECT_EQ(recoloured, straight);
}

// An end with no pass open answers 0 and changes nothing; passes nest, and the answers are kept until
// the outermost one ends.
TEST_F(KeptPartDrawingTest, PaintPassesNestAndAnEndWithoutABeginChangesNothing)
{
    PartsRecord part = Part(1, RECT{10, 10, 70, 50});
    const COLORREF stripes = RGB(0, 200, 200);
    EXPECT_EQ(Ask(WM_REP_END_PAINT_PASS, nullptr, nullptr), 0);
    const std::vector<COLORREF> fresh = Drawn(part, stripes, true);
    EXPECT_EQ(Drawn(part, stripes, false), fresh);
    int asked = PeerQuestions();
    EXPECT_EQ(Drawn(part, stripes, false), fresh);
    EXPECT_GT(PeerQuestions(), asked) << "outside a pass every drawing asks";

    ASSERT_EQ(Ask(WM_REP_BEGIN_PAINT_PASS, nullptr, nullptr), 1);
    ASSERT_EQ(Ask(WM_REP_BEGIN_PAINT_PASS, nullptr, nullptr), 1);
    EXPECT_EQ(Drawn(part, stripes, false), fresh);
    asked = PeerQuestions();
    EXPECT_EQ(Drawn(part, stripes, false), fresh);
    EXPECT_EQ(PeerQuestions(), asked) << "the stray end left the pass open";
    ASSERT_EQ(Ask(WM_REP_END_PAINT_PASS, nullptr, nullptr), 1);
    EXPECT_EQ(Drawn(part, stripes, false), fresh);
    EXPECT_EQ(PeerQuestions(), asked) << "within the outer pass";
    ASSERT_EQ(Ask(WM_REP_END_PAINT_PASS, nullptr, nullptr), 1);
    EXPECT_EQ(Drawn(part, stripes, false), fresh);
    EXPECT_GT(PeerQuestions(), asked);
    EXPECT_EQ(Ask(WM_REP_END_PAINT_PASS, nullptr, nullptr), 0);
}

// Parts of every shape kind drawn one after another, straight and as the first drawing of a kept
// part, are each the drawing a manager just loaded gives of that part alone: nothing one drawing
// selects or sets reaches the next, and the view's context is left as it was.
TEST_F(KeptPartDrawingTest, PartsOfEveryShapeKindDrawnInTurnAreEachTheDrawingOfAManagerJustLoaded)
{
    const uint32_t sequence[] = {5, 50, 6, 7, 50, 8, 9, 1, 2, 3, 4, 5};
    const COLORREF stripes = RGB(0, 200, 200);
    auto part = [this](uint32_t design) {
        PartsRecord record = Part(design, RECT{10, 10, 72, 52});
        if (design == 50)
        {
            EXPECT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &record), 1);
            EXPECT_EQ(Ask(WM_REP_SCALE_LAYOUT, nullptr, &record), 1);
        }
        return record;
    };
    std::map<uint32_t, std::vector<COLORREF>> alone;
    for (uint32_t design : sequence)
        if (alone.count(design) == 0)
        {
            ReloadManager();
            PartsRecord record = part(design);
            alone[design] = Drawn(record, stripes, false, 0, true);
        }
    for (bool plain : {true, false})
    {
        ReloadManager();
        for (uint32_t design : sequence)
        {
            PartsRecord record = part(design);
            Canvas canvas(stripes, 0, plain);
            const DcSettingsProbe before(canvas.Dc()->GetSafeHdc());
            EXPECT_EQ(Ask(WM_REP_DRAW_PART_DESIGN, canvas.Dc(), &record), 1);
            EXPECT_EQ(canvas.Dots(), alone[design]) << "design " << design << (plain ? ", straight" : ", kept");
            EXPECT_EQ(DcSettingsProbe(canvas.Dc()->GetSafeHdc()).Differences(before), "") << "design " << design;
        }
    }
}
} // namespace KeptPartDrawingTests
