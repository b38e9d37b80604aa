// The printer device's surface without a printer: a memory DC for fonts and drawing, a page of given
// size and resolution for the layout, and a count of the documents and pages. It keeps what was drawn
// where, so the layout can be checked line by line.
#pragma once

#include <string>
#include <vector>

#include "PrinterSurface.h"

class MemoryPageSurface : public PrinterSurface
{
public:
    struct Page
    {
        int width = 2480; // an A4 sheet at 300 dots per inch
        int height = 3508;
        int dotsPerInch = 300;
        int physicalOffsetY = 0;
    };
    // One drawn item: "text", "label", "line" or "picture", its position and text or size.
    struct Item
    {
        std::string kind;
        int page = 0;
        int x = 0;
        int y = 0;
        int x2 = 0; // end of a line, width of a picture
        int y2 = 0;
        std::string text;
        int fontHeight = 0; // of the font a text was written in
    };

    explicit MemoryPageSurface(const Page& page, bool keepItems = true) : m_page(page), m_keepItems(keepItems)
    {
    }

    bool CreateContext(const PrintSettings& settings) override;
    int GetDeviceCaps(int index) override;
    int StartDocument(LPCSTR documentName) override;
    int EndDocument() override;
    int AbortDocument() override;
    int StartPage() override;
    int EndPage() override;
    void WriteText(int x, int y, const CString& text) override;
    void WriteLabel(const CString& text, RECT& rect, UINT format) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void StretchDIBits(int x, int y, int width, int height, int sourceWidth, int sourceHeight,
                       const void* bits, const BITMAPINFO& info) override;

    // attributes
    const std::vector<Item>& Items() const { return m_items; }
    int Pages() const { return m_pagesEnded; }
    int Documents() const { return m_documents; }
    int Aborted() const { return m_aborted; }
    bool PageOpen() const { return m_pageOpen; }
    // What StartDocument answers (StartDoc's answer; 1 unless a test says otherwise).
    void SetStartAnswer(int answer) { m_startAnswer = answer; }
    void SetCreateFails(bool fails) { m_createFails = fails; }

private:
    void Keep(Item item);

    Page m_page;
    bool m_keepItems;
    std::vector<Item> m_items;
    int m_pagesStarted = 0;
    int m_pagesEnded = 0;
    int m_documents = 0;
    int m_aborted = 0;
    bool m_pageOpen = false;
    int m_startAnswer = 1;
    bool m_createFails = false;
};
