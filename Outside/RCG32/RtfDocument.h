// One Rich Text Format document under construction. The body is appended to a temporary file as the
// calls arrive, so a report of any length costs the same per row; the font and colour tables, known
// only at the end, are written before it when the document is saved. Saving writes a new file beside
// the target and moves it over the target only when complete, so a failed save leaves the old file.
#pragma once
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "EncodedPictureCache.h"

class RtfDocument
{
public:
    // construction
    RtfDocument();
    ~RtfDocument();
    RtfDocument(const RtfDocument&) = delete;
    RtfDocument& operator=(const RtfDocument&) = delete;
    // False when the body's temporary file could not be made.
    bool IsUsable() const { return m_body != nullptr; }

    // operations, each answering false when refused
    bool Prepare();
    bool BeginSection(int kind);
    bool EndSection();
    bool BeginBody();
    bool ResetParagraph();
    bool SelectFont(const char* face, int size, int style, int charset);
    bool FormatParagraph(int code);
    bool AppendText(const char* text);
    bool InsertPageNumber();
    bool BeginRow(int left, int gap);
    bool DefineCell(int rightEdge, COLORREF background, const int borders[4]);
    bool BeginCell();
    bool BeginCellParagraph();
    bool EndCell();
    bool EndRow();
    bool PageBreak();
    bool InsertPicture(HBITMAP bitmap, int width, int height);
    bool Save(const char* path);

    // The character set of the system's code page, which fonts without their own get.
    static int SystemCharset();

private:
    struct Font
    {
        std::string face;
        int charset;
    };
    enum class Place
    {
        Body,
        Section, // a page header or footer
        Row,     // between the row's start and its first cell
        Cell,
        BetweenCells,
    };

    void Write(const std::string& text);
    int FontIndex(const std::string& face, int charset);
    int ColourIndex(COLORREF colour);
    void EndOpenParagraph();
    std::string CurrentRun() const;
    std::string Prolog() const;
    bool CopyBodyTo(FILE* target);
    bool InTable() const
    {
        return m_place == Place::Row || m_place == Place::Cell || m_place == Place::BetweenCells;
    }

    FILE* m_body = nullptr;
    std::string m_bodyPath;
    std::string m_pending; // body text not yet in the file
    std::vector<Font> m_fonts;
    std::vector<COLORREF> m_colours;
    Place m_place = Place::Body;
    Place m_placeBeforeSection = Place::Body;
    int m_font = -1;
    int m_fontSize = 12;
    int m_fontStyle = 0;
    bool m_paragraphHasText = false;
    bool m_rowHasCells = false;
    EncodedPictureCache m_pictures;
};
