// Where a report goes: rows, lines, rules, tables, pictures and pages, whatever the medium. The report
// writers reach the current device through PrintContext; the printer and the document file implement
// it. The operations keep this order, which the devices' tables of operations follow.
#pragma once
#include <windows.h>

#include "CDC.h"
#include "CString.h"

class PrintSettings;

class COutputDevice
{
public:
    // construction
    COutputDevice() = default;
    COutputDevice(const COutputDevice&) = delete;
    COutputDevice& operator=(const COutputDevice&) = delete;

    // operations, in slot order
    virtual int BeginDocument(PrintSettings* settings) = 0; // 1 when the document is open
    virtual int EndDocument() = 0;
    virtual int PrintTextIdValueInFont(int textId, const CString& value, LOGFONTA font, int column) = 0;
    virtual int PrintTextIdValueInFace(int textId, const CString& value, const CString& faceName, int column,
                                       int charset) = 0;
    virtual int PrintLabelValueInFace(const CString& label, const CString& value, const CString& faceName,
                                      int column, int charset) = 0;
    virtual int PrintTextIdValue(int textId, const CString& value, int column) = 0;
    virtual int PrintLabelValue(const CString& label, const CString& value, int column) = 0;
    virtual int PrintTextIdLine(int textId, int indent) = 0;
    virtual int PrintTextLine(const CString& text, int indent) = 0;
    // The bitmap at its size times zoom, through DrawBitmap; 0 for a null bitmap.
    virtual int DrawPicture(HBITMAP bitmap, float zoom, int alignment);
    // Answers the number of lines the picture took.
    virtual int DrawBitmap(HBITMAP bitmap, CDC* source, const SIZE* bitmapSize, const SIZE* drawSize,
                           int alignment) = 0;
    virtual int DrawRule(int kind) = 0; // 1 single, 3 double above, any other double below
    virtual int BeginTable() = 0;
    virtual int EndTable() = 0;
    virtual int GetFontHeight() { return m_FontHeight; }
    virtual int ReservedQuery() { return 0; }
    virtual int NewLines(int count) = 0; // answers the current line
    virtual int NewPage() = 0;
    virtual ~COutputDevice();

protected:
    // A report text by its number from the string resources, empty without them.
    static CString PrintText(int textId);

    // The page layout a device keeps: character counts are bytes of the ANSI code page, positions are
    // device units.
    int m_DocumentOpen = 0;
    int m_LabelColumnWidth = 0; // characters
    int m_TableTop = 0;
    int m_TableOpen = 0;
    float m_Scale = 0.0f; // device units per screen pixel
    int m_PageNumber = 0;
    int m_CurrentLine = 0;
    int m_PrintableWidth = 0;
    int m_PrintableHeight = 0;
    int m_LinesPerPage = 0;
    int m_CharactersPerLine = 0;
    int m_LineHeight = 0;
    int m_AverageCharWidth = 0;
    int m_MaximumCharWidth = 0;
    int m_TopOffset = 0;
    int m_LeftMargin = 0;
    RECT m_LayoutRect = {0, 0, 0, 0};
    CString m_HeaderText;
    int m_FontHeight = 0;
};

// The rule kinds of DrawRule.
constexpr int RULE_SINGLE = 1;
constexpr int RULE_DOUBLE_BELOW = 2;
constexpr int RULE_DOUBLE_ABOVE = 3;

// The picture alignments of DrawBitmap and DrawPicture.
constexpr int ALIGN_LEFT = 0;
constexpr int ALIGN_CENTRE = 1;
constexpr int ALIGN_RIGHT = 3;

// DEFAULT_CHARSET for a face row without a character set of its own.
constexpr int CHARSET_UNSET = -1;
