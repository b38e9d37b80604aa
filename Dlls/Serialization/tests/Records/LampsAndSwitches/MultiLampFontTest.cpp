// The multi-state lamp's text font through the installed font manager: a lamp of two text states in a
// panel font is saved, read back and converted to the editor again; the display block's bytes 51 and
// 52 hold the font's code and type (not its character cell), and the font comes back, also where
// another font shares its type.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "InstalledFontRecordTest.h"
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/ScreenObjects/MultiLampRecord.h"

using namespace MultiLampEditorFields;

namespace MultiLampFontTests
{
// Seva's panel fonts: 66 and 21 share the kind 9 of the fonts sized in points, stored as 34, and differ
// in code and cell (16 and 8); 24 and 4 have the cell 16 and 12 and types of their own.
struct PanelFont
{
    uint32_t number;
    uint8_t code;
    uint8_t type;
};
const PanelFont kFonts[] = {{66, 0x1C, 34}, {21, 0x16, 34}, {24, 0x19, 13}, {4, 0x32, 5}};

class MultiLampFontTest : public InstalledFontRecordTest
{
protected:
    DesignDoubles m_designs{m_services.m_process};
};

MultiLampRecord TwoTextStates(uint32_t font)
{
    MultiLampRecord lamp;
    lamp.m_StartPoint = CPoint(10, 20);
    lamp.m_EndPoint = CPoint(110, 60);
    lamp.m_StateCount = 2;
    TextFontNumber(lamp) = font;
    lamp.m_StateTexts.RemoveAll();
    for (const char* text : {"Run", "Stop"})
    {
        LampStateRecord state;
        StateText(state) = text;
        lamp.m_StateTexts.Add(state);
    }
    return lamp;
}

TEST_F(MultiLampFontTest, TheDisplayBlockKeepsTheFontsCodeAndTypeAndTheFontComesBack)
{
    for (const PanelFont& font : kFonts)
    {
        MultiLampRecord lamp = TwoTextStates(font.number);
        CMultiLampFileRecord saved;
        saved.FromEditorObject(lamp);
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar); });
        CMultiLampFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(loaded.m_Display[51], font.code) << "font " << font.number;
        EXPECT_EQ(loaded.m_Display[52], font.type) << "font " << font.number;
        MultiLampRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(TextFontNumber(back), font.number) << "the code names the font among those of its type";
    }
}
} // namespace MultiLampFontTests
