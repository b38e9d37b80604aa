// The document writer "RCG32.dll": a Rich Text Format document built by calls imported by ordinal.
// Every call but the creation takes the document first and answers 1 when done, 0 when refused (an
// unknown document, an argument out of range, a call out of order); a refused call writes nothing.
#pragma once
#include <windows.h>

using RcgDocument = void*;

namespace DocumentWriter
{
// The ordinals, each with its function type.
enum Ordinal : int
{
    RCG_SAVE = 10,                 // (path): writes the document to the file; a read-only or unwritable
                                   // target is refused and stays as it was
    RCG_FREE = 12,                 // (): frees the document without saving it
    RCG_SELECT_FONT = 13,          // (face, size in points, style flags, reserved)
    RCG_APPEND_TEXT = 15,          // (zero-terminated text): "\r\n", a lone CR or LF starts a paragraph
    RCG_BEGIN_BODY = 16,           // (): body text follows the page header and footer
    RCG_BEGIN_CELL_PARAGRAPH = 18, // (): the paragraph of the cell begun last
    RCG_RESET_PARAGRAPH = 19,      // (): ends the paragraph written so far, plain format after it
    RCG_FORMAT_PARAGRAPH = 22,     // (format code, RCG_PARAGRAPH_...)
    RCG_PREPARE = 28,              // (): before anything is written
    RCG_BEGIN_ROW = 32,            // (left edge, cell gap, row flags, reserved, reserved) in twips
    RCG_BEGIN_CELL = 33,           // ()
    RCG_END_CELL = 34,             // ()
    RCG_END_ROW = 35,              // ()
    RCG_BEGIN_SECTION = 36,        // (RCG_SECTION_...)
    RCG_END_SECTION = 37,          // ()
    RCG_BREAK = 49,                // (RCG_BREAK_PAGE)
    RCG_DEFINE_CELL = 53,          // (right edge, reserved, reserved, background RGB, left, top, right,
                                   //  bottom border widths in twips, reserved)
    RCG_INSERT_FIELD = 54,         // (RCG_FIELD_PAGE_NUMBER)
    RCG_INSERT_PICTURE = 55,       // (RCG_PICTURE_BITMAP, bitmap handle, width, height in twips)
    RCG_SELECT_FONT_CHARSET = 64,  // (face, size, style flags, reserved, character set)
    RCG_CREATE = 2,                // (): a new, empty document, null when none can be made
};

constexpr int RCG_SECTION_PAGE_HEADER = 1;
constexpr int RCG_SECTION_PAGE_FOOTER = 5;
constexpr int RCG_STYLE_BOLD = 2;
constexpr int RCG_STYLE_ITALIC = 4;
// A paragraph format code: the alignment in its two low bits, the table-cell flag.
constexpr int RCG_PARAGRAPH_ALIGNMENT_MASK = 3;
constexpr int RCG_PARAGRAPH_LEFT = 0;
constexpr int RCG_PARAGRAPH_CENTRE = 1;
constexpr int RCG_PARAGRAPH_RIGHT = 2;
constexpr int RCG_PARAGRAPH_IN_TABLE = 0x4000;
constexpr int RCG_BREAK_PAGE = 2;
constexpr int RCG_FIELD_PAGE_NUMBER = 1;
// The picture is a bitmap handle that stays the caller's: the writer copies its pixels at once.
constexpr int RCG_PICTURE_BITMAP = 8;

using CreateFn = RcgDocument (*)();
using DocumentFn = int (*)(RcgDocument);
using IntFn = int (*)(RcgDocument, int);
using TextFn = int (*)(RcgDocument, const char*);
using SelectFontFn = int (*)(RcgDocument, const char* face, int size, int style, int reserved);
using SelectFontCharsetFn = int (*)(RcgDocument, const char* face, int size, int style, int reserved,
                                    int charset);
using BeginRowFn = int (*)(RcgDocument, int left, int gap, int flags, int reserved1, int reserved2);
using DefineCellFn = int (*)(RcgDocument, int rightEdge, int reserved1, int reserved2, COLORREF background,
                             int left, int top, int right, int bottom, int reserved3);
using InsertPictureFn = int (*)(RcgDocument, int format, HBITMAP bitmap, int width, int height);
} // namespace DocumentWriter
