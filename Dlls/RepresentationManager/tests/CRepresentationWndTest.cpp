// The service window: its type maps in-process, and through slot 8 with the real library the loading
// of the installed design libraries in both variants, the queries and window values, and damaged
// libraries.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CComplexDesign.h"
#include "CPartDesign.h"
#include "CRepresentationWnd.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/DesignNameRequest.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/ScreenObjects/KeyLayoutArray.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "RecordingWindow.h"
#include "SevaRepresentationSeries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "WhiteCanvas.h"

namespace CRepresentationWndTests
{
// Every part type with a design library.
const int32_t kDesignTypes[] = {501, 502, 503, 504, 505, 506, 507, 508, 509, 511, 512, 513,
                                514, 515, 516, 517, 518, 519, 520, 525, 526, 534, 535, 543};

// The colour value the database double gives a palette number: a base plus the number.
constexpr COLORREF kColourBase = 0x10000;

// Stands in the project database's slot and answers the two questions the representation window
// asks here: the colour value of a palette number and the kind of display. The handler captures
// this and reads the fields when a message arrives, so a test can change them between calls, but
// the object has to stay at its address for as long as messages may come.
class DisplayDatabase
{
public:
    explicit DisplayDatabase(SlotTableProcess& process)
        : m_window(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // A silent database returns 0 and leaves the caller's variable as it was, which
                  // is how the tests stage a display question without an answer.
                  if (!m_answers)
                      return 0;
                  if (message == WM_PDB_COLOUR_TO_RGB)
                  {
                      *reinterpret_cast<COLORREF*>(lParam) = kColourBase + static_cast<COLORREF>(wParam);
                      return 1;
                  }
                  if (message != WM_PDB_IS_COLOUR_DISPLAY)
                      return 0;
                  *reinterpret_cast<int32_t*>(lParam) = m_display;
                  return 1;
              })
    {
        // The slot is taken in the constructor body, when m_display and m_answers already have
        // their values, although m_window is initialised before them.
        process.Table().RegisterSlot(SLOT_PROJECT_DB, m_window.Handle());
    }
    RecordingWindow m_window;
    // The number written as the answer to the display question. With 1 the window picks library
    // names starting with C; the tests show 0 and 2 both leading to names starting with M.
    int32_t m_display = 1;
    bool m_answers = true;
};

// Takes a const pointer so that inputs, output buffers and plain numbers cast to a pointer can all
// go through one helper. The const is dropped by the cast, so a handler may still write through
// lParam.
LRESULT Ask(UINT message, WPARAM wParam, const void* lParam)
{
    return SendToSlot(SLOT_REPRESENTATION, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

// The record travels in wParam and the result in lParam. A temporary from Record() lives until the
// full expression ends, which suits requests that only read it; where the handler writes into the
// record, as when a name is resolved or colours are applied, the tests pass a named variable to
// look at afterwards.
LRESULT AskRecord(UINT message, const PartsRecord& record, void* lParam)
{
    return SendToSlot(SLOT_REPRESENTATION, message, reinterpret_cast<WPARAM>(&record),
                      reinterpret_cast<LPARAM>(lParam));
}

// Sets only the type and the two design numbers. Requests differ in which number they read: the
// name and item count requests go by the second, the colour request by the first, so many tests
// leave 0 in the other one to prove it.
PartsRecord Record(int32_t type, uint32_t first, uint32_t second)
{
    PartsRecord record;
    record.m_TypeCode = type;
    record.FirstDesignNumber() = first;
    record.SecondDesignNumber() = second;
    return record;
}

TEST(CRepresentationWnd, TypeMapsTakeColourNamesOnlyWhenTheDisplayAnswersOne)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    DisplayDatabase database(process);
    struct Case
    {
        int32_t display;
        bool answers;
        char variant;
    };
    // Only an answered 1 selects the C names. A 2 counts as no colour display, and a database that
    // does not answer gives the M names even though its field holds 1.
    for (const Case& entry :
         {Case{1, true, 'C'}, Case{0, true, 'M'}, Case{2, true, 'M'}, Case{1, false, 'M'}})
    {
        database.m_display = entry.display;
        database.m_answers = entry.answers;
        CRepresentationWnd window(SevaRepresentationSeries());
        ASSERT_EQ(window.Initialize(), 1);
        // A window initialises once: the second call answers 0, and the maps read below are those
        // of the first.
        EXPECT_EQ(window.Initialize(), 0);
        const CTypeLibraryMap& designs = window.DesignLibraryOfType();
        CString* buttons = nullptr;
        ASSERT_TRUE(designs.Lookup(501, buttons));
        EXPECT_EQ((*buttons)[0], entry.variant) << entry.display;
        // These checks compare pointers, not texts: the types share one name object with 501, so a
        // change made through one of them shows in the others.
        for (int32_t type : {502, 503, 504, 526})
        {
            CString* name = nullptr;
            designs.Lookup(type, name);
            EXPECT_EQ(name, buttons) << type;
        }
        CString* multiButton = nullptr;
        designs.Lookup(535, multiButton);
        // Type 535 has the same library name as the buttons but in an object of its own, so its
        // name can differ without touching theirs.
        EXPECT_NE(multiButton, buttons);
        EXPECT_STREQ(*multiButton, *buttons);
        CString* calendar = nullptr;
        CString* numbers = nullptr;
        designs.Lookup(520, calendar);
        designs.Lookup(515, numbers);
        EXPECT_EQ(calendar, numbers);
        CString* picture501 = nullptr;
        CString* picture535 = nullptr;
        window.PictureLibraryOfType().Lookup(501, picture501);
        window.PictureLibraryOfType().Lookup(535, picture535);
        // The picture map groups types differently from the design map: here 501 and 535 do share
        // one name object.
        EXPECT_EQ(picture501, picture535);
        EXPECT_EQ(window.FindTypeLibrary(510), nullptr);
        // Initialising fills the maps but looks nothing up for a request, so there is no current
        // library yet.
        EXPECT_EQ(window.CurrentLibraryName(), nullptr);
        // Each round ends by unregistering and destroying its window, because the next round
        // constructs a new one whose first Initialize has to answer 1 again.
        window.Unregister();
        window.DestroyWindow();
    }
}

TEST(CRepresentationWnd, SeriesTablesDifferInTheVideoDisplayAndThePictureLibraries)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    DisplayDatabase database(process);
    // Turns a failed lookup into null, so that a type absent from a map can be compared in the
    // same way as one that is present.
    auto nameOf = [](const CTypeLibraryMap& map, int32_t type) -> CString*
    {
        CString* name = nullptr;
        return map.Lookup(type, name) ? name : nullptr;
    };
    struct Case
    {
        const RepresentationSeries& series;
        int32_t display;
        const char* video;       // the video display's design library, or null
        const char* numberInput; // the numeric input's picture library, or null
        const char* buttonPicture;
    };
    // Each series is taken once with a colour display and once without. A null name means the
    // series has no entry for that type at all, so the lookup itself must fail, not return an
    // empty text.
    const Case cases[] = {
        {SevaRepresentationSeries(), 1, "CVID_VWQ7M", "CNIN_PICQ7", "CBTN_PICQ7"},
        {SevaRepresentationSeries(), 0, "MALG_VWQ4", "MNIN_PICQ4", "MBTN_PICQ4"},
        {RaskRepresentationSeries(), 1, nullptr, nullptr, "CBTN_PICQ4"},
        {RaskRepresentationSeries(), 0, nullptr, nullptr, "MBTN_PICQ4"},
    };
    for (const Case& entry : cases)
    {
        database.m_display = entry.display;
        CRepresentationWnd window(entry.series);
        ASSERT_EQ(window.Initialize(), 1);
        const char* context = entry.series.name;
        CString* video = nameOf(window.DesignLibraryOfType(), 543);
        if (entry.video == nullptr)
            EXPECT_EQ(video, nullptr) << context;
        else
        {
            ASSERT_NE(video, nullptr) << context;
            EXPECT_STREQ(*video, entry.video);
            // Even where it names the alarm log's library, the name object is the video display's own.
            EXPECT_NE(video, nameOf(window.DesignLibraryOfType(), 514));
        }
        CString* numberInput = nameOf(window.PictureLibraryOfType(), 507);
        CString* textInput = nameOf(window.PictureLibraryOfType(), 508);
        if (entry.numberInput == nullptr)
            EXPECT_EQ(numberInput, nullptr) << context;
        else
        {
            ASSERT_NE(numberInput, nullptr) << context;
            ASSERT_NE(textInput, nullptr) << context;
            EXPECT_STREQ(*numberInput, entry.numberInput);
            EXPECT_STREQ(*textInput, entry.numberInput);
            // The numeric and the text input name the same picture library through two separate
            // objects, unlike types 520 and 515 below, which share one.
            EXPECT_NE(numberInput, textInput);
            EXPECT_EQ(nameOf(window.PictureLibraryOfType(), 520), nameOf(window.PictureLibraryOfType(), 515));
        }
        CString* buttons = nameOf(window.PictureLibraryOfType(), 501);
        ASSERT_NE(buttons, nullptr);
        EXPECT_STREQ(*buttons, entry.buttonPicture);
        window.Unregister();
        window.DestroyWindow();
    }
}

// Runs the tests against the real library, reached only through its slot. The member order
// matters: the database double is built on m_process, so it follows it. TearDown frees the library
// while both still exist, because the members are destroyed only afterwards.
class RepresentationLibraryTest : public ::testing::Test
{
protected:
    // A fatal failure here, also one inside LoadWithDisplay, keeps googletest from running the
    // test body, so the tests can take a loaded library and a filled slot for granted.
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        LoadWithDisplay(1);
    }
    void TearDown() override { Unload(); }

    // Replaces the loaded library by a fresh one. The display value is set before the load because
    // the window chooses its C or M names while it initialises, so changing the field later would
    // not alter the maps.
    void LoadWithDisplay(int32_t display)
    {
        Unload();
        m_database.m_display = display;
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaRepresentationManager.dll").c_str());
        ASSERT_NE(m_library, nullptr);
        // Nothing but the load has happened, so this shows that loading the library is enough to
        // put its window into the slot.
        ASSERT_NE(GetSlotWindow(SLOT_REPRESENTATION), nullptr);
    }
    // Clearing the handle makes a second call harmless, which is needed since both LoadWithDisplay
    // and TearDown call this, and the first LoadWithDisplay runs with nothing loaded.
    void Unload()
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
        m_library = nullptr;
    }
    // Loads the designs and then scans the pictures, each folder passed as the address of a
    // CString. It returns a value, and googletest's ASSERT macros need a void function, so the
    // scan is checked with EXPECT and the load's answer is left to the caller.
    LRESULT LoadInstalled()
    {
        CString designs = InstalledFile("Lib\\Parts").c_str();
        CString pictures = InstalledFile("Lib\\UserParts").c_str();
        LRESULT loaded = Ask(WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), nullptr);
        EXPECT_EQ(Ask(WM_REP_SCAN_LIBRARY_FOLDER, reinterpret_cast<WPARAM>(&pictures), nullptr), 1);
        return loaded;
    }

    SlotTableProcess m_process;
    DisplayDatabase m_database{m_process};
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_library = nullptr;
};

TEST_F(RepresentationLibraryTest, InstalledLibrariesGiveEveryTypeAFirstDesignInBothVariants)
{
    for (int32_t display : {1, 0})
    {
        LoadWithDisplay(display);
        ASSERT_EQ(LoadInstalled(), 1) << display;
        for (int32_t type : kDesignTypes)
        {
            // Starting from -1 makes an answer of 1 that wrote nothing fail the two checks below.
            int32_t size[2] = {-1, -1};
            ASSERT_EQ(Ask(WM_REP_GET_DEFAULT_DESIGN_SIZE, static_cast<WPARAM>(type), size), 1) << type;
            EXPECT_GT(size[0], 0) << type;
            EXPECT_GT(size[1], 0) << type;
        }
        int32_t keys = -1;
        ASSERT_EQ(Ask(WM_REP_GET_DEFAULT_ITEM_COUNT, 525, &keys), 1);
        EXPECT_EQ(keys, 3);
        // Loading and querying must not put up a message box in either variant; a failed load
        // would otherwise go unnoticed here as a box that was answered.
        EXPECT_EQ(m_boxes.Count(), 0u) << display;
    }
}

TEST_F(RepresentationLibraryTest, DesignQueriesAnswerFromTheTypesLibrary)
{
    CString name = "unchanged";
    EXPECT_EQ(Ask(WM_REP_GET_DESIGN_NAME, 1, &name), 0); // no library looked up yet
    ASSERT_EQ(LoadInstalled(), 1);
    int32_t size[2] = {};
    // This query also makes the lamp library the current one. The name requests below depend on
    // that, since they carry a design number but no type.
    ASSERT_EQ(Ask(WM_REP_GET_DEFAULT_DESIGN_SIZE, 509, size), 1);
    EXPECT_EQ(size[0], 39); // "Lamp frame", 40 by 24
    EXPECT_EQ(size[1], 23);
    ASSERT_EQ(Ask(WM_REP_GET_DESIGN_NAME, 2, &name), 1);
    EXPECT_STREQ(name, "Lamp round");
    EXPECT_EQ(Ask(WM_REP_GET_DESIGN_NAME, 99, &name), 0);

    CString title = "kept";
    // Type 510 has no library, yet the title request still answers 1 and leaves the caller's text
    // alone, unlike the name requests, which answer 0.
    EXPECT_EQ(AskRecord(WM_REP_GET_DESIGN_TITLE, Record(510, 1, 1), &title), 1);
    EXPECT_STREQ(title, "kept");
    // The drawing layer starts at 1 (OFF): the title is that of the second design number.
    ASSERT_EQ(AskRecord(WM_REP_GET_DESIGN_TITLE, Record(509, 1, 11), &title), 1);
    EXPECT_STREQ(title, "Pilot frame");
    PartsRecord named = Record(509, 1, 1);
    CString frame = "Pilot frame";
    // Resolving works in the opposite direction to the title: it looks the name up in the type's
    // library and writes the number it finds, 11, into the record's second design number. A name
    // that is not found answers 0 and keeps the 11.
    ASSERT_EQ(AskRecord(WM_REP_RESOLVE_DESIGN_NAME, named, &frame), 1);
    EXPECT_EQ(11u, named.SecondDesignNumber())
        << "the name's design number, which the title reads";
    CString unknown = "no such design";
    EXPECT_EQ(AskRecord(WM_REP_RESOLVE_DESIGN_NAME, named, &unknown), 0);
    EXPECT_EQ(11u, named.SecondDesignNumber());

    int32_t count = -1;
    // A simple design answers 1 with a count of 0, whereas a number that names no design, such as
    // 51 below, answers 0.
    ASSERT_EQ(AskRecord(WM_REP_GET_ITEM_COUNT, Record(509, 0, 1), &count), 1);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(AskRecord(WM_REP_GET_ITEM_COUNT, Record(505, 0, 50), &count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(AskRecord(WM_REP_GET_ITEM_COUNT, Record(505, 0, 51), &count), 0);
    // This request takes five plain integers instead of a record. The two that are set are the
    // type, 525, at index 1 and the design number, 42, at index 4.
    int32_t placement[5] = {0, 525, 0, 0, 42};
    ASSERT_EQ(Ask(WM_REP_GET_DESIGN_ITEM_COUNT, reinterpret_cast<WPARAM>(placement), &count), 1);
    EXPECT_EQ(count, 2);

    // A design without a "FLANGE" line has no flange, like one whose flange colours are 0.
    int32_t flange = -1;
    ASSERT_EQ(AskRecord(WM_REP_HAS_FLANGE, Record(509, 0, 1), &flange), 1);
    EXPECT_EQ(flange, 1);
    ASSERT_EQ(AskRecord(WM_REP_HAS_FLANGE, Record(509, 0, 2), &flange), 1);
    EXPECT_EQ(flange, 0);

    int32_t metrics[4] = {};
    ASSERT_EQ(AskRecord(WM_REP_GET_DESIGN_METRICS, Record(513, 20, 0), metrics), 1);
    EXPECT_EQ(metrics[2], 59);
    EXPECT_EQ(metrics[3], 39);
    // Lamp design 1 exists, so this 0 is a refusal of the type, not a failed search for the
    // design.
    EXPECT_EQ(AskRecord(WM_REP_GET_DESIGN_METRICS, Record(509, 1, 0), metrics), 0);

    int32_t orientation = -1;
    // Design 61 is the upright slider and gives 1, design 60 the one lying across and gives 0. A
    // type that is no potentiometer is refused, although its design 50 exists.
    ASSERT_EQ(AskRecord(WM_REP_GET_POTENTIOMETER_ORIENTATION, Record(506, 0, 61), &orientation), 1);
    EXPECT_EQ(orientation, 1);
    ASSERT_EQ(AskRecord(WM_REP_GET_POTENTIOMETER_ORIENTATION, Record(506, 0, 60), &orientation), 1);
    EXPECT_EQ(orientation, 0);
    EXPECT_EQ(AskRecord(WM_REP_GET_POTENTIOMETER_ORIENTATION, Record(505, 0, 50), &orientation), 0);

    int32_t point[2] = {};
    ASSERT_EQ(AskRecord(WM_REP_GET_DESIGN_ID_POINT, Record(509, 0, 2), point), 1);
    EXPECT_EQ(point[0], 15);
    EXPECT_EQ(point[1], 15);
    // The same record was answered just before, so it is the null result pointer alone that makes
    // the request answer 0.
    EXPECT_EQ(AskRecord(WM_REP_GET_DESIGN_ID_POINT, Record(509, 0, 2), nullptr), 0);
    // The numbers of the second issue's requests answer 0 for now.
    EXPECT_EQ(AskRecord(WM_REP_DRAW_DESIGN, Record(509, 1, 1), nullptr), 0);
}

TEST_F(RepresentationLibraryTest, WindowValuesFollowTheirFlags)
{
    int32_t modified = -1;
    // The new value is carried in lParam itself: the cast 1 is a number and must not be followed
    // as a pointer.
    EXPECT_EQ(Ask(WM_REP_SET_MODIFIED, 0, reinterpret_cast<void*>(1)), 1);
    Ask(WM_REP_GET_MODIFIED, 0, &modified);
    EXPECT_EQ(modified, 1);
    Ask(WM_REP_FREEZE_MODIFIED, 0, nullptr);
    Ask(WM_REP_FREEZE_MODIFIED, 0, nullptr);
    // Tries to reset the flag to 0 while it is frozen. The value read afterwards is still 1, so a
    // frozen flag ignores the change.
    Ask(WM_REP_SET_MODIFIED, 0, nullptr);
    Ask(WM_REP_GET_MODIFIED, 0, &modified);
    EXPECT_EQ(modified, 1);
    Ask(WM_REP_UNFREEZE_MODIFIED, 0, nullptr); // one unfreeze ends any number of freezes
    Ask(WM_REP_SET_MODIFIED, 0, nullptr);
    Ask(WM_REP_GET_MODIFIED, 0, &modified);
    EXPECT_EQ(modified, 0);

    // FromHandlePermanent finds only a CWnd object already attached to the handle and never makes
    // a temporary one, so the downcast reaches the library's real window or gives the null checked
    // next.
    auto* window =
        static_cast<CRepresentationWnd*>(CWnd::FromHandlePermanent(GetSlotWindow(SLOT_REPRESENTATION)));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Ask(WM_REP_SET_BATCH_MODE, 0, nullptr), 1);
    EXPECT_EQ(window->BatchMode(), 0);
    Ask(WM_REP_SET_BATCH_MODE, 1, nullptr);
    EXPECT_EQ(window->BatchMode(), 1);
    // Clearing a value other than the one set has no effect: mode 1 survives the 2 and goes back
    // to 0 only when 1 itself is cleared.
    Ask(WM_REP_CLEAR_BATCH_MODE, 2, nullptr);
    EXPECT_EQ(window->BatchMode(), 1);
    Ask(WM_REP_CLEAR_BATCH_MODE, 1, nullptr);
    EXPECT_EQ(window->BatchMode(), 0);

    // The key packs two numbers: 459265 = 7 * 65536 + 513, with the design number 7 in the high
    // word and the type 513 in the low word. The use count 3 is passed in lParam.
    ASSERT_EQ(Ask(WM_REP_SET_DESIGN_USE, 459265, reinterpret_cast<void*>(3)), 1);
    const DesignUseEntry* use = window->DesignUseOf(7);
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->UseCount, 3);
    EXPECT_EQ(use->TypeCode, 513);
    Ask(WM_REP_SET_DESIGN_USE, 459265, reinterpret_cast<void*>(5));
    // A second request for the same design replaces the count: 5, not 3 + 5 = 8.
    EXPECT_EQ(window->DesignUseOf(7)->UseCount, 5);

    // The design group: the pending flag is kept even without a name.
    EXPECT_STREQ(window->DesignGroupName(), "Default");
    CString group = "Winter";
    EXPECT_EQ(Ask(WM_REP_SELECT_DESIGN_GROUP, 1, &group), 1);
    EXPECT_STREQ(window->DesignGroupName(), "Winter");
    EXPECT_EQ(Ask(WM_REP_SELECT_DESIGN_GROUP, 0, nullptr), 0);
    // The request failed for want of a name, yet its wParam 0 has already replaced the 1 of the
    // call before, while the group name stays.
    EXPECT_EQ(window->GroupChangePending(), 0);
    EXPECT_STREQ(window->DesignGroupName(), "Winter");
}

TEST_F(RepresentationLibraryTest, LoadingRecordsExtentsAndSwitchIdTables)
{
    ASSERT_EQ(LoadInstalled(), 1);
    auto* window =
        static_cast<CRepresentationWnd*>(CWnd::FromHandlePermanent(GetSlotWindow(SLOT_REPRESENTATION)));
    ASSERT_NE(window, nullptr);
    // The keypad's extent is one larger than its largest design.
    std::pair<int32_t, int32_t> keypad = window->LookupLibraryExtent("ckpd_vwq4");
    // The library was asked for in lower case but is called CKPD_VWQ4 elsewhere, so this lookup
    // does not depend on case.
    EXPECT_EQ(keypad.first, 74 + 1); // the third key of "Digits" ends at 55 + 19
    EXPECT_EQ(keypad.second, 39 + 1);
    // The button library is not widened: a design 40 wide counts with its right edge 39.
    EXPECT_EQ(window->LookupLibraryExtent("CBTN_VWQ4").first, 39);
    // The video display's library is widened too; the selector switch holds the same shapes unwidened.
    std::pair<int32_t, int32_t> video = window->LookupLibraryExtent("CVID_VWQ7M");
    std::pair<int32_t, int32_t> selector = window->LookupLibraryExtent("CSSW_VWQ4");
    EXPECT_EQ(video.first, selector.first + 1);
    EXPECT_EQ(video.second, selector.second + 1);
    EXPECT_NE(window->SwitchIdMapOf(543), nullptr);
    const CSwitchIdMap* table = window->SwitchIdMapOf(525);
    ASSERT_NE(table, nullptr);
    int32_t switchId = 0;
    ASSERT_TRUE(table->Lookup(2, switchId));
    EXPECT_EQ(switchId, 11);
    // The picture libraries come from the second step of LoadInstalled, the folder scan, and are
    // kept apart from the design libraries.
    EXPECT_NE(window->PictureLibraries()->Library("CBTN_PICQ7"), nullptr);
    EXPECT_EQ(window->ReaderState().PictureCategoryNames.size(), 2u);
}

TEST_F(RepresentationLibraryTest, DamagedLibrariesKeepWhatWasReadAndTheOthersLoad)
{
    TempFolder folder;
    std::string path = folder.Path();
    // Drops the last character of the folder's path, because the names joined to it below bring
    // their own backslash.
    path.pop_back();
    // A run of 70000 digits stands where a design number is expected, far beyond what any integer
    // type can hold.
    std::string huge(70000, '7');
    struct Damaged
    {
        const char* file;
        std::string text;
    };
    // Each entry strains another part of the reading. The button file is well formed but has no
    // line end after its last box; the lamp file has negative and huge counts and shapes cut off
    // halfway; the keypad file claims more than it holds; the alarm table has fewer entries than
    // announced; and the alarm log has no table section.
    const Damaged files[] = {
        {"CBTN_VWQ4.ini",
         "#RECTANGLE\r\nNAME:Good\r\nID:1(10,10)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(9,9)(1,1,1)(0)"},
        {"CLMP_VWQ4.ini", "#RECTANGLE\nNAME:\xff\xfe\x81\nID:" + huge +
                              "(1,1)\nON:(-5)\nOFF:(99999999)\n"
                              "PLINE(99999999)(1,1)(2)\nBOX(\nELL(1,2,3\nFAN\n(5,5):(SW)\nCOMPLEX\n"},
        {"CKPD_VWQ4.ini", "#NUMERICAL\nNAME:Pad\nCOMPLEX:(4 3)\n(5,5):(SW777)(K)(30)(1)\nFLANGE:ID(888)\n"
                          "[MAPSWITCHID]\nItems=2000000000\n1=1,5\n2=-1,6\n3=3,7\n"},
        {"CALT_VWQ4.ini", "[MAPSWITCHID]\nItems=2\n1=1,5\n"},
        {"CALG_VWQ4.ini", "#STANDARD\nNAME:Log"},
        // A meter design of no size: it is drawn at its own size, not turned over out of its part.
        {"CMET_VWQ4.ini", "#RECTANGLE\r\nNAME:Flat\r\nID:1(0,0)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(9,9)(1,1,1)(0)\r\n"
                          "ON:(1)\r\nBOX(0,0)(9,9)(1,1,1)(0)"},
    };
    for (const Damaged& damaged : files)
        folder.Write(damaged.file, damaged.text);
    // A folder with a library's file name can be found but not read as a file, which stages a
    // library that exists by name and has no content.
    CreateDirectoryA((path + "\\CMSG_VWQ4.ini").c_str(), nullptr);

    CString designs = path.c_str();
    // The alarm log's table is missing: the load answers 0 and keeps what it read.
    EXPECT_EQ(Ask(WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), nullptr), 0);
    auto* window =
        static_cast<CRepresentationWnd*>(CWnd::FromHandlePermanent(GetSlotWindow(SLOT_REPRESENTATION)));
    ASSERT_NE(window, nullptr);
    const CSwitchIdMap* keypad = window->SwitchIdMapOf(525);
    ASSERT_NE(keypad, nullptr);
    // Of the two billion claimed, the section holds three keys; the one with -1 is left out.
    EXPECT_EQ(keypad->GetCount(), 2);
    // The alarm table claims two entries and has one, but a short table is still kept. Only the
    // alarm log, whose file lacks the section altogether, ends up with no map.
    EXPECT_NE(window->SwitchIdMapOf(513), nullptr);
    EXPECT_EQ(window->SwitchIdMapOf(514), nullptr);
    // The library object is there although nothing could be read for it, so its extent is 0 and
    // the libraries beside it are not affected.
    EXPECT_NE(window->DesignLibraries()->Library("CMSG_VWQ4"), nullptr);
    EXPECT_EQ(window->LookupLibraryExtent("CMSG_VWQ4").first, 0);
    int32_t size[2] = {};
    ASSERT_EQ(Ask(WM_REP_GET_DEFAULT_DESIGN_SIZE, 501, size), 1);
    // The box from (0,0) to (9,9) gives the 9, so the button design was read in full in spite of
    // the damage in the other files.
    EXPECT_EQ(size[0], 9);
    // The keypad's switch names a missing key design and its flange a missing design: nothing is
    // added, the slots stay.
    int32_t keys = -1;
    ASSERT_EQ(Ask(WM_REP_GET_DEFAULT_ITEM_COUNT, 525, &keys), 1);
    // The 3 is the second number of COMPLEX:(4 3), the declared slots, and not a count of the keys
    // that were really added.
    EXPECT_EQ(keys, 3);

    PartsRecord meter = Record(519, 1, 1);
    meter.m_StartPoint = POINT{20, 20};
    meter.m_EndPoint = POINT{60, 60};
    WhiteCanvas canvas;
    // The design's ID line gives it the size (0,0). Each direction then keeps scale 1, the same
    // rule that CPartDesignTest checks for FitToSize with sizes of 1 and below.
    ASSERT_EQ(Ask(WM_REP_DRAW_PART_DESIGN, reinterpret_cast<WPARAM>(canvas.Dc()), &meter), 1);
    // The part runs from 20 to 60 inclusive. A RECT leaves out its right and bottom edges, hence
    // the 61.
    EXPECT_GT(canvas.DrawnIn(RECT{20, 20, 61, 61}), 0) << "the meter's design inside its part";
    // These strips lie above and to the left of the part, where a design turned over by a negative
    // scale would come out.
    EXPECT_EQ(canvas.DrawnIn(RECT{0, 0, 100, 20}) + canvas.DrawnIn(RECT{0, 0, 20, 100}), 0);

    CString missing = (path + "\\none").c_str();
    EXPECT_EQ(Ask(WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&missing), nullptr), 0);
    // The two requests treat a missing folder differently: loading the designs answers 0, while
    // scanning for pictures answers 1 with nothing found.
    EXPECT_EQ(Ask(WM_REP_SCAN_LIBRARY_FOLDER, reinterpret_cast<WPARAM>(&missing), nullptr), 1);
}

TEST_F(RepresentationLibraryTest, KeypadKeysAreFilledFromTheDesign)
{
    ASSERT_EQ(LoadInstalled(), 1);
    auto* window =
        static_cast<CRepresentationWnd*>(CWnd::FromHandlePermanent(GetSlotWindow(SLOT_REPRESENTATION)));
    ASSERT_NE(window, nullptr);
    // "Digits" (design 40, the library's first): three keys of key design 902 (20 by 12) at the switch
    // positions (5 + 25 i, 5), codes 30 to 32 hex.
    PartsRecord keypad = Record(525, 0, 40);
    keypad.m_StartPoint = POINT{100, 200};
    // A reference into the loaded design library, so it is valid only while that library stays
    // loaded. The keys are expected to take the second set of the design's OFF colours.
    const ShapeColorSet& colours = window->DesignLibraries()->FindDesign("CKPD_VWQ4", 40)->OffColors().second;
    for (UINT message : {WM_REP_BUILD_KEYPAD_KEYS, WM_REP_BUILD_DESIGN_KEYS})
    {
        // A new array for each message, so that keys filled by the first one cannot make the
        // second one pass.
        KeyLayoutArray keys;
        // The request fills keys that already exist and does not append any, so the array needs
        // one element for each slot of the design beforehand.
        keys.AppendKeys(3);
        ASSERT_EQ(AskRecord(message, keypad, &keys), 1) << message;
        const char* labels[] = {"1", "2", "3"};
        for (int i = 0; i < 3; ++i)
        {
            KeyButtonRecord& key = *keys.Key(i);
            // The keypad's start point is added to the switch position: for i = 2, x is 100 + 5 +
            // 50 = 155. The end is inclusive, so a key 20 wide ends 19 further on, at 174, and one
            // 12 high ends at 205 + 11 = 216.
            EXPECT_EQ(key.m_StartPoint.x, 105 + 25 * i) << i;
            EXPECT_EQ(key.m_StartPoint.y, 205) << i;
            EXPECT_EQ(key.m_EndPoint.x, 124 + 25 * i) << i;
            EXPECT_EQ(key.m_EndPoint.y, 216) << i;
            EXPECT_EQ(key.KeyCode(), 0x30 + i);
            EXPECT_STREQ(key.ModifierText(), labels[i]);
            EXPECT_STREQ(key.FirstStateLabel(), labels[i]);
            EXPECT_STREQ(key.SecondStateLabel(), labels[i]);
            // 902 is not in the switch-id table: both design numbers 0.
            EXPECT_EQ(key.FirstDesignNumber(), 0u);
            EXPECT_EQ(key.SecondDesignNumber(), 0u);
            // The palette number has passed through the database double, which adds kColourBase,
            // so a raw palette number left in the key would not match.
            EXPECT_EQ(key.FirstFillForeground(), kColourBase + static_cast<COLORREF>(colours.FGColor));
            EXPECT_EQ(key.SecondFillBackground(), kColourBase + static_cast<COLORREF>(colours.BGColor));
        }
    }
    // A missing element stops the fill at its slot; the earlier slots stay filled.
    KeyLayoutArray shortArray;
    shortArray.AppendKeys(1);
    EXPECT_EQ(AskRecord(WM_REP_BUILD_KEYPAD_KEYS, keypad, &shortArray), 0);
    EXPECT_EQ(shortArray.Key(0)->KeyCode(), 0x30);
    // A design number naming no design fills nothing; a simple design has no slots and answers 1.
    KeyLayoutArray untouched;
    untouched.AppendKeys(3);
    EXPECT_EQ(AskRecord(WM_REP_BUILD_DESIGN_KEYS, Record(525, 0, 77), &untouched), 0);
    // The code -1 is what an appended key holds before it is filled, so it serves here and below
    // as the sign that nothing was written.
    EXPECT_EQ(untouched.Key(0)->KeyCode(), -1);
    EXPECT_EQ(AskRecord(WM_REP_BUILD_DESIGN_KEYS, Record(509, 0, 1), &untouched), 1);
    EXPECT_EQ(untouched.Key(0)->KeyCode(), -1);
    EXPECT_EQ(AskRecord(WM_REP_BUILD_KEYPAD_KEYS, keypad, nullptr), 0);
}

// The selector switch's "Two notch" (design 50) holds its knob in its body: drawn whole into a part of
// twice the body's size, the knob colour its library sets shows, and only inside the knob's circle
// (centre (30, 27), 18 across, in the body's 60 by 40).
TEST_F(RepresentationLibraryTest, TheSelectorSwitchsBodyDrawsItsKnobInTheKnobColour)
{
    ASSERT_EQ(LoadInstalled(), 1);
    auto* window =
        static_cast<CRepresentationWnd*>(CWnd::FromHandlePermanent(GetSlotWindow(SLOT_REPRESENTATION)));
    ASSERT_NE(window, nullptr);
    const CPartDesign* design = window->DesignLibraries()->FindDesign("CSSW_VWQ4", 50);
    ASSERT_NE(design, nullptr);
    // The check must come before the cast below: static_cast does no test of its own, and only a
    // complex design has the ListLayer called through it.
    ASSERT_TRUE(design->IsComplex());
    const CPartDesign* body = static_cast<const CComplexDesign*>(design)->ListLayer();
    ASSERT_NE(body, nullptr);
    // Without its knob colour line the knob would take no palette colour (-1).
    ASSERT_GE(body->KnobColors().BGColor, 0);
    const COLORREF knob = kColourBase + static_cast<COLORREF>(body->KnobColors().BGColor);

    PartsRecord selector = Record(505, 50, 50);
    selector.m_StartPoint = POINT{0, 0};
    // Corners are inclusive, so 119 and 79 make the part 120 by 80, exactly twice the body. The
    // canvas is larger than that, so knob colour drawn beyond the part is counted too.
    selector.m_EndPoint = POINT{119, 79};
    WhiteCanvas canvas(140, 100);
    ASSERT_EQ(Ask(WM_REP_DRAW_COMPLEX_DESIGN, reinterpret_cast<WPARAM>(canvas.Dc()), &selector), 1);
    // In the body the circle covers 21 to 39 across and 18 to 36 down. Doubled, with 2 pixels of
    // play on each side, that gives {40, 34, 81, 75}; the right and bottom get 3 because PtInRect
    // leaves those edges out.
    const RECT circle = {2 * 21 - 2, 2 * 18 - 2, 2 * 39 + 3, 2 * 36 + 3};
    int inside = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 140; ++x)
            if (canvas.Pixel(x, y) == knob)
                ++(PtInRect(&circle, POINT{x, y}) ? inside : outside);
    // Both counts are needed: the first shows that the knob was drawn in its colour at all, the
    // second that the colour did not spread over the body.
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

// The potentiometer's designs each draw a track along their knob's way: drawn into a part of twice the
// 60 by 40 body, "Slider across" (60) has a groove from column 3 to 56 whose grey edge is row 19 and
// whose black slot is row 21; "Slider upright" (61) one from row 3 to 36 with its edge in column 52
// and its slot in column 54. The keypad's plain panel has neither.
TEST_F(RepresentationLibraryTest, EachSliderDesignDrawsTheTrackOfItsKnobsWay)
{
    ASSERT_EQ(LoadInstalled(), 1);
    // The drawing gets its colours from the database double, so palette numbers 8 and 0 appear on
    // the canvas with kColourBase added.
    const COLORREF grey = kColourBase + 8;
    const COLORREF black = kColourBase + 0;
    // Body coordinates are doubled to get the runs: row 19 becomes 38 and column 52 becomes 104.
    // Each run is one pixel thick and stops short of the groove's ends, so 10 to 106 lies within
    // the doubled 6 to 112. The keypad rows probe the same places and expect no track there.
    const struct
    {
        int32_t type;
        uint32_t design;
        RECT edge, slot; // runs in the drawn part, well inside the groove's length
        bool track;
    } cases[] = {
        {506, 60, {10, 38, 106, 39}, {10, 42, 106, 43}, true},
        {506, 61, {104, 10, 105, 66}, {108, 10, 109, 66}, true},
        {525, 40, {10, 38, 106, 39}, {10, 42, 106, 43}, false},
        {525, 40, {104, 10, 105, 66}, {108, 10, 109, 66}, false},
    };
    for (const auto& c : cases)
    {
        // Both design numbers are the same, so the outcome does not depend on which of them the
        // drawing uses.
        PartsRecord part = Record(c.type, c.design, c.design);
        part.m_StartPoint = POINT{0, 0};
        part.m_EndPoint = POINT{119, 79};
        WhiteCanvas canvas(140, 100);
        ASSERT_EQ(Ask(WM_REP_DRAW_COMPLEX_DESIGN, reinterpret_cast<WPARAM>(canvas.Dc()), &part), 1) << c.design;
        const auto count = [&](const RECT& run, COLORREF colour)
        {
            int found = 0;
            for (int y = run.top; y < run.bottom; ++y)
                for (int x = run.left; x < run.right; ++x)
                    found += canvas.Pixel(x, y) == colour ? 1 : 0;
            return found;
        };
        // The number of pixels in the run, 96 across or 56 upright. Every one must have the colour
        // for a slider and none for the keypad, so a broken line fails as well.
        const int dots = (c.edge.right - c.edge.left) * (c.edge.bottom - c.edge.top);
        EXPECT_EQ(count(c.edge, grey), c.track ? dots : 0) << "design " << c.design << " edge";
        EXPECT_EQ(count(c.slot, black), c.track ? dots : 0) << "design " << c.design << " slot";
    }
}

TEST_F(RepresentationLibraryTest, TheSecondDesignNumberGivesTheDesignsName)
{
    ASSERT_EQ(LoadInstalled(), 1);
    struct Case
    {
        PartsRecord record;
        LRESULT answer;
        const char* name;
    };
    const Case cases[] = {
        {Record(509, 1, 2), 1, "Lamp round"},
        {Record(509, 1, 0), 0, "unchanged"}, // the first number is not asked
        {Record(509, 0, 77), 0, "unchanged"},
        {Record(9999, 0, 1), 0, "unchanged"},
    };
    for (const Case& c : cases)
    {
        DesignNameRequest request(c.record);
        // Filled in beforehand so that a refused request can be seen to leave the name alone; the
        // cases that answer 0 expect exactly this text back.
        request.m_DesignName = "unchanged";
        EXPECT_EQ(Ask(WM_REP_FILL_DESIGN_NAME, reinterpret_cast<WPARAM>(&request), nullptr), c.answer) << c.name;
        EXPECT_STREQ(request.m_DesignName, c.name);
    }
    // A null request is answered with 0 before anything is read from it.
    EXPECT_EQ(Ask(WM_REP_FILL_DESIGN_NAME, 0, nullptr), 0);
}

TEST_F(RepresentationLibraryTest, DefaultColoursComeFromTheFirstDesignsSets)
{
    ASSERT_EQ(LoadInstalled(), 1);
    auto* window =
        static_cast<CRepresentationWnd*>(CWnd::FromHandlePermanent(GetSlotWindow(SLOT_REPRESENTATION)));
    ASSERT_NE(window, nullptr);
    // Repeats the conversion of the database double, so the expected values follow the library's
    // palette numbers instead of fixed colours.
    auto colour = [](int32_t palette) { return kColourBase + static_cast<COLORREF>(palette); };

    // A simple lamp: its ON and OFF sets; the patterns stay, as no core converts them.
    PartsRecord lamp = Record(509, 1, 0);
    ASSERT_EQ(AskRecord(WM_REP_APPLY_DESIGN_COLOURS, lamp, nullptr), 1);
    const CPartDesign* lampDesign = window->DesignLibraries()->FindDesign("CLMP_VWQ4", 1);
    ASSERT_NE(lampDesign, nullptr);
    // The first design number selects the design here, the second being 0. Its ON set supplies
    // m_Colour1 and m_OnColour2, its OFF set m_Colour2 and m_OffColour2, each time from the second
    // set of the pair.
    EXPECT_EQ(lamp.m_Colour1, colour(lampDesign->OnColors().second.FGColor));
    EXPECT_EQ(lamp.PartAppearanceRecord::m_OnColour2, colour(lampDesign->OnColors().second.BGColor));
    EXPECT_EQ(lamp.PartAppearanceRecord::m_OnFillPattern, 1u);
    EXPECT_EQ(lamp.m_Colour2, colour(lampDesign->OffColors().second.FGColor));
    EXPECT_EQ(lamp.PartAppearanceRecord::m_OffColour2, colour(lampDesign->OffColors().second.BGColor));
    EXPECT_EQ(lamp.PartAppearanceRecord::m_KnobColour, 0u); // no knob

    // A meter's knob and a potentiometer's second knob take palette 20 on a colour display; the
    // potentiometer's plate comes from its complex design.
    PartsRecord meter = Record(519, 1, 0);
    ASSERT_EQ(AskRecord(WM_REP_APPLY_DESIGN_COLOURS, meter, nullptr), 1);
    // The fixture loaded the library with display 1, which is the colour case this palette number
    // belongs to.
    EXPECT_EQ(meter.PartAppearanceRecord::m_KnobColour, colour(20));
    PartsRecord slider = Record(506, 60, 0);
    ASSERT_EQ(AskRecord(WM_REP_APPLY_DESIGN_COLOURS, slider, nullptr), 1);
    EXPECT_EQ(slider.PartAppearanceRecord::m_ThirdColour, colour(20));
    const CPartDesign* sliderDesign = window->DesignLibraries()->FindDesign("CVLM_VWQ4", 60);
    ASSERT_NE(sliderDesign, nullptr);
    EXPECT_EQ(slider.m_Colour1, colour(sliderDesign->OffColors().second.FGColor));
    EXPECT_EQ(slider.m_Colour2, colour(sliderDesign->FlangeColors().second.FGColor));

    PartsRecord unknown = Record(509, 77, 0);
    EXPECT_EQ(AskRecord(WM_REP_APPLY_DESIGN_COLOURS, unknown, nullptr), 0);
    // The request failed on design 77, so the colour still has the value of a new record.
    EXPECT_EQ(unknown.m_Colour1, 0xFFFFFFu);

    // A new button takes the library's first design, its colours and its size.
    PartsRecord button = Record(501, 0, 0);
    button.m_StartPoint = POINT{100, 50};
    // The record arrives with both design numbers 0 and no end point. The request sets both
    // numbers to the first design and derives the end from the start: 100 + 40 - 1 = 139 and 50 +
    // 24 - 1 = 73.
    ASSERT_EQ(Ask(WM_REP_APPLY_DEFAULT_DESIGN, 0, &button), 1);
    EXPECT_EQ(button.m_AppearanceMode, 0);
    EXPECT_EQ(button.FirstDesignNumber(), 1u);
    EXPECT_EQ(button.SecondDesignNumber(), 1u);
    EXPECT_EQ(button.m_EndPoint.x, 139); // "Button frame" is 40 by 24
    EXPECT_EQ(button.m_EndPoint.y, 73);
    // Only a change from the new record's colour is checked, which shows that the default design
    // brings its colours along with its size.
    EXPECT_NE(button.m_Colour1, 0xFFFFFFu);
    PartsRecord noLibrary = Record(9999, 0, 0);
    EXPECT_EQ(Ask(WM_REP_APPLY_DEFAULT_DESIGN, 0, &noLibrary), 0);
    EXPECT_EQ(Ask(WM_REP_APPLY_DEFAULT_DESIGN, 0, nullptr), 0);
}
} // namespace CRepresentationWndTests
