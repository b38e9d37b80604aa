// The design chooser's requests through slot 8: thumbnails and names of a kind's design categories
// filtered by the design group, their refill, the picture categories with their picture names, and
// requests of a type without a library; and that drawing, previews and thumbnails leave no GDI object
// behind. Small fixtures: a numeric library with designs of three groups, a lamp library of one 33 by
// 21 category, a lamp picture library and a selector switch of one complex design.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CDC.h"
#include "CWnd.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "WhiteCanvas.h"

namespace ThumbnailListsTests
{
constexpr int32_t kNumericType = 515;
constexpr int32_t kLampType = 509;
constexpr int32_t kNoLibraryType = 510;
constexpr int32_t kSelectorType = 505;
constexpr uint16_t kRectangleCategory = 1;
constexpr uint16_t kStandardCategory = 4;
constexpr uint16_t kFirstPictureCategory = 32000;

// #n turns the number into text, so SQUARE(2, 10) begins "ID:2(10,10)(0,0)". The size goes only
// into the ID line; both boxes end at (9,9) whatever it is, so another size needs other boxes too.
// The two states differ in the numbers of their BOX lines.
#define SQUARE(n, size) "ID:" #n "(" #size "," #size ")(0,0)\r\nON:(1)\r\nBOX(0,0)(9,9)(1,1,1)(0)\r\n" \
                        "OFF:(1)\r\nBOX(0,0)(9,9)(2,2,1)(0)\r\n"
// The rectangle category comes first; the standard one lists a design of each group.
const char* const kNumericLibrary = "#RECTANGLE\r\nNAME:Box\r\n" SQUARE(1, 10)
                                    "#STANDARD\r\nNAME:Plain\r\n" SQUARE(2, 10)
                                    "$Decimal\r\nNAME:Dec\r\n" SQUARE(3, 10)
                                    "$Hexadecimal\r\nNAME:Hex\r\n" SQUARE(4, 10);
// The design is given as 34 by 22 and its box ends at (33,21). The thumbnail cell is expected to
// be 33 by 21, one less than the given size each way.
const char* const kLampLibrary = "#CIRCLE\r\nNAME:Pilot\r\nID:1(34,22)(0,0)\r\nOFF:(1)\r\n"
                                 "BOX(0,0)(33,21)(1,1,1)(0)\r\nON:(1)\r\nBOX(0,0)(33,21)(2,2,1)(0)\r\n";
// Design 901 stands before the first category and is named by the FLANGE line of complex design
// 60, the number the drawing test places.
const char* const kSelectorLibrary = "ID:901(40,20)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(39,19)(1,1,1)(0)\r\n"
                                     "#STANDARD\r\nNAME:Knob\r\nCOMPLEX:(60 1)\r\nFLANGE:ID(901)\r\n";
// A second group's picture is listed too; the last picture has no picture texts.
const char* const kLampPictures = "#Lamps\r\nSIZE:40*30\r\nNAME:Red\r\nOFF:red_off.bmp\r\nON:red_on.bmp\r\n"
                                  "$Decimal\r\nNAME:Green\r\nOFF:green_off.bmp\r\nON:green_on.bmp\r\n"
                                  "NAME:Bare\r\n";

// Passes both pointers on as plain message parameters. The const is dropped by the cast, and the
// receiver does write into the request records, so do not pass an object that is really constant.
LRESULT Ask(UINT message, const void* wParam, const void* lParam = nullptr)
{
    return SendToSlot(SLOT_REPRESENTATION, message, reinterpret_cast<WPARAM>(wParam),
                      reinterpret_cast<LPARAM>(lParam));
}

// Ends each name with a semicolon instead of separating them, so an empty name still shows: "a",
// "b" and an empty name give "a;b;;", while an empty list gives an empty text.
std::string Names(const CStringArray& names)
{
    std::string text;
    for (int i = 0; i < names.GetSize(); ++i)
        text += std::string(names[i]) + ";";
    return text;
}

// The same form as Names for category codes: 1 and 4 give "1;4;", which checks number, order and
// values in one comparison.
std::string Codes(const CWordArray& codes)
{
    std::string text;
    for (int i = 0; i < codes.GetSize(); ++i)
        text += std::to_string(codes[i]) + ";";
    return text;
}

// Answers -1 for a list that was never made, to tell it from a list that exists but holds 0
// images.
int ImageCount(HIMAGELIST images)
{
    return images != nullptr ? ImageList_GetImageCount(images) : -1;
}

// Width and height start at 0, so a call that fails shows up as a 0 by 0 cell and not as random
// numbers.
SIZE CellSize(HIMAGELIST images)
{
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(images, &width, &height);
    return SIZE{width, height};
}

// The GDI objects the process holds. The count the system keeps is asked first; where it answers
// nothing (as under Wine) the handles GDI still knows are counted.
int LiveGdiObjects()
{
    if (DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(counted);
    // Tries the handle values 4, 8 and so on up to 0xFFFC, 16383 in all; GetObjectType answers 0
    // for a value that is no GDI object. Only the difference between two such counts matters to
    // the test.
    int live = 0;
    for (UINT_PTR handle = 4; handle < 0x10000; handle += 4)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0)
            ++live;
    return live;
}

// A part as it would lie on a screen, in the rectangle from (10,10) to (90,50), with the same
// design number in both of its design fields.
PartsRecord Placed(int32_t type, uint32_t design)
{
    PartsRecord record;
    record.m_TypeCode = type;
    record.FirstDesignNumber() = design;
    record.SecondDesignNumber() = design;
    record.m_StartPoint = CPoint(10, 10);
    record.m_EndPoint = CPoint(90, 50);
    record.m_Objects.InsertAt(new CObjectGroupItem(type, 0, ""), 0, -1);
    return record;
}

// Runs the real library with windows of the test in the project database and project manager
// slots, and with design files written to temporary folders. Each test starts with the group
// Decimal selected and sends its requests through Ask.
class ThumbnailListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        // The windows are in their slots before the library is loaded and reads its files, so a
        // question it sends on the way already finds an answer.
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaRepresentationManager.dll").c_str());
        ASSERT_NE(m_library, nullptr);
        m_designs.Write("CNUM_VWQ4.ini", kNumericLibrary);
        m_designs.Write("CLMP_VWQ4.ini", kLampLibrary);
        m_designs.Write("CSSW_VWQ4.ini", kSelectorLibrary);
        m_pictures.Write("CLMP_PICQ7.ini", kLampPictures);
        CString designs = FolderOf(m_designs);
        CString pictures = FolderOf(m_pictures);
        Ask(WM_REP_LOAD_LIBRARIES, &designs); // the other libraries are missing
        // The picture library goes through a message and a folder of its own, so the design files
        // and the picture files are never found in each other's folder.
        Ask(WM_REP_SCAN_LIBRARY_FOLDER, &pictures);
        SelectGroup("Decimal");
    }
    void TearDown() override
    {
        // googletest calls TearDown even when an ASSERT in SetUp has failed, so the library may
        // not have been loaded. The library goes here, before the members are destroyed, while the
        // windows and folders it was given still exist.
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    // Answers the folder's path without its last character. The path must not be empty, as
    // pop_back on an empty string is undefined.
    static CString FolderOf(const TempFolder& folder)
    {
        std::string path = folder.Path();
        path.pop_back();
        return path.c_str();
    }
    // Changes the group for the requests that follow, not for one record, so a test that selects
    // another group affects the rest of that test. A failed ASSERT here leaves only this function;
    // the calling test runs on.
    static void SelectGroup(const char* group)
    {
        CString name = group;
        ASSERT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_SELECT_DESIGN_GROUP, 0, reinterpret_cast<LPARAM>(&name)), 1);
    }
    // Fills in what a request needs to be drawn: the type, a window to draw for and the screen
    // key. The key 12 is the one the tests expect to see in the question for the screen's
    // background.
    void Prepare(PartRepresentationRecord& request, int32_t type)
    {
        request.m_TypeCode = type;
        request.m_OwnerWindow = CWnd::FromHandle(m_owner.Handle());
        request.m_OwnerKey = 12;
    }

    SlotTableProcess m_process;
    // Colours are translated to themselves: the value in wParam comes back as the COLORREF, so a
    // design's colour 2 becomes the COLORREF 2. A message not named here is answered with 0 and
    // writes nothing.
    RecordingWindow m_database{[](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                               {
                                   if (message == WM_PDB_IS_COLOUR_DISPLAY)
                                       *reinterpret_cast<int32_t*>(lParam) = 1;
                                   else if (message == WM_PDB_COLOUR_TO_RGB)
                                       *reinterpret_cast<COLORREF*>(lParam) = static_cast<COLORREF>(wParam);
                                   else
                                       return 0;
                                   return 1;
                               }};
    // Gives each screen a blue background, whatever key it is asked with; the key is checked from
    // the recorded messages instead.
    RecordingWindow m_projects{[](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                               {
                                   if (message != WM_PM_GET_SCREEN_BACKGROUND)
                                       return 0;
                                   *reinterpret_cast<uint32_t*>(lParam) = RGB(0, 0, 255);
                                   return 1;
                               }};
    RecordingWindow m_owner;
    // Records the message boxes shown, so the tests can check that a library was, or was not,
    // reported as missing.
    MessageBoxAnswerer m_boxes;
    TempFolder m_designs;
    TempFolder m_pictures;
    HINSTANCE m_library = nullptr;
};

TEST_F(ThumbnailListsTest, FirstFillMakesThumbnailsOfTheGroupsDesignsInEveryCategory)
{
    PartRepresentationRecord request;
    Prepare(request, kNumericType);
    ASSERT_EQ(Ask(WM_REP_FILL_THUMBNAIL_LISTS, &request), 1);
    EXPECT_STREQ(request.m_LibraryName, "cnum_vwq4");
    // The standard category holds designs of three groups, but the category list does not depend
    // on the group; the group filters only the designs within a category.
    EXPECT_EQ(Codes(request.m_CategoryCodes), "1;4;") << "in the order the categories were made";
    EXPECT_EQ(request.m_ThumbnailSets.GetCount(), 2);
    const RepresentationImageSet* standard =
        PartRepresentationRecord::SetOf(request.m_ThumbnailSets, kStandardCategory);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(Names(standard->m_DesignNames), "Plain;Dec;") << "Default and Decimal, in the order of the names";
    EXPECT_EQ(ImageCount(standard->m_OnImages), 2);
    EXPECT_EQ(ImageCount(standard->m_OffImages), 2);
    // Both designs are given as 10 by 10 and their boxes end at (9,9), which makes a cell of 9 by
    // 9.
    const SIZE cell = CellSize(standard->m_OnImages);
    EXPECT_EQ(cell.cx, 9) << "the category's extent";
    EXPECT_EQ(cell.cy, 9);
    EXPECT_EQ(request.PartAppearanceRecord::m_DrawingWord, 1u) << "the preview flag";
    const RepresentationImageSet* rectangles =
        PartRepresentationRecord::SetOf(request.m_ThumbnailSets, kRectangleCategory);
    ASSERT_NE(rectangles, nullptr);
    EXPECT_EQ(Names(rectangles->m_DesignNames), "Box;");
    // The background of the screen came from the project manager, asked with the screen key.
    EXPECT_EQ(m_projects.WParamsOf(WM_PM_GET_SCREEN_BACKGROUND), std::vector<WPARAM>({12, 12}));

    SelectGroup("Default");
    PartRepresentationRecord plain;
    Prepare(plain, kNumericType);
    plain.m_ColourSource = PartRepresentationRecord::kOwnBackground;
    plain.m_OwnBackgroundColour = RGB(1, 2, 3);
    // Forgets the two questions of the first fill, so that the count of 0 below speaks of the
    // second fill alone.
    m_projects.Clear();
    ASSERT_EQ(Ask(WM_REP_FILL_THUMBNAIL_LISTS, &plain), 1);
    EXPECT_EQ(Names(PartRepresentationRecord::SetOf(plain.m_ThumbnailSets, kStandardCategory)->m_DesignNames),
              "Plain;");
    EXPECT_EQ(m_projects.Count(WM_PM_GET_SCREEN_BACKGROUND), 0) << "the record's own colour";
}

// The enlargement for buttons and lamps looks for "lmp" in lower case; the type map's names are
// capitals, so a lamp's cells keep its category's extent.
TEST_F(ThumbnailListsTest, LampThumbnailCellsAreTheCategorysExtent)
{
    PartRepresentationRecord request;
    Prepare(request, kLampType);
    ASSERT_EQ(Ask(WM_REP_FILL_THUMBNAIL_LISTS, &request), 1);
    ASSERT_EQ(request.m_CategoryCodes.GetSize(), 1);
    // The lamp library has a single category, so its code is taken from the answer and not fixed
    // in the test.
    const RepresentationImageSet* set =
        PartRepresentationRecord::SetOf(request.m_ThumbnailSets, request.m_CategoryCodes[0]);
    ASSERT_NE(set, nullptr);
    const SIZE cell = CellSize(set->m_OffImages);
    EXPECT_EQ(cell.cx, 33);
    EXPECT_EQ(cell.cy, 21);
    EXPECT_EQ(ImageCount(set->m_OffImages), 1);
}

TEST_F(ThumbnailListsTest, CategoryRequestRefillsTheSelectedSetOrFillsItFirst)
{
    PartRepresentationRecord request;
    Prepare(request, kNumericType);
    ASSERT_EQ(Ask(WM_REP_FILL_THUMBNAIL_LISTS, &request), 1);
    // The category request works on the set with this code, which the first fill has just made.
    request.m_SelectedCategoryCode = kStandardCategory;
    ASSERT_EQ(Ask(WM_REP_FILL_CATEGORY_THUMBNAILS, &request), 1);
    const RepresentationImageSet* standard =
        PartRepresentationRecord::SetOf(request.m_ThumbnailSets, kStandardCategory);
    // Images and names behave differently on a refill: the lists still hold 2 images and not 4,
    // while the 2 names have become 4. Code that pairs an image with a name by its index must
    // count on this.
    EXPECT_EQ(ImageCount(standard->m_OnImages), 2) << "emptied and filled again";
    EXPECT_EQ(ImageCount(standard->m_OffImages), 2);
    EXPECT_EQ(Names(standard->m_DesignNames), "Plain;Dec;Plain;Dec;") << "names are appended";
    EXPECT_EQ(Names(PartRepresentationRecord::SetOf(request.m_ThumbnailSets, kRectangleCategory)->m_DesignNames),
              "Box;")
        << "only the selected category";

    PartRepresentationRecord fresh;
    Prepare(fresh, kNumericType);
    // The set exists but has no image lists yet, a state the first part of the test cannot reach
    // because its sets are already filled.
    fresh.AddThumbnailSet(kRectangleCategory);
    fresh.m_SelectedCategoryCode = kRectangleCategory;
    ASSERT_EQ(Ask(WM_REP_FILL_CATEGORY_THUMBNAILS, &fresh), 1);
    EXPECT_EQ(ImageCount(PartRepresentationRecord::SetOf(fresh.m_ThumbnailSets, kRectangleCategory)->m_OnImages),
              1)
        << "a set without lists gets its first fill";

    // Prepare is left out on purpose, so the record has a type but no owner window. The request
    // still answers 1 and makes the category's set, but the set stays without images and names.
    PartRepresentationRecord unowned;
    unowned.m_TypeCode = kNumericType;
    ASSERT_EQ(Ask(WM_REP_FILL_THUMBNAIL_LISTS, &unowned), 1);
    const RepresentationImageSet* bare = PartRepresentationRecord::SetOf(unowned.m_ThumbnailSets, kStandardCategory);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->m_OnImages, nullptr) << "without an owner window nothing is drawn";
    EXPECT_EQ(bare->m_DesignNames.GetSize(), 0);
}

TEST_F(ThumbnailListsTest, NameListsTakeBothLibrariesAndPictureListsTheirTexts)
{
    PartRepresentationRecord request;
    Prepare(request, kLampType);
    ASSERT_EQ(Ask(WM_REP_FILL_DESIGN_NAME_LISTS, &request), 1);
    ASSERT_EQ(request.m_CategoryCodes.GetSize(), 1);
    EXPECT_EQ(Names(PartRepresentationRecord::SetOf(request.m_ThumbnailSets, request.m_CategoryCodes[0])->m_DesignNames),
              "Pilot;");
    EXPECT_STREQ(request.m_LibraryName, "clmp_picq7") << "left on the picture library";
    EXPECT_EQ(Codes(request.m_PictureCategoryCodes), "32000;");
    EXPECT_EQ(Names(request.m_PictureCategoryNames), "Lamps;");
    // This pointer is used again after the next request, so the test also relies on the picture
    // request refilling this very set and not putting a new one in its place.
    RepresentationImageSet* pictures = PartRepresentationRecord::SetOf(request.m_PictureSets, kFirstPictureCategory);
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(Names(pictures->m_DesignNames), "Red;Green;Bare;") << "the names of the design group";

    request.m_SelectedCategoryCode = kFirstPictureCategory;
    ASSERT_EQ(Ask(WM_REP_FILL_PICTURE_LISTS, &request), 1);
    EXPECT_EQ(Names(pictures->m_DesignNames), "Red;Green;Bare;") << "emptied first, every group";
    // The third entry is empty because Bare has no OFF or ON line. It is still listed, which keeps
    // the picture names in step with the design names.
    EXPECT_EQ(Names(pictures->m_OffPictureNames), "red_off.bmp;green_off.bmp;;");
    EXPECT_EQ(Names(pictures->m_OnPictureNames), "red_on.bmp;green_on.bmp;;");
    // The size comes from the line SIZE:40*30 of the picture library.
    EXPECT_EQ(pictures->m_CategorySize.cx, 40);
    EXPECT_EQ(pictures->m_CategorySize.cy, 30);

    // A kind without a picture library answers 1 after its design lists, its picture codes emptied.
    PartRepresentationRecord selector;
    Prepare(selector, kSelectorType);
    // The 7 is planted so that an emptied list can be told from one that was never touched.
    selector.m_PictureCategoryCodes.Add(7);
    ASSERT_EQ(Ask(WM_REP_FILL_DESIGN_NAME_LISTS, &selector), 1);
    EXPECT_EQ(selector.m_PictureCategoryCodes.GetSize(), 0);
    EXPECT_EQ(Names(PartRepresentationRecord::SetOf(selector.m_ThumbnailSets, kStandardCategory)->m_DesignNames),
              "Knob;");
    // Checked before the numeric request, so that the single box counted at the end can only come
    // from that one.
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // The numeric kinds' picture library was never read: no category names, answer 0, the design
    // lists kept and the picture codes emptied.
    PartRepresentationRecord numeric;
    Prepare(numeric, kNumericType);
    numeric.m_PictureCategoryCodes.Add(7);
    EXPECT_EQ(Ask(WM_REP_FILL_DESIGN_NAME_LISTS, &numeric), 0);
    EXPECT_EQ(numeric.m_PictureCategoryCodes.GetSize(), 0);
    EXPECT_EQ(numeric.m_PictureSets.GetCount(), 0);
    EXPECT_EQ(Names(PartRepresentationRecord::SetOf(numeric.m_ThumbnailSets, kStandardCategory)->m_DesignNames),
              "Plain;Dec;");
    EXPECT_EQ(m_boxes.Boxes().size(), 1u) << "the missing library is shown";
}

TEST_F(ThumbnailListsTest, TypeWithoutLibraryFillsNothingEvenAfterAnotherKindsRequest)
{
    // A successful numeric request comes first, so that a library or category remembered from it
    // would show up in the requests below.
    PartRepresentationRecord earlier;
    Prepare(earlier, kNumericType);
    ASSERT_EQ(Ask(WM_REP_FILL_THUMBNAIL_LISTS, &earlier), 1);

    struct Case
    {
        UINT message;
        LRESULT answer;
    };
    // The picture request is the only one of the four that answers 1 for a type without a library;
    // the others answer 0.
    for (const Case& c : {Case{WM_REP_FILL_THUMBNAIL_LISTS, 0}, Case{WM_REP_FILL_CATEGORY_THUMBNAILS, 0},
                          Case{WM_REP_FILL_DESIGN_NAME_LISTS, 0}, Case{WM_REP_FILL_PICTURE_LISTS, 1}})
    {
        PartRepresentationRecord request;
        Prepare(request, kNoLibraryType);
        // Each record gets a set and a selected category, so there is something that could be
        // filled. The code is not entered in m_CategoryCodes by this, which is why that list is
        // expected to stay empty.
        request.AddThumbnailSet(kStandardCategory);
        request.m_SelectedCategoryCode = kStandardCategory;
        EXPECT_EQ(Ask(c.message, &request), c.answer) << c.message;
        EXPECT_TRUE(request.m_LibraryName.IsEmpty()) << c.message;
        EXPECT_EQ(request.m_CategoryCodes.GetSize(), 0) << c.message;
        const RepresentationImageSet* set = PartRepresentationRecord::SetOf(request.m_ThumbnailSets, kStandardCategory);
        EXPECT_EQ(set->m_OnImages, nullptr) << c.message;
        EXPECT_EQ(set->m_DesignNames.GetSize(), 0) << c.message;
        // Without a record the answer is the same as for a record whose type has no library.
        EXPECT_EQ(Ask(c.message, nullptr), c.message == WM_REP_FILL_PICTURE_LISTS ? 1 : 0) << c.message;
    }
    EXPECT_TRUE(m_boxes.Boxes().empty()) << "no library was asked for";
}

TEST_F(ThumbnailListsTest, DrawingPreviewsAndThumbnailsLeaveNoGdiObjectBehind)
{
    PartsRecord simple = Placed(kNumericType, 2);
    PartsRecord complex = Placed(kSelectorType, 60);
    // The complex design's layout is built once, before the drawing starts; the record goes in
    // lParam and wParam is null.
    ASSERT_EQ(Ask(WM_REP_BUILD_PART_LAYOUT, nullptr, &complex), 1);
    // The canvas lives through both counts, so its own objects cancel out.
    WhiteCanvas canvas(200, 200);
    auto drawEverything = [&]()
    {
        EXPECT_EQ(Ask(WM_REP_DRAW_PART_DESIGN, canvas.Dc(), &simple), 1);
        EXPECT_EQ(Ask(WM_REP_DRAW_PART_DESIGN, canvas.Dc(), &complex), 1);
        EXPECT_EQ(Ask(WM_REP_DRAW_COMPLEX_DESIGN, canvas.Dc(), &complex), 1);
        // The parameters are the other way round from the three requests above: here the record
        // comes first and the canvas second.
        EXPECT_EQ(Ask(WM_REP_DRAW_DESIGN, &simple, canvas.Dc()), 1);
        // The preview is rebuilt, drawn and released within one round, so a round ends without a
        // preview held over to the next.
        EXPECT_EQ(Ask(WM_REP_REBUILD_PREVIEW, &complex), 1);
        EXPECT_EQ(Ask(WM_REP_DRAW_PREVIEW, &complex, canvas.Dc()), 1);
        EXPECT_EQ(Ask(WM_REP_RELEASE_PREVIEW, nullptr), 1);
        // The record is local to the round, so its image lists must go when it is destroyed; lists
        // that outlived it would raise the count with each round.
        PartRepresentationRecord request;
        Prepare(request, kNumericType);
        EXPECT_EQ(Ask(WM_REP_FILL_THUMBNAIL_LISTS, &request), 1);
        request.m_SelectedCategoryCode = kStandardCategory;
        // A refill of the sets just made, so that emptying and filling lists again is counted too.
        EXPECT_EQ(Ask(WM_REP_FILL_CATEGORY_THUMBNAILS, &request), 1);
    };
    drawEverything(); // the first drawing makes the system's own lasting objects
    const int before = LiveGdiObjects();
    ASSERT_GT(before, 0) << "the count sees the canvas at least";
    // Ten rounds make even a small loss plain: one object left behind in each would give a count
    // of before + 10.
    for (int i = 0; i < 10; ++i)
        drawEverything();
    EXPECT_EQ(LiveGdiObjects(), before);
}
} // namespace ThumbnailListsTests
