// The document writer through its ordinals, as the document device calls it; every document is saved
// and read back.
#include <gtest/gtest.h>
#include <objidl.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <string>
#include <vector>

#include "Contracts/DocumentWriter/DocumentWriterOrdinals.h"
#include "InstallationFolder.h"
#include "PngImage.h"
#include "RtfReader.h"
#include "TempFolder.h"

using namespace DocumentWriter;

namespace DocumentWriterTests
{
// An ordinal the library does not export gives null, which SetUp checks for all of them at once.
// The cast to Fn is unchecked, so the type must match the ordinal.
template <typename Fn> Fn Ordinal(HMODULE library, int ordinal)
{
    return reinterpret_cast<Fn>(GetProcAddress(library, MAKEINTRESOURCEA(ordinal)));
}

// Loads the library and creates a fresh document for each test, so no test sees another's text,
// fonts or open row. The members named after operations are the library's functions, found by
// ordinal in SetUp; tests call them like methods but pass m_document themselves.
class DocumentWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_library = LoadLibraryA(InstalledFile("RCG32.dll").c_str());
        ASSERT_NE(m_library, nullptr);
        create = Ordinal<CreateFn>(m_library, RCG_CREATE);
        save = Ordinal<TextFn>(m_library, RCG_SAVE);
        freeDocument = Ordinal<DocumentFn>(m_library, RCG_FREE);
        selectFont = Ordinal<SelectFontFn>(m_library, RCG_SELECT_FONT);
        selectFontCharset = Ordinal<SelectFontCharsetFn>(m_library, RCG_SELECT_FONT_CHARSET);
        appendText = Ordinal<TextFn>(m_library, RCG_APPEND_TEXT);
        beginBody = Ordinal<DocumentFn>(m_library, RCG_BEGIN_BODY);
        beginCellParagraph = Ordinal<DocumentFn>(m_library, RCG_BEGIN_CELL_PARAGRAPH);
        resetParagraph = Ordinal<DocumentFn>(m_library, RCG_RESET_PARAGRAPH);
        formatParagraph = Ordinal<IntFn>(m_library, RCG_FORMAT_PARAGRAPH);
        prepare = Ordinal<DocumentFn>(m_library, RCG_PREPARE);
        beginRow = Ordinal<BeginRowFn>(m_library, RCG_BEGIN_ROW);
        beginCell = Ordinal<DocumentFn>(m_library, RCG_BEGIN_CELL);
        endCell = Ordinal<DocumentFn>(m_library, RCG_END_CELL);
        endRow = Ordinal<DocumentFn>(m_library, RCG_END_ROW);
        beginSection = Ordinal<IntFn>(m_library, RCG_BEGIN_SECTION);
        endSection = Ordinal<DocumentFn>(m_library, RCG_END_SECTION);
        pageBreak = Ordinal<IntFn>(m_library, RCG_BREAK);
        defineCell = Ordinal<DefineCellFn>(m_library, RCG_DEFINE_CELL);
        insertField = Ordinal<IntFn>(m_library, RCG_INSERT_FIELD);
        insertPicture = Ordinal<InsertPictureFn>(m_library, RCG_INSERT_PICTURE);
        ASSERT_TRUE(create && save && freeDocument && selectFont && selectFontCharset && appendText &&
                    beginBody && beginCellParagraph && resetParagraph && formatParagraph && prepare &&
                    beginRow && beginCell && endCell && endRow && beginSection && endSection && pageBreak &&
                    defineCell && insertField && insertPicture);
        m_document = create();
        ASSERT_NE(m_document, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion in SetUp has failed, so both handles may still be
        // null. The document goes first, because freeDocument is code inside the library that is
        // unloaded next.
        if (m_document != nullptr)
            freeDocument(m_document);
        if (m_library != nullptr)
            FreeLibrary(m_library);
    }

    // A two-cell row the way the document device writes one.
    void Row(const char* label, const char* value, int border)
    {
        // Both cells are defined before either is filled. The numbers 2880 and 5760 are right
        // edges measured from the same origin, not widths, so each cell is 2880 wide; they come
        // back in the saved file as \cellx2880 and \cellx5760.
        beginRow(m_document, 0, 0, 1024, 0, 0);
        defineCell(m_document, 2880, 0, 0, 0xFFFFFF, border, border, border, border, 0);
        defineCell(m_document, 5760, 0, 0, 0xFFFFFF, border, border, border, border, 0);
        for (const char* text : {label, value})
        {
            beginCell(m_document);
            beginCellParagraph(m_document);
            selectFont(m_document, "Arial", 10, 0, 1);
            formatParagraph(m_document, 0x4400);
            appendText(m_document, text);
            endCell(m_document);
        }
        endRow(m_document);
    }
    std::string SavedText()
    {
        const std::string path = m_folder.File("report.rtf");
        // A failed save is recorded but does not stop the test, so the checks on the text that
        // follow may fail as well. The document stays open and is freed by TearDown.
        EXPECT_EQ(save(m_document, path.c_str()), 1);
        return TempFolder::Read(path);
    }

    TempFolder m_folder;
    HMODULE m_library = nullptr;
    RcgDocument m_document = nullptr;
    CreateFn create = nullptr;
    TextFn save = nullptr;
    DocumentFn freeDocument = nullptr;
    SelectFontFn selectFont = nullptr;
    SelectFontCharsetFn selectFontCharset = nullptr;
    TextFn appendText = nullptr;
    DocumentFn beginBody = nullptr;
    DocumentFn beginCellParagraph = nullptr;
    DocumentFn resetParagraph = nullptr;
    IntFn formatParagraph = nullptr;
    DocumentFn prepare = nullptr;
    BeginRowFn beginRow = nullptr;
    DocumentFn beginCell = nullptr;
    DocumentFn endCell = nullptr;
    DocumentFn endRow = nullptr;
    IntFn beginSection = nullptr;
    DocumentFn endSection = nullptr;
    IntFn pageBreak = nullptr;
    DefineCellFn defineCell = nullptr;
    IntFn insertField = nullptr;
    InsertPictureFn insertPicture = nullptr;
};

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // The search resumes one character after the last match, not after its end, so overlapping
    // matches would count too.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The character after a backslash is skipped, so the escaped braces \{ and \} do not count; of a
// control word such as \par only the p is skipped, which changes nothing. A closing brace with no
// group open fails at once, so "}{" is refused although its counts are equal.
bool BracesBalance(const std::string& rtf)
{
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i)
    {
        if (rtf[i] == '\\')
            ++i;
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// The PNG bytes of the picture whose group starts at `start` (its header line ends the first line).
std::string PictureBytes(const std::string& rtf, size_t start)
{
    std::string png;
    // Starts after the header line and reads two hexadecimal digits at a time up to the group's
    // closing brace. Line breaks are passed over only between pairs, so this relies on the writer
    // not splitting a byte's two digits across lines.
    for (size_t at = rtf.find('\n', start) + 1; at + 1 < rtf.size() && rtf[at] != '}'; ++at)
    {
        if (rtf[at] == '\n')
            continue;
        // The digits "ff" become 255 and then one char. The extra step below, with the loop's own,
        // moves on by the two digits just read.
        png += static_cast<char>(strtol(rtf.substr(at, 2).c_str(), nullptr, 16));
        ++at;
    }
    return png;
}

// The colour of one pixel of a PNG image, decoded with the system's own decoder.
COLORREF DecodedPixel(const std::string& png, int x, int y)
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    // GDI+ must be started before any of its objects is made. Every failure in this function
    // yields CLR_INVALID, which equals no RGB value, so a picture that cannot be decoded fails the
    // caller's comparison.
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return CLR_INVALID;
    COLORREF colour = CLR_INVALID;
    if (IStream* stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(png.data()), static_cast<UINT>(png.size())))
    {
        {
            // The inner block destroys the bitmap before the stream is released and before
            // GdiplusShutdown, after which no GDI+ object may be used or destroyed.
            Gdiplus::Bitmap decoded(stream);
            Gdiplus::Color pixel;
            if (decoded.GetLastStatus() == Gdiplus::Ok && decoded.GetPixel(x, y, &pixel) == Gdiplus::Ok)
                colour = RGB(pixel.GetRed(), pixel.GetGreen(), pixel.GetBlue());
        }
        stream->Release();
    }
    Gdiplus::GdiplusShutdown(token);
    return colour;
}

// Goes through a whole report in the order the device uses: prepare, header, footer, body, rows,
// page break. The saved file is checked first as markup and then as the plain text a reader would
// get.
TEST_F(DocumentWriterTest, WritesHeaderFooterRowsAndPageBreaks)
{
    prepare(m_document);
    beginSection(m_document, RCG_SECTION_PAGE_HEADER);
    resetParagraph(m_document);
    selectFont(m_document, "Arial", 14, RCG_STYLE_BOLD, 1);
    formatParagraph(m_document, 0x122);
    appendText(m_document, "Project P\r\n19/12/2026\r\n");
    resetParagraph(m_document);
    endSection(m_document);
    beginSection(m_document, RCG_SECTION_PAGE_FOOTER);
    resetParagraph(m_document);
    selectFont(m_document, "Arial", 14, RCG_STYLE_BOLD, 1);
    formatParagraph(m_document, 2);
    appendText(m_document, "Page No :  ");
    EXPECT_EQ(insertField(m_document, RCG_FIELD_PAGE_NUMBER), 1);
    appendText(m_document, "\r\n");
    resetParagraph(m_document);
    endSection(m_document);
    beginBody(m_document);
    Row("Name", "Value", 0);
    Row("Bordered", "Row", 20);
    EXPECT_EQ(pageBreak(m_document, RCG_BREAK_PAGE), 1);
    selectFont(m_document, "Arial", 10, 0, 1);
    appendText(m_document, "\r\nAfter the break");

    const std::string rtf = SavedText();
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg", 0), 0u);
    EXPECT_TRUE(BracesBalance(rtf));
    // Times New Roman is expected as font 0 although the test never selects it, so the first font
    // selected gets index 1. Arial is selected several times but must be listed once. Neither font
    // is given a character set of its own, so \fcharset0 presumes a system whose code page has set
    // 0.
    EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}{\\f1\\fnil\\fcharset0 Arial;}}"),
              std::string::npos);
    EXPECT_NE(rtf.find("{\\header\\pard\\plain"), std::string::npos);
    // RTF counts font sizes in half-points, so size 14 is written as \fs28.
    EXPECT_NE(rtf.find("\\qr {\\f1\\fs28\\b Project P\\par"), std::string::npos);
    EXPECT_NE(rtf.find("{\\footer"), std::string::npos);
    EXPECT_NE(rtf.find("{\\field{\\*\\fldinst{ PAGE }}"), std::string::npos);
    // Each row repeats its own cell definitions, so two rows give two of each edge.
    EXPECT_EQ(Count(rtf, "\\cellx2880"), 2u);
    EXPECT_EQ(Count(rtf, "\\cellx5760"), 2u);
    EXPECT_EQ(Count(rtf, "\\brdrw20"), 8u); // four sides of two cells of the bordered row only
    EXPECT_EQ(Count(rtf, "\\page\n"), 1u);
    // In the text read back a cell ends with "|", the page number field reads as 1 and the page
    // break as a form feed. The last newline was not appended by the test: a paragraph still open
    // at saving reads back as an ended one.
    EXPECT_EQ(RtfPlainText(rtf),
              "Project P\n19/12/2026\nPage No :  1\nName|Value|\nBordered|Row|\n\f\nAfter the break\n");
}

TEST_F(DocumentWriterTest, EscapesTextAndKeepsItsBytes)
{
    // The escaped form is looked for anywhere in the file, while readBack must be the whole text
    // of the document. The last case loses its \x01, since control characters other than tabs and
    // line breaks are dropped.
    struct Case
    {
        const char* text;
        const char* escaped;
        const char* readBack;
    } cases[] = {
        {"{a}\\b", "{a\\}\\\\b", "{a}\\b"},
        {"caf\xe9", "caf\\'e9", "caf\xe9"},
        {"one\r\ntwo", "one\\par\ntwo", "one\ntwo"},
        {"lone\rcr\nlf", "lone\\par\ncr\\par\nlf", "lone\ncr\nlf"},
        {"a\tb\x01", "a\\tab b", "a\tb"},
    };
    for (const Case& c : cases)
    {
        // Each case needs a document of its own, because the read-back comparison covers all the
        // text in the file. The path is shared, so each save also replaces the file of the case
        // before.
        RcgDocument document = create();
        ASSERT_EQ(appendText(document, c.text), 1) << c.text;
        const std::string path = m_folder.File("escape.rtf");
        ASSERT_EQ(save(document, path.c_str()), 1);
        freeDocument(document);
        const std::string rtf = TempFolder::Read(path);
        EXPECT_NE(rtf.find(c.escaped), std::string::npos) << c.text << "\n" << rtf;
        EXPECT_EQ(RtfPlainText(rtf), std::string(c.readBack) + "\n") << c.text;
    }
}

TEST_F(DocumentWriterTest, DoubleByteTextKeepsItsTrailBytesUnderItsCharset)
{
    // 0x95 0x5C is one character of code page 932: its trail byte is a backslash in single-byte text.
    selectFontCharset(m_document, "MS Gothic", 10, 0, 1, SHIFTJIS_CHARSET);
    appendText(m_document, "\x95\x5c\x82\xa0");
    const std::string rtf = SavedText();
    EXPECT_NE(rtf.find("\\fcharset128 MS Gothic;"), std::string::npos);
    // On a system with a single-byte code page this shows that the font's character set, not the
    // system's, decides which bytes are leads. Otherwise 0x5C would be written as an escaped
    // backslash and the character would be broken.
    EXPECT_NE(rtf.find("\\'95\\'5c\\'82\\'a0"), std::string::npos);
    EXPECT_EQ(RtfPlainText(rtf), "\x95\x5c\x82\xa0\n");
}

TEST_F(DocumentWriterTest, PictureIsACopyAtTheGivenTwipSizeWithinThePageAndTheClipboardIsLeftAlone)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 20, 10);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    RECT left = {0, 0, 10, 10}, right = {10, 0, 20, 10};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(memory, &left, red);
    FillRect(memory, &right, blue);
    // Taken out of the context before it is inserted and deleted, as GDI does not delete a bitmap
    // that is still selected.
    SelectObject(memory, previous);
    // Windows raises this number whenever the clipboard's contents change, so an equal number
    // afterwards means the picture did not travel through it.
    const DWORD clipboard = GetClipboardSequenceNumber();

    // Nothing is drawn on this bitmap; only its size and the answers to the insertions matter.
    HBITMAP kept = CreateCompatibleBitmap(screen, 20, 1);
    ASSERT_EQ(insertPicture(m_document, RCG_PICTURE_BITMAP, bitmap, 600, 300), 1);
    EXPECT_EQ(GetClipboardSequenceNumber(), clipboard);
    BITMAP stillThere = {};
    // GetObject succeeds only on a live handle, so the bitmap still belongs to the caller after
    // the insertion.
    EXPECT_EQ(GetObjectA(bitmap, sizeof(stillThere), &stillThere), static_cast<int>(sizeof(stillThere)));
    // The bitmap is gone before the document is saved, so the picture must have been copied when
    // it was inserted.
    DeleteObject(bitmap);
    DeleteObject(red);
    DeleteObject(blue);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    ASSERT_EQ(insertPicture(m_document, RCG_PICTURE_BITMAP, kept, 20000, 1000), 1); // wider than the page
    EXPECT_EQ(insertPicture(m_document, RCG_PICTURE_BITMAP, kept, 0, 1000), 0);
    DeleteObject(kept);

    const std::string rtf = SavedText();
    // The width is cut to 8640 twips and the height shrinks in proportion: 1000 * 8640 / 20000 =
    // 432.
    EXPECT_NE(rtf.find("\\picwgoal8640\\pichgoal432\n"), std::string::npos);
    // \picw and \pich give the bitmap's size in pixels, the goal values the size on the page in
    // twips.
    const size_t start = rtf.find("{\\pict\\pngblip\\picw20\\pich10\\picwgoal600\\pichgoal300\n");
    ASSERT_NE(start, std::string::npos);
    const std::string png = PictureBytes(rtf, start);
    // The image decodes with the system's own decoder to the bitmap's pixels.
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
    {
        IStream* stream =
            SHCreateMemStream(reinterpret_cast<const BYTE*>(png.data()), static_cast<UINT>(png.size()));
        ASSERT_NE(stream, nullptr);
        Gdiplus::Bitmap decoded(stream);
        ASSERT_EQ(decoded.GetLastStatus(), Gdiplus::Ok);
        EXPECT_EQ(decoded.GetWidth(), 20u);
        EXPECT_EQ(decoded.GetHeight(), 10u);
        Gdiplus::Color pixel;
        // Column 2 lies in the red left half and column 17 in the blue right half, so a mirrored
        // picture or swapped colour channels would fail. GetValue has alpha in its top byte, which
        // the mask removes.
        decoded.GetPixel(2, 5, &pixel);
        EXPECT_EQ(pixel.GetValue() & 0xFFFFFF, 0xFF0000u);
        decoded.GetPixel(17, 5, &pixel);
        EXPECT_EQ(pixel.GetValue() & 0xFFFFFF, 0x0000FFu);
        stream->Release();
    }
    Gdiplus::GdiplusShutdown(token);
}

// Pictures with the same pixels share one encoding; a bitmap drawn over between two insertions is
// encoded from its new pixels, and the picture after it still from its own.
TEST_F(DocumentWriterTest, APictureIsEncodedFromTheBitmapsPixelsAsTheyAreWhenInserted)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 8);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // The corner covers columns 12 to 15 and rows 4 to 7, as a RECT's right and bottom edges are
    // excluded. Pixel (14, 6), read below, lies inside it and (2, 2) outside.
    RECT all = {0, 0, 16, 8}, corner = {12, 4, 16, 8};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(memory, &all, red);
    SelectObject(memory, previous);
    ASSERT_EQ(insertPicture(m_document, RCG_PICTURE_BITMAP, bitmap, 300, 150), 1);
    // The same pixels at another size: only the goal values may differ, not the image bytes.
    ASSERT_EQ(insertPicture(m_document, RCG_PICTURE_BITMAP, bitmap, 600, 300), 1);
    previous = SelectObject(memory, bitmap);
    FillRect(memory, &corner, blue);
    SelectObject(memory, previous);
    // The handle is the same as before while the pixels are not, so a cache that went by the
    // handle alone would repeat the red picture here.
    ASSERT_EQ(insertPicture(m_document, RCG_PICTURE_BITMAP, bitmap, 300, 150), 1);
    previous = SelectObject(memory, bitmap);
    FillRect(memory, &all, red);
    SelectObject(memory, previous);
    // The bitmap is all red again, so the fourth picture must match the first and not the one just
    // before it.
    ASSERT_EQ(insertPicture(m_document, RCG_PICTURE_BITMAP, bitmap, 300, 150), 1);
    DeleteObject(red);
    DeleteObject(blue);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);

    const std::string rtf = SavedText();
    std::vector<std::string> pictures;
    // Pictures stand in the file in the order they were inserted, so the indexes below follow the
    // four calls.
    for (size_t at = rtf.find("{\\pict"); at != std::string::npos; at = rtf.find("{\\pict", at + 1))
        pictures.push_back(PictureBytes(rtf, at));
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_NE(pictures[2], pictures[0]);
    EXPECT_EQ(pictures[3], pictures[0]);
    // A row takes 16 * 3 = 48 bytes, already a multiple of four, so it needs no padding. With one
    // colour throughout, the order of the rows does not matter either.
    std::vector<unsigned char> red16x8(16 * 3 * 8, 0);
    for (size_t at = 2; at < red16x8.size(); at += 3)
        red16x8[at] = 255; // blue, green, red
    EXPECT_EQ(pictures[0], PngImage::FromBgrRows(red16x8.data(), 16, 8));
    EXPECT_EQ(DecodedPixel(pictures[1], 14, 6), RGB(255, 0, 0));
    EXPECT_EQ(DecodedPixel(pictures[2], 14, 6), RGB(0, 0, 255));
    EXPECT_EQ(DecodedPixel(pictures[2], 2, 2), RGB(255, 0, 0));
    EXPECT_EQ(DecodedPixel(pictures[3], 14, 6), RGB(255, 0, 0));
}

TEST_F(DocumentWriterTest, ABitmapStillSelectedIntoAContextIsRead)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    RECT all = {0, 0, 8, 8};
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    FillRect(memory, &all, green);
    // A bitmap can be selected into only one memory context at a time, so this fails if the writer
    // has to select it into a context of its own to read it.
    EXPECT_EQ(insertPicture(m_document, RCG_PICTURE_BITMAP, bitmap, 100, 100), 1);
    SelectObject(memory, previous);
    DeleteObject(green);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    EXPECT_NE(SavedText().find("\\picw8\\pich8"), std::string::npos);
}

TEST_F(DocumentWriterTest, RefusesCallsOutOfOrderAndUnknownDocuments)
{
    EXPECT_EQ(insertPicture(m_document, RCG_PICTURE_BITMAP, nullptr, 100, 100), 0);
    EXPECT_EQ(beginSection(m_document, 2), 0);
    EXPECT_EQ(endSection(m_document), 0);
    EXPECT_EQ(endRow(m_document), 0);
    EXPECT_EQ(beginCell(m_document), 0); // a row without cells
    // From here the row is open but has no cell, a state in which text and page breaks have no
    // place to go and must be refused.
    beginRow(m_document, 0, 0, 1024, 0, 0);
    EXPECT_EQ(appendText(m_document, "outside any cell"), 0);
    EXPECT_EQ(pageBreak(m_document, RCG_BREAK_PAGE), 0);
    // The first number is the cell's right edge; at 0 the cell would have no width.
    EXPECT_EQ(defineCell(m_document, 0, 0, 0, 0xFFFFFF, 0, 0, 0, 0, 0), 0);

    RcgDocument freed = create();
    ASSERT_EQ(freeDocument(freed), 1);
    // The handle now points to a document that no longer exists. It must be recognised as such and
    // answered with 0, and a second free must not release it again.
    EXPECT_EQ(appendText(freed, "stale"), 0);
    EXPECT_EQ(freeDocument(freed), 0);
    // The address of a local int is valid memory but no document, so the library has to tell the
    // two apart without using the int as one.
    int notADocument = 0;
    EXPECT_EQ(appendText(&notADocument, "foreign"), 0);
}

TEST_F(DocumentWriterTest, AFailedSaveLeavesTheFileThatWasThere)
{
    appendText(m_document, "new report");
    // Three targets that cannot be written: a folder that does not exist, a name with characters
    // Windows forbids, and an empty path. The document must survive each refusal, because the same
    // one is saved successfully further down.
    EXPECT_EQ(save(m_document, m_folder.File("missing\\report.rtf").c_str()), 0);
    EXPECT_EQ(save(m_document, m_folder.File("re|port?.rtf").c_str()), 0);
    EXPECT_EQ(save(m_document, ""), 0);

    const std::string kept = m_folder.Write("kept.rtf", "the old report");
    // The read-only attribute stops the old file from being replaced, so the save gets as far as
    // an existing target and fails there.
    SetFileAttributesA(kept.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(save(m_document, kept.c_str()), 0);
    EXPECT_EQ(TempFolder::Read(kept), "the old report");
    // With the attribute cleared, the same document can replace the file, which shows that the
    // refusals cost it none of its text.
    SetFileAttributesA(kept.c_str(), FILE_ATTRIBUTE_NORMAL);

    ASSERT_EQ(save(m_document, kept.c_str()), 1);
    EXPECT_EQ(RtfPlainText(TempFolder::Read(kept)), "new report\n");
    WIN32_FIND_DATAA found;
    // The search finds at least kept.rtf, so the loop may look at a result before asking for the
    // next. Directories, among them "." and "..", are not counted.
    HANDLE search = FindFirstFileA(m_folder.File("*").c_str(), &found);
    int files = 0;
    do
        files += (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? 1 : 0;
    while (FindNextFileA(search, &found));
    FindClose(search);
    EXPECT_EQ(files, 1) << "no staging file is left behind";
}
} // namespace DocumentWriterTests
