// The report on a printer: pages of fixed lines in the report font, a header line with the project and
// the date, two empty lines, numbered body lines and a footer with the page number. A row is a text
// line or a label and a value in a label column of fixed width; long values and values with line
// breaks continue on further lines of the value column, never cutting a double-byte character. It draws
// through its PrinterSurface, so the same layout runs on a memory DC.
#pragma once

#include <memory>

#include "COutputDevice.h"
#include "PrinterSurface.h"

class CPrinterOutputDevice : public COutputDevice
{
public:
    // construction
    explicit CPrinterOutputDevice(std::unique_ptr<PrinterSurface> surface);
    ~CPrinterOutputDevice() override;

    // operations
    int BeginDocument(PrintSettings* settings) override;
    int EndDocument() override;
    int PrintTextIdValueInFont(int textId, const CString& value, LOGFONTA font, int column) override;
    int PrintTextIdValueInFace(int textId, const CString& value, const CString& faceName, int column,
                               int charset) override;
    int PrintLabelValueInFace(const CString& label, const CString& value, const CString& faceName, int column,
                              int charset) override;
    int PrintTextIdValue(int textId, const CString& value, int column) override;
    int PrintLabelValue(const CString& label, const CString& value, int column) override;
    int PrintTextIdLine(int textId, int indent) override;
    int PrintTextLine(const CString& text, int indent) override;
    int DrawBitmap(HBITMAP bitmap, CDC* source, const SIZE* bitmapSize, const SIZE* drawSize,
                   int alignment) override;
    int DrawRule(int kind) override;
    int BeginTable() override;
    int EndTable() override;
    int NewLines(int count) override;
    int NewPage() override;

    // attributes, for the tests and the benchmark
    PrinterSurface& Surface() { return *m_surface; }
    int PageNumber() const { return m_PageNumber; }
    int CurrentLine() const { return m_CurrentLine; }
    int LinesPerPage() const { return m_LinesPerPage; }
    int LineHeight() const { return m_LineHeight; }
    int CharactersPerLine() const { return m_CharactersPerLine; }
    int LabelColumnWidth() const { return m_LabelColumnWidth; }
    int LeftMargin() const { return m_LeftMargin; }
    int AverageCharWidth() const { return m_AverageCharWidth; }
    float Scale() const { return m_Scale; }

private:
    void ComputeMargins();
    int ComputeScale(); // answers the project manager's answer to the settings request
    void CreateReportFont(PrintSettings& settings);
    void ComputeLines();
    void BuildHeader();
    void ReadLabelColumnWidth();
    void StartNewPage();
    void EndCurrentPage();
    void NextLine();
    int RowY() const { return m_LineHeight * m_CurrentLine; }
    void SetRowLayout(int y);
    // The label and the value's lines; the special font (or null) is selected for the value's lines, or
    // only for its first row when the rest continues in the report font.
    void PrintRow(const CString& label, const CString& value, int column, HFONT valueFont,
                  bool valueFontOnFirstRowOnly = false);
    // The value column's lines of one value, the first beside a label already drawn.
    void PrintValueLines(CString value, bool firstBesideLabel);
    void PrintValueSegment(CString segment, bool& firstBesideLabel);
    int CutLength(const CString& text, int width) const;
    int ValueWidth() const;
    void DrawPixels(HBITMAP bitmap, CDC* source, int x, int width, int height);

    std::unique_ptr<PrinterSurface> m_surface;
    HFONT m_reportFont = nullptr;
    HGDIOBJ m_previousFont = nullptr;
    bool m_documentStarted = false;
    HGDIOBJ m_fontAfterFirstRow = nullptr; // put back once a value's first row is written
};
