// The format-4.10 text figure against its layout: a new record's block, a text in a panel font and one
// carrying its Windows-font bitmap loaded and stored back byte for byte, the editor's codes through the
// code tables, the bitmap part decided at the load by the panel's bitmap font kind, a bitmap rendered
// from the editor's font that agrees with its header and the record's size, and the text and figure
// rows read back, with the limits of the text row.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "CCsvFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "ExpectedBytes.h"
#include "TextFigure410Goldens.h"
#include "FigureCsvRows.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format410/Records/CTextFigureFileRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace TextFigure410Tests
{
using TextRecord410 = ser410::CTextFigureFileRecord;
using golden410::BitmapGolden;
using golden410::PlainGolden;
using golden410::TextBlock;

constexpr int32_t kPanelFont = 3;   // the editor's font of the font kind 5
constexpr int32_t kWindowsFont = 8; // of the kind 16, the panel's bitmap font kind while unanswered
constexpr uint8_t kPanelKind = golden410::kPanelFontKind;
constexpr uint8_t kBitmapKind = 16;

// Serialize serves both directions and the archive decides which; here it is a storing one, in
// Loaded a loading one.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Creates the record the way a file reader must, from the bytes alone: the first two bytes and the
// font kind at offset 20 select the class, then the whole image is loaded from its start. The
// bytes must therefore hold at least 21; every golden has 40 or more.
std::unique_ptr<CFileRecord> Loaded(const std::string& bytes)
{
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateFigureRecord(
        static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]), static_cast<uint8_t>(bytes[20]), 0));
    EXPECT_NE(nullptr, record);
    if (record)
        ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
    return record;
}

// Copies through memcpy, so the offset needs no alignment. Nothing checks the range: offset + 4
// must lie within the bytes.
int32_t Int32At(const std::string& bytes, size_t offset)
{
    int32_t value = 0;
    memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

int16_t Int16At(const std::string& bytes, size_t offset)
{
    int16_t value = 0;
    memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Gives each test the doubled services and a temporary folder for its CSV files. A test that needs
// another font kind answer changes m_services before it stores or loads.
class TextFigure410 : public ::testing::Test
{
protected:
    TextFigure410()
    {
        // The two font maps must stay inverse to each other: 3 goes to kind 5 and back, 8 to kind
        // 16 and back. A pair missing on one side would break the round trips below.
        m_services.m_typeOfFont = {{kPanelFont, kPanelKind}, {kWindowsFont, kBitmapKind}};
        m_services.m_fontOfType = {{kPanelKind, kPanelFont}, {kBitmapKind, kWindowsFont}};
        // The colour codes 0, 3 and 5 are the ones TextBlock uses by default.
        m_services.m_colourTexts = {{0, "000"}, {3, "003"}, {5, "005"}};
    }

    // Exports the text row of one record and returns the file's content, so that two rows can be
    // compared as plain strings.
    std::string TextRow(CFileRecord& record, TextFigureRecord& editor)
    {
        // The same file is written again on each call; the returned string is what keeps an
        // earlier row.
        const std::string path = m_folder.File("texts.csv");
        {
            // The inner scope destroys the writer before the file is read. Without it the read
            // could meet a file that is still open or not fully written.
            CCsvFile out;
            out.SetSeparator(",");
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(record.ExportCsvTexts(&editor, 0, out, 1));
        }
        return TempFolder::Read(path);
    }

    // The first error of importing the row into the editor record, 0 when it was taken.
    int32_t ImportTextRow(CFileRecord& record, TextFigureRecord& editor, const std::string& row)
    {
        CCsvFile in;
        in.SetSeparator(",");
        EXPECT_TRUE(in.OpenForRead(m_folder.Write("in.csv", row).c_str()));
        // The return value and the error list are two reports of the same outcome, and they must
        // agree: a row taken with an error, or refused without one, fails here whatever the caller
        // expects.
        const bool accepted = record.ImportCsvTexts(&editor, 0, in, 1) != FALSE;
        const int32_t error = in.GetErrors().empty() ? 0 : in.GetErrors()[0].m_MessageId;
        EXPECT_EQ(accepted, error == 0) << row;
        return error;
    }

    ServiceDoubles m_services;
    TempFolder m_folder;
};

TEST_F(TextFigure410, ANewRecordStoresTheBlockOfItsLayoutAndAnEmptyText)
{
    TextRecord410 record;
    ExpectedBytes expected;
    // A new record's length word is 0, since nothing has filled it in yet, although GetRecordSize
    // already answers 40 below.
    expected.U8(3).U8(0).U8(0).U8(0);
    for (int i = 0; i < 6; ++i)
        expected.I16(1);
    for (int value : {0x00, 0xF8, 0x01, 0x01, 0x01, 0x00, 0x01, 0x01})
        expected.U8(static_cast<uint8_t>(value));
    // Bytes 24 to 29 are zero, then come the text number at 30 and the last four bytes, which
    // close the block at 36.
    expected.Raw(std::string(6, '\0')).I16(0).U8(1).U8(1).U8(0).U8(0);
    // Even an empty text takes 4 bytes, which makes the record 36 + 4 = 40.
    expected.PaddedText("");
    EXPECT_EQ(expected.Bytes(), Store(record));
    EXPECT_EQ(40u, record.GetRecordSize());
    EXPECT_EQ(0, record.m_WindowsFontFlag);
    EXPECT_TRUE(record.m_FaceName.IsEmpty());
    EXPECT_EQ(TXT_UI_SER_KIND_TEXT, record.GetKindTextId());
}

TEST_F(TextFigure410, APanelFontTextLoadsIntoTheEditorsFieldsAndStoresBackByteForByte)
{
    // Five characters, the line break counting as two, are padded to 8, so the record has 36 + 8 =
    // 44 bytes.
    const std::string golden = PlainGolden(TextBlock(), "AB\r\nC");
    ASSERT_EQ(44u, golden.size());
    std::unique_ptr<CFileRecord> loaded = Loaded(golden);
    EXPECT_EQ(golden.size(), loaded->GetRecordSize());
    EXPECT_EQ(golden, Store(*loaded));

    TextFigureRecord editor;
    loaded->ToEditorObject(editor);
    EXPECT_EQ(13, editor.m_TypeCode);
    EXPECT_EQ(CString("AB\r\nC"), editor.m_FigureText);
    EXPECT_EQ(kPanelFont, editor.m_PanelFontNumber);
    // The record's font code counts from 0 and the editor's style from 1: code 1 becomes style 2.
    EXPECT_EQ(2, editor.m_TextStyle);
    EXPECT_EQ(3, editor.m_HeightMagnification);
    EXPECT_EQ(0, editor.m_WidthMagnification);
    // The alignment byte 0x99 holds the horizontal code in its low half and the vertical one in
    // its high half. A 9 means 5 for the horizontal and 8 for the vertical.
    EXPECT_EQ(5, editor.m_HorizontalAlignment);
    EXPECT_EQ(8, editor.m_VerticalAlignment);
    EXPECT_EQ(0, editor.m_MessageFlag);
    // The text number survives the load even though the text source is 0 and the figure carries
    // its own text.
    EXPECT_EQ(7, editor.m_MessageNumber);
    EXPECT_EQ(1, editor.m_DisplayOption);
    EXPECT_EQ(1, editor.m_FixedFrame);
    EXPECT_EQ(1, editor.m_VerticalWriting);
    // The colour code 3 comes back as 3 in each of the three channels, 0x030303.
    EXPECT_EQ(3u * 0x010101u, editor.m_TextColour);
    EXPECT_EQ(5u * 0x010101u, editor.m_BackgroundColour);
    EXPECT_EQ(CPoint(10, 20), editor.m_StartPoint);
    // The editor's end point is inclusive, while the record holds a size: 10 + 40 - 1 = 49 and 20
    // + 16 - 1 = 35. Dropping the 1 on either way would make a figure grow or shrink with every
    // save.
    EXPECT_EQ(CPoint(49, 35), editor.m_EndPoint);
    EXPECT_EQ(12, editor.m_AnchorX);
    EXPECT_EQ(22, editor.m_AnchorY);

    // A second record, built from the editor object alone, has to give the same bytes. This
    // catches a block field that the loaded record keeps but the editor object loses.
    TextRecord410 saved;
    saved.FromEditorObject(editor);
    EXPECT_EQ(golden, Store(saved));
}

TEST_F(TextFigure410, TheEditorsCodesGoThroughTheirTables)
{
    // The first four values go into the editor, the next three are the stored bytes, and the last
    // three are what a load gives back. The two ends differ where a code has no place in the
    // record.
    struct Case
    {
        int32_t horizontal, vertical, magnification, fontCode;
        uint8_t alignmentByte, scaleByte, fontCodeByte;
        int32_t horizontalBack, verticalBack, magnificationBack;
    };
    // Each row can be traced by halves of the alignment byte: horizontal 1 and vertical 4 give 1
    // and 2, so 0x21. Codes outside the tables fall back: horizontal 7 is stored as 1, and the
    // magnifications 7 and 255 are both stored as 1.
    const Case cases[] = {
        {0, 1, 0, 1, 0x10, 0, 0, 0, 1, 0},
        {1, 4, 2, 3, 0x21, 2, 2, 1, 4, 2},
        {2, 8, 8, 2, 0x92, 8, 1, 2, 8, 8},
        {5, 2, 7, 1, 0x09, 1, 0, 5, 3, 1}, // vertical 2 is stored as 0 and reads back as top
        {7, 3, 255, 1, 0x01, 1, 0, 1, 3, 1},
    };
    for (const Case& c : cases)
    {
        TextFigureRecord editor;
        editor.m_TypeCode = 13;
        editor.m_PanelFontNumber = kPanelFont;
        editor.m_FigureText = "AB";
        editor.m_HorizontalAlignment = c.horizontal;
        editor.m_VerticalAlignment = c.vertical;
        editor.m_WidthMagnification = c.magnification;
        // Both magnifications get the same value, so one scale byte is expected at offset 22 and
        // again at 23.
        editor.m_HeightMagnification = c.magnification;
        editor.m_TextStyle = c.fontCode;
        TextRecord410 record;
        record.FromEditorObject(editor);
        const std::string bytes = Store(record);
        // An assertion and not an expectation, because the lines below index into the bytes. "AB"
        // pads to 4, so the size is 40 and the length word 36.
        ASSERT_EQ(40u, bytes.size()) << c.horizontal;
        EXPECT_EQ(36, Int16At(bytes, 2));
        EXPECT_EQ(c.alignmentByte, static_cast<uint8_t>(bytes[25])) << c.horizontal << "/" << c.vertical;
        EXPECT_EQ(c.scaleByte, static_cast<uint8_t>(bytes[22])) << c.magnification;
        EXPECT_EQ(c.scaleByte, static_cast<uint8_t>(bytes[23])) << c.magnification;
        EXPECT_EQ(c.fontCodeByte, static_cast<uint8_t>(bytes[21])) << c.fontCode;
        EXPECT_EQ(kPanelKind, static_cast<uint8_t>(bytes[20]));

        TextFigureRecord back;
        Loaded(bytes)->ToEditorObject(back);
        EXPECT_EQ(c.horizontalBack, back.m_HorizontalAlignment) << c.horizontal;
        EXPECT_EQ(c.verticalBack, back.m_VerticalAlignment) << c.vertical;
        EXPECT_EQ(c.magnificationBack, back.m_WidthMagnification) << c.magnification;
        // The style has no fallback among these cases, so the value put in is the one expected
        // back.
        EXPECT_EQ(c.fontCode, back.m_TextStyle);
    }
}

TEST_F(TextFigure410, AFontKindTheFontManagerDoesNotNameGivesTheEditorFontZero)
{
    TextBlock block;
    // Kind 9 has no entry in m_fontOfType.
    block.fontKind = 9;
    TextFigureRecord editor;
    // The editor starts with font 3, so a 0 afterwards shows that the load wrote the field and did
    // not just leave it alone.
    editor.m_PanelFontNumber = kPanelFont;
    Loaded(PlainGolden(block, "AB"))->ToEditorObject(editor);
    EXPECT_EQ(0, editor.m_PanelFontNumber);
}

TEST_F(TextFigure410, AWindowsFontTextLoadsItsFontAndStoresBackByteForByte)
{
    const std::string golden = BitmapGolden(kBitmapKind);
    std::unique_ptr<CFileRecord> loaded = Loaded(golden);
    EXPECT_EQ(golden.size(), loaded->GetRecordSize());
    // The loaded record itself is stored back. A record built from the editor object would carry a
    // newly rendered bitmap in place of the golden's made-up rows.
    EXPECT_EQ(golden, Store(*loaded));

    TextFigureRecord editor;
    loaded->ToEditorObject(editor);
    EXPECT_EQ(1, editor.m_WindowsFontFlag);
    EXPECT_EQ(kWindowsFont, editor.m_PanelFontNumber);
    EXPECT_EQ(CString("Hi"), editor.m_FigureText);
    const FontRecord& font = editor.m_TextFont;
    // The font part lies behind the bitmap rows, so its values are right only if the load skipped
    // exactly the 8 bytes the bitmap header names.
    EXPECT_STREQ("Arial", font.m_LogFont.lfFaceName);
    EXPECT_EQ(-16, font.m_LogFont.lfHeight);
    EXPECT_EQ(700, font.m_LogFont.lfWeight);
    EXPECT_EQ(1, font.m_LogFont.lfItalic);
    EXPECT_EQ(0x22, font.m_LogFont.lfPitchAndFamily);
    EXPECT_EQ(2, font.m_CharacterSpacing);
    EXPECT_EQ(3, font.m_LineSpacing);
    // The byte count and the 10 x 4 size come from the bitmap header, not from the 20-byte font
    // part, yet the editor keeps them in its font record.
    EXPECT_EQ(8, font.m_BitmapSize);
    EXPECT_EQ(CSize(10, 4), CSize(font.m_FontSize));
}

// The bitmap part is read exactly when byte 20 is the kind the font manager names (16 unanswered).
TEST_F(TextFigure410, TheBitmapPartIsReadOnlyForThePanelsBitmapFontKind)
{
    struct Case
    {
        int answeredKind;
        uint8_t fontKind;
        bool bitmap;
    };
    // An answer of -1 stands for a font manager that does not reply, which leaves 16 as the bitmap
    // kind. Once it answers 20, kind 16 is an ordinary font and its record ends with the text.
    for (const Case& c : {Case{-1, 16, true}, Case{-1, 5, false}, Case{20, 20, true}, Case{20, 16, false}})
    {
        // The answer has to be in place before the load, since that is when the record decides
        // whether a bitmap part follows the block.
        m_services.m_systemFontKind = c.answeredKind;
        TextBlock block;
        block.fontKind = c.fontKind;
        const std::string bytes = c.bitmap ? BitmapGolden(c.fontKind) : PlainGolden(block, "Hi");
        std::unique_ptr<CFileRecord> loaded = Loaded(bytes);
        auto& text = static_cast<TextRecord410&>(*loaded);
        EXPECT_EQ(c.bitmap ? 1 : 0, text.m_WindowsFontFlag) << c.answeredKind << "/" << int(c.fontKind);
        EXPECT_EQ(CString("Hi"), text.m_Text);
        // Storing has to follow the same decision as loading, or the bitmap part would be dropped
        // or added on the way back.
        EXPECT_EQ(bytes, Store(*loaded));
    }
}

TEST_F(TextFigure410, ATruncatedRecordFailsItsLoad)
{
    for (const std::string& bytes : {PlainGolden(TextBlock(), "AB"), BitmapGolden(kBitmapKind)})
        for (size_t cut : {size_t(1), size_t(30), bytes.size() - 36})
        {
            TextRecord410 record;
            const std::string shortened = bytes.substr(0, bytes.size() - cut);
            EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
                [&] { ArchiveImage::Load(shortened, [&](CArchive& ar) { record.Serialize(ar); }); }, -1))
                << cut;
        }
}

// A text in a Windows font stores the bitmap the renderer draws: its header names as many bytes as
// follow, rows of (width + 7) / 8 bytes top down padded to 4, and the record's size counts them all.
TEST_F(TextFigure410, AWindowsFontTextStoresTheRenderedBitmapWithItsHeaderFontAndFace)
{
    struct Rendered
    {
        int16_t width, height;
        std::string bytes;
    };
    // Renders a text through the whole saving path and returns the size in the bitmap header
    // together with the bytes. The expectations inside hold for any text, so each call checks them
    // again.
    auto render = [&](const char* text)
    {
        TextFigureRecord editor;
        editor.m_TypeCode = 13;
        editor.m_FigureText = text;
        editor.m_PanelFontNumber = kWindowsFont;
        editor.m_WindowsFontFlag = 1;
        editor.m_TextFont.m_LogFont.lfHeight = -16;
        editor.m_StartPoint = CPoint(0, 0);
        editor.m_EndPoint = CPoint(59, 39);
        TextRecord410 record;
        record.FromEditorObject(editor);
        const std::string bytes = Store(record);
        // Three counts of the size must agree: the bytes written, GetRecordSize and the length
        // word, which is 4 less.
        EXPECT_EQ(bytes.size(), record.GetRecordSize()) << text;
        EXPECT_EQ(static_cast<int>(bytes.size()) - 4, Int16At(bytes, 2)) << text;
        EXPECT_EQ(kBitmapKind, static_cast<uint8_t>(bytes[20])) << text;
        // The bitmap header starts at 36 with the byte count; width and height follow at 40 and
        // 42.
        return Rendered{Int16At(bytes, 40), Int16At(bytes, 42), bytes};
    };
    const Rendered oneLine = render("AB");
    const Rendered twoLines = render("A\r\nB");
    for (const Rendered* r : {&oneLine, &twoLines})
    {
        // A width of 0 would let the row arithmetic below pass with an empty bitmap.
        ASSERT_GT(r->width, 0);
        const int32_t count = Int32At(r->bytes, 36);
        const int32_t rows = (r->width + 7) / 8 * r->height;
        // Rows are padded only when they need it, unlike texts: 6 bytes become 8, but 8 stay 8.
        EXPECT_EQ(rows + (4 - rows % 4) % 4, count);
        EXPECT_EQ(0, static_cast<uint8_t>(r->bytes[44]));
        EXPECT_EQ(2, static_cast<uint8_t>(r->bytes[45]));
        // The rows start at 36 + 12 = 48 and the 20 bytes of the font follow them.
        const size_t afterFont = 48 + static_cast<size_t>(count) + 20;
        EXPECT_EQ(-16, Int32At(r->bytes, 48 + count));
        // Must hold before substr, which throws for a start beyond the end.
        ASSERT_LT(afterFont, r->bytes.size());
        const std::string rest = r->bytes.substr(afterFont);
        // the text, then the face name the font was rendered with
        EXPECT_EQ(r == &oneLine ? std::string("AB\0\0", 4) : std::string("A\r\nB\0\0\0\0", 8),
                  rest.substr(0, r == &oneLine ? 4 : 8));
    }
    // the renderer had the line feed alone: a second line, not a wider one
    EXPECT_GT(twoLines.height, oneLine.height);
    // Each of the two lines holds one letter, so it should be no wider than "AB"; the bound leaves
    // 8 pixels of slack.
    EXPECT_LT(twoLines.width, oneLine.width + 8);

    // Loading keeps the stored bitmap as it is, so a second store repeats the rendered bytes.
    std::unique_ptr<CFileRecord> loaded = Loaded(twoLines.bytes);
    EXPECT_EQ(twoLines.bytes, Store(*loaded));
}

TEST_F(TextFigure410, TheTextAndFigureRowsReadBackUnchanged)
{
    // A registered text is named by its number, so the figure's own text stays empty.
    TextBlock registered;
    registered.textSource = 1;
    for (const std::string& bytes :
         {PlainGolden(TextBlock(), "AB\r\nC"), PlainGolden(registered, ""), BitmapGolden(kBitmapKind)})
    {
        std::unique_ptr<CFileRecord> record = Loaded(bytes);
        TextFigureRecord editor;
        record->ToEditorObject(editor);
        const std::string row = TextRow(*record, editor);
        // A fresh editor record takes the row, so whatever matches afterwards was carried by the
        // row or is a default.
        TextFigureRecord read;
        EXPECT_EQ(0, ImportTextRow(*record, read, row)) << row;
        EXPECT_EQ(row, TextRow(*record, read));
        // Equal rows alone would not notice a value that the export leaves out both times, so the
        // text and its source are compared directly too.
        EXPECT_EQ(editor.m_FigureText, read.m_FigureText) << row;
        EXPECT_EQ(editor.m_MessageFlag, read.m_MessageFlag) << row;

        // The figure row goes through its own export and import, again into a fresh record.
        const std::string figureRow = FigureCsvRows::Export(*record, editor, m_folder);
        TextFigureRecord placed;
        const FigureCsvRows::Outcome outcome = FigureCsvRows::Import(*record, placed, m_folder, figureRow);
        EXPECT_TRUE(outcome.accepted) << figureRow;
        EXPECT_EQ(figureRow, FigureCsvRows::Export(*record, placed, m_folder));
    }
}

TEST_F(TextFigure410, TheTextRowRefusesAFontForARegisteredTextAndATextOverItsLength)
{
    std::unique_ptr<CFileRecord> record = Loaded(PlainGolden(TextBlock(), "AB"));
    TextFigureRecord editor;
    record->ToEditorObject(editor);
    const std::string fontText = static_cast<const char*>(ServiceDoubles::UiText(TXT_UI_SER_FONT_TYPE_5));
    struct Case
    {
        std::string text;
        int32_t source;
        int32_t error;
    };
    // The limit is inclusive: 3750 characters are taken, 3751 are refused.
    const Case cases[] = {
        {std::string(3750, 'x'), 0, 0},
        {std::string(3751, 'x'), 0, TXT_MSG_SER_TEXT_LENGTH},
    };
    for (const Case& c : cases)
    {
        editor.m_FigureText = c.text.c_str();
        const std::string row = TextRow(*record, editor);
        TextFigureRecord read;
        EXPECT_EQ(c.error, ImportTextRow(*record, read, row)) << c.text.size();
    }

    // The short text rules out the length error, so only the font cell can cause the refusal
    // below.
    editor.m_FigureText = "AB";
    editor.m_MessageFlag = 1;
    std::string row = TextRow(*record, editor);
    // the empty font cell stands before the text's label
    const std::string emptyFont = ",," + std::string(static_cast<const char*>(ServiceDoubles::UiText(TXT_UI_SER_LABEL_FIGURE_TEXT)));
    // The two commas enclose the empty font cell. The text goes in after the first one, so
    // ",,label" becomes ",font,label" and the row keeps its number of cells.
    const size_t at = row.find(emptyFont);
    ASSERT_NE(std::string::npos, at) << row;
    row.insert(at + 1, fontText);
    TextFigureRecord read;
    EXPECT_EQ(TXT_MSG_SER_VALUE_NOT_TAKEN, ImportTextRow(*record, read, row)) << row;
}

// The font manager names the Windows font's kind 16 while the panel renders kind 20: the text is stored
// under kind 20, so the load reads the bitmap part that was written.
TEST_F(TextFigure410, AWindowsFontTextIsStoredUnderThePanelsBitmapFontKind)
{
    // m_typeOfFont still maps font 8 to kind 16, so the two answers now disagree.
    m_services.m_systemFontKind = 20;
    TextFigureRecord editor;
    editor.m_TypeCode = 13;
    editor.m_FigureText = "AB";
    editor.m_PanelFontNumber = kWindowsFont;
    editor.m_WindowsFontFlag = 1;
    editor.m_TextFont.m_LogFont.lfHeight = -12;
    TextRecord410 record;
    record.FromEditorObject(editor);
    const std::string bytes = Store(record);
    // With 16 stored here, the load would see an ordinary font and take the bitmap header for the
    // text.
    EXPECT_EQ(20, static_cast<uint8_t>(bytes[20]));
    std::unique_ptr<CFileRecord> loaded = Loaded(bytes);
    EXPECT_EQ(1, static_cast<TextRecord410&>(*loaded).m_WindowsFontFlag);
    EXPECT_EQ(bytes, Store(*loaded));
}
} // namespace TextFigure410Tests
