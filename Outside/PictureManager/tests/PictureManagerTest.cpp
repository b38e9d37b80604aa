// The picture manager as the picture figure uses it: the built "Seva\SevaPictureManager.dll" with the
// sample pictures of "Seva\Pictures" (Arrow 64 x 48, Tank 32 x 40, each in four coloured quarters),
// loaded into a process that owns a slot table and a hub, every request sent through SendToSlot.
#include <windows.h>

#include <gtest/gtest.h>

#include "InstallationFolder.h"
#include "Records/Values/CPictureLibraryList.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "CDC.h"
#include "CDialog.h"
#include "CString.h"
#include "Records/Values/CPictureLibrary.h"
#include "Contracts/PictureManager/PictureDataRequest.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "DialogDriver.h"
#include "Module.h"
#include "PictureChoiceIds.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "Contracts/PictureManager/PictureFileData.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "RecordingWindow.h"
#include "CBitmap.h"
#include "Contracts/PictureManager/PictureSaveRequest.h"
#include "MessageBoxAnswerer.h"
#include "CDWordArray.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Records/Values/PictureChoiceSet.h"

namespace PictureManagerTests
{

// The store numbers its files in the order of their names, so "Arrow.bmp" is 1 and "Tank.bmp" 2. A
// sample file added under an earlier name would shift both, and the first free number the tests
// expect, 3, as well.
constexpr int32_t kArrow = 1;
constexpr int32_t kTank = 2;

std::string LibraryPath()
{
    return InstalledFile("Seva\\SevaPictureManager.dll");
}

// Sends one request to the manager's slot and returns its answer. The pointer is const so that
// records to be read and variables to be filled both fit; requests that take an address in wParam
// need a cast at the call.
LRESULT Ask(UINT message, WPARAM wParam, const void* lParam)
{
    return SendToSlot(SLOT_PICTURE_MANAGER, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

// The corners are stored as given, without sorting them, so that a test can hand over a rectangle
// drawn backwards.
PictureFigureRecord Figure(int32_t picture, int left, int top, int right, int bottom)
{
    PictureFigureRecord record;
    record.m_PictureNumber = picture;
    record.m_StartPoint = CPoint(left, top);
    record.m_EndPoint = CPoint(right, bottom);
    return record;
}

// A 200 x 200 memory surface, black, whose pixels can be read back.
class Surface
{
public:
    Surface()
    {
        BITMAPINFO format = {};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = kSize;
        // The negative height puts the top row first in memory, which is what lets At() compute an
        // index straight from y.
        format.bmiHeader.biHeight = -kSize;
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap =
            CreateDIBSection(m_dc, &format, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_previous = SelectObject(m_dc, m_bitmap);
    }
    ~Surface()
    {
        // The bitmap has to leave the device context before it is deleted, because GDI does not
        // delete a bitmap that is still selected.
        SelectObject(m_dc, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC Dc() const { return m_dc; }
    // Rows of 32-bit pixels have no padding, so (21, 21) is element 21 * 200 + 21 = 4221. The mask
    // removes the top byte, which carries no colour.
    uint32_t At(int x, int y) const { return m_bits[y * kSize + x] & 0xFFFFFF; }

private:
    static constexpr int kSize = 200;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    uint32_t* m_bits = nullptr;
};

// DIB pixels are 0x00RRGGBB.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;

// Each test gets its own slot table process and a freshly loaded library. The process is a member,
// so it exists before SetUp loads the library and still exists when TearDown frees it.
class PictureManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a ready process the library is not loaded at all; m_library then stays null and
        // TearDown has nothing to free.
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(LibraryPath().c_str());
        ASSERT_NE(m_library, nullptr) << LibraryPath();
    }
    void TearDown() override
    {
        // Null when loading failed or when the test has freed the library itself.
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    // A later session: the library freed and loaded again, which starts it from nothing.
    bool LoadTheLibraryAgain()
    {
        // The handle is overwritten even if the second load fails, so TearDown does not free the
        // old one again.
        AfxFreeLibrary(m_library);
        m_library = AfxLoadLibrary(LibraryPath().c_str());
        return m_library != nullptr;
    }

    // The figure's drawing: the view bracket around the drawing request.
    LRESULT DrawAtZoom(const Surface& surface, const PictureFigureRecord& record, float zoom)
    {
        // The exchange swaps the record with the manager's view. After the first exchange this
        // variable holds the manager's former view, and after the second the caller's again, which
        // the zoom check below relies on.
        EditorViewOptions view;
        view.m_Zoom = zoom;
        if (Ask(WM_PIC_EXCHANGE_VIEW, 0, &view) == 0)
            return 0;
        // The CDC only borrows the surface's device context. Without Detach its destructor would
        // delete the context, and Surface would delete it a second time.
        CDC dc;
        dc.Attach(surface.Dc());
        LRESULT drawn = Ask(WM_PIC_DRAW_PICTURE, reinterpret_cast<WPARAM>(&dc), &record);
        dc.Detach();
        // EXPECT is used here because the ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_EQ(Ask(WM_PIC_EXCHANGE_VIEW, 0, &view), 1);
        EXPECT_FLOAT_EQ(view.m_Zoom, zoom) << "the second exchange gives the caller's view back";
        return drawn;
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
};

namespace
{
// A transfer file's bitmap handed over as its rows (bottom row first, each padded to 4), its ".SBP" file
// under the folder's "LIB"; the manager's answer.
LRESULT TakeRows(const TempFolder& folder, int32_t number, const char* name, const char* library, uint32_t flags,
                 int width, const std::string& rows)
{
    ::CreateDirectoryA(folder.File("LIB").c_str(), nullptr);
    // Builds the entry as a transfer file's reader would: the name is a full path, the width
    // counts the bytes of a row, and the height follows from the rows.
    CPictureEntry entry;
    entry.m_PictureNumber = number;
    entry.m_PictureName = folder.File(std::string("LIB\\") + name + ".SBP").c_str();
    entry.m_LibraryName = library;
    entry.m_Flags = flags;
    entry.m_Width = width;
    // The width is rounded up to a multiple of 4 and divides the size: width 3 gives 4, so 8 bytes
    // make 2 rows. Width 1 with 4 bytes makes 1 row.
    entry.m_Height = static_cast<int32_t>(rows.size()) / ((width + 3) & ~3);
    PictureFileData data;
    // Only the address is handed over, so the rows have to live until the request has been
    // answered; the caller's string does.
    data.m_Data = reinterpret_cast<const uint8_t*>(rows.data());
    data.m_Size = static_cast<uint32_t>(rows.size());
    return Ask(WM_PIC_STORE_PICTURE_ROWS, reinterpret_cast<WPARAM>(&entry), &data);
}

// The open project as the project manager and the project database name it to a save or an open: its
// folder and name, its picture data file's extension "pcz".
class ProjectNaming
{
public:
    // Both windows answer with 1 and a filled text for the messages they know, and with 0 for
    // others. The first one captures this object and reads folder and name at the time of the
    // request, so a test can change either between two saves.
    ProjectNaming(SlotTableProcess& process, const std::string& projectFolder)
        : folder(projectFolder), m_process(process),
          m_project([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                    {
                        auto& text = *reinterpret_cast<CString*>(lParam);
                        if (message == WM_PM_GET_PROJECT_FOLDER)
                            text = folder.c_str();
                        else if (message == WM_PM_GET_PROJECT_NAME)
                            text = name;
                        else
                            return 0;
                        return 1;
                    }),
          m_database([](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                     {
                         if (message != WM_PDB_GET_PACKED_CONTAINER_EXTENSION)
                             return 0;
                         *reinterpret_cast<CString*>(lParam) = "pcz";
                         return 1;
                     })
    {
        // From here on the manager reaches these windows through their slots. The manager's
        // library is already loaded by then, so it has to look the slots up when a request comes.
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    }
    ~ProjectNaming()
    {
        // The destructor's body runs before the members go, so the slots are emptied while both
        // windows still exist.
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
    }

    std::string folder;
    CString name = "Line";

private:
    SlotTableProcess& m_process;
    RecordingWindow m_project;
    RecordingWindow m_database;
};

// The pictures 1058 lists, each as "number name library flags width x height: rows as 1041 gives them".
std::vector<std::string> ListedPictures()
{
    // Turns the whole list into comparable text, so that one comparison covers number, name,
    // library, flags, size and bytes. A refused list request gives an empty vector.
    CPictureLibraryList libraries;
    std::vector<std::string> listed;
    if (Ask(WM_PIC_GET_LIBRARY_LIST, 0, &libraries) != 1)
        return listed;
    for (int i = 0; i < libraries.m_Libraries.GetSize(); ++i)
        for (int j = 0; j < libraries.GetLibrary(i)->m_Pictures.GetSize(); ++j)
        {
            const CPictureEntry& entry = *libraries.GetLibrary(i)->m_Pictures[j];
            PictureDataRequest request;
            // Stays in the text when the data request is refused or gives no buffer, so such a
            // picture differs from one with empty rows.
            std::string rows = "(no rows)";
            if (Ask(WM_PIC_GET_PICTURE_DATA, reinterpret_cast<WPARAM>(&entry), &request) == 1 &&
                request.m_Data != nullptr)
                rows.assign(reinterpret_cast<const char*>(request.m_Data), static_cast<size_t>(entry.m_DataSize));
            // The buffer belongs to whoever made the request. Deleting null is allowed, so the
            // refused case needs no branch.
            delete[] request.m_Data;
            listed.push_back(std::to_string(entry.m_PictureNumber) + " " + static_cast<LPCSTR>(entry.m_PictureName) +
                             " " + static_cast<LPCSTR>(entry.m_LibraryName) + " " + std::to_string(entry.m_Flags) +
                             " " + std::to_string(entry.m_Width) + " x " + std::to_string(entry.m_Height) + ": " +
                             rows);
        }
    return listed;
}
} // namespace

// The library's whole life in the slot table: the window appears with the load, and freeing the
// library both empties the slot and destroys the window.
TEST_F(PictureManagerTest, LoadingRegistersSlot9AndFreeingEmptiesIt)
{
    HWND window = GetSlotWindow(SLOT_PICTURE_MANAGER);
    ASSERT_NE(window, nullptr);
    AfxFreeLibrary(m_library);
    // Keeps TearDown from freeing the library a second time.
    m_library = nullptr;
    EXPECT_EQ(GetSlotWindow(SLOT_PICTURE_MANAGER), nullptr);
    // An empty slot alone would not show that the window is gone; it could have been left behind
    // unregistered.
    EXPECT_FALSE(IsWindow(window));
}

// The stored pictures answer by their numbers, and so do the pictures taken as rows (the project's,
// numbered as its picture file numbers them) where the store holds none of the number.
TEST_F(PictureManagerTest, NamesSizesAndExistenceOfTheStoredAndTakenPictures)
{
    TempFolder folder;
    // The explicit length keeps the zero bytes. The rows are 2 bytes wide, padded to 4, so the 8
    // bytes are two rows and the size is reported as 2 x 2.
    ASSERT_EQ(TakeRows(folder, 8, "Logo", "Plant", 0, 2, std::string("zw\0\0xy\0\0", 8)), 1);
    // Taken under the number of an installed picture. The table below still expects "Tank" with 32
    // x 40 for it, so the installed picture wins over the taken one.
    ASSERT_EQ(TakeRows(folder, kTank, "Other", "Plant", 0, 1, std::string("q\0\0\0", 4)), 1);
    struct Case
    {
        int32_t number;
        const char* name;
        int32_t width, height;
    } cases[] = {{kArrow, "Arrow", 64, 48}, {kTank, "Tank", 32, 40}, {8, "Logo", 2, 2}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Ask(WM_PIC_EXISTS, c.number, nullptr), 1) << c.name;
        CString name;
        // This request takes the number by its address, unlike the size and existence requests,
        // which take the value itself.
        ASSERT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_NAME, reinterpret_cast<WPARAM>(&c.number),
                             reinterpret_cast<LPARAM>(&name)),
                  1);
        EXPECT_STREQ(name, c.name);
        int32_t size[2] = {};
        ASSERT_EQ(Ask(WM_PIC_GET_SIZE, c.number, size), 1) << c.name;
        EXPECT_EQ(size[0], c.width) << c.name;
        EXPECT_EQ(size[1], c.height) << c.name;
        // The file number has 16 bits while picture numbers have 32, so the test checks the way
        // there and back and not a particular value.
        int16_t fileNumber = 0;
        ASSERT_EQ(Ask(WM_PIC_GET_FILE_NUMBER, c.number, &fileNumber), 1) << c.name;
        int32_t back = 0;
        ASSERT_EQ(Ask(WM_PIC_GET_PICTURE_OF_FILE_NUMBER, static_cast<WPARAM>(fileNumber), &back), 1) << c.name;
        EXPECT_EQ(c.number, back) << c.name << ": the file number names the picture again";
    }
    // Three kinds of unknown number: the one that stands for no picture, the first after the
    // samples, and a negative one. The outputs are filled beforehand to show that a refused
    // request does not touch them.
    for (int32_t unknown : {0, 3, -1})
    {
        int16_t fileNumber = 5;
        EXPECT_EQ(Ask(WM_PIC_GET_FILE_NUMBER, static_cast<WPARAM>(unknown), &fileNumber), 0) << unknown;
        EXPECT_EQ(5, fileNumber);
        EXPECT_EQ(Ask(WM_PIC_EXISTS, unknown, nullptr), 0) << unknown;
        int32_t size[2] = {7, 7};
        EXPECT_EQ(Ask(WM_PIC_GET_SIZE, unknown, size), 0) << unknown;
        EXPECT_EQ(size[0], 7);
        CString name = "kept";
        EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_NAME, reinterpret_cast<WPARAM>(&unknown),
                             reinterpret_cast<LPARAM>(&name)),
                  0);
        EXPECT_STREQ(name, "kept");
    }
    // Missing addresses are refused too, even when the number in the other argument is a known
    // one.
    EXPECT_EQ(Ask(WM_PIC_GET_NAME, 0, nullptr), 0);
    EXPECT_EQ(Ask(WM_PIC_GET_SIZE, kArrow, nullptr), 0);
}

// Two services of the report: a bitmap made for a number, and a library whose entries carry only
// numbers and get the rest filled in.
TEST_F(PictureManagerTest, TheReportGetsBitmapsAndCompletedPictureEntries)
{
    HBITMAP bitmap = nullptr;
    ASSERT_EQ(Ask(WM_PIC_GET_BITMAP, kTank, &bitmap), 1);
    BITMAP info = {};
    ASSERT_NE(GetObjectA(bitmap, sizeof(info), &info), 0);
    EXPECT_EQ(info.bmWidth, 32);
    EXPECT_EQ(info.bmHeight, 40);
    // The bitmap handed out belongs to the caller. The variable is reset so that the next check
    // can tell whether a refused request wrote to it.
    DeleteObject(bitmap);
    bitmap = nullptr;
    EXPECT_EQ(Ask(WM_PIC_GET_BITMAP, 9, &bitmap), 0);
    EXPECT_EQ(bitmap, nullptr);

    CPictureLibrary library;
    // 1 is a sample picture and 9 is held by nobody. Together with the null entry added below they
    // show that one entry without a picture does not stop the others or fail the request.
    for (uint32_t number : {1u, 9u})
    {
        auto* entry = new CPictureEntry;
        entry->m_PictureNumber = number;
        library.m_Pictures.Add(TakeOwnership(entry));
    }
    library.m_Pictures.Add(nullptr);
    ASSERT_EQ(Ask(WM_PIC_COMPLETE_LIBRARY, 0, &library), 1);
    auto* arrow = static_cast<CPictureEntry*>(library.m_Pictures[0]);
    EXPECT_STREQ(arrow->m_PictureName, "Arrow");
    // The name comes without the extension and the second text with it, so both forms are checked.
    EXPECT_STREQ(arrow->m_SecondText, "Arrow.bmp");
    EXPECT_EQ(arrow->m_Width, 64);
    EXPECT_EQ(arrow->m_Height, 48);
    EXPECT_EQ(arrow->m_Flags, 0u) << "the card flag is the library's own";
    // The entry of number 9 stays as it was made, with an empty name.
    EXPECT_TRUE(static_cast<CPictureEntry*>(library.m_Pictures[1])->m_PictureName.IsEmpty());
    EXPECT_EQ(Ask(WM_PIC_COMPLETE_LIBRARY, 0, nullptr), 0);
}

// Uses are counted for each picture by itself. Adding takes the address of the number, releasing
// takes the number, and the owner's record goes along with both.
TEST_F(PictureManagerTest, EachPictureCountsItsUsesAndAReleaseWithoutAUseIsRefused)
{
    PictureFigureRecord owner = Figure(kArrow, 0, 0, 10, 10);
    int32_t arrow = kArrow, tank = kTank, missing = 5;
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_ADD_USE, reinterpret_cast<WPARAM>(&arrow),
                         reinterpret_cast<LPARAM>(&owner)),
              1);
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_ADD_USE, reinterpret_cast<WPARAM>(&arrow),
                         reinterpret_cast<LPARAM>(&owner)),
              1);
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_ADD_USE, reinterpret_cast<WPARAM>(&tank),
                         reinterpret_cast<LPARAM>(&owner)),
              1);
    // No picture has number 5, so there is nothing to count and the answer is 0.
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_ADD_USE, reinterpret_cast<WPARAM>(&missing),
                         reinterpret_cast<LPARAM>(&owner)),
              0);
    EXPECT_EQ(Ask(WM_PIC_ADD_USE, 0, &owner), 0) << "no number";

    // Two uses of the arrow give back twice; a third release would count below zero.
    EXPECT_EQ(Ask(WM_PIC_RELEASE_USE, kArrow, &owner), 1);
    // The arrow's count goes 2, 1, 0 with the releases, and the third is refused at 0.
    EXPECT_EQ(Ask(WM_PIC_RELEASE_USE, kArrow, &owner), 1);
    EXPECT_EQ(Ask(WM_PIC_RELEASE_USE, kArrow, &owner), 0);
    // The tank's use is its own.
    EXPECT_EQ(Ask(WM_PIC_RELEASE_USE, kTank, &owner), 1);
    // Its single use went with the release before, so this one is refused, independently of the
    // arrow's releases.
    EXPECT_EQ(Ask(WM_PIC_RELEASE_USE, kTank, &owner), 0);
    EXPECT_EQ(Ask(WM_PIC_RELEASE_USE, 5, &owner), 0);
}

// The serializer's library screens: the pictures one screen's objects use go out as one library, and
// the names a loaded library screen brings come back with this store's numbers.
TEST_F(PictureManagerTest, AScreensPicturesAreListedByItsKeyAndNamesTakenBackGetTheStoredNumbers)
{
    // The owner key of the figure stands for the screen it is on. Uses are noted under that key,
    // which is how a screen's pictures can be asked for later.
    PictureFigureRecord onScreen7 = Figure(kTank, 0, 0, 10, 10), onScreen9 = Figure(kArrow, 0, 0, 10, 10);
    onScreen7.m_OwnerKey = 7;
    onScreen9.m_OwnerKey = 9;
    int32_t arrow = kArrow, tank = kTank;
    // The tank is added before the arrow, so that the number order checked below cannot come from
    // the order of the requests.
    Ask(WM_PIC_ADD_USE, reinterpret_cast<WPARAM>(&tank), &onScreen7);
    Ask(WM_PIC_ADD_USE, reinterpret_cast<WPARAM>(&arrow), &onScreen7);
    Ask(WM_PIC_ADD_USE, reinterpret_cast<WPARAM>(&arrow), &onScreen9);
    Ask(WM_PIC_RELEASE_USE, kArrow, &onScreen9); // screen 9 no longer uses a picture

    CPictureLibraryList used;
    ASSERT_EQ(Ask(WM_PIC_GET_SCREEN_PICTURES, 7, &used), 1);
    ASSERT_EQ(used.m_Libraries.GetSize(), 1);
    const CPictureLibrary& library = *used.GetLibrary(0);
    ASSERT_EQ(library.m_Pictures.GetSize(), 2);
    const auto* first = static_cast<const CPictureEntry*>(library.m_Pictures[0]);
    EXPECT_EQ(first->m_PictureNumber, kArrow); // number order
    // The entries come completed with the stored name, although the requests that added the uses
    // gave only numbers.
    EXPECT_STREQ(first->m_PictureName, "Arrow");
    EXPECT_EQ(first->m_FileType, 1);
    CPictureLibraryList none;
    // A screen whose last use was released still answers 1, with one library that holds no
    // pictures, so a caller can read library 0 without a check.
    EXPECT_EQ(Ask(WM_PIC_GET_SCREEN_PICTURES, 9, &none), 1);
    EXPECT_EQ(none.GetLibrary(0)->m_Pictures.GetSize(), 0);
    EXPECT_EQ(Ask(WM_PIC_GET_SCREEN_PICTURES, 7, nullptr), 0);

    // Taken back by name: a known name gets its number, an unknown one leaves the answer 0.
    CPictureLibraryList brought;
    brought.m_Libraries.Add(std::make_unique<CPictureLibrary>());
    // "tank" in small letters has to find "Tank", as names are compared without regard to case.
    // The other name matches no picture.
    for (const char* name : {"tank", "UNKNOWN"})
    {
        auto* entry = new CPictureEntry;
        entry->m_PictureName = name;
        // 40 is a number from elsewhere. For the known name it has to turn into 2, for the unknown
        // one it has to stay, and one unknown name is enough for the answer 0.
        entry->m_PictureNumber = 40;
        brought.GetLibrary(0)->m_Pictures.Add(TakeOwnership(entry));
    }
    EXPECT_EQ(Ask(WM_PIC_TAKE_SCREEN_PICTURES, 0, &brought), 0);
    EXPECT_EQ(static_cast<const CPictureEntry*>(brought.GetLibrary(0)->m_Pictures[0])->m_PictureNumber, kTank);
    EXPECT_EQ(static_cast<const CPictureEntry*>(brought.GetLibrary(0)->m_Pictures[1])->m_PictureNumber, 40);
    EXPECT_EQ(Ask(WM_PIC_TAKE_SCREEN_PICTURES, 0, nullptr), 0);
}

// Checks the geometry of the drawing through single pixels just inside and just outside the scaled
// box, and that repeated drawing leaks no GDI objects.
TEST_F(PictureManagerTest, DrawsThePictureStretchedIntoTheRecordsRectangleAtTheViewZoom)
{
    Surface surface;
    // Counted after the surface exists, so that its own device context and bitmap are in both
    // figures.
    int before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    // A backwards rectangle names the same box: (10, 10) to (74, 58), at zoom 2 (20, 20) to (148, 116).
    for (const PictureFigureRecord& record : {Figure(kArrow, 10, 10, 74, 58), Figure(kArrow, 74, 58, 10, 10)})
    {
        ASSERT_EQ(DrawAtZoom(surface, record, 2.0f), 1);
        // The box starts at 20, so 21 is one pixel inside. Each of the four points lies in another
        // quarter of the picture, which shows that it is neither mirrored nor turned.
        EXPECT_EQ(surface.At(21, 21), kRed);
        EXPECT_EQ(surface.At(146, 21), kGreen);
        EXPECT_EQ(surface.At(21, 114), kBlue);
        EXPECT_EQ(surface.At(146, 114), kYellow);
        EXPECT_EQ(surface.At(19, 19), 0u) << "nothing outside the box";
        // The right and bottom edges do not belong to the box: 148 and 116 are the first column
        // and row beyond it.
        EXPECT_EQ(surface.At(148, 116), 0u) << "nothing outside the box";
    }
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before) << "no GDI object left behind";
}

// Covers each way a drawing request can come to nothing, with the answer 0 in all of them and the
// surface left black.
TEST_F(PictureManagerTest, NothingIsDrawnForAnUnknownPictureAnEmptyBoxOrMissingArguments)
{
    Surface surface;
    EXPECT_EQ(DrawAtZoom(surface, Figure(0, 10, 10, 50, 50), 1.0f), 0);
    EXPECT_EQ(DrawAtZoom(surface, Figure(9, 10, 10, 50, 50), 1.0f), 0);
    EXPECT_EQ(DrawAtZoom(surface, Figure(kArrow, 10, 10, 10, 50), 1.0f), 0) << "no width";
    // The box is one unit wide and high, so at half zoom less than a whole pixel remains of it.
    EXPECT_EQ(DrawAtZoom(surface, Figure(kArrow, 10, 10, 11, 11), 0.5f), 0) << "nothing left at the zoom";
    // The surface started black, so a black pixel at the corner shared by the boxes means that
    // none of the refused requests drew.
    EXPECT_EQ(surface.At(10, 10), 0u);
    PictureFigureRecord record = Figure(kArrow, 10, 10, 50, 50);
    EXPECT_EQ(Ask(WM_PIC_DRAW_PICTURE, 0, &record), 0) << "no device context";
    CDC dc;
    dc.Attach(surface.Dc());
    EXPECT_EQ(Ask(WM_PIC_DRAW_PICTURE, reinterpret_cast<WPARAM>(&dc), nullptr), 0);
    // Detached before the surface goes, since both would otherwise delete the same device context.
    dc.Detach();
    EXPECT_EQ(Ask(WM_PIC_EXCHANGE_VIEW, 0, nullptr), 0);
}

// The manager's own dialog, used while no dialog loader is in its slot. The request does not
// return until the dialog closes, so the driver's steps have to be queued before it is sent.
TEST_F(PictureManagerTest, TheChoiceAnswersTheSelectedPictureAndACancelChangesNothing)
{
    DialogDriver driver;
    driver.Queue(
        [](CDialog& dialog)
        {
            ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_PICTURE_LIST, LB_SETCURSEL, 1, 0);
            DialogDriver::Press(IDOK)(dialog);
        });
    // The row selected above is index 1, the second in the list, which is the tank with number 2.
    PictureChoice choice;
    choice.m_KindWord = PICTURE_CHOICE_FIGURE;
    ASSERT_EQ(Ask(WM_PIC_CHOOSE, PICTURE_CHOICE_FIGURE, &choice), 1);
    EXPECT_EQ(choice.m_PictureNumber, kTank);

    // Cancelled with the tank still in the record, so the check below shows that the earlier
    // answer was not cleared.
    driver.Queue(DialogDriver::Press(IDCANCEL));
    EXPECT_EQ(Ask(WM_PIC_CHOOSE, PICTURE_CHOICE_FIGURE, &choice), 0);
    EXPECT_EQ(choice.m_PictureNumber, kTank);
    // Two requests have opened the same dialog once each. The comparison comes before the second
    // part of the test, which opens more.
    EXPECT_EQ(driver.Opened(), (std::vector<UINT>{IDD_PICTURE_CHOICE, IDD_PICTURE_CHOICE}));
    EXPECT_EQ(Ask(WM_PIC_CHOOSE, PICTURE_CHOICE_FIGURE, nullptr), 0);

    // The print-out's form: the chosen picture's name and number appended in step; a cancel appends none.
    driver.Queue(
        [](CDialog& dialog)
        {
            ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_PICTURE_LIST, LB_SETCURSEL, 1, 0);
            DialogDriver::Press(IDOK)(dialog);
        });
    // The other record form: wParam names the kind of choice and tells the manager to read lParam
    // as a set and not as a single choice.
    PictureChoiceSet chosen;
    ASSERT_EQ(Ask(WM_PIC_CHOOSE, PIC_CHOOSE_SEVERAL, &chosen), 1);
    ASSERT_EQ(chosen.m_SecondTexts.GetSize(), 1);
    ASSERT_EQ(chosen.m_Numbers.GetSize(), 1);
    EXPECT_EQ(static_cast<int32_t>(chosen.m_Numbers[0]), kTank);
    EXPECT_EQ(chosen.m_SecondTexts[0], CString("Tank"));
    driver.Queue(DialogDriver::Press(IDCANCEL));
    EXPECT_EQ(Ask(WM_PIC_CHOOSE, PIC_CHOOSE_SEVERAL, &chosen), 0);
    // Still the one entry from the first choice, so the cancel neither added to the set nor
    // emptied it.
    EXPECT_EQ(chosen.m_Numbers.GetSize(), 1);
}

// The picture display's list form (33): the manager's own list takes several rows, which fill the
// set's names and numbers in step and in list order, replacing what the set held; a cancel or OK
// without a row leaves the set as it was.
TEST_F(PictureManagerTest, TheListChoiceFillsTheSetWithEverySelectedPictureInListOrder)
{
    DialogDriver driver;
    driver.Queue(
        [](CDialog& dialog)
        {
            // The list takes several rows, which is why rows are set with LB_SETSEL and not
            // LB_SETCURSEL. The second row is selected first, so that the result shows list order
            // and not the order of selection.
            HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_PICTURE_LIST);
            ::SendMessageA(list, LB_SETSEL, TRUE, 1);
            ::SendMessageA(list, LB_SETSEL, TRUE, 0);
            DialogDriver::Press(IDOK)(dialog);
        });
    PictureChoiceSet chosen;
    // An entry from before the choice. The sizes checked below are 2 and not 3, because the
    // selection replaces the set's content.
    chosen.m_SecondTexts.Add("Old");
    chosen.m_Numbers.Add(7);
    ASSERT_EQ(Ask(WM_PIC_CHOOSE, PIC_CHOOSE_PICTURE_LIST, &chosen), 1);
    ASSERT_EQ(chosen.m_Numbers.GetSize(), 2);
    ASSERT_EQ(chosen.m_SecondTexts.GetSize(), 2);
    EXPECT_EQ(static_cast<int32_t>(chosen.m_Numbers[0]), kArrow);
    EXPECT_EQ(chosen.m_SecondTexts[0], CString("Arrow"));
    EXPECT_EQ(static_cast<int32_t>(chosen.m_Numbers[1]), kTank);
    EXPECT_EQ(chosen.m_SecondTexts[1], CString("Tank"));

    driver.Queue(DialogDriver::Press(IDCANCEL));
    driver.Queue(DialogDriver::Press(IDOK)); // no row: refused, then cancelled by the driver
    // Each round uses one of the two queued actions: first the cancel, then OK without a row. Both
    // have to leave the two pictures chosen above.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        EXPECT_EQ(Ask(WM_PIC_CHOOSE, PIC_CHOOSE_PICTURE_LIST, &chosen), 0) << attempt;
        EXPECT_EQ(chosen.m_Numbers.GetSize(), 2) << attempt;
    }
    // Three requests gave three dialogs, so the refused OK did not open another one.
    EXPECT_EQ(driver.Opened(), (std::vector<UINT>{IDD_PICTURE_LIST_CHOICE, IDD_PICTURE_LIST_CHOICE, IDD_PICTURE_LIST_CHOICE}));
    EXPECT_EQ(Ask(WM_PIC_CHOOSE, PIC_CHOOSE_PICTURE_LIST, nullptr), 0);
}


// Follows one imported picture through the manager: the import, the search by name, its size, the
// check whether it is usable, and the drawing of a part's design.
TEST_F(PictureManagerTest, ImportsFindsByNameAndDrawsAPartsDesign)
{
    // An end without a begin is refused; the one after the import closes an open batch and is
    // answered with 1.
    EXPECT_EQ(Ask(WM_PIC_END_BATCH, PIC_BATCH_IMPORT, nullptr), 0); // no batch open
    EXPECT_EQ(Ask(WM_PIC_BEGIN_BATCH, PIC_BATCH_IMPORT, nullptr), 1);
    std::string tank = LibraryPath();
    // Cuts the library's file name off but keeps the backslash, then goes to the sample folder
    // beside it.
    tank = tank.substr(0, tank.rfind('\\') + 1) + "Pictures\\Tank.bmp";
    // The test reads the given number from this entry after the request and deletes the entry
    // itself further down.
    auto* entry = new PictureImportEntry;
    entry->m_FileName = tank.c_str();
    entry->m_PictureName = "Tank_%";
    entry->m_FileKind = 1;
    PictureImportRequest request;
    request.m_Entries.SetAt("Tank_%", entry);
    EXPECT_EQ(Ask(WM_PIC_IMPORT, PIC_IMPORT_FILES, &request), 1);
    const int32_t imported = entry->m_PictureNumber;
    EXPECT_EQ(imported, 3); // after the two pictures of the folder
    EXPECT_EQ(Ask(WM_PIC_END_BATCH, PIC_BATCH_IMPORT, nullptr), 1);

    // Starts at a value the manager does not give, so the checks see both results being written:
    // the number for a hit and 0 for a miss.
    int32_t found = -1;
    // Small letters again, so the search ignores case for imported names as it does for the
    // samples.
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_FIND_BY_NAME, reinterpret_cast<WPARAM>("tank_%"),
                         reinterpret_cast<LPARAM>(&found)),
              1);
    EXPECT_EQ(found, imported);
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_FIND_BY_NAME, reinterpret_cast<WPARAM>("Boat_%"),
                         reinterpret_cast<LPARAM>(&found)),
              0);
    EXPECT_EQ(found, 0);
    int32_t size[2] = {};
    EXPECT_EQ(Ask(WM_PIC_GET_SIZE, imported, size), 1);
    // Width and height come from the imported file, so they equal those of the sample tank.
    EXPECT_EQ(size[0], 32);
    EXPECT_EQ(size[1], 40);

    // A file that is no bitmap is not taken, and the request says so.
    auto* broken = new PictureImportEntry;
    broken->m_FileName = (tank + ".missing").c_str();
    broken->m_PictureName = "Broken_%";
    PictureImportRequest refused;
    refused.m_Entries.SetAt("Broken_%", broken);
    // The file does not exist, so it cannot be read as a bitmap; the entry's number stays 0 and
    // the whole request answers 0.
    EXPECT_EQ(Ask(WM_PIC_IMPORT, PIC_IMPORT_FILES, &refused), 0);
    EXPECT_EQ(broken->m_PictureNumber, 0);
    EXPECT_EQ(Ask(WM_PIC_IMPORT, 0, &request), 0); // not an import of files
    delete entry;
    delete broken;

    // The second value reports whether a fallback is needed: 0 for a picture that is held and 1
    // for number 77, which nobody holds.
    int32_t fallBack = 0;
    // Compared with 0 only, so the test does not fix which other value means usable.
    EXPECT_NE(Ask(WM_PIC_CHECK_USABLE, imported, &fallBack), 0);
    EXPECT_EQ(fallBack, 0);
    EXPECT_EQ(Ask(WM_PIC_CHECK_USABLE, 77, &fallBack), 0);
    EXPECT_EQ(fallBack, 1);

    // The design draws the first picture in the rectangle as given, without the view's zoom.
    Surface surface;
    CDC attached;
    attached.Attach(surface.Dc());
    CDC* dc = &attached;
    PartsRecord part;
    part.m_DesignNumbers[1] = static_cast<uint32_t>(imported);
    // From (10, 10) to (42, 50) is 32 x 40, exactly the picture's size, so it is drawn without
    // scaling.
    part.m_StartPoint = CPoint(10, 10);
    part.m_EndPoint = CPoint(42, 50);
    EXPECT_EQ(Ask(WM_PIC_DRAW_DESIGN, reinterpret_cast<WPARAM>(dc), &part), 1);
    EXPECT_EQ(surface.At(40, 12), 0xFFFFFFu); // the tank's white top-right quarter, unzoomed
    // Two pixels right of the box, which ends at 42. Any enlargement from the corner would reach
    // this point.
    EXPECT_EQ(surface.At(44, 12), 0u);
    // The same part with a picture nobody holds, which draws nothing and answers 0.
    part.m_DesignNumbers[1] = 77;
    EXPECT_EQ(Ask(WM_PIC_DRAW_DESIGN, reinterpret_cast<WPARAM>(dc), &part), 0);
    attached.Detach();
}

// The serializer's screen steps: a stored screen is answered when it is the announced one, and the
// hand-over bracket counts its nesting.
TEST_F(PictureManagerTest, ScreenSaveIsAnsweredForTheAnnouncedScreenAndHandOversNest)
{
    ScreenObjectRecord saved;
    saved.m_OwnerKey = 0x1234;
    EXPECT_EQ(Ask(WM_PIC_SCREEN_SAVED, 0, &saved), 0) << "nothing announced";
    // The screen is announced by its key alone. The key differs from the record's by one, so the
    // next request shows that the keys are compared.
    EXPECT_EQ(Ask(WM_PIC_SCREEN_SAVING, 0x1235, nullptr), 1);
    EXPECT_EQ(Ask(WM_PIC_SCREEN_SAVED, 0, &saved), 0) << "another screen";
    // A second announcement takes the place of the first.
    EXPECT_EQ(Ask(WM_PIC_SCREEN_SAVING, 0x1234, nullptr), 1);
    // A missing record is refused without using up the announcement, because the request after it
    // is still answered.
    EXPECT_EQ(Ask(WM_PIC_SCREEN_SAVED, 0, nullptr), 0);
    EXPECT_EQ(Ask(WM_PIC_SCREEN_SAVED, 0, &saved), 1);
    EXPECT_EQ(Ask(WM_PIC_SCREEN_SAVED, 0, &saved), 0) << "answered once";

    // The bracket works as a counter: an end at 0 is refused, two begins allow two ends, and the
    // third end finds the counter at 0 again.
    EXPECT_EQ(Ask(WM_PIC_END_HAND_OVER, 0, nullptr), 0);
    EXPECT_EQ(Ask(WM_PIC_BEGIN_HAND_OVER, 0, nullptr), 1);
    EXPECT_EQ(Ask(WM_PIC_BEGIN_HAND_OVER, 0, nullptr), 1);
    EXPECT_EQ(Ask(WM_PIC_END_HAND_OVER, 0, nullptr), 1);
    EXPECT_EQ(Ask(WM_PIC_END_HAND_OVER, 0, nullptr), 1);
    EXPECT_EQ(Ask(WM_PIC_END_HAND_OVER, 0, nullptr), 0);
}

// Without pictures taken as rows, the containers are given the store's pictures, each as a
// complete bitmap file in memory. The test compares its headers with the list and its pixels with
// the bitmap the manager makes.
TEST_F(PictureManagerTest, TheContainersGetEveryPictureAsABitmapFileOfItsPixels)
{
    CPictureLibraryList libraries;
    ASSERT_EQ(Ask(WM_PIC_GET_LIBRARY_LIST, 0, &libraries), 1);
    ASSERT_EQ(libraries.m_Libraries.GetSize(), 1);
    const CPictureLibrary& library = *libraries.GetLibrary(0);
    ASSERT_EQ(library.m_Pictures.GetSize(), 2);
    const struct
    {
        int32_t number;
        const char* name;
        int32_t width, height;
    } cases[] = {{kArrow, "Arrow", 64, 48}, {kTank, "Tank", 32, 40}};
    for (int i = 0; i < 2; ++i)
    {
        const auto& entry = *static_cast<const CPictureEntry*>(library.m_Pictures[i]);
        const auto& c = cases[i];
        EXPECT_EQ(entry.m_PictureNumber, c.number) << c.name;
        EXPECT_STREQ(entry.m_PictureName, c.name);
        EXPECT_EQ(entry.m_FileType, 1) << c.name;
        EXPECT_EQ(entry.m_Width, c.width) << c.name;
        EXPECT_EQ(entry.m_Height, c.height) << c.name;
        // 14 bytes of file header and 40 of info header make 54, followed by 4 bytes a pixel:
        // 12342 for the arrow and 5174 for the tank.
        EXPECT_EQ(entry.m_DataSize, 54 + 4 * c.width * c.height) << c.name;

        PictureDataRequest request;
        ASSERT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_DATA, reinterpret_cast<WPARAM>(&entry),
                             reinterpret_cast<LPARAM>(&request)),
                  1);
        // The buffer now belongs to the test, which frees it with delete[] at the end of each
        // round.
        uint8_t* data = request.m_Data;
        ASSERT_NE(data, nullptr);
        const auto* head = reinterpret_cast<const BITMAPFILEHEADER*>(data);
        const auto* info = reinterpret_cast<const BITMAPINFOHEADER*>(data + sizeof(BITMAPFILEHEADER));
        EXPECT_EQ(head->bfType, 0x4D42) << c.name;
        EXPECT_EQ(static_cast<int32_t>(head->bfSize), entry.m_DataSize) << c.name;
        EXPECT_EQ(info->biWidth, c.width) << c.name;
        // A positive height in the header means that the bottom row is stored first, which the
        // pixel lookup below has to undo.
        EXPECT_EQ(info->biHeight, c.height) << c.name;
        EXPECT_EQ(info->biBitCount, 32) << c.name;

        // The file's rows run bottom-up: its last row is the picture's top row.
        HBITMAP bitmap = nullptr;
        // Fetched through another request, so the file's pixels are compared with an independent
        // rendering of the same picture.
        ASSERT_EQ(Ask(WM_PIC_GET_BITMAP, c.number, &bitmap), 1);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        auto fileColour = [&](int x, int y)
        {
            // Counts rows from the end: the tank's top row is row 39 of the file and starts 4 * 39
            // * 32 = 4992 bytes after the headers. A pixel's bytes are blue, green, red, so they
            // go to RGB in reverse.
            const uint8_t* pixel = data + head->bfOffBits + 4 * (static_cast<size_t>(c.height - 1 - y) * c.width + x);
            return RGB(pixel[2], pixel[1], pixel[0]);
        };
        // The four corners lie in four different quarters, so a picture flipped in either
        // direction gives a wrong colour.
        for (const POINT& at : {POINT{0, 0}, POINT{c.width - 1, 0}, POINT{0, c.height - 1}, POINT{c.width - 1, c.height - 1}})
            EXPECT_EQ(fileColour(at.x, at.y), GetPixel(dc, at.x, at.y)) << c.name << " " << at.x << "," << at.y;
        // Selected out first, since GDI does not delete a bitmap that is still in a device
        // context.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
        delete[] data;
    }
    // A number outside the list: the request is refused and the null pointer remains, so there is
    // nothing to free.
    CPictureEntry unknown;
    unknown.m_PictureNumber = 9;
    PictureDataRequest none;
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_DATA, reinterpret_cast<WPARAM>(&unknown),
                         reinterpret_cast<LPARAM>(&none)),
              0);
    EXPECT_EQ(none.m_Data, nullptr);
}

// The file is written byte for byte as given. A refused request must not damage a file that was
// stored under the same path earlier.
TEST_F(PictureManagerTest, APictureFileFromAContainerIsStoredWholeOrNotAtAll)
{
    TempFolder folder;
    // Six bytes that no reader would open as a picture. The request takes them all the same, so
    // the manager stores the content without parsing it.
    const std::string bytes("BM\x06\0\0\0", 6);
    CString path = folder.File("Pump.bmp").c_str();
    PictureFileData data;
    data.m_Data = reinterpret_cast<const uint8_t*>(bytes.data());
    data.m_Size = static_cast<uint32_t>(bytes.size());
    ASSERT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_STORE_PICTURE_FILE, reinterpret_cast<WPARAM>(&path),
                         reinterpret_cast<LPARAM>(&data)),
              1);
    EXPECT_EQ(TempFolder::Read(static_cast<LPCSTR>(path)), bytes);

    // The length claims 4 bytes while the pointer is null, so a check of the length alone would
    // not catch it.
    PictureFileData none;
    none.m_Size = 4; // a length without bytes
    // The manager does not create the missing folder, it refuses the path.
    CString missingFolder = folder.File("nowhere\\Pump.bmp").c_str();
    const struct
    {
        const char* what;
        CString* path;
        const PictureFileData* data;
    } refused[] = {{"no bytes", &path, &none}, {"no folder", &missingFolder, &data}, {"no record", &path, nullptr}};
    // After each refusal the first file is read again, because two of the three cases name its
    // very path.
    for (const auto& r : refused)
    {
        EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_STORE_PICTURE_FILE, reinterpret_cast<WPARAM>(r.path),
                             reinterpret_cast<LPARAM>(r.data)),
                  0)
            << r.what;
        EXPECT_EQ(TempFolder::Read(static_cast<LPCSTR>(path)), bytes) << r.what << ": the stored file stays";
    }
}

// A transfer file's bitmap comes with its entry: the rows go whole under the entry's ".SBP" path. Rows
// of another size than the entry's padded rows, or a path into no folder, store nothing and keep the
// file stored before.
TEST_F(PictureManagerTest, ATransferFilesBitmapRowsAreStoredUnderItsEntrysPathOrNotAtAll)
{
    TempFolder folder;
    // Two rows of 3 bytes, each filled up to 4 with a zero; the explicit length keeps the last
    // zero.
    const std::string rows("EFG\0ABC\0", 8);
    CPictureEntry entry;
    ::CreateDirectoryA(folder.File("LIB").c_str(), nullptr);
    entry.m_PictureName = folder.File("LIB\\Tank.SBP").c_str();
    entry.m_Width = 3; // bytes of a row, padded to 4
    entry.m_Height = 2;
    PictureFileData data;
    data.m_Data = reinterpret_cast<const uint8_t*>(rows.data());
    data.m_Size = static_cast<uint32_t>(rows.size());
    ASSERT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_STORE_PICTURE_ROWS, reinterpret_cast<WPARAM>(&entry),
                         reinterpret_cast<LPARAM>(&data)),
              1);
    // The file holds the rows in the order they came in, bottom row first and with their padding.
    EXPECT_EQ(TempFolder::Read(folder.File("LIB\\Tank.SBP")), rows);

    CPictureEntry taller = entry;
    // Three rows of 4 bytes would need 12, but 8 are given.
    taller.m_Height = 3;
    CPictureEntry wider = entry;
    // A row of 5 bytes is padded to 8, so two rows would need 16. A width of 4 would still have
    // matched, as it gives the same padded length as 3.
    wider.m_Width = 5;
    CPictureEntry elsewhere = entry;
    // The sizes agree here, so the missing folder is the reason for the refusal.
    elsewhere.m_PictureName = folder.File("nowhere\\Tank.SBP").c_str();
    const struct
    {
        const char* what;
        const CPictureEntry* entry;
        const PictureFileData* rows;
    } refused[] = {{"rows fewer than the entry's", &taller, &data}, {"rows narrower than the entry's", &wider, &data},
                   {"no folder", &elsewhere, &data}, {"no entry", nullptr, &data}, {"no rows", &entry, nullptr}};
    for (const auto& r : refused)
    {
        EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_STORE_PICTURE_ROWS, reinterpret_cast<WPARAM>(r.entry),
                             reinterpret_cast<LPARAM>(r.rows)),
                  0)
            << r.what;
        // Each case is checked against the same stored file, so a request that cuts the file short
        // before it fails would show.
        EXPECT_EQ(TempFolder::Read(folder.File("LIB\\Tank.SBP")), rows) << r.what << ": the stored file stays";
    }
}

// Pictures taken as rows are the project's pictures from then on: the containers' list holds them in
// place of the samples, each in its library with its number, name, size and flags (the rows held
// unpacked), and a picture's data is its rows top row first, as the files they came from store them.
// A later take of a number replaces the picture.
TEST_F(PictureManagerTest, PicturesTakenAsRowsAreTheContainersSourceAndGiveTheirRowsBackInFileOrder)
{
    TempFolder folder;
    auto take = [&](int32_t number, const char* name, const char* library, uint32_t flags, int width,
                    const std::string& rows) { return TakeRows(folder, number, name, library, flags, width, rows); };
    constexpr uint32_t kPacked = PictureEntryBase::kCompressed, kCard = PictureEntryBase::kStoredInConfiguration;
    // Number 7 is taken twice. The list below has only the second picture, with nothing left of
    // the first one's name or rows.
    ASSERT_EQ(take(7, "Old", "Plant", 0, 1, std::string("a\0\0\0", 4)), 1);
    // Comes with two flags. The list has only the card flag, because the rows are held unpacked
    // and are listed that way.
    ASSERT_EQ(take(7, "Tank", "Plant", kPacked | kCard, 3, std::string("EFG\0ABC\0", 8)), 1);
    // Number 4 comes after 7 but is listed before it, and its library with it, as the pictures are
    // kept in number order.
    ASSERT_EQ(take(4, "Logo", "Pic_Lib", 0, 2, std::string("zw\0\0xy\0\0", 8)), 1);

    CPictureLibraryList libraries;
    ASSERT_EQ(Ask(WM_PIC_GET_LIBRARY_LIST, 0, &libraries), 1);
    ASSERT_EQ(libraries.m_Libraries.GetSize(), 2) << "the samples are not listed any more";
    const struct
    {
        const char* library;
        int32_t number;
        const char* name;
        uint32_t flags;
        int32_t width, height;
        // The rows as they are given back. Against the rows handed in, the two groups of 4 bytes
        // have changed places.
        std::string fileRows;
    } expected[] = {{"Pic_Lib", 4, "Logo", 0, 2, 2, std::string("xy\0\0zw\0\0", 8)},
                    {"Plant", 7, "Tank", kCard, 3, 2, std::string("ABC\0EFG\0", 8)}};
    for (int i = 0; i < 2; ++i)
    {
        const auto& e = expected[i];
        const CPictureLibrary& library = *libraries.GetLibrary(i);
        EXPECT_STREQ(library.m_LibraryName, e.library);
        ASSERT_EQ(library.m_Pictures.GetSize(), 1) << e.name;
        const CPictureEntry& entry = *library.m_Pictures[0];
        EXPECT_EQ(entry.m_PictureNumber, e.number) << e.name;
        EXPECT_STREQ(entry.m_PictureName, e.name);
        EXPECT_STREQ(entry.m_LibraryName, e.library);
        EXPECT_EQ(entry.m_Flags, e.flags) << e.name;
        EXPECT_EQ(entry.m_FileType, 13) << e.name;
        EXPECT_EQ(entry.m_Width, e.width) << e.name;
        EXPECT_EQ(entry.m_Height, e.height) << e.name;
        // Two rows of 4 bytes with their padding, although the row widths are 2 and 3.
        EXPECT_EQ(entry.m_DataSize, 8) << e.name;
        PictureDataRequest request;
        ASSERT_EQ(Ask(WM_PIC_GET_PICTURE_DATA, reinterpret_cast<WPARAM>(&entry), &request), 1) << e.name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(request.m_Data), 8), e.fileRows) << e.name;
        delete[] request.m_Data;
    }
    // Once pictures have been taken, the data of an installed picture is refused here too, so the
    // list and the data come from the same source.
    CPictureEntry sample;
    sample.m_PictureNumber = kArrow;
    PictureDataRequest none;
    EXPECT_EQ(Ask(WM_PIC_GET_PICTURE_DATA, reinterpret_cast<WPARAM>(&sample), &none), 0);
    EXPECT_EQ(none.m_Data, nullptr);
}

// The flag's way round: 0 after loading, set by a request, read back, and cleared when a project's
// pictures are read.
TEST_F(PictureManagerTest, TheModifiedFlagIsSetCollectedAndClearedWhenAProjectsPicturesAreRead)
{
    int32_t modified = 0;
    EXPECT_EQ(Ask(WM_PIC_GET_MODIFIED, 0, &modified), 1);
    EXPECT_EQ(modified, 0);
    // The new value travels in lParam itself, while reading the flag takes the address of a
    // variable.
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SET_MODIFIED, 0, 1), 1);
    EXPECT_EQ(Ask(WM_PIC_GET_MODIFIED, 0, &modified), 1);
    EXPECT_EQ(modified, 1);
    // No project manager is in its slot in this test, so there is no picture data file to read.
    // The request still answers 1 and clears the flag.
    EXPECT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 1);
    modified = 0;
    Ask(WM_PIC_GET_MODIFIED, 0, &modified);
    EXPECT_EQ(modified, 0) << "a project's pictures start unchanged";
}

// The save sequence's 1060: every stored picture goes into the open project's picture data file, named
// by the project manager's folder and name and the project database's extension; a file that cannot
// be written, or a name that leaves the folder, fails and keeps the file saved before.
TEST_F(PictureManagerTest, TheSaveWritesEveryStoredPictureIntoTheProjectsPictureDataFileOrKeepsTheOldOne)
{
    TempFolder folder;
    // Its answers make up the file's path: the folder, the name "Line" and the extension "pcz".
    ProjectNaming project(m_process, folder.Path());

    ASSERT_EQ(Ask(WM_PIC_SAVE_PICTURES, 0, nullptr), 1);
    const std::string saved = TempFolder::Read(folder.File("Line.pcz"));
    size_t at = 0;
    // Reads the file's 32-bit fields one after another. Past the end it gives 0 but still moves
    // on, so a file that is too short is caught by the comparison of the position with the size at
    // the end.
    auto next = [&saved, &at]() -> uint32_t
    {
        uint32_t value = 0;
        if (at + sizeof value <= saved.size())
            std::memcpy(&value, saved.data() + at, sizeof value);
        at += sizeof value;
        return value;
    };
    ASSERT_EQ(next(), 2u) << "both stored pictures";
    const struct
    {
        int32_t number;
        const char* name;
        int32_t width, height;
    } expected[] = {{kArrow, "Arrow", 64, 48}, {kTank, "Tank", 32, 40}};
    for (const auto& picture : expected)
    {
        EXPECT_EQ(next(), static_cast<uint32_t>(picture.number)) << picture.name;
        // A text is stored as its length and its bytes without a closing zero, so "Arrow" takes 4
        // + 5 bytes.
        const uint32_t nameLength = next();
        EXPECT_EQ(saved.substr(at, nameLength), picture.name);
        at += nameLength;
        const uint32_t bitmapLength = next();
        // The two headers of 14 and 40 bytes and 4 bytes a pixel: each picture is kept as a whole
        // bitmap file.
        EXPECT_EQ(bitmapLength, 14u + 40u + 4u * picture.width * picture.height) << picture.name;
        // Stops the test before the reads below go past the end of the string.
        ASSERT_LE(at + bitmapLength, saved.size()) << picture.name;
        EXPECT_EQ(saved.substr(at, 2), "BM") << picture.name;
        int32_t width = 0, height = 0;
        // The width lies after the 14 bytes of the file header and the 4 bytes of the info
        // header's own size, at 18. The height follows at 22.
        std::memcpy(&width, saved.data() + at + 18, sizeof width);
        std::memcpy(&height, saved.data() + at + 22, sizeof height);
        EXPECT_EQ(width, picture.width) << picture.name;
        EXPECT_EQ(height, picture.height) << picture.name;
        at += bitmapLength;
    }
    // The sections after the stored pictures have a fixed order: the pictures taken as rows, the
    // marks for the memory card, and the two import options. The first two are empty here, so each
    // is just a count of 0.
    EXPECT_EQ(next(), 0u) << "no picture taken as rows";
    EXPECT_EQ(next(), 0u) << "no picture marked for the memory card";
    // A new record gives the default options, so the test does not depend on their values.
    const PictureChoiceSet fresh;
    EXPECT_EQ(next(), static_cast<uint32_t>(fresh.m_NumberH)) << "the browser's first import option";
    EXPECT_EQ(next(), static_cast<uint32_t>(fresh.m_NumberI)) << "its second";
    EXPECT_EQ(at, saved.size()) << "nothing after the import options";

    const struct
    {
        const char* what;
        std::string folder;
        const char* name;
    } refused[] = {{"a folder that does not exist", folder.File("nowhere\\"), "Line"},
                   {"a name with a separator", folder.Path(), "..\\Line"},
                   {"no project open", "", "Line"}};
    for (const auto& r : refused)
    {
        // The naming windows read these members when they are asked, so the next save already sees
        // the changed folder and name.
        project.folder = r.folder;
        project.name = r.name;
        EXPECT_EQ(Ask(WM_PIC_SAVE_PICTURES, 0, nullptr), 0) << r.what;
        // Compares the whole file and not just its presence, so a save that empties the file
        // before it fails would be noticed.
        EXPECT_EQ(TempFolder::Read(folder.File("Line.pcz")), saved) << r.what << ": the saved file stays";
    }
}

// A project's pictures taken as rows go into its picture data file with the stored ones, and an open
// in a later session (the library loaded again) takes them back from it, in place of any taken before:
// the same numbers, names, libraries, flags, sizes and rows. A converting open (wParam 86), which brings
// its pictures through the older project's files, reads nothing; a file that runs short answers 0 and
// changes nothing; a project without the file keeps what is held.
TEST_F(PictureManagerTest, PicturesTakenAsRowsComeBackFromTheProjectsPictureDataInALaterSession)
{
    constexpr WPARAM kConvertingPictures = 86;
    constexpr uint32_t kCard = PictureEntryBase::kStoredInConfiguration;
    TempFolder folder;
    ProjectNaming project(m_process, folder.Path());
    // One of the pictures carries the card flag, so that the flags are shown to survive the file
    // as well.
    ASSERT_EQ(TakeRows(folder, 7, "Tank", "Plant", kCard, 3, std::string("EFG\0ABC\0", 8)), 1);
    ASSERT_EQ(TakeRows(folder, 4, "Logo", "Pic_Lib", 0, 2, std::string("zw\0\0xy\0\0", 8)), 1);
    // The state to come back to, with every field and the rows in one comparable text for each
    // picture.
    const std::vector<std::string> taken = ListedPictures();
    ASSERT_EQ(taken.size(), 2u);
    ASSERT_EQ(Ask(WM_PIC_SAVE_PICTURES, 0, nullptr), 1);
    const std::string saved = TempFolder::Read(folder.File("Line.pcz"));

    ASSERT_TRUE(LoadTheLibraryAgain());
    const std::vector<std::string> samples = ListedPictures();
    // If the new session listed the taken pictures by itself, the comparison after the open would
    // prove nothing.
    ASSERT_NE(samples, taken) << "a new session holds the installation's pictures";
    EXPECT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, kConvertingPictures, nullptr), 1);
    EXPECT_EQ(ListedPictures(), samples) << "a converting open reads nothing";
    EXPECT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 1);
    EXPECT_EQ(ListedPictures(), taken);

    // A taken picture the file does not hold is dropped by the next open of the project.
    ASSERT_EQ(TakeRows(folder, 9, "Extra", "Plant", 0, 1, std::string("q\0\0\0", 4)), 1);
    EXPECT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 1);
    EXPECT_EQ(ListedPictures(), taken);

    // Three places to break off. One byte less cuts the last import option, nine less cut the
    // count of the card marks, which lies before the 8 bytes of options, and 6 bytes end in the
    // first picture's number after the 4 bytes of the count.
    for (size_t cut : {saved.size() - 1, saved.size() - 9, size_t{6}})
    {
        // Taken again in each round so that what is held differs from the file. A partial read
        // would then show as a lost number 9.
        ASSERT_EQ(TakeRows(folder, 9, "Extra", "Plant", 0, 1, std::string("q\0\0\0", 4)), 1);
        const std::vector<std::string> held = ListedPictures();
        folder.Write("Line.pcz", saved.substr(0, cut));
        EXPECT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 0) << cut;
        EXPECT_EQ(ListedPictures(), held) << cut;
    }
    ::DeleteFileA(folder.File("Line.pcz").c_str());
    // The file has just been deleted. This is not a failed read: the answer is 1, and the pictures
    // held before remain.
    const std::vector<std::string> held = ListedPictures();
    EXPECT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 1);
    EXPECT_EQ(ListedPictures(), held) << "a project without picture data keeps what is held";
}

// A picture imported into a project is the project's: the import tells the browser its size and kind
// and is a change the save writes, and an open in a later session takes it back from the project's
// picture data with its number, name and pixels; the open of a project without it drops it again.
TEST_F(PictureManagerTest, AnImportedPictureIsSavedWithTheProjectAndComesBackInALaterSession)
{
    TempFolder folder;
    ProjectNaming project(m_process, folder.Path());
    // Saved before the import, so that the test later has a picture data file of a project without
    // the imported picture.
    ASSERT_EQ(Ask(WM_PIC_SAVE_PICTURES, 0, nullptr), 1);
    const std::string withoutImport = TempFolder::Read(folder.File("Line.pcz"));
    const std::vector<std::string> installed = ListedPictures();

    std::string tank = LibraryPath();
    tank = tank.substr(0, tank.rfind('\\') + 1) + "Pictures\\Tank.bmp";
    auto* entry = new PictureImportEntry;
    entry->m_FileName = tank.c_str();
    // The name differs from that of the file it comes from, so a name found later cannot have been
    // derived from the path.
    entry->m_PictureName = "Logo_%";
    PictureImportRequest request;
    request.m_Entries.SetAt("Logo_%", entry);
    ASSERT_EQ(Ask(WM_PIC_IMPORT, PIC_IMPORT_FILES, &request), 1);
    EXPECT_EQ(entry->m_PictureNumber, 3);
    // The entry comes back with the file's width here and its height in the next word.
    EXPECT_EQ(entry->m_SecondWord, 32);
    EXPECT_EQ(entry->m_ThirdWord, 40);
    // The bytes of the pixels alone, 4 * 32 * 40 = 5120, without the 54 bytes of headers.
    EXPECT_EQ(entry->m_Words[0], 4 * 32 * 40);
    EXPECT_EQ(entry->m_FileKind, 1);
    EXPECT_STREQ(entry->m_LastText, "BMP");
    delete entry;
    int32_t modified = 0;
    Ask(WM_PIC_GET_MODIFIED, 0, &modified);
    EXPECT_EQ(modified, 1) << "the import is a change to save";
    // The listing after the import is what the later session has to show again, pixels included.
    const std::vector<std::string> imported = ListedPictures();
    ASSERT_EQ(imported.size(), installed.size() + 1);
    ASSERT_EQ(Ask(WM_PIC_SAVE_PICTURES, 0, nullptr), 1);
    const std::string withImport = TempFolder::Read(folder.File("Line.pcz"));

    ASSERT_TRUE(LoadTheLibraryAgain());
    // The import must not have gone into the installation's folder, or it would show up here
    // without any project.
    EXPECT_EQ(ListedPictures(), installed) << "a new session holds the installation's pictures";
    EXPECT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 1);
    EXPECT_EQ(ListedPictures(), imported);
    // The other content under the same path acts as the open of another project.
    folder.Write("Line.pcz", withoutImport);
    EXPECT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 1);
    EXPECT_EQ(ListedPictures(), installed) << "another project's picture goes";
    // Goes back to the first project, which shows that dropping the picture was no lasting change.
    folder.Write("Line.pcz", withImport);
    EXPECT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 1);
    EXPECT_EQ(ListedPictures(), imported);
}

// A 6 x 4 picture, red in its left half and white in its right half.
void PaintHalves(CBitmap& picture)
{
    // The rows run bottom-up here because the height is positive. That does not matter for the
    // picture, since it is painted through GDI and not written into the bits.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 6;
    info.bmiHeader.biHeight = 4;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    // The CBitmap takes over the handle, so it is not deleted in this function.
    picture.Attach(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, picture.GetSafeHandle());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            SetPixel(dc, x, y, x < 3 ? RGB(255, 0, 0) : RGB(255, 255, 255));
    // A bitmap can be in only one device context at a time, so it has to be selected out before
    // the manager can use it.
    SelectObject(dc, previous);
    DeleteDC(dc);
}

// The file as a picture opens it: its depth, and the colours of its two halves.
struct OpenedPicture
{
    // The defaults match none of the expected values, so a file that does not open fails the
    // comparisons of depth and colours.
    int depth = 0;
    COLORREF left = CLR_INVALID;
    COLORREF right = CLR_INVALID;
};

OpenedPicture Open(const CString& path)
{
    OpenedPicture opened;
    // LR_CREATEDIBSECTION keeps the depth of the file. Without it the bitmap would take the
    // display's depth, and the depth check would say nothing about the file.
    HBITMAP loaded = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (loaded == nullptr)
        return opened;
    // With the size of the larger structure GetObjectA also fills in the bitmap header, which
    // holds the depth.
    DIBSECTION section = {};
    GetObjectA(loaded, sizeof section, &section);
    opened.depth = section.dsBmih.biBitCount;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, loaded);
    // x = 1 lies in the left half, which covers columns 0 to 2, and x = 4 in the right one. Both
    // points keep away from the edges.
    opened.left = GetPixel(dc, 1, 1);
    opened.right = GetPixel(dc, 4, 2);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(loaded);
    return opened;
}

// The request's record goes by address in wParam and the picture in lParam. The picture may be
// null, which one of the tests makes use of.
LRESULT SavePicture(PictureSaveRequest& request, CBitmap* picture)
{
    return SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SAVE_BITMAP, reinterpret_cast<WPARAM>(&request),
                      reinterpret_cast<LPARAM>(picture));
}

// Each format code of the save dialog's file types gives a bitmap file of its depth that opens as a
// picture with the picture's colours; red becomes black in the monochrome file.
TEST_F(PictureManagerTest, APictureIsSavedAsABitmapFileOfTheRequestsDepth)
{
    TempFolder folder;
    CBitmap picture;
    PaintHalves(picture);
    const struct
    {
        int32_t code;
        int depth;
        // Only the left half has an expected colour of its own. The right half is white at every
        // depth and is compared with a constant.
        COLORREF left;
    } cases[] = {{PICTURE_FORMAT_MONOCHROME, 1, RGB(0, 0, 0)},
                 {PICTURE_FORMAT_16_COLOURS, 4, RGB(255, 0, 0)},
                 {PICTURE_FORMAT_256_COLOURS, 8, RGB(255, 0, 0)},
                 {PICTURE_FORMAT_TRUE_COLOUR, 24, RGB(255, 0, 0)}};
    for (const auto& c : cases)
    {
        PictureSaveRequest request;
        // The code is part of the file name, so a file left by an earlier round cannot pass for
        // the present one.
        request.m_Path = folder.File("screen" + std::to_string(c.code) + ".bmp").c_str();
        request.m_FormatCode = c.code;
        ASSERT_EQ(SavePicture(request, &picture), 1) << "code " << c.code;
        const OpenedPicture opened = Open(request.m_Path);
        EXPECT_EQ(opened.depth, c.depth) << "code " << c.code;
        EXPECT_EQ(opened.left, c.left) << "code " << c.code;
        EXPECT_EQ(opened.right, RGB(255, 255, 255)) << "code " << c.code;
    }
}

// A path that cannot be written is told to the user and keeps what was there; a request the manager
// cannot read writes nothing and shows nothing.
TEST_F(PictureManagerTest, APictureThatCannotBeWrittenIsReportedAndKeepsTheOldFile)
{
    TempFolder folder;
    CBitmap picture;
    PaintHalves(picture);
    // Answers the message boxes during the test and counts them; without it a box would wait for a
    // user and block the request.
    MessageBoxAnswerer boxes;
    PictureSaveRequest request;
    request.m_Path = folder.File("nowhere\\screen.bmp").c_str();
    request.m_FormatCode = PICTURE_FORMAT_TRUE_COLOUR;
    EXPECT_EQ(SavePicture(request, &picture), 0);
    ASSERT_EQ(boxes.Count(), 1u);
    // The type holds buttons and icon together, so the icon bits are masked out before the
    // comparison.
    EXPECT_EQ(boxes.Last().type & MB_ICONWARNING, static_cast<UINT>(MB_ICONWARNING));

    // Not a bitmap on purpose: any write to the path would change it.
    const std::string old = "an older file";
    const std::string kept = folder.File("kept.bmp");
    FILE* file = fopen(kept.c_str(), "wb");
    fwrite(old.data(), 1, old.size(), file);
    fclose(file);
    // A CBitmap without a handle: the object is there, but there is nothing to save.
    CBitmap empty;
    PictureSaveRequest unknownCode;
    unknownCode.m_Path = kept.c_str();
    // None of the four format codes tested above.
    unknownCode.m_FormatCode = 12;
    PictureSaveRequest nothingToWrite;
    nothingToWrite.m_Path = kept.c_str();
    nothingToWrite.m_FormatCode = PICTURE_FORMAT_TRUE_COLOUR;
    EXPECT_EQ(SavePicture(unknownCode, &picture), 0);
    EXPECT_EQ(SavePicture(nothingToWrite, &empty), 0);
    EXPECT_EQ(SavePicture(nothingToWrite, nullptr), 0);
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SAVE_BITMAP, 0, reinterpret_cast<LPARAM>(&picture)), 0);
    EXPECT_EQ(TempFolder::Read(kept), old);
    // One box from the missing folder, one from the unknown code and one from the empty bitmap
    // make three. The null picture and the missing record add none.
    EXPECT_EQ(boxes.Count(), 3u) << "the two requests with a path are told, the malformed ones are not";
}

// The palette's user design libraries are noted, kind and code of the last; the count starts at 0.
TEST_F(PictureManagerTest, DesignLibrariesThePaletteHandsOverAreNoted)
{
    // The request has two directions: an address in wParam fetches the notes, a record in lParam
    // adds one. The three values are the count, then kind and code of the last library.
    int32_t notes[3] = {-1, -1, -1};
    ASSERT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_NOTE_DESIGN_LIBRARY, reinterpret_cast<WPARAM>(notes), 0), 1);
    EXPECT_EQ(notes[0], 0);
    PartRepresentationRecord request;
    request.m_TypeCode = 509;
    request.m_SelectedCategoryCode = 32000;
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_NOTE_DESIGN_LIBRARY, 0, reinterpret_cast<LPARAM>(&request)), 1);
    // The same record is used again with other values, so the manager cannot get by with keeping
    // its address and counting.
    request.m_TypeCode = 501;
    request.m_SelectedCategoryCode = 32001;
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_NOTE_DESIGN_LIBRARY, 0, reinterpret_cast<LPARAM>(&request)), 1);
    ASSERT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_NOTE_DESIGN_LIBRARY, reinterpret_cast<WPARAM>(notes), 0), 1);
    EXPECT_EQ(notes[0], 2);
    // The second record's kind and code have taken the place of the first's, while the count
    // covers both.
    EXPECT_EQ(notes[1], 501);
    EXPECT_EQ(notes[2], 32001);
    // With neither argument there is nothing to fetch or to note.
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_NOTE_DESIGN_LIBRARY, 0, 0), 0);
}

// With a dialog loader the choice is the picture library browser (code 27): the record carries the
// caller kind, the preselected number and the store's pictures in "Pic_Lib"; only Select takes a number.
TEST_F(PictureManagerTest, AChoiceRunsTheBrowserThroughTheLoaderAndTakesOnlyASelection)
{
    // What the loader found in the record, copied out during the call and compared after it.
    struct Seen
    {
        WPARAM code = 0;
        int32_t kind = 0;
        int32_t preselected = 0;
        std::vector<std::string> names;
    } seen;
    // The loader captures both variables by reference, so each later request can be given another
    // answer without a new window.
    LRESULT result = 1;
    int32_t selected = kArrow;
    RecordingWindow loader([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        auto* record = reinterpret_cast<PictureChoiceSet*>(lParam);
        seen.code = wParam;
        seen.kind = record->m_KindWord;
        seen.preselected = record->m_PictureNumber;
        seen.names.clear();
        auto* library = static_cast<CPictureLibrary*>(record->m_Libraries[0]);
        EXPECT_EQ(library->m_LibraryName, "Pic_Lib");
        for (INT_PTR i = 0; i < library->m_Pictures.GetSize(); ++i)
            seen.names.push_back(static_cast<LPCSTR>(static_cast<CPictureEntry*>(library->m_Pictures[i])->m_PictureName));
        // Written whatever the answer is, so that the refused cases below show the manager going
        // by the answer and not by a changed number.
        record->m_PictureNumber = selected;
        return result;
    });
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    PictureChoice choice;
    // The tank goes in as the preselection and the arrow comes out, so the two cannot be confused.
    choice.m_PictureNumber = kTank;
    EXPECT_EQ(Ask(WM_PIC_CHOOSE, PICTURE_CHOICE_FIGURE, &choice), 1);
    EXPECT_EQ(seen.code, static_cast<WPARAM>(DLG_PICTURE_BROWSER));
    EXPECT_EQ(seen.kind, PICTURE_CHOICE_FIGURE);
    EXPECT_EQ(seen.preselected, kTank);
    EXPECT_EQ(seen.names, (std::vector<std::string>{"Arrow", "Tank"}));
    EXPECT_EQ(choice.m_PictureNumber, kArrow);

    // Both answers are different from 0 and 1. The record holds the tank each time, yet the
    // caller's choice keeps the arrow.
    for (LRESULT notSelected : {LRESULT{1117}, LRESULT{IDCANCEL}})
    {
        result = notSelected;
        selected = kTank;
        EXPECT_EQ(Ask(WM_PIC_CHOOSE, PICTURE_CHOICE_FIGURE, &choice), 0) << notSelected;
        EXPECT_EQ(choice.m_PictureNumber, kArrow) << notSelected;
    }
    result = 1;
    // This kind needs no record for the result, so a null pointer is accepted here, unlike in the
    // figure's form.
    EXPECT_EQ(Ask(WM_PIC_CHOOSE, PIC_CHOOSE_EDITOR_KIND, nullptr), 1) << "the editor's kind without a choice";
    EXPECT_EQ(seen.kind, static_cast<int32_t>(PIC_CHOOSE_EDITOR_KIND));
    // The loader is a local and goes at the end of this test, before TearDown frees the manager,
    // so its slot is emptied first.
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
}

// The browser keeps a picture in use, so each picture it is given carries a reference a use: the
// arrow's two uses, none for the tank once its one use was released.
TEST_F(PictureManagerTest, TheBrowserIsGivenAReferenceForEachUseOfAPicture)
{
    PictureFigureRecord owner = Figure(kArrow, 0, 0, 10, 10);
    int32_t arrow = kArrow, tank = kTank;
    // The arrow is listed twice, which gives it two uses, and the tank once.
    for (int32_t* number : {&arrow, &arrow, &tank})
        ASSERT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_ADD_USE, reinterpret_cast<WPARAM>(number),
                             reinterpret_cast<LPARAM>(&owner)),
                  1);
    // Brings the tank back to 0, so the browser's references have to follow the present count and
    // not the number of requests ever made.
    ASSERT_EQ(Ask(WM_PIC_RELEASE_USE, kTank, &owner), 1);
    std::map<std::string, int> references;
    RecordingWindow loader([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        auto* record = reinterpret_cast<PictureChoiceSet*>(lParam);
        auto* library = static_cast<CPictureLibrary*>(record->m_Libraries[0]);
        for (INT_PTR i = 0; i < library->m_Pictures.GetSize(); ++i)
        {
            auto* picture = static_cast<CPictureEntry*>(library->m_Pictures[i]);
            // Only the count is copied out, while the record is at hand during the call.
            references[static_cast<LPCSTR>(picture->m_PictureName)] = picture->m_References.GetSize();
        }
        // A cancel is enough here, because the test looks at what the browser is given and not at
        // what it returns.
        return IDCANCEL;
    });
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    PictureChoice choice;
    Ask(WM_PIC_CHOOSE, PICTURE_CHOICE_FIGURE, &choice);
    EXPECT_EQ(references, (std::map<std::string, int>{{"Arrow", 2}, {"Tank", 0}}));
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
    // Gives the arrow's two uses back, so the counts are even again at the end.
    Ask(WM_PIC_RELEASE_USE, kArrow, &owner);
    Ask(WM_PIC_RELEASE_USE, kArrow, &owner);
}

// With a dialog loader the list form is the browser's (kind 33): its selection, in its order, fills
// the set, a number the store does not hold left out; Close leaves the set; a loader without the
// browser falls back to the manager's own list.
TEST_F(PictureManagerTest, TheListChoiceRunsTheBrowserAndTakesItsSelectionInOrder)
{
    int32_t kind = 0;
    LRESULT result = 1;
    RecordingWindow loader([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        auto* record = reinterpret_cast<PictureChoiceSet*>(lParam);
        kind = record->m_KindWord;
        // The tank before the arrow is not number order, and 99 in the middle is unknown. What
        // remains has to keep this order without a gap.
        for (int32_t number : {kTank, 99, kArrow})
        {
            record->m_Numbers.Add(static_cast<DWORD>(number));
            // A text that differs from the stored names, so the names checked below can only have
            // come from the store.
            record->m_SecondTexts.Add("as the browser names it");
        }
        return result;
    });
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    PictureChoiceSet chosen;
    ASSERT_EQ(Ask(WM_PIC_CHOOSE, PIC_CHOOSE_PICTURE_LIST, &chosen), 1);
    EXPECT_EQ(kind, static_cast<int32_t>(PIC_CHOOSE_PICTURE_LIST));
    ASSERT_EQ(chosen.m_Numbers.GetSize(), 2);
    EXPECT_EQ(static_cast<int32_t>(chosen.m_Numbers[0]), kTank);
    EXPECT_EQ(chosen.m_SecondTexts[0], CString("Tank")) << "the store's names";
    EXPECT_EQ(static_cast<int32_t>(chosen.m_Numbers[1]), kArrow);

    // The loader still fills its record with three numbers, but on this answer the manager takes
    // none of them.
    result = 1117;
    PictureChoiceSet closed;
    EXPECT_EQ(Ask(WM_PIC_CHOOSE, PIC_CHOOSE_PICTURE_LIST, &closed), 0);
    EXPECT_EQ(closed.m_Numbers.GetSize(), 0);

    // 0 is what a loader answers that ran no dialog, which sends the manager to its own list. The
    // queued step has to be there before the request.
    result = 0;
    DialogDriver driver;
    driver.Queue(
        [](CDialog& dialog)
        {
            ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_PICTURE_LIST, LB_SETSEL, TRUE, 1);
            DialogDriver::Press(IDOK)(dialog);
        });
    EXPECT_EQ(Ask(WM_PIC_CHOOSE, PIC_CHOOSE_PICTURE_LIST, &closed), 1);
    // Only the last request opened the manager's own dialog; the two before were handled by the
    // loader.
    EXPECT_EQ(driver.Opened(), (std::vector<UINT>{IDD_PICTURE_LIST_CHOICE}));
    ASSERT_EQ(closed.m_Numbers.GetSize(), 1);
    EXPECT_EQ(static_cast<int32_t>(closed.m_Numbers[0]), kTank);
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
}

// The changes the browser makes are requests of their own and act on the store at once: renaming,
// deleting and exporting.
TEST_F(PictureManagerTest, TheBrowsersRenamesAndDeletionsChangeTheStore)
{
    CString name = "Big Tank";
    EXPECT_EQ(Ask(WM_PIC_RENAME_PICTURE, kTank, &name), 1);
    int32_t found = 0;
    // Found under the new name with its old number, so records that refer to the number are not
    // affected by a rename.
    EXPECT_EQ(Ask(WM_PIC_FIND_BY_NAME, reinterpret_cast<WPARAM>("Big Tank"), &found), 1);
    EXPECT_EQ(found, kTank);
    EXPECT_EQ(Ask(WM_PIC_RENAME_PICTURE, 99, &name), 0) << "an unknown picture";

    // Deletions come as an array of numbers, so several pictures can go in one request.
    CDWordArray numbers;
    numbers.Add(static_cast<DWORD>(kArrow));
    EXPECT_EQ(Ask(WM_PIC_DELETE_PICTURES, 0, &numbers), 1);
    EXPECT_EQ(Ask(WM_PIC_EXISTS, kArrow, nullptr), 0);
    // The number is no longer held, so nothing is deleted and the answer is 0.
    EXPECT_EQ(Ask(WM_PIC_DELETE_PICTURES, 0, &numbers), 0) << "gone already";

    TempFolder folder;
    PictureChoiceSet record;
    // The target folder is in the second text and the pictures are named in the first texts, by
    // name and not by number.
    record.m_SecondText = folder.Path().c_str();
    record.m_FirstTexts.Add("Big Tank");
    EXPECT_EQ(Ask(WM_PIC_EXPORT_PICTURES, 0, &record), 1);
    // The new name is used for the file, so the export goes by the store and not by the file the
    // picture was read from.
    EXPECT_NE(::GetFileAttributesA((folder.Path() + "\\Big Tank.bmp").c_str()), INVALID_FILE_ATTRIBUTES);
    // The list now has one picture that exists and one that does not, and a single missing picture
    // is enough for the answer 0.
    record.m_FirstTexts.Add("Arrow");
    EXPECT_EQ(Ask(WM_PIC_EXPORT_PICTURES, 0, &record), 0) << "a deleted picture is not written";
}

// The libraries a dialog hands over, applied by their flags whichever record carries them: the names
// dialog's list (wParam 0) and the browser's choice set. The manager's libraries show in its list.
TEST_F(PictureManagerTest, TheLibrariesOfEitherDialogAreAppliedByTheirFlags)
{
    // Lists the names of the manager's extra libraries. It starts at index 1, because library 0 is
    // the one that holds the store's pictures.
    const auto names = []() {
        CPictureLibraryList list;
        EXPECT_EQ(Ask(WM_PIC_GET_LIBRARY_LIST, 0, &list), 1);
        std::vector<std::string> listed;
        for (INT_PTR l = 1; l < list.m_Libraries.GetSize(); ++l)
        {
            EXPECT_EQ(list.GetLibrary(l)->m_Pictures.GetSize(), 0) << "the store's pictures are the first library's";
            listed.emplace_back(static_cast<LPCSTR>(list.GetLibrary(l)->m_LibraryName));
        }
        return listed;
    };
    // Makes a library with a name and flags. The caller hands the raw pointer on to a list at
    // once, which then owns it.
    const auto library = [](const char* name, int32_t flags) {
        auto* made = new CPictureLibrary;
        made->m_LibraryName = name;
        made->m_LibraryFlags = flags;
        return made;
    };
    // The first library has no flag and adds nothing. "Valves" comes twice with the changed flag
    // but may be entered once.
    CPictureLibraryList dialogList;
    dialogList.m_Libraries.Add(TakeOwnership(library("Pic_Lib", 0)));
    dialogList.m_Libraries.Add(TakeOwnership(library("Pumps", CPictureLibrary::kChanged)));
    dialogList.m_Libraries.Add(TakeOwnership(library("Valves", CPictureLibrary::kChanged)));
    dialogList.m_Libraries.Add(TakeOwnership(library("Valves", CPictureLibrary::kChanged)));
    EXPECT_EQ(Ask(WM_PIC_STORE_LIBRARY_LIST, 0, &dialogList), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"Pumps", "Valves"})) << "a name is kept once";

    PictureChoiceSet browserSet;
    browserSet.m_Libraries.Add(TakeOwnership(library("Tanks", CPictureLibrary::kChanged)));
    // The old name is announced before the changed library arrives under its new one. This order
    // links the two, so "Tanks" replaces "Pumps" in the first place.
    CString oldName = "Pumps";
    EXPECT_EQ(Ask(WM_PIC_LIBRARY_RENAMING, 0, &oldName), 1);
    EXPECT_EQ(Ask(WM_PIC_STORE_LIBRARY_LIST, PIC_LIBRARIES_OF_CHOICE_SET, &browserSet), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"Tanks", "Valves"})) << "the renamed library keeps its place";

    // "Valves" has both flags, and the deletion wins over the change. "Pic_Lib" is the store's own
    // library, so its deletion has no effect.
    CPictureLibraryList deletions;
    deletions.m_Libraries.Add(TakeOwnership(library("Valves", CPictureLibrary::kDeleted | CPictureLibrary::kChanged)));
    deletions.m_Libraries.Add(TakeOwnership(library("Pic_Lib", CPictureLibrary::kDeleted)));
    EXPECT_EQ(Ask(WM_PIC_STORE_LIBRARY_LIST, 0, &deletions), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"Tanks"}));
    CPictureLibraryList list;
    Ask(WM_PIC_GET_LIBRARY_LIST, 0, &list);
    EXPECT_GT(list.GetLibrary(0)->m_Pictures.GetSize(), 0) << "the store's own library keeps its pictures";

    EXPECT_EQ(Ask(WM_PIC_STORE_LIBRARY_LIST, 0, nullptr), 0);
    // wParam tells which record lParam points to. An unknown value is refused, since the manager
    // could not read the record.
    EXPECT_EQ(Ask(WM_PIC_STORE_LIBRARY_LIST, 7, &dialogList), 0) << "a record the manager does not know";
}

// The symbol editor stand-in and the manager together: the editor writes its symbol where the manager
// picks it up for the browser's library, and ends when its window is closed.
TEST_F(PictureManagerTest, TheSymbolEditorsPictureIsPickedUpForTheBrowsersLibrary)
{
    // The two programs share no message for the picture; they meet at a fixed path below the
    // user's temporary folder.
    char temporary[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temporary);
    const std::string handOver = std::string(temporary) + "Zozever\\Symbol.bmp";
    ::DeleteFileA(handOver.c_str());
    PictureImportRequest request;
    PictureImportEntry library;
    library.m_PictureName = "Pic_Lib";
    request.m_Entries.SetAt("", &library);
    // A leftover file was deleted above, so the request has nothing to find yet.
    EXPECT_EQ(Ask(WM_PIC_IMPORT, PIC_IMPORT_SYMBOL_EDITOR, &request), 0) << "nothing handed over yet";

    std::string program = InstalledFile("PLUGINS\\Zozever.exe");
    STARTUPINFOA startup = {};
    // CreateProcessA needs the structure's size filled in; the rest can stay zero.
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(::CreateProcessA(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    ::WaitForInputIdle(process.hProcess, 30000);
    // The wait above lasts until the program is ready for input, so that its window exists when it
    // is looked up by class.
    HWND editor = ::FindWindowA("VorezuZozeverMainDlgClass", nullptr);
    EXPECT_NE(editor, nullptr);
    EXPECT_EQ(Ask(WM_PIC_IMPORT, PIC_IMPORT_SYMBOL_EDITOR, &request), 1);
    // The manager answers with the path of the file and does not import the picture yet; that is
    // the next request.
    EXPECT_EQ(library.m_FileName, handOver.c_str());
    // Declared outside the block, because the entry that receives the number goes at its end.
    int32_t number = 0;
    {
        PictureImportEntry symbol;
        symbol.m_PictureName = "Symbol";
        // The path is taken over from the answer above, as the browser would do it between the two
        // requests.
        symbol.m_FileName = library.m_FileName;
        PictureImportRequest import;
        import.m_Entries.SetAt("Symbol", &symbol);
        EXPECT_EQ(Ask(WM_PIC_IMPORT, PIC_IMPORT_FILES, &import), 1) << "the handed-over file is a bitmap";
        number = symbol.m_PictureNumber;
    }
    int32_t size[2] = {};
    EXPECT_EQ(Ask(WM_PIC_GET_SIZE, static_cast<WPARAM>(number), size), 1);
    // The symbol is 32 x 32, a size that none of the samples has, so the number cannot belong to
    // one of them.
    EXPECT_EQ(size[0], 32);
    EXPECT_EQ(size[1], 32);

    ::PostMessageA(editor, WM_CLOSE, 0, 0);
    // The close message is only posted, so the test waits for the process to end, at most 30
    // seconds.
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0) << "the editor ends with its window";
    // Starts at a value other than 0, so a query that fails does not pass as a normal end.
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    ::DeleteFileA(handOver.c_str());
}
// A picture the browser ticks for the memory card is marked in the store however the browser closes: the
// next browser shows the tick, the containers' source gives the picture the card flag, and the project's
// picture data keeps the mark for a later session. A file written before the marks were kept reads
// with none; one whose marks run short is refused and changes nothing.
TEST_F(PictureManagerTest, APictureTickedForTheMemoryCardKeepsItsMarkAfterTheBrowserAndInALaterSession)
{
    constexpr uint32_t kOnCard = PictureEntryBase::kStoredInConfiguration;
    // An answer other than 1, so the browser counts as closed without a selection. The ticks have
    // to be taken over all the same.
    constexpr LRESULT kClosed = 1117;
    TempFolder folder;
    ProjectNaming project(m_process, folder.Path());
    std::vector<std::string> given; // each browser's entries as "name flags"
    // Switched off after the first browser. From then on a tick that shows up must come from the
    // manager.
    bool tick = true;
    RecordingWindow loader([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        given.clear();
        CPictureLibrary& library = *reinterpret_cast<PictureChoiceSet*>(lParam)->m_Libraries[0];
        for (int i = 0; i < library.m_Pictures.GetSize(); ++i)
        {
            CPictureEntry& entry = *library.m_Pictures[i];
            // The flags are noted before the tick is set, so the list shows what the manager
            // handed over and not what this browser adds.
            given.push_back(std::string(entry.m_PictureName) + " " + std::to_string(entry.m_Flags));
            if (tick && entry.m_PictureNumber == kTank)
                entry.m_Flags |= kOnCard;
        }
        return kClosed;
    });
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    const std::string card = std::to_string(kOnCard);
    const auto browse = [&] { return Ask(WM_PIC_CHOOSE, PIC_CHOOSE_EDITOR_KIND, nullptr); };

    // The answer tells only that nothing was selected; the change made in the record is checked
    // separately below.
    EXPECT_EQ(browse(), 0) << "closed without a choice";
    EXPECT_EQ(given, (std::vector<std::string>{"Arrow 0", "Tank 0"}));
    int32_t modified = 0;
    Ask(WM_PIC_GET_MODIFIED, 0, &modified);
    EXPECT_EQ(modified, 1) << "the tick is a change to save";
    tick = false;
    browse();
    EXPECT_EQ(given, (std::vector<std::string>{"Arrow 0", "Tank " + card})) << "the next browser";
    const std::vector<std::string> listed = ListedPictures();
    ASSERT_EQ(listed.size(), 2u);
    // rfind from position 0 tests whether the text begins this way. The library's name and the
    // rows are left out of the comparison.
    EXPECT_EQ(listed[1].rfind("2 Tank ", 0), 0u) << listed[1];
    EXPECT_NE(listed[1].find(" " + card + " 32 x 40:"), std::string::npos) << "the containers' source: " << listed[1];
    ASSERT_EQ(Ask(WM_PIC_SAVE_PICTURES, 0, nullptr), 1);
    // Kept for the cut files below, which are all parts of this one.
    const std::string saved = TempFolder::Read(folder.File("Line.pcz"));

    ASSERT_TRUE(LoadTheLibraryAgain());
    ASSERT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 1);
    browse();
    EXPECT_EQ(given, (std::vector<std::string>{"Arrow 0", "Tank " + card})) << "a later session";

    // the marks' section is the count and the number of the one marked picture, before the browser's
    // two import options
    ASSERT_GT(saved.size(), 16u);
    // The two import options take the last 8 bytes, so the section of the marks ends before them.
    const size_t marksEnd = saved.size() - 8;
    // Removes 8 bytes more, the count and the one number, so the file ends right after the
    // pictures taken as rows. The missing section reads as no marks.
    folder.Write("Line.pcz", saved.substr(0, marksEnd - 8));
    ASSERT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 1) << "a file of before the marks";
    browse();
    EXPECT_EQ(given, (std::vector<std::string>{"Arrow 0", "Tank 0"}));
    // The whole file is opened once more to have the mark set again; otherwise the refused file
    // could not be told from one that cleared it.
    folder.Write("Line.pcz", saved);
    ASSERT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 1);
    // Now the count of one mark is there but its number is missing, which is a broken section and
    // not an absent one.
    folder.Write("Line.pcz", saved.substr(0, marksEnd - 4));
    EXPECT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 0) << "marks that run short";
    browse();
    EXPECT_EQ(given, (std::vector<std::string>{"Arrow 0", "Tank " + card})) << "nothing changed";
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
}

// The two import options the browser leaves in its record when it is closed are given to the next
// browser, mark the picture data changed and are kept in it for a later session; a file written before
// them gives a new record's options, and options that run short refuse the file.
TEST_F(PictureManagerTest, TheBrowsersImportOptionsAreGivenToTheNextBrowserAndKeptInALaterSession)
{
    constexpr LRESULT kClosed = 1117;
    TempFolder folder;
    ProjectNaming project(m_process, folder.Path());
    const PictureChoiceSet fresh;
    // What the present browser found in its record, before it changes anything.
    std::pair<int32_t, int32_t> given;
    bool set = true;
    RecordingWindow loader([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        auto& record = *reinterpret_cast<PictureChoiceSet*>(lParam);
        // Read before the change below, so it is the manager's value that is compared.
        given = {record.m_NumberH, record.m_NumberI};
        if (set)
        {
            // 1 minus a whole number is different from that number, so the changed options differ
            // from the defaults whatever these are.
            record.m_NumberH = 1 - fresh.m_NumberH;
            record.m_NumberI = 1 - fresh.m_NumberI;
        }
        return kClosed;
    });
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    const auto browse = [&] { return Ask(WM_PIC_CHOOSE, PIC_CHOOSE_EDITOR_KIND, nullptr); };
    const std::pair<int32_t, int32_t> defaults = {fresh.m_NumberH, fresh.m_NumberI};
    const std::pair<int32_t, int32_t> changed = {1 - fresh.m_NumberH, 1 - fresh.m_NumberI};

    browse();
    EXPECT_EQ(given, defaults) << "the first browser";
    int32_t modified = 0;
    Ask(WM_PIC_GET_MODIFIED, 0, &modified);
    EXPECT_EQ(modified, 1) << "the options are a change to save";
    // This browser leaves its record alone, so the changed options it finds are those the manager
    // kept.
    set = false;
    browse();
    EXPECT_EQ(given, changed) << "the next browser";
    ASSERT_EQ(Ask(WM_PIC_SAVE_PICTURES, 0, nullptr), 1);
    const std::string saved = TempFolder::Read(folder.File("Line.pcz"));

    ASSERT_TRUE(LoadTheLibraryAgain());
    ASSERT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 1);
    browse();
    EXPECT_EQ(given, changed) << "a later session";

    ASSERT_GT(saved.size(), 8u);
    // The options are two fields of 4 bytes at the end. Without all 8 bytes the file ends where
    // one written before them would.
    folder.Write("Line.pcz", saved.substr(0, saved.size() - 8));
    ASSERT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 1) << "a file of before the options";
    browse();
    // The changed options from the open before are gone, so a file without the section resets them
    // and does not just leave them.
    EXPECT_EQ(given, defaults);
    // Half of the section is there, which is refused, just as a short section of marks is.
    folder.Write("Line.pcz", saved.substr(0, saved.size() - 4));
    EXPECT_EQ(Ask(WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, nullptr), 0) << "options that run short";
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
}

// A picture of the project's own that the browser imports again from a file, in its place, keeps its
// number and its memory-card tick and stays one picture; a new import of the same name is another.
TEST_F(PictureManagerTest, APictureImportedAgainInItsPlaceKeepsItsNumberAndItsCardTick)
{
    constexpr uint32_t kOnCard = PictureEntryBase::kStoredInConfiguration;
    std::string tank = LibraryPath();
    tank = tank.substr(0, tank.rfind('\\') + 1) + "Pictures\\Tank.bmp";
    // Imports the sample tank under the name "Logo" and returns the number the entry has
    // afterwards. The number going in has a meaning only together with the replacing flag.
    const auto import = [&](int32_t number, uint32_t flags)
    {
        PictureImportEntry entry;
        entry.m_FileName = tank.c_str();
        entry.m_PictureName = "Logo";
        entry.m_PictureNumber = number;
        entry.m_Flags = static_cast<int32_t>(flags);
        PictureImportRequest request;
        request.m_Entries.SetAt("Logo", &entry);
        EXPECT_EQ(Ask(WM_PIC_IMPORT, PIC_IMPORT_FILES, &request), 1);
        // Takes the address of the local entry out of the map before both of them go.
        request.m_Entries.RemoveAll();
        return entry.m_PictureNumber;
    };
    std::vector<std::string> given; // each browser's entries as "number name flags"
    RecordingWindow loader([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        given.clear();
        CPictureLibrary& library = *reinterpret_cast<PictureChoiceSet*>(lParam)->m_Libraries[0];
        for (int i = 0; i < library.m_Pictures.GetSize(); ++i)
        {
            CPictureEntry& entry = *library.m_Pictures[i];
            given.push_back(std::to_string(entry.m_PictureNumber) + " " + std::string(entry.m_PictureName) + " " +
                            std::to_string(entry.m_Flags));
            // The tick is set after the entry was noted, so a browser's own tick is visible only
            // to the next one.
            if (entry.m_PictureName == "Logo")
                entry.m_Flags |= kOnCard;
        }
        return 1117;
    });
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    const auto browse = [&] { Ask(WM_PIC_CHOOSE, PIC_CHOOSE_EDITOR_KIND, nullptr); };

    // No number and no flag, so this is a new picture, and it gets the first number after the two
    // samples.
    const int32_t logo = import(0, 0);
    ASSERT_EQ(logo, 3);
    browse(); // ticks it
    // The flag and the number together name the picture to be replaced. Its pixels are read anew,
    // while its number and tick stay.
    EXPECT_EQ(import(logo, PictureEntryBase::kReplaced), logo) << "imported again in its place";
    browse();
    const std::string card = std::to_string(kOnCard);
    // Three entries and not four, so the second import added nothing. The tick was set by the
    // first browser and has lived through the import.
    EXPECT_EQ(given, (std::vector<std::string>{"1 Arrow 0", "2 Tank 0", "3 Logo " + card}));
    // The number belongs to a sample, which an import does not overwrite, so the picture becomes a
    // new one with the number after 3.
    EXPECT_EQ(import(2, PictureEntryBase::kReplaced), 4) << "an installed picture stays the installation's";
    // The entry carries number 3 but not the flag, so the number is ignored. The equal name does
    // not matter either, and the next free number is 5.
    EXPECT_EQ(import(logo, 0), 5) << "an import that replaces nothing";
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
}
} // namespace PictureManagerTests
