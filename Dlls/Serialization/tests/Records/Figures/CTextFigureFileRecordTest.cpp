// The text figure record: its own header as a new record stores it, the padded text, the codes and
// magnifications the font manager's fonts decide, the objects file's origin, a Windows-font text with
// its rendered bitmap whose lengths agree with the bytes written, damaged bitmap lengths, and the
// rows of the texts and design sheets read back unchanged.
#include "Records/Figures/CTextFigureFileRecord.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ArchiveImage.h"
#include "ArchiveLoadFails.h"
#include "CCsvFile.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace
{
// The editor's font numbers and the font types kept in the file are separate numberings, so a test
// has to say which one it means: the editor's 3 is stored as 5.
constexpr int32_t kPanelFont = 3;   // the editor's font number of the font type 5
constexpr int32_t kDotFont = 4;     // of the font type 34
constexpr int32_t kWindowsFont = 8; // of the font type 16

// Fills the font and colour tables of the service doubles when constructed; it keeps nothing
// itself and undoes nothing. It has to be created before the first conversion of a record.
struct TextFonts
{
    explicit TextFonts(ServiceDoubles& services)
    {
        // The two font tables must stay inverse to each other, since storing goes from number to
        // type and loading goes back. A font added to only one of them would not survive a round
        // trip.
        services.m_typeOfFont = {{kPanelFont, 5}, {kDotFont, 34}, {kWindowsFont, 16}};
        services.m_fontOfType = {{5, kPanelFont}, {34, kDotFont}, {16, kWindowsFont}};
        services.m_colourTexts = {{0, "000"}, {255, "255"}};
    }
};

// Builds a text figure with a box of 40 x 20 dots, as both edges count (139 - 100 + 1 and 69 - 50
// + 1). The anchor (120, 60) differs from both corners, so mixing it up with one of them shows.
TextFigureRecord Text(const char* text, int32_t font = kPanelFont)
{
    TextFigureRecord figure;
    figure.m_TypeCode = 13;
    figure.m_FigureText = text;
    figure.m_PanelFontNumber = font;
    figure.m_StartPoint = CPoint(100, 50);
    figure.m_EndPoint = CPoint(139, 69);
    figure.m_AnchorX = 120;
    figure.m_AnchorY = 60;
    return figure;
}

// Extends Text with the flag, font number and height a Windows-font text needs. The number and the
// flag belong together, because a loaded record gets its flag from the stored number. A negative
// lfHeight asks Windows for a character height, not a cell height.
TextFigureRecord WindowsText(const char* text)
{
    TextFigureRecord figure = Text(text, kWindowsFont);
    figure.m_WindowsFontFlag = 1;
    figure.m_TextFont.m_LogFont.lfHeight = -16;
    return figure;
}

std::string Stored(CTextFigureFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Copies the four bytes out because an offset into the string need not be aligned for an int32_t.
// The caller has to make sure that offset + 4 lies within the string.
int32_t Int32At(const std::string& bytes, size_t offset)
{
    int32_t value = 0;
    memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}
} // namespace

TEST(TextFigureFileRecord, ANewRecordStoresItsDefaultHeaderAndAnEmptyText)
{
    ServiceDoubles services;
    CTextFigureFileRecord record;
    ExpectedBytes expected;
    // These 22 bytes, the ten zero bytes and the four that follow make up the 36-byte header. With
    // four bytes for the empty text the record has 40 bytes.
    for (int value : {3, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 248, 1, 1, 1, 0})
        expected.U8(static_cast<uint8_t>(value));
    expected.Raw(std::string(10, '\0')).U8(1).U8(1).U8(0).U8(0);
    expected.U32(0); // the empty text
    EXPECT_EQ(expected.Bytes(), Stored(record));
    EXPECT_EQ(40u, record.GetRecordSize());
    EXPECT_EQ(13, record.GetKindCode());
    EXPECT_EQ(20056u, record.GetKindTextId());

    // The text must not be empty here: an assignment that cleared its target before copying would
    // lose it, and with an empty text nobody would notice.
    record.m_Text = "kept";
    record.AssignText(record);
    EXPECT_EQ(CString("kept"), record.m_Text) << "assigning a record to itself changes nothing";
}

TEST(TextFigureFileRecord, TheTextIsPaddedToWholeWordsAndTheBodyLengthFollowsIt)
{
    ServiceDoubles services;
    TextFonts fonts(services);
    const struct
    {
        const char* text;
        // The text's length plus one is rounded up to a multiple of four, so at least one zero
        // byte ends it. "abc" needs exactly 4 bytes, while "abcd" already needs 8, and the empty
        // text still takes 4.
        uint32_t stored;
    } cases[] = {{"", 4}, {"abc", 4}, {"abcd", 8}, {"abcde", 8}};
    for (const auto& c : cases)
    {
        CTextFigureFileRecord record;
        record.FromEditorObject(Text(c.text));
        EXPECT_EQ(36 + c.stored, record.GetRecordSize()) << c.text;
        // The body length leaves out the first four bytes of the record: for "abc" the size is 36
        // + 4 = 40 and the body length 36.
        EXPECT_EQ(static_cast<int16_t>(32 + c.stored), record.m_Header.m_BodyLength) << c.text;
        const std::string bytes = Stored(record);
        ASSERT_EQ(36 + c.stored, bytes.size()) << c.text;
        ExpectedBytes text;
        text.PaddedText(c.text);
        EXPECT_EQ(text.Bytes(), bytes.substr(36)) << c.text;

        CTextFigureFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(CString(c.text), loaded.m_Text);
        EXPECT_EQ(0, loaded.m_WindowsFontFlag) << "font type 5 is not the Windows-font number";
        EXPECT_EQ(bytes, Stored(loaded));
    }
}

TEST(TextFigureFileRecord, TheCodesAndMagnificationsGoBothWays)
{
    ServiceDoubles services;
    TextFonts fonts(services);
    // For font type 34 the height byte carries the cell size, limited to 8 to 128: 200 becomes 128
    // and 3 becomes 8, with a width byte of 0. The panel font stores its magnifications instead;
    // there a height of 9 is stored as 1, while 8 is still kept.
    const struct
    {
        int32_t font, cellSize, width, height, horizontal, vertical, style;
        // The alignment byte holds the vertical code in its upper four bits and the horizontal one
        // in its lower four. Vertical 4 is stored as 2 and horizontal 3 as 1, which gives 0x21;
        // vertical 8 and horizontal 5 are both stored as 9, giving 0x99. The text style is stored
        // one lower than the editor's.
        uint8_t storedFont, storedWidth, storedHeight, storedAlignment, storedStyle;
        // The horizontal alignment needs its own expected value because two editor codes share one
        // stored code: 3 is stored as 1 and comes back as 1.
        int32_t backHorizontal;
    } cases[] = {
        {kDotFont, 200, 1, 1, 0, 3, 1, 34, 0, 128, 0x00, 0, 0},
        {kDotFont, 3, 1, 1, 2, 1, 2, 34, 0, 8, 0x12, 1, 2},
        {kPanelFont, 8, 2, 9, 3, 4, 3, 5, 2, 1, 0x21, 2, 1}, // horizontal 3 is stored as centred
        {kPanelFont, 8, 0, 8, 5, 8, 1, 5, 0, 8, 0x99, 0, 5},
    };
    for (const auto& c : cases)
    {
        TextFigureRecord text = Text("A", c.font);
        text.m_CellSize = static_cast<uint8_t>(c.cellSize);
        text.m_WidthMagnification = c.width;
        text.m_HeightMagnification = c.height;
        text.m_HorizontalAlignment = c.horizontal;
        text.m_VerticalAlignment = c.vertical;
        text.m_TextStyle = c.style;
        CTextFigureFileRecord record;
        record.FromEditorObject(text);
        const TextFigureHeader& h = record.m_Header;
        EXPECT_EQ(c.storedFont, h.m_FontNumber) << c.cellSize;
        EXPECT_EQ(c.storedWidth, h.m_WidthMagnification) << c.cellSize;
        EXPECT_EQ(c.storedHeight, h.m_HeightMagnification) << c.cellSize;
        EXPECT_EQ(c.storedAlignment, h.m_Alignment) << c.cellSize;
        EXPECT_EQ(c.storedStyle, h.m_TextStyle) << c.cellSize;

        TextFigureRecord back;
        record.ToEditorObject(back);
        EXPECT_EQ(c.font, back.m_PanelFontNumber);
        EXPECT_EQ(c.backHorizontal, back.m_HorizontalAlignment) << c.cellSize;
        EXPECT_EQ(c.vertical, back.m_VerticalAlignment) << c.cellSize;
        EXPECT_EQ(c.style, back.m_TextStyle);
        // Only this font type brings the cell size back from the height byte. It is compared with
        // the stored value, since 200 returns as the limited 128.
        if (c.storedFont == 34)
        {
            EXPECT_EQ(c.storedHeight, back.m_CellSize);
        }
        EXPECT_EQ(CPoint(100, 50), back.m_StartPoint);
        EXPECT_EQ(CPoint(139, 69), back.m_EndPoint);
    }
}

TEST(TextFigureFileRecord, TheOptionsColoursAndRegisteredTextComeBack)
{
    ServiceDoubles services;
    TextFonts fonts(services);
    // The text is empty because this figure shows a registered message by its number.
    TextFigureRecord text = Text("");
    text.m_MessageFlag = 1;
    text.m_MessageNumber = 321;
    text.m_DisplayOption = 1;
    text.m_FixedFrame = 0;
    text.m_VerticalWriting = 1;
    // Three equal bytes let the colour fit the stored single byte, 7 for 0x070707. Text and shadow
    // use different values so that an exchange of the two would be seen.
    text.m_TextColour = 0x070707;
    text.m_ShadowColour = 0x090909;
    CTextFigureFileRecord record;
    record.FromEditorObject(text);
    // The header's code is not the editor's: the option set to 1 is stored as 3 here and has to
    // come back as 1.
    EXPECT_EQ(3, record.m_Header.m_DisplayOption);
    EXPECT_EQ(1, record.m_Header.m_OptionFlag);
    EXPECT_EQ(7, record.m_Header.m_TextColour);
    TextFigureRecord back;
    record.ToEditorObject(back);
    EXPECT_EQ(1, back.m_MessageFlag);
    EXPECT_EQ(321, back.m_MessageNumber);
    EXPECT_EQ(1, back.m_DisplayOption);
    EXPECT_EQ(0, back.m_FixedFrame);
    EXPECT_EQ(1, back.m_VerticalWriting);
    EXPECT_EQ(0x070707u, back.m_TextColour);
    EXPECT_EQ(0x090909u, back.m_ShadowColour);
}

TEST(TextFigureFileRecord, InAnObjectsFileThePositionAndAnchorAreRelativeToTheOrigin)
{
    ServiceDoubles services;
    TextFonts fonts(services);
    CTextFigureFileRecord record;
    record.SetPlacement(CFigureFileRecord::kObjectsFilePlacement, 80, 40);
    record.FromEditorObject(Text("A"));
    // The origin (80, 40) is taken off the position, 100 - 80 = 20 and 50 - 40 = 10, and off the
    // anchor, 120 - 80 = 40 and 60 - 40 = 20. Width and height are distances and stay as they are.
    EXPECT_EQ(20, record.m_Header.m_Left);
    EXPECT_EQ(10, record.m_Header.m_Top);
    EXPECT_EQ(40, record.m_Header.m_Width);
    EXPECT_EQ(20, record.m_Header.m_Height);
    EXPECT_EQ(40, record.m_Header.m_AnchorX);
    EXPECT_EQ(20, record.m_Header.m_AnchorY);
}

// A Windows-font text: the bitmap block, the bitmap, the rendering block, the text with its line
// ends as CR LF and the face name, each as long as its block says, and the whole as long as the size.
TEST(TextFigureFileRecord, AWindowsFontTextStoresItsRenderedBitmapWithConsistentLengths)
{
    ServiceDoubles services;
    TextFonts fonts(services);
    for (int kind : {-1, 20}) // the font manager silent (16), or naming its own number
    {
        // Set before the conversion and left alone until the load is done, so storing and loading
        // ask about the same number.
        services.m_systemFontKind = kind;
        const uint8_t windowsNumber = kind < 0 ? 16 : static_cast<uint8_t>(kind);
        CTextFigureFileRecord record;
        record.FromEditorObject(WindowsText("Ab\nC"));
        const std::string bytes = Stored(record);
        ASSERT_EQ(record.GetRecordSize(), bytes.size()) << kind;
        EXPECT_EQ(static_cast<int16_t>(bytes.size() - 4), record.m_Header.m_BodyLength);
        EXPECT_EQ(windowsNumber, static_cast<uint8_t>(bytes[20])) << "the number the loader tests for";
        // A default header has zeros in these two bytes; a Windows-font text has both set to 0xFF.
        EXPECT_EQ(0xFF, static_cast<uint8_t>(bytes[22]));
        EXPECT_EQ(0xFF, static_cast<uint8_t>(bytes[23]));

        // The bitmap's length is the first value after the 36-byte header. The block it opens is
        // 12 bytes long, so the bitmap starts at 48 and the rendering block follows directly
        // behind it.
        const int32_t bitmapSize = Int32At(bytes, 36);
        EXPECT_GT(bitmapSize, 0) << kind;
        EXPECT_EQ(0, bitmapSize % 4);
        const size_t rendering = 48 + static_cast<size_t>(bitmapSize);
        EXPECT_EQ(-16, Int32At(bytes, rendering)) << "the font height it was rendered with";
        ExpectedBytes tail;
        // The line feed of "Ab\nC" is stored as CR LF, which makes five characters and, with the
        // padding, 8 bytes. "Arial" takes another 8. Both follow the 20 bytes of the rendering
        // block.
        tail.PaddedText("Ab\r\nC").PaddedText("Arial");
        EXPECT_EQ(tail.Bytes(), bytes.substr(rendering + 20)) << kind;
        // This length is not the whole remainder: 12 + 20 + 8 + 8 = 48 bytes besides the bitmap
        // follow the header, and only 40 of them are counted here.
        EXPECT_EQ(bitmapSize + 8 + 32, record.m_WindowsFontLength);

        CTextFigureFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(1, loaded.m_WindowsFontFlag) << kind;
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        TextFigureRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(1, back.m_WindowsFontFlag);
        EXPECT_STREQ("Arial", back.m_TextFont.m_LogFont.lfFaceName);
        EXPECT_EQ(-16, back.m_TextFont.m_LogFont.lfHeight);
        EXPECT_EQ(bitmapSize, back.m_TextFont.m_BitmapSize);

        // Saved again from the editor's record it writes what it loaded.
        loaded.FromEditorObject(back);
        // The record is used a second time, so the conversion has to replace its bitmap and texts,
        // not add to them. The line end must also stay a single CR LF and not gain another CR.
        EXPECT_EQ(bytes, Stored(loaded)) << kind;
    }
}

TEST(TextFigureFileRecord, ABitmapLengthBelowZeroOrPastTheEndFailsTheLoad)
{
    ServiceDoubles services;
    TextFonts fonts(services);
    CTextFigureFileRecord record;
    record.FromEditorObject(WindowsText("Ab"));
    const std::string bytes = Stored(record);
    // The last length is only slightly too long: behind the bitmap lie 20 + 4 + 8 = 32 bytes, so
    // 64 more run 32 past the end. All three are multiples of four, so it is not an uneven length
    // that makes them fail.
    for (int32_t length : {-4, 0x7FFFFFF0, Int32At(bytes, 36) + 64})
    {
        std::string damaged = bytes;
        memcpy(&damaged[36], &length, sizeof length);
        CTextFigureFileRecord loaded;
        EXPECT_TRUE(ArchiveLoadFails(damaged, [&](CArchive& ar) { loaded.Serialize(ar); })) << length;
    }
}

namespace
{
// Writes one row of the texts sheet or the design sheet and returns the file's whole content. The
// inner scope ends the writer's life before the file is read back. Each call uses the same file
// name, so a caller keeps the returned string and not the file.
std::string ExportRow(CTextFigureFileRecord& record, TextFigureRecord& text, TempFolder& folder, bool texts)
{
    const std::string path = folder.File("sheet.csv");
    {
        CCsvFile out;
        out.SetSeparator(",");
        EXPECT_TRUE(out.OpenForWrite(path.c_str()));
        EXPECT_TRUE(texts ? record.ExportCsvTexts(&text, 0, out, 1)
                          : record.ExportCsvDesign(&text, 0, out, 1));
    }
    return TempFolder::Read(path);
}

// Returns 0 for an accepted row, the first error's message id for a refused one, and -1 for a row
// refused without any error. That last case must not be mistaken for success. The separator has to
// match the one ExportRow writes.
int ImportRow(CTextFigureFileRecord& record, TextFigureRecord& text, TempFolder& folder,
              const std::string& row, bool texts)
{
    CCsvFile in;
    in.SetSeparator(",");
    EXPECT_TRUE(in.OpenForRead(folder.Write("in.csv", row).c_str()));
    const BOOL taken =
        texts ? record.ImportCsvTexts(&text, 0, in, 1) : record.ImportCsvDesign(&text, 0, in, 1);
    if (taken)
        return 0;
    return in.GetErrors().empty() ? -1 : in.GetErrors()[0].m_MessageId;
}
} // namespace

TEST(TextFigureFileRecord, EachSheetsRowReadsBackToTheSameRecord)
{
    ServiceDoubles services;
    TextFonts fonts(services);
    TempFolder folder;
    TextFigureRecord registered = Text("");
    registered.m_MessageFlag = 1;
    registered.m_MessageNumber = 42;
    // The first text contains a CR LF, so its cell has to carry a line break without ending the
    // row.
    const TextFigureRecord figures[] = {Text("Line 1\r\nLine 2"), registered, WindowsText("Big")};
    for (const TextFigureRecord& figure : figures)
        for (bool texts : {true, false})
        {
            TextFigureRecord source(figure);
            CTextFigureFileRecord record;
            const std::string row = ExportRow(record, source, folder, texts);
            TextFigureRecord read;
            // Position and colour start with values the source does not have, so a match after the
            // import must come from the row.
            read.m_StartPoint = CPoint(1, 1);
            read.m_EndPoint = CPoint(2, 2);
            read.m_TextColour = 0x010101;
            ASSERT_EQ(0, ImportRow(record, read, folder, row, texts)) << row;
            // Writing the row again also compares cells that the checks below do not name.
            EXPECT_EQ(row, ExportRow(record, read, folder, texts));
            EXPECT_EQ(source.m_TextColour, read.m_TextColour);
            if (texts)
            {
                EXPECT_EQ(source.m_FigureText, read.m_FigureText) << row;
                EXPECT_EQ(source.m_MessageNumber, read.m_MessageNumber) << row;
                EXPECT_EQ(source.m_WindowsFontFlag, read.m_WindowsFontFlag) << row;
            }
            else
            {
                // The position belongs to the design sheet, so it is compared only there, just as
                // the text and message number are compared only for the texts sheet.
                EXPECT_EQ(source.m_EndPoint, read.m_EndPoint) << row;
            }
        }
}

TEST(TextFigureFileRecord, ARefusedTextsRowChangesNothing)
{
    ServiceDoubles services;
    TextFonts fonts(services);
    TempFolder folder;
    TextFigureRecord source = Text("Hello");
    CTextFigureFileRecord record;
    const std::string row = ExportRow(record, source, folder, true);
    // The cell texts are looked up as the export gets them, so the search below finds them
    // whatever their wording is.
    const std::string fontText = static_cast<LPCSTR>(ServiceDoubles::UiText(TXT_UI_SER_FONT_TYPE_5));
    const std::string offText = static_cast<LPCSTR>(ServiceDoubles::UiText(TXT_UI_SER_STATE_OFF));
    // Each case spoils one cell and names the error it has to cause. The commas around 000 make
    // sure that a whole cell is matched and not part of a longer one.
    const struct
    {
        std::string from, to;
        int error;
    } cases[] = {
        {fontText, "nothing", 25022},
        {offText, "maybe", 25021},
        {",000,", ",nothing,", 25023},
    };
    for (const auto& c : cases)
    {
        std::string damaged = row;
        const size_t at = damaged.find(c.from);
        // Stops before the replacement, because std::string::replace throws when the position is
        // npos.
        ASSERT_NE(std::string::npos, at) << c.from;
        damaged.replace(at, c.from.size(), c.to);
        // The row carries "Hello", so a text taken over before the bad cell was noticed would
        // replace "Before".
        TextFigureRecord read = Text("Before");
        EXPECT_EQ(c.error, ImportRow(record, read, folder, damaged, true)) << damaged;
        EXPECT_EQ(CString("Before"), read.m_FigureText) << damaged;
    }
}
