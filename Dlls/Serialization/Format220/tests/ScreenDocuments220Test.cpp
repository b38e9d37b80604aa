// The format-2.20 screen documents through the installed Mivo library's screen load (1026), with a
// recording picture manager: the header fields each screen kind gives its request, the library screen's
// picture list (padded names, read at its offset up to a number 0) handed to the picture manager as one
// library, and damaged picture lists refused whole. The files are built from the screen file's tables.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/CPictureEntry.h"
#include "Records/Values/CPictureLibraryList.h"
#include "RecordingWindow.h"
#include "ScreenFile220Golden.h"
#include "SeededMutation.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace ScreenDocuments220Tests
{
using Pictures = std::vector<std::pair<int32_t, std::string>>;

class ScreenDocuments220Test : public ::testing::Test
{
protected:
    ScreenDocuments220Test()
        : m_pictures(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PIC_TAKE_SCREEN_PICTURES)
                      m_taken.push_back(Listed(*reinterpret_cast<const CPictureLibraryList*>(lParam)));
                  return 0;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, m_entities.Handle());
        m_library = AfxLoadLibrary(InstalledFile("Mivo\\MivoSerialization_220.dll").c_str());
    }
    ~ScreenDocuments220Test() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        ASSERT_NE(m_library, nullptr);
    }
    // Every library of the list as one picture list; a list of more libraries shows as several.
    static Pictures Listed(const CPictureLibraryList& list)
    {
        Pictures pictures;
        for (int i = 0; i < list.m_Libraries.GetSize(); ++i)
        {
            const CPictureLibrary& library = *list.GetLibrary(i);
            pictures.push_back({-1, std::string(library.m_LibraryName)});
            for (int j = 0; j < library.m_Pictures.GetSize(); ++j)
            {
                const CPictureEntry& picture = *library.m_Pictures[j];
                pictures.push_back({static_cast<int32_t>(picture.m_PictureNumber), std::string(picture.m_PictureName)});
            }
        }
        return pictures;
    }
    LRESULT Load(int kind, const std::string& bytes, ScreenFileRequest& request)
    {
        request.m_ScreenKind = kind;
        request.m_FilePath = m_folder.Write("S.scr", bytes).c_str();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN_220, 0, reinterpret_cast<LPARAM>(&request));
    }
    static constexpr UINT WM_SER_LOAD_SCREEN_220 = 1026;

    SlotTableProcess m_process;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    std::vector<Pictures> m_taken;
    RecordingWindow m_pictures;
    RecordingWindow m_entities;
    HINSTANCE m_library = nullptr;
};

// The pictures 5 ("Tank", a name of 4 characters in 8 bytes) and 9 ("Pmp", 3 characters in 4 bytes) go
// to the picture manager as one unnamed library, in file order; the request takes the header's number,
// width and height, not the title.
TEST_F(ScreenDocuments220Test, ALibraryScreenHandsItsPictureListOver)
{
    golden220::LibraryScreenBytes bytes;
    bytes.number = 12;
    bytes.pictures = {{5, {1, 2, 3}, "Tank"}, {9, {4, 5, 6}, "Pmp"}};
    EXPECT_EQ(golden220::PictureListItem(bytes.pictures[0]).size(), 16u);
    EXPECT_EQ(golden220::PictureListItem(bytes.pictures[1]).size(), 12u);
    ScreenFileRequest request;
    request.ScreenName() = "Kept";
    ASSERT_EQ(Load(2, bytes.Build(), request), 1);
    ASSERT_EQ(m_taken.size(), 1u);
    EXPECT_EQ(m_taken[0], (Pictures{{-1, ""}, {5, "Tank"}, {9, "Pmp"}}));
    EXPECT_EQ(request.m_ScreenNumber, 12);
    EXPECT_EQ(request.m_Width, 320);
    EXPECT_EQ(request.m_Height, 200);
    EXPECT_EQ(request.m_ScreenKind, 2);
    EXPECT_STREQ(request.ScreenName(), "Kept");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A list whose first number is 0 sends nothing; a list offset past the file, one before the part index
// ends, and a list without its closing number 0 are damaged: the load answers 0 and sends nothing.
TEST_F(ScreenDocuments220Test, AnEmptyOrDamagedPictureListSendsNothing)
{
    golden220::LibraryScreenBytes empty;
    ScreenFileRequest request;
    ASSERT_EQ(Load(2, empty.Build(), request), 1);
    EXPECT_TRUE(m_taken.empty());

    const struct
    {
        int32_t shift;
        bool closed;
    } damaged[] = {{100, true}, {-4, true}, {0, false}};
    for (const auto& row : damaged)
    {
        golden220::LibraryScreenBytes bytes;
        bytes.pictures = {{5, {0, 0, 0}, "Tank"}};
        bytes.pictureListShift = row.shift;
        bytes.closesPictureList = row.closed;
        ScreenFileRequest damagedRequest;
        EXPECT_EQ(Load(2, bytes.Build(), damagedRequest), 0) << row.shift << " " << row.closed;
        EXPECT_TRUE(m_taken.empty()) << row.shift << " " << row.closed;
    }
    EXPECT_EQ(m_boxes.Count(), std::size(damaged));
}

// A base screen links at most five screens: a table of five loads, one of six is refused whole.
TEST_F(ScreenDocuments220Test, ALinkTableAboveFiveEntriesIsRefused)
{
    for (const size_t entries : {5u, 6u})
    {
        golden200::ScreenBytes base;
        for (size_t i = 0; i < entries; ++i)
            base.table.push_back({static_cast<int16_t>(i + 1), 0, 0});
        ScreenFileRequest request;
        EXPECT_EQ(Load(0, base.Build(), request), entries <= 5 ? 1 : 0) << entries;
    }
}

// Seeded mutants of a library screen with two pictures: each load answers 1 or 0, a refused one hands
// no picture over, and none crashes or hangs.
TEST_F(ScreenDocuments220Test, LibraryScreenMutantsLoadOrAreRefusedWhole)
{
    golden220::LibraryScreenBytes bytes;
    bytes.pictures = {{5, {1, 2, 3}, "Tank"}, {9, {4, 5, 6}, "Pmp"}};
    std::mt19937 random(2201);
    const int refused = RefusedMutants(bytes.Build(), random, 150, "library ",
                                       [this](const std::string& mutant, const std::string& label)
                                       {
                                           m_taken.clear();
                                           ScreenFileRequest request;
                                           const LRESULT loaded = Load(2, mutant, request);
                                           EXPECT_TRUE(loaded == 0 || loaded == 1) << label;
                                           EXPECT_TRUE(loaded == 1 || m_taken.empty()) << label;
                                           return static_cast<int>(loaded);
                                       });
    EXPECT_GT(refused, 0);
}

// A popup's header byte 9 = 0x05 sets the first and third popup flags and clears the other three; a
// base screen's mode word 2 leaves the request's mode; both take the header's width and height.
TEST_F(ScreenDocuments220Test, BaseAndPopupScreensGiveTheirHeaderFields)
{
    golden200::ScreenBytes popup;
    popup.kind = 1;
    popup.popupBits = 0x05;
    popup.title = "Pop";
    ScreenFileRequest popupRequest;
    for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
        popupRequest.PopupOptionFlag(flag) = 1;
    ASSERT_EQ(Load(1, popup.Build(), popupRequest), 1);
    const uint32_t expectedFlags[] = {1, 0, 1, 0, 0};
    for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
        EXPECT_EQ(popupRequest.PopupOptionFlag(flag), expectedFlags[flag]) << flag;
    EXPECT_STREQ(popupRequest.ScreenName(), "Pop");
    EXPECT_EQ(popupRequest.m_Width, 640);
    EXPECT_EQ(popupRequest.m_Height, 480);

    golden200::ScreenBytes base;
    base.mode = 2;
    base.width = 800;
    base.height = 600;
    ScreenFileRequest baseRequest;
    baseRequest.InputOrder() = 7;
    ASSERT_EQ(Load(0, base.Build(), baseRequest), 1);
    EXPECT_EQ(baseRequest.InputOrder(), 7u);
    EXPECT_EQ(baseRequest.m_Width, 800);
    EXPECT_EQ(baseRequest.m_Height, 600);
    EXPECT_STREQ(baseRequest.ScreenName(), "Main");
    EXPECT_EQ(baseRequest.m_ScreenNumber, 7);
}
} // namespace ScreenDocuments220Tests
