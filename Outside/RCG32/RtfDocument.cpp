/*
 * Builds a Rich Text Format document from a sequence of calls. Body text gathers in m_pending and
 * spills to a temporary file, while fonts and colours enter their tables as they are used. Those
 * tables belong in front of the body, so Save writes the prolog first and copies the body after
 * it. m_place tracks the position: from Body into a Section and back, or through Row, Cell and
 * BetweenCells back to Body, and methods bound to a place return false elsewhere.
 * m_paragraphHasText records that a closing \par is still owed.
 */
#include "RtfDocument.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "PngImage.h"
#include "RtfText.h"

namespace
{
// Both the amount of pending text that triggers a write to the body file and the size of the copy
// buffer when saving.
constexpr size_t kFlushSize = 1 << 16;
constexpr int kDefaultSize = 12;
constexpr int kLargestSize = 1638; // half-points of a font size are at most 32767
constexpr int kHexPerLine = 64;
const char kDefaultFace[] = "Times New Roman";
constexpr int kStyleBold = 2;
constexpr int kStyleItalic = 4;
constexpr int kAlignmentMask = 3;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;
constexpr int kInTable = 0x4000;
// The page every document is laid out on (US Letter, one-inch margins above and below, 1.25 inches
// at the sides), and so the largest picture that fits in its text area.
const char kPageSetup[] = "\\paperw12240\\paperh15840\\margl1800\\margr1800\\margt1440\\margb1440\n";
// In twips, 1440 to the inch: 12240 - 3600 leaves 8640, or 6 inches. The height below leaves
// 12960, or 9 inches.
constexpr int kTextWidth = 12240 - 2 * 1800;
constexpr int kTextHeight = 15840 - 2 * 1440;
const char* const kBorderSides[4] = {"\\clbrdrl", "\\clbrdrt", "\\clbrdrr", "\\clbrdrb"};

// Gives the code page for text in a character set, such as 1251 for 204. The default character set
// names no code page of its own, so it gets the system's, as does one Windows cannot translate.
UINT CodePageOf(int charset)
{
    CHARSETINFO info = {};
    // With this flag the function takes the number itself in its pointer argument, hence the cast.
    if (charset != DEFAULT_CHARSET &&
        TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<uintptr_t>(charset)), &info,
                             TCI_SRCCHARSET))
        return info.ciACP;
    return GetACP();
}

std::string Number(int value)
{
    return std::to_string(value);
}

// The PNG image of the rows in hexadecimal digits, a line break after every kHexPerLine bytes; empty
// when the image cannot be made.
std::string HexOfPng(const std::vector<unsigned char>& rows, SIZE size)
{
    const std::string png = PngImage::FromBgrRows(rows.data(), size.cx, size.cy);
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    // Two digits a byte plus the line breaks: 100 bytes reserve 202 characters and use 201.
    hex.reserve(png.size() * 2 + png.size() / kHexPerLine + 1);
    for (size_t i = 0; i < png.size(); ++i)
    {
        // Without the unsigned type a byte such as 0x89 could be negative and the shift would give
        // an index outside the digits.
        const unsigned char byte = static_cast<unsigned char>(png[i]);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
        if ((i + 1) % kHexPerLine == 0)
            hex += '\n';
    }
    return hex;
}
} // namespace

RtfDocument::RtfDocument()
{
    char folder[MAX_PATH] = "";
    char path[MAX_PATH] = "";
    // GetTempFileNameA creates the file when its number argument is 0, which reserves the name. If
    // either call fails the document has no body file.
    if (GetTempPathA(MAX_PATH, folder) == 0 || GetTempFileNameA(folder, "rtf", 0, path) == 0)
        return;
    m_bodyPath = path;
    m_body = fopen(path, "w+b");
    // The first font entered gets index 0, the one the prolog's \deff0 names as the default.
    m_font = FontIndex(kDefaultFace, SystemCharset());
}

RtfDocument::~RtfDocument()
{
    // The file is closed first, as Windows does not delete one that is still open this way.
    if (m_body != nullptr)
        fclose(m_body);
    if (!m_bodyPath.empty())
        DeleteFileA(m_bodyPath.c_str());
}

int RtfDocument::SystemCharset()
{
    CHARSETINFO info = {};
    // The code page number itself travels in the pointer argument here; 1252, for instance, gives
    // character set 0.
    if (TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<uintptr_t>(GetACP())), &info,
                             TCI_SRCCODEPAGE))
        return static_cast<int>(info.ciCharset);
    return ANSI_CHARSET;
}

void RtfDocument::Write(const std::string& text)
{
    // Text below the threshold stays in memory, so Save has to write out the rest before it copies
    // the body file.
    m_pending += text;
    if (m_pending.size() >= kFlushSize)
    {
        fwrite(m_pending.data(), 1, m_pending.size(), m_body);
        m_pending.clear();
    }
}

// Returns the position of a face and character set, adding the pair if it is new. Entries are only
// appended, so an index already written into the body keeps its meaning. The same face in two
// character sets takes two entries.
int RtfDocument::FontIndex(const std::string& face, int charset)
{
    for (size_t i = 0; i < m_fonts.size(); ++i)
    {
        if (m_fonts[i].charset == charset && m_fonts[i].face == face)
            return static_cast<int>(i);
    }
    m_fonts.push_back({face, charset});
    return static_cast<int>(m_fonts.size() - 1);
}

int RtfDocument::ColourIndex(COLORREF colour)
{
    for (size_t i = 0; i < m_colours.size(); ++i)
    {
        if (m_colours[i] == colour)
            return static_cast<int>(i + 1); // entry 0 of the table is the automatic colour
    }
    m_colours.push_back(colour);
    return static_cast<int>(m_colours.size());
}

// The \par is written late, when something needs a new paragraph, so a paragraph that got no text
// does not leave an empty line.
void RtfDocument::EndOpenParagraph()
{
    if (m_paragraphHasText)
        Write("\\par\n");
    m_paragraphHasText = false;
}

// Opens a group that the caller must close with a brace. RTF counts font sizes in half-points, so
// size 12 becomes \fs24, and the final space ends the last control word.
std::string RtfDocument::CurrentRun() const
{
    std::string run = "{\\f" + Number(m_font) + "\\fs" + Number(m_fontSize * 2);
    if (m_fontStyle & kStyleBold)
        run += "\\b";
    if (m_fontStyle & kStyleItalic)
        run += "\\i";
    return run + " ";
}

// --- document and sections -----------------------------------------------------------------------

bool RtfDocument::Prepare()
{
    if (m_place != Place::Body)
        return false;
    Write("\\pard\\plain\n");
    return true;
}

bool RtfDocument::BeginSection(int kind)
{
    const char* group = kind == 1 ? "{\\header" : kind == 5 ? "{\\footer" : nullptr;
    if (group == nullptr || m_place != Place::Body)
        return false;
    // Must come before the group opens: the \par owed belongs to the body, and from here on the
    // flag speaks of the section's own paragraph.
    EndOpenParagraph();
    Write(std::string(group) + "\\pard\\plain\n");
    m_place = Place::Section;
    return true;
}

bool RtfDocument::EndSection()
{
    if (m_place != Place::Section)
        return false;
    Write(m_paragraphHasText ? "\\par}\n" : "}\n");
    m_paragraphHasText = false;
    m_place = Place::Body;
    return true;
}

bool RtfDocument::BeginBody()
{
    if (m_place != Place::Body)
        return false;
    Write("\\pard\\plain\n");
    return true;
}

// --- paragraphs and text -------------------------------------------------------------------------

bool RtfDocument::ResetParagraph()
{
    if (m_place == Place::Cell)
    {
        // \pard also clears the table membership, so \intbl has to follow it inside a cell.
        Write("\\pard\\intbl\\plain ");
        return true;
    }
    if (InTable())
        return false;
    EndOpenParagraph();
    Write("\\pard\\plain ");
    return true;
}

// Writes nothing; the choice takes effect with the next run. An empty face means the default one,
// a negative size counts by its amount, so -10 gives 10, and 0 gives 12.
bool RtfDocument::SelectFont(const char* face, int size, int style, int charset)
{
    if (face == nullptr)
        return false;
    const std::string name = face[0] != 0 ? face : kDefaultFace;
    m_font = FontIndex(name, charset);
    size = std::abs(size);
    m_fontSize = size == 0 ? kDefaultSize : (size > kLargestSize ? kLargestSize : size);
    m_fontStyle = style;
    return true;
}

bool RtfDocument::FormatParagraph(int code)
{
    if (m_place == Place::Row || m_place == Place::BetweenCells)
        return false;
    // The low two bits choose the alignment, and the value 3 falls to left like 0. Code 0x4001
    // inside a cell gives \qc\intbl.
    const int alignment = code & kAlignmentMask;
    std::string format = alignment == kAlignCentre ? "\\qc" : alignment == kAlignRight ? "\\qr" : "\\ql";
    if ((code & kInTable) != 0 && m_place == Place::Cell)
        format += "\\intbl";
    Write(format + " ");
    return true;
}

bool RtfDocument::AppendText(const char* text)
{
    if (text == nullptr || m_place == Place::Row || m_place == Place::BetweenCells)
        return false;
    if (text[0] == 0)
        return true;
    std::string run = CurrentRun();
    // Remembers where the text begins, so that a text which converts to nothing is dropped
    // together with its opened group.
    const size_t start = run.size();
    RtfText::Append(run, text, CodePageOf(m_fonts[m_font].charset));
    if (run.size() == start)
        return true;
    // The run is longer than five characters here, since its opening alone is. A text that ends
    // with its own paragraph break owes no further \par.
    const bool endsWithBreak = run.compare(run.size() - 5, 5, "\\par\n") == 0;
    m_paragraphHasText = !endsWithBreak;
    Write(run + "}");
    return true;
}

bool RtfDocument::InsertPageNumber()
{
    if (m_place == Place::Row || m_place == Place::BetweenCells)
        return false;
    // The last brace closes the group CurrentRun opened. The 1 is only the stored result, shown
    // until a reader works out the page number.
    Write(CurrentRun() + "{\\field{\\*\\fldinst{ PAGE }}{\\fldrslt{1}}}}");
    m_paragraphHasText = true;
    return true;
}

// --- tables --------------------------------------------------------------------------------------

bool RtfDocument::BeginRow(int left, int gap)
{
    if (m_place != Place::Body)
        return false;
    EndOpenParagraph();
    Write("\\trowd\\trgaph" + Number(gap) + "\\trleft" + Number(left));
    m_place = Place::Row;
    m_rowHasCells = false;
    return true;
}

bool RtfDocument::DefineCell(int rightEdge, COLORREF background, const int borders[4])
{
    if (m_place != Place::Row || rightEdge <= 0)
        return false;
    std::string cell;
    // A side gets border words only when its width is above zero.
    for (int side = 0; side < 4; ++side)
    {
        if (borders[side] > 0)
            cell += std::string(kBorderSides[side]) + "\\brdrs\\brdrw" + Number(borders[side]);
    }
    // \cellx ends a cell's definition, so borders and shading have to come before it. The mask
    // keeps the three colour bytes and drops the high byte of the COLORREF.
    cell += "\\clcbpat" + Number(ColourIndex(background & 0xFFFFFF)) + "\\cellx" + Number(rightEdge);
    Write(cell);
    m_rowHasCells = true;
    return true;
}

bool RtfDocument::BeginCell()
{
    // The first cell needs a row with at least one cell defined; later ones follow an ended cell.
    if ((m_place != Place::Row || !m_rowHasCells) && m_place != Place::BetweenCells)
        return false;
    if (m_place == Place::Row)
        Write("\n");
    m_place = Place::Cell;
    return true;
}

bool RtfDocument::BeginCellParagraph()
{
    if (m_place != Place::Cell)
        return false;
    Write("\\pard\\intbl\\plain ");
    return true;
}

bool RtfDocument::EndCell()
{
    if (m_place != Place::Cell)
        return false;
    // \cell ends the paragraph by itself, so no \par is owed afterwards.
    Write("\\cell\n");
    m_paragraphHasText = false;
    m_place = Place::BetweenCells;
    return true;
}

bool RtfDocument::EndRow()
{
    if (m_place != Place::BetweenCells)
        return false;
    // The \pard after the row takes the following text out of the table.
    Write("\\row\n\\pard\\plain\n");
    m_place = Place::Body;
    return true;
}

// --- breaks and pictures -------------------------------------------------------------------------

bool RtfDocument::PageBreak()
{
    if (m_place != Place::Body)
        return false;
    EndOpenParagraph();
    Write("\\page\n");
    // The break counts as content, so a \par is written before the next paragraph or at the end of
    // the document.
    m_paragraphHasText = true;
    return true;
}

bool RtfDocument::InsertPicture(HBITMAP bitmap, int width, int height)
{
    if (width <= 0 || height <= 0 || m_place == Place::Row || m_place == Place::BetweenCells)
        return false;
    // A picture larger than the text area shrinks to fit it, keeping its proportions.
    if (width > kTextWidth || height > kTextHeight)
    {
        // The smaller ratio makes both sides fit: 17280 by 12960 gives 0.5 and 1, and so 8640 by
        // 6480. The lower bound of 1 below keeps a very flat picture from ending up with height 0.
        const double shrink =
            std::min(static_cast<double>(kTextWidth) / width, static_cast<double>(kTextHeight) / height);
        width = std::max(1, static_cast<int>(width * shrink));
        height = std::max(1, static_cast<int>(height * shrink));
    }
    SIZE pixels = {0, 0};
    std::vector<unsigned char> rows;
    // The pixels are read and encoded before anything is written, so a bitmap that cannot be used
    // leaves the body as it was.
    if (!PngImage::ReadBgrRows(bitmap, pixels, rows))
        return false;
    const std::string hex = m_pictures.TextOf(std::move(rows), pixels, HexOfPng);
    if (hex.empty())
        return false;
    // \picw and \pich carry the pixels, \picwgoal and \pichgoal the size on the page in twips.
    Write("{\\pict\\pngblip\\picw" + Number(pixels.cx) + "\\pich" + Number(pixels.cy) + "\\picwgoal" +
          Number(width) + "\\pichgoal" + Number(height) + "\n");
    Write(hex);
    Write("}");
    m_paragraphHasText = true;
    return true;
}

// --- saving --------------------------------------------------------------------------------------

std::string RtfDocument::Prolog() const
{
    std::string prolog =
        "{\\rtf1\\ansi\\ansicpg" + Number(static_cast<int>(GetACP())) + "\\deff0\n{\\fonttbl";
    for (size_t i = 0; i < m_fonts.size(); ++i)
    {
        prolog +=
            "{\\f" + Number(static_cast<int>(i)) + "\\fnil\\fcharset" + Number(m_fonts[i].charset) + " ";
        std::string face = m_fonts[i].face;
        // A semicolon ends a font entry, so one inside the face name would cut the name short.
        face.erase(std::remove(face.begin(), face.end(), ';'), face.end());
        RtfText::Append(prolog, face.c_str(), CodePageOf(m_fonts[i].charset));
        prolog += ";}";
    }
    // The lone semicolon is entry 0, the automatic colour, which is why ColourIndex starts at 1.
    prolog += "}\n{\\colortbl;";
    for (COLORREF colour : m_colours)
        prolog += "\\red" + Number(GetRValue(colour)) + "\\green" + Number(GetGValue(colour)) + "\\blue" +
                  Number(GetBValue(colour)) + ";";
    return prolog + "}\n" + kPageSetup;
}

bool RtfDocument::CopyBodyTo(FILE* target)
{
    if (fflush(m_body) != 0 || fseek(m_body, 0, SEEK_SET) != 0)
        return false;
    std::vector<char> buffer(kFlushSize);
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), m_body)) > 0)
    {
        if (fwrite(buffer.data(), 1, read, target) != read)
            return false;
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    const bool whole = ferror(m_body) == 0;
    // Returns to the end so that later writes append to the body and the document can be saved
    // again.
    fseek(m_body, 0, SEEK_END);
    return whole;
}

bool RtfDocument::Save(const char* path)
{
    if (path == nullptr || path[0] == 0 || !IsUsable())
        return false;
    // A read-only file stays as it is, whatever the file system would allow a replacing move.
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        return false;
    // The pending text has to reach the body file before the copy.
    fwrite(m_pending.data(), 1, m_pending.size(), m_body);
    m_pending.clear();

    // The new file is written beside the target, so that the move over it stays on one volume.
    std::string folder(path);
    const size_t slash = folder.find_last_of("\\/");
    folder = slash == std::string::npos ? "." : folder.substr(0, slash + 1);
    char staging[MAX_PATH] = "";
    // This call creates the staging file, so each failure after it has to delete that file again.
    if (GetTempFileNameA(folder.c_str(), "rtf", 0, staging) == 0)
        return false;
    FILE* target = fopen(staging, "wb");
    bool written = target != nullptr;
    if (written)
    {
        const std::string prolog = Prolog();
        // The closing brace goes only to the target and never to the body file, so the body stays
        // open for more text after a save.
        written = fwrite(prolog.data(), 1, prolog.size(), target) == prolog.size() && CopyBodyTo(target) &&
                  fputs(m_paragraphHasText ? "\\par}\n" : "}\n", target) >= 0;
        // fclose stands first so that the file is closed even after a failed write. It can fail
        // itself while flushing, and the file must be closed before it is moved.
        written = fclose(target) == 0 && written;
    }
    if (written && MoveFileExA(staging, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileA(staging);
    return false;
}
