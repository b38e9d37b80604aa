// The report in a Rich Text Format document file, written through the document writer library (its
// calls imported by ordinal). Every row is a two-cell table row at fixed twip edges, bordered only in
// table mode; page flow, wrapping and page numbers are the writer's. The device keeps the font, the
// picture scale and whether it stands at the top of a page, so that two page breaks in a row give one.
#pragma once

#include "COutputDevice.h"
#include "DocumentWriterLibrary.h"

class CDocumentOutputDevice : public COutputDevice
{
public:
    // construction: the writer library by its file name
    explicit CDocumentOutputDevice(const char* writerLibrary = "RCG32.dll");
    // A document never ended (its begin failed) is freed unsaved, so no empty report replaces a file.
    ~CDocumentOutputDevice() override;

    // operations
    int BeginDocument(PrintSettings* settings) override;
    // 1 when the document was saved to the document path, 0 when the save failed.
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
    int GetFontHeight() override { return m_fontSize; }
    int NewLines(int count) override;
    int NewPage() override;

    // attributes, for the tests
    int FontSize() const { return m_fontSize; }
    int StyleFlags() const { return m_styleFlags; }
    const char* FaceName() const { return m_faceName; }
    float Scale() const { return m_Scale; }
    int PrintableWidth() const { return m_PrintableWidth; }
    bool AtTopOfPage() const { return m_topOfPage != 0; }

private:
    void ReadScreenResolution();
    int FetchProjectAnswerAndScale();
    void TakeReportFont(const LOGFONTA& font);
    void BuildHeader();
    void WritePageHeader();
    void WritePageFooter();
    void SelectDeviceFont(const char* faceName);
    // A two-cell row; the value cell in the given face, with a character set unless CHARSET_UNSET.
    void WriteRow(const CString& label, const CString& value, const CString& valueFace, int charset,
                  int indent);
    void WriteCell(const CString& text, const char* faceName, int charset);
    bool IsOpen() const { return m_document != nullptr; }

    DocumentWriterLibrary m_writer;
    CString m_writerLibrary;
    int m_fontSize = 14;
    RcgDocument m_document = nullptr;
    char m_faceName[128] = "";
    int m_styleFlags = 0;
    CString m_documentPath;
    int m_resolutionX = 96;
    int m_resolutionY = 96;
    int m_topOfPage = 1;
};
