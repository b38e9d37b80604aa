// The resource library of the Rask models, "Rask\LexiroEn.dll": a binary of its own over the shared
// scripts, so that it holds every model-independent template and Seva window resource besides the
// pictures the Rask core names: the tool-box bitmaps of its pages, the compare tree's state icons and
// the screen frames' icons.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/ResourceLibrary/RaskResourceIds.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "InstallationFolder.h"

namespace RaskResourceLibraryTests
{
std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class RaskResourceLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_library = LoadLibraryA(InstalledFile("Rask\\LexiroEn.dll").c_str());
        ASSERT_NE(m_library, nullptr);
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            FreeLibrary(m_library);
    }

    HBITMAP LoadBitmap(int id) const
    {
        return static_cast<HBITMAP>(LoadImageA(m_library, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0,
                                               LR_CREATEDIBSECTION));
    }
    // The bitmap's dots, top row first, as 0x00RRGGBB.
    std::vector<uint32_t> Dots(int id, BITMAP& shape) const
    {
        std::vector<uint32_t> dots;
        HBITMAP bitmap = LoadBitmap(id);
        if (bitmap == nullptr)
            return dots;
        GetObjectA(bitmap, sizeof shape, &shape);
        BITMAPINFO format = {};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = shape.bmWidth;
        format.bmiHeader.biHeight = -shape.bmHeight;
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        dots.resize(static_cast<size_t>(shape.bmWidth) * static_cast<size_t>(shape.bmHeight));
        HDC screen = GetDC(nullptr);
        GetDIBits(screen, bitmap, 0, static_cast<UINT>(shape.bmHeight), dots.data(), &format, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
        DeleteObject(bitmap);
        return dots;
    }

    HMODULE m_library = nullptr;
};

TEST_F(RaskResourceLibraryTest, IsABinaryOfItsOwnWithTheSharedTemplatesAndWindowResources)
{
    const std::string rask = Contents(InstalledFile("Rask\\LexiroEn.dll"));
    ASSERT_FALSE(rask.empty());
    EXPECT_FALSE(rask == Contents(InstalledFile("Seva\\LexiroEn.dll")));
    EXPECT_NE(FindResourceA(m_library, MAKEINTRESOURCEA(IDD_QEN_ABOUT), MAKEINTRESOURCEA(5)), nullptr);
    HMENU menu = LoadMenuA(m_library, MAKEINTRESOURCEA(IDR_SEVA_SCREEN_MENU));
    EXPECT_NE(menu, nullptr);
    if (menu != nullptr)
        DestroyMenu(menu);
}

// One 16-dot image per tool of each page, in page order: the select, figure, switch, lamp, data-display,
// graph and command pages.
TEST_F(RaskResourceLibraryTest, EveryToolBoxPageHasOneImagePerTool)
{
    const struct
    {
        int bitmap;
        int tools;
    } pages[] = {{2030, 1}, {2024, 15}, {5037, 8}, {2029, 2}, {2028, 9}, {2026, 4}, {5038, 6}};
    for (const auto& page : pages)
    {
        HBITMAP bitmap = LoadBitmap(page.bitmap);
        ASSERT_NE(bitmap, nullptr) << page.bitmap;
        BITMAP shape = {};
        GetObjectA(bitmap, sizeof shape, &shape);
        EXPECT_EQ(shape.bmWidth, 16 * page.tools) << page.bitmap;
        EXPECT_EQ(shape.bmHeight, 16) << page.bitmap;
        DeleteObject(bitmap);
    }
}

// The switch and command pages show each tool with the image the Seva page gives it: the Seva pages'
// images but the print button's and the print command's (image 3 of each).
TEST_F(RaskResourceLibraryTest, TheSwitchAndCommandToolsKeepTheirSevaImages)
{
    const struct
    {
        int rask;
        int seva;
        std::vector<int> images; // the Seva image of each Rask tool
    } pages[] = {{IDB_RASK_TOOLBOX_SWITCHES, IDB_SEVA_TOOLBOX_SWITCHES, {0, 1, 2, 4, 5, 6, 7, 8}},
                 {IDB_RASK_TOOLBOX_COMMANDS, IDB_SEVA_TOOLBOX_COMMANDS, {0, 1, 2, 4, 5, 6}}};
    for (const auto& page : pages)
    {
        BITMAP raskShape = {}, sevaShape = {};
        const std::vector<uint32_t> rask = Dots(page.rask, raskShape);
        const std::vector<uint32_t> seva = Dots(page.seva, sevaShape);
        ASSERT_EQ(raskShape.bmWidth, 16 * static_cast<int>(page.images.size())) << page.rask;
        ASSERT_EQ(sevaShape.bmHeight, 16) << page.seva;
        for (size_t tool = 0; tool < page.images.size(); ++tool)
        {
            int differing = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    differing += rask[y * raskShape.bmWidth + 16 * tool + x] !=
                                 seva[y * sevaShape.bmWidth + 16 * page.images[tool] + x];
            EXPECT_EQ(differing, 0) << page.rask << " tool " << tool;
        }
        // The print tool's image is not among them.
        int printDots = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                printDots += rask[y * raskShape.bmWidth + 16 * 3 + x] != seva[y * sevaShape.bmWidth + 16 * 3 + x];
        EXPECT_GT(printDots, 0) << page.rask;
    }
}

TEST_F(RaskResourceLibraryTest, CarriesTheCompareTreesStateIconsAndTheScreenFramesIcons)
{
    HBITMAP states = LoadBitmap(IDB_RASK_COMPARE_TREE_ICONS);
    ASSERT_NE(states, nullptr);
    BITMAP shape = {};
    GetObjectA(states, sizeof shape, &shape);
    EXPECT_EQ(shape.bmHeight, 16);
    EXPECT_GE(shape.bmWidth, 16 * 11) << "the pane's image list starts with 11 images";
    DeleteObject(states);
    // The base-screen, popup-screen and new library-screen frames' small icons.
    for (int id : {IDI_SEVA_SCREEN_FRAME, IDI_SEVA_KIND_FRAME, IDI_SEVA_LIBRARY_FRAME})
    {
        for (int size : {16, 32})
        {
            HICON icon = static_cast<HICON>(LoadImageA(m_library, MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, 0));
            EXPECT_NE(icon, nullptr) << "icon " << id << " at " << size;
            if (icon != nullptr)
                DestroyIcon(icon);
        }
    }
}
} // namespace RaskResourceLibraryTests
