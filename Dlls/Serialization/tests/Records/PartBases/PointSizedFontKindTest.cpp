// The font kind byte of the text parts through the installed font manager: a part labelled in a Seva
// font sized in points stores the kind its layout names for it (34 for the first kind of those fonts,
// 50 for the second), no first magnification and the point size in the second magnification byte: the
// message display and message switch main blocks (kind, then the two scale bytes), the multi-state
// lamp's display block (bytes 52, 54 and 55) and the selector switch's first position block (font
// selector byte 8, alignment bytes 10 and 11). A file of our earlier builds, which kept the kinds 9 and
// 10 in that byte, gives the same font and size back.
#include <gtest/gtest.h>

#include <functional>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "InstalledFontRecordTest.h"
#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"
#include "Records/LampsAndSwitches/CSelectorSwitchFileRecord.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"

namespace PointSizedFontKindTests
{
// Seva's Arial 16 (font 21) and Times New Roman 16 (font 25) are sized in points, of the kinds 9 and 10.
struct SizedFont
{
    int32_t number;
    uint8_t layoutKind;
    uint8_t earlierKind;
};
constexpr SizedFont kSizedFonts[] = {{21, 34, 9}, {25, 50, 10}};
constexpr uint8_t kPointSize = 20;

// The three stored bytes of a part's font: its kind, its first and its second magnification byte.
struct FontBytes
{
    uint8_t* kind;
    uint8_t* first;
    uint8_t* second;
};

// One part kind: its editor record given the font, its file record's font bytes, and the font and
// size its editor record is given back.
template <class FileRecord> struct PartKind
{
    const char* name;
    std::function<void(FileRecord&, int32_t font)> fromEditor;
    std::function<FontBytes(FileRecord&)> bytes;
    std::function<std::pair<int32_t, int32_t>(FileRecord&)> toEditor;
};

class PointSizedFontKindTest : public InstalledFontRecordTest
{
protected:
    // Saved from the editor, the part's bytes follow the layout; stored again with the earlier kind,
    // it still loads the font and the size.
    template <class FileRecord> void ExpectLayout(const PartKind<FileRecord>& part)
    {
        for (const SizedFont& font : kSizedFonts)
        {
            SCOPED_TRACE(std::string(part.name) + ", font " + std::to_string(font.number));
            FileRecord saved;
            part.fromEditor(saved, font.number);
            const FontBytes written = part.bytes(saved);
            EXPECT_EQ(*written.kind, font.layoutKind);
            EXPECT_EQ(*written.first, 0);
            EXPECT_EQ(*written.second, kPointSize);
            for (const uint8_t kind : {font.layoutKind, font.earlierKind})
            {
                *part.bytes(saved).kind = kind;
                const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar); });
                FileRecord loaded;
                ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
                ASSERT_EQ(*part.bytes(loaded).kind, kind) << "the kind is read back from its place";
                EXPECT_EQ(part.toEditor(loaded), std::make_pair(font.number, int32_t(kPointSize)))
                    << "stored kind " << int(kind);
            }
        }
    }

    DesignDoubles m_designs{m_services.m_process};
};

TEST_F(PointSizedFontKindTest, AMessageDisplayAndSwitchStoreTheLayoutsKindAndThePointSize)
{
    using namespace NumericEditorFields;
    ExpectLayout(PartKind<CMessageDisplayFileRecord>{
        "message display",
        [](CMessageDisplayFileRecord& display, int32_t number)
        {
            MessageDisplayRecord editor;
            editor.m_EndPoint = CPoint(100, 40);
            editor.DisplayText() = "ab";
            Font1(editor) = number;
            OutlineFontSize(editor) = kPointSize;
            display.FromEditorObject(editor);
        },
        [](CMessageDisplayFileRecord& display)
        { return FontBytes{&display.m_Body.m_FontNumber, &display.m_Body.m_VerticalScale, &display.m_Body.m_HorizontalScale}; },
        [](CMessageDisplayFileRecord& display)
        {
            MessageDisplayRecord back;
            display.ToEditorObject(back);
            return std::make_pair(int32_t(Font1(back)), int32_t(OutlineFontSize(back)));
        }});
    ExpectLayout(PartKind<CMessageSwitchFileRecord>{
        "message switch",
        [](CMessageSwitchFileRecord& messages, int32_t number)
        {
            MessageSwitchRecord editor;
            editor.m_EndPoint = CPoint(100, 40);
            TextBlockRecord entry;
            entry.EntryText() = "ab";
            editor.m_Entries.Add(entry);
            Font1(editor) = number;
            OutlineFontSize(editor) = kPointSize;
            messages.FromEditorObject(editor);
        },
        [](CMessageSwitchFileRecord& messages)
        { return FontBytes{&messages.m_Body.m_FontNumber, &messages.m_Body.m_VerticalScale, &messages.m_Body.m_HorizontalScale}; },
        [](CMessageSwitchFileRecord& messages)
        {
            MessageSwitchRecord back;
            messages.ToEditorObject(back);
            return std::make_pair(int32_t(Font1(back)), int32_t(OutlineFontSize(back)));
        }});
}

TEST_F(PointSizedFontKindTest, AMultiStateLampStoresTheLayoutsKindAndThePointSize)
{
    using namespace MultiLampEditorFields;
    ExpectLayout(PartKind<CMultiLampFileRecord>{
        "multi-state lamp",
        [](CMultiLampFileRecord& lamp, int32_t number)
        {
            MultiLampRecord editor;
            editor.m_StartPoint = CPoint(10, 20);
            editor.m_EndPoint = CPoint(110, 60);
            editor.m_StateCount = 2;
            editor.m_StateTexts.RemoveAll();
            for (const char* text : {"Run", "Stop"})
            {
                LampStateRecord state;
                StateText(state) = text;
                editor.m_StateTexts.Add(state);
            }
            TextFontNumber(editor) = static_cast<uint32_t>(number);
            TextSize(editor) = kPointSize;
            lamp.FromEditorObject(editor);
        },
        [](CMultiLampFileRecord& lamp) { return FontBytes{&lamp.m_Display[52], &lamp.m_Display[54], &lamp.m_Display[55]}; },
        [](CMultiLampFileRecord& lamp)
        {
            MultiLampRecord back;
            lamp.ToEditorObject(back);
            return std::make_pair(int32_t(TextFontNumber(back)), int32_t(TextSize(back)));
        }});
}

TEST_F(PointSizedFontKindTest, ASelectorSwitchStoresTheLayoutsKindAndThePointSize)
{
    DeviceManagerDouble& devices = m_devices;
    ExpectLayout(PartKind<CSelectorSwitchFileRecord>{
        "selector switch",
        [&devices](CSelectorSwitchFileRecord& selector, int32_t number)
        {
            SelectorSwitchRecord editor;
            editor.m_PositionMode = 2;
            editor.m_Positions.RemoveAll();
            uint32_t address = 100;
            for (const char* text : {"Off", "On"})
            {
                StateTextRecord position;
                position.m_Address = devices.Add(1, 0, address++, 255);
                position.m_Text = text;
                editor.m_Positions.Add(position);
            }
            editor.PanelFontNumber() = static_cast<uint32_t>(number);
            editor.PartsRecord::m_TextSize = kPointSize;
            selector.FromEditorObject(editor);
        },
        [](CSelectorSwitchFileRecord& selector)
        {
            SelectorPositionBlock& first = selector.m_Positions[0];
            return FontBytes{&first.m_FontSelector[1], &first.m_Alignment[0], &first.m_Alignment[1]};
        },
        [](CSelectorSwitchFileRecord& selector)
        {
            SelectorSwitchRecord back;
            selector.ToEditorObject(back);
            return std::make_pair(int32_t(back.PanelFontNumber()), int32_t(back.PartsRecord::m_TextSize));
        }});
}
} // namespace PointSizedFontKindTests
