// The two answers a font sized in points gets from each series' built font manager: the pages' font
// kind (9 or 10) and the type the part records store, which the Seva records' layouts give as 34 and 50
// while the other series' records keep the kind itself; the records' stored type leads back to the font,
// and so does the kind that files of our earlier builds keep in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Screens/ScreenRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace StoredFontKindsTests
{
// The Seva table's fonts sized in points: Arial 16 (number 21, kind 9, code 0x16), Times New Roman 16
// (25, kind 10, code 0x1A) and the inputs' Times New Roman 32 (66, kind 9, code 0x1C).
struct SizedFont
{
    int32_t number;
    uint8_t kind;
    uint8_t code;
};
constexpr SizedFont kSizedFonts[] = {{21, 9, 0x16}, {25, 10, 0x1A}, {66, 9, 0x1C}};

struct SeriesRow
{
    const char* library;
    bool storesLayoutCodes; // the records store 34 for kind 9 and 50 for kind 10
    bool sizesInPoints = true; // else the older panels' table, which magnifies those fonts
};
constexpr SeriesRow kSeries[] = {
    {"Seva\\SevaFontManager.dll", true},         {"Rask\\RaskFontManager.dll", false},
    {"Tavo\\TavoFontManager.dll", false, false}, {"Lobi\\LobiFontManager.dll", false, false},
    {"Mivo\\MivoFontManager.dll", false, false}, {"Cimo\\CimoFontManager.dll", false, false},
    {"Brax\\BraxFontManager.dll", false, false}};

uint8_t Answered(UINT message, int32_t number)
{
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, number, 0);
    PanelFontRequest::WriteFontType(request, PanelFontRequest::kUnknownFontType);
    if (SendToSlot(SLOT_FONT_MANAGER, message, 0, reinterpret_cast<LPARAM>(&request)) != 1)
        return 0;
    return PanelFontRequest::ReadFontType(request);
}

int32_t NumberOf(uint8_t type, uint8_t code)
{
    int32_t number = -1;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, FontTypeAndCode(type, code),
                   reinterpret_cast<LPARAM>(&number)) != 1)
        return 0;
    return number;
}

class StoredFontKindsTest : public ::testing::TestWithParam<SeriesRow>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(InstalledFile(GetParam().library).c_str());
        ASSERT_NE(m_library, nullptr) << GetParam().library;
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
};

TEST_P(StoredFontKindsTest, APointSizedFontHasThePagesKindAndTheRecordsStoredTypeAndComesBackFromBoth)
{
    if (!GetParam().sizesInPoints)
        GTEST_SKIP() << "the older panels' fonts are magnified";
    for (const SizedFont& font : kSizedFonts)
    {
        SCOPED_TRACE(font.number);
        const uint8_t stored = !GetParam().storesLayoutCodes ? font.kind : font.kind == 9 ? 34 : 50;
        EXPECT_EQ(Answered(WM_FONT_DESCRIBE_FONT_KIND, font.number), font.kind);
        EXPECT_TRUE(IsPointSizedFontType(Answered(WM_FONT_DESCRIBE_FONT_KIND, font.number)));
        EXPECT_EQ(Answered(WM_FONT_DESCRIBE_FONT_TYPE, font.number), stored);
        EXPECT_EQ(NumberOf(stored, StoredFontCode(font.code)), font.number) << "the stored type";
        EXPECT_EQ(NumberOf(font.kind, StoredFontCode(font.code)), font.number) << "the kind of an earlier file";
    }
    // a font magnified keeps one type in both answers
    EXPECT_EQ(Answered(WM_FONT_DESCRIBE_FONT_KIND, 2), 3);
    EXPECT_EQ(Answered(WM_FONT_DESCRIBE_FONT_TYPE, 2), 3);
    EXPECT_EQ(Answered(WM_FONT_DESCRIBE_FONT_KIND, 99), 0) << "an unknown number is not answered";
    EXPECT_EQ(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_KIND, 0, 0), 0);
}

// The older panels magnify the Seva fonts sized in points and the inputs' large value font: each has a
// type of its own, not sized in points, which both answers give and which leads back to the font.
TEST_P(StoredFontKindsTest, TheOlderPanelsMagnifyTheFontsSevaSizesInPoints)
{
    if (GetParam().sizesInPoints)
        GTEST_SKIP() << "sized in points";
    std::vector<uint8_t> types;
    for (const SizedFont& font : {kSizedFonts[0], kSizedFonts[1], kSizedFonts[2], SizedFont{34, 11, 0x1B}})
    {
        SCOPED_TRACE(font.number);
        const uint8_t type = Answered(WM_FONT_DESCRIBE_FONT_KIND, font.number);
        EXPECT_NE(type, 0);
        EXPECT_FALSE(IsPointSizedFontType(type) || type == 11);
        EXPECT_EQ(Answered(WM_FONT_DESCRIBE_FONT_TYPE, font.number), type);
        EXPECT_EQ(NumberOf(type, 0), font.number) << "found by its type alone";
        EXPECT_EQ(std::count(types.begin(), types.end(), type), 0) << "a type of its own";
        types.push_back(type);
    }
}

// The Windows font keeps its own type for the pages and is stored under the system font's kind, which
// the records read back as that font.
TEST_P(StoredFontKindsTest, TheWindowsFontIsStoredUnderTheSystemFontsKind)
{
    constexpr int32_t kWindowsFont = 20;
    uint8_t systemKind = 0;
    ASSERT_EQ(
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_SYSTEM_FONT_KIND, 0, reinterpret_cast<LPARAM>(&systemKind)),
        1);
    EXPECT_EQ(Answered(WM_FONT_DESCRIBE_FONT_KIND, kWindowsFont), 0);
    EXPECT_EQ(Answered(WM_FONT_DESCRIBE_FONT_TYPE, kWindowsFont), systemKind);
    EXPECT_EQ(NumberOf(systemKind, 0), kWindowsFont);
}

// Outside Seva no type is stored as 34 or 50, so those values name no font there.
TEST_P(StoredFontKindsTest, TheLayoutCodesNameAFontOnlyWhereTheRecordsStoreThem)
{
    const int32_t expected = GetParam().storesLayoutCodes ? 21 : 0;
    EXPECT_EQ(NumberOf(34, 0), expected);
    EXPECT_EQ(NumberOf(50, 0), GetParam().storesLayoutCodes ? 25 : 0);
}

INSTANTIATE_TEST_SUITE_P(EverySeries, StoredFontKindsTest, ::testing::ValuesIn(kSeries),
                         [](const ::testing::TestParamInfo<SeriesRow>& info)
                         { return std::string(info.param.library).substr(0, 4); });
} // namespace StoredFontKindsTests
