// The resource library of the Seva models, "Seva\LexiroEn.dll": the same binary as the model-independent
// "PLUGINS\LexiroEn.dll", carrying the model-independent templates beside the Seva editor's window
// resources that the frames, views and preview load by number.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "InstallationFolder.h"

namespace SevaResourceLibraryTests
{
std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class SevaResourceLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_library = LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
        ASSERT_NE(m_library, nullptr);
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            FreeLibrary(m_library);
    }

    HANDLE Load(int id, UINT type, int size = 0) const
    {
        return LoadImageA(m_library, MAKEINTRESOURCEA(id), type, size, size, 0);
    }

    HMODULE m_library = nullptr;
};

TEST_F(SevaResourceLibraryTest, IsTheModelIndependentLibraryInstalledTwice)
{
    const std::string seva = Contents(InstalledFile("Seva\\LexiroEn.dll"));
    ASSERT_FALSE(seva.empty());
    EXPECT_TRUE(seva == Contents(InstalledFile("PLUGINS\\LexiroEn.dll")));
    // So a Seva project's model-independent dialogs find their templates in either copy.
    EXPECT_NE(FindResourceA(m_library, MAKEINTRESOURCEA(IDD_QEN_ABOUT), MAKEINTRESOURCEA(5)), nullptr);
}

TEST_F(SevaResourceLibraryTest, CarriesTheFrameIconsAndTheTitleBarBitmaps)
{
    for (int id : {IDI_SEVA_SCREEN_FRAME, IDI_SEVA_KIND_FRAME, IDI_SEVA_LIBRARY_FRAME, IDI_SEVA_PREVIEW})
    {
        for (int size : {16, 32})
        {
            HICON icon = static_cast<HICON>(Load(id, IMAGE_ICON, size));
            EXPECT_NE(icon, nullptr) << "icon " << id << " at " << size;
            if (icon != nullptr)
                DestroyIcon(icon);
        }
    }
    for (int id : {IDB_SEVA_TITLE_RIGHT_ICON, IDB_SEVA_TITLE_LEFT_ICON})
    {
        HBITMAP bitmap = static_cast<HBITMAP>(Load(id, IMAGE_BITMAP));
        ASSERT_NE(bitmap, nullptr) << "bitmap " << id;
        BITMAP shape = {};
        GetObjectA(bitmap, sizeof shape, &shape);
        // Drawn at 20 x 20 in the title bar, so no stretching blurs them.
        EXPECT_EQ(shape.bmWidth, 20) << id;
        EXPECT_EQ(shape.bmHeight, 20) << id;
        DeleteObject(bitmap);
    }
}

TEST_F(SevaResourceLibraryTest, EveryCursorTypeOfTheEditingViewHasItsOwnCursor)
{
    const struct
    {
        int type;
        int id;
    } cursors[] = {{0, 150}, {1, 133}, {2, 317}, {3, 318}, {4, 143},
                   {5, 287}, {6, 147}, {7, 148}, {8, 146}, {9, 275}};
    const int named[] = {IDC_SEVA_CURSOR_TYPE0, IDC_SEVA_CURSOR_TYPE1, IDC_SEVA_CURSOR_TYPE2,
                         IDC_SEVA_CURSOR_TYPE3, IDC_SEVA_CURSOR_TYPE4, IDC_SEVA_CURSOR_TYPE5,
                         IDC_SEVA_CURSOR_TYPE6, IDC_SEVA_CURSOR_TYPE7, IDC_SEVA_CURSOR_TYPE8,
                         IDC_SEVA_CURSOR_TYPE9};
    std::string shapes[10];
    for (const auto& cursor : cursors)
    {
        EXPECT_EQ(named[cursor.type], cursor.id) << "type " << cursor.type;
        HRSRC found =
            FindResourceA(m_library, MAKEINTRESOURCEA(cursor.id), MAKEINTRESOURCEA(12)); // RT_GROUP_CURSOR
        ASSERT_NE(found, nullptr) << "cursor " << cursor.id;
        HCURSOR loaded = LoadCursorA(m_library, MAKEINTRESOURCEA(cursor.id));
        EXPECT_NE(loaded, nullptr) << "cursor " << cursor.id;
        // The picture behind the group entry: no two types share a shape.
        const int image = LookupIconIdFromDirectoryEx(
            static_cast<PBYTE>(LockResource(LoadResource(m_library, found))), FALSE, 32, 32, LR_MONOCHROME);
        HRSRC picture = FindResourceA(m_library, MAKEINTRESOURCEA(image), MAKEINTRESOURCEA(1)); // RT_CURSOR
        ASSERT_NE(picture, nullptr) << "cursor " << cursor.id;
        shapes[cursor.type].assign(static_cast<const char*>(LockResource(LoadResource(m_library, picture))),
                                   SizeofResource(m_library, picture));
        for (int other = 0; other < cursor.type; ++other)
            EXPECT_NE(shapes[other], shapes[cursor.type]) << "types " << other << " and " << cursor.type;
    }
    // Any other type loads number 0: no cursor.
    EXPECT_EQ(LoadCursorA(m_library, MAKEINTRESOURCEA(0)), nullptr);
}

// The editing view shows each menu's first pop-up and greys its state item by position: the first
// item, the second in the parts menu.
TEST_F(SevaResourceLibraryTest, EveryContextMenuOfTheEditingViewHasItsStateItemWhereTheViewGreysIt)
{
    constexpr UINT kEditStates = 32906;
    const struct
    {
        int id;
        int named;
        int statePosition;
    } menus[] = {{291, IDR_SEVA_SCREEN_MENU, 0},
                 {292, IDR_SEVA_PARTS_MENU, 1},
                 {293, IDR_SEVA_FIGURES_MENU, 0},
                 {5059, IDR_SEVA_VIDEO_SCREEN_MENU, 0}};
    for (const auto& menu : menus)
    {
        EXPECT_EQ(menu.named, menu.id);
        HMENU loaded = LoadMenuA(m_library, MAKEINTRESOURCEA(menu.id));
        ASSERT_NE(loaded, nullptr) << "menu " << menu.id;
        HMENU popup = GetSubMenu(loaded, 0);
        ASSERT_NE(popup, nullptr) << "menu " << menu.id;
        EXPECT_EQ(GetMenuItemID(popup, menu.statePosition), kEditStates) << "menu " << menu.id;
        for (int i = 0; i < GetMenuItemCount(popup); ++i)
            if (GetMenuItemID(popup, i) != 0) // separators read as greyed
            {
                EXPECT_EQ(GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED, 0u)
                << "menu " << menu.id << " position " << i << ": the view decides what is greyed";
            }
        DestroyMenu(loaded);
    }
}
} // namespace SevaResourceLibraryTests
