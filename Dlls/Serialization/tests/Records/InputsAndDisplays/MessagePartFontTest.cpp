// The message display's and the message switch's font bytes through the installed font manager: a
// part in a panel font is saved, read back and converted to the editor again; the two bytes hold the
// font's code and type (not its character cell), and the font comes back, also where another font
// shares its type.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "InstalledFontRecordTest.h"
#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"

using namespace NumericEditorFields;

namespace MessagePartFontTests
{
// Seva's panel fonts: 66 and 21 share the kind 9 of the fonts sized in points, stored as 34, and differ
// in code and cell (16 and 8); font 3 has the code 0x22 and the cell 8.
struct PanelFont
{
    int32_t number;
    uint8_t code;
    uint8_t type;
};
const PanelFont kFonts[] = {{66, 0x1C, 34}, {21, 0x16, 34}, {3, 0x22, 2}};

class MessagePartFontTest : public InstalledFontRecordTest
{
protected:
    // The part saved from the editor record, its stored bytes read into a fresh record, which is
    // checked and converted back.
    template <class FileRecord, class EditorRecord>
    void ExpectFontKept(EditorRecord& part, const PanelFont& font, const char* kind)
    {
        Font1(part) = font.number;
        FileRecord saved;
        saved.FromEditorObject(part);
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar); });
        FileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(font.code, loaded.m_Body.m_SizeCode) << kind << ", font " << font.number;
        EXPECT_EQ(font.type, loaded.m_Body.m_FontNumber) << kind << ", font " << font.number;
        EditorRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(font.number, Font1(back)) << kind << ": the code names the font among those of its type";
    }

    DesignDoubles m_designs{m_services.m_process};
};

TEST_F(MessagePartFontTest, EachKindStoresTheFontsCodeAndTypeAndGetsTheFontBack)
{
    for (const PanelFont& font : kFonts)
    {
        MessageDisplayRecord display;
        display.m_EndPoint = CPoint(100, 40);
        display.DisplayText() = "ab";
        ExpectFontKept<CMessageDisplayFileRecord>(display, font, "message display");

        MessageSwitchRecord messages;
        messages.m_EndPoint = CPoint(100, 40);
        TextBlockRecord entry;
        entry.EntryText() = "ab";
        messages.m_Entries.Add(entry);
        ExpectFontKept<CMessageSwitchFileRecord>(messages, font, "message switch");
    }
}
} // namespace MessagePartFontTests
