// The Rask build of the picture manager as the Rask libraries use it: the built
// "Rask\RaskPictureManager.dll" with the sample pictures of "Rask\Pictures", and the two picture stores
// of a Rask project's serializers, each reaching its own request: the current format's picture file
// (1045, by its path) and the 4.10 format's bitmap rows (its 1045, turned by RaskPictureManagerRoutes()).
#include <gtest/gtest.h>

#include <string>

#include "CString.h"
#include "Contracts/PictureManager/PictureFileData.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "PictureManagerSeries.h"
#include "Records/Values/CPictureEntry.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace RaskPictureManagerTests
{
class RaskPictureManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(InstalledFile("Rask\\RaskPictureManager.dll").c_str());
        ASSERT_NE(m_library, nullptr);
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    static LRESULT Ask(UINT message, const void* wParam, const void* lParam)
    {
        return SendToSlot(SLOT_PICTURE_MANAGER, message, reinterpret_cast<WPARAM>(wParam),
                          reinterpret_cast<LPARAM>(lParam));
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
};

TEST_F(RaskPictureManagerTest, RegistersSlot9WithThePicturesOfItsSeriesFolder)
{
    HWND window = GetSlotWindow(SLOT_PICTURE_MANAGER);
    ASSERT_NE(window, nullptr);
    const struct
    {
        int32_t number;
        const char* name;
        int32_t width, height;
    } pictures[] = {{1, "Arrow", 64, 48}, {2, "Tank", 32, 40}};
    for (const auto& p : pictures)
    {
        CString name;
        ASSERT_EQ(Ask(WM_PIC_GET_NAME, &p.number, &name), 1) << p.name;
        EXPECT_STREQ(name, p.name);
        int32_t size[2] = {};
        ASSERT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_SIZE, p.number, reinterpret_cast<LPARAM>(size)), 1);
        EXPECT_EQ(size[0], p.width) << p.name;
        EXPECT_EQ(size[1], p.height) << p.name;
    }
    EXPECT_EQ(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXISTS, 3, 0), 0);
    AfxFreeLibrary(m_library);
    m_library = nullptr;
    EXPECT_EQ(GetSlotWindow(SLOT_PICTURE_MANAGER), nullptr);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(RaskPictureManagerTest, TheCurrentFormatsPictureFileAndThe410FormatsRowsEachReachTheirStore)
{
    TempFolder folder;
    ::CreateDirectoryA(folder.File("LIB").c_str(), nullptr);
    // The current format's container pair: a whole bitmap file under its path.
    const std::string file("BM\x06\0\0\0", 6);
    CString path = folder.File("LIB\\Pump.bmp").c_str();
    PictureFileData fileData;
    fileData.m_Data = reinterpret_cast<const uint8_t*>(file.data());
    fileData.m_Size = static_cast<uint32_t>(file.size());
    ASSERT_EQ(Ask(WM_PIC_STORE_PICTURE_FILE, &path, &fileData), 1);
    EXPECT_EQ(TempFolder::Read(static_cast<LPCSTR>(path)), file);

    // The 4.10 transfer file's rows, sent under the number the 4.10 numbering turns 1045 into.
    uint32_t rowsMessage = 1045;
    ASSERT_TRUE(RaskPictureManagerRoutes().Route(rowsMessage));
    ASSERT_EQ(rowsMessage, WM_PIC_STORE_PICTURE_ROWS);
    const std::string rows("EFG\0ABC\0", 8);
    CPictureEntry entry;
    entry.m_PictureName = folder.File("LIB\\Tank.SBP").c_str();
    entry.m_Width = 3;
    entry.m_Height = 2;
    PictureFileData rowData;
    rowData.m_Data = reinterpret_cast<const uint8_t*>(rows.data());
    rowData.m_Size = static_cast<uint32_t>(rows.size());
    ASSERT_EQ(Ask(rowsMessage, &entry, &rowData), 1);
    EXPECT_EQ(TempFolder::Read(folder.File("LIB\\Tank.SBP")), rows);
    EXPECT_EQ(TempFolder::Read(static_cast<LPCSTR>(path)), file) << "the picture file stays as it was stored";
}
} // namespace RaskPictureManagerTests
