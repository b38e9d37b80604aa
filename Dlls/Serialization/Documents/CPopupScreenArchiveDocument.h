// The document of a popup screen (screen kind 1): the popup header with its title, option bits,
// percentage and mode, the title text, and the common sections without a linked-screen table.
#pragma once
#include "Documents/CScreenArchiveDocument.h"
#include "Documents/ScreenHeader.h"

class CPopupScreenArchiveDocument : public CScreenArchiveDocument
{
public:
    // construction
    explicit CPopupScreenArchiveDocument(ScreenDocumentHost& host,
                                         const ScreenDocumentFormat& format = Format470Documents())
        : CScreenArchiveDocument(host, format)
    {
    }

    // overridables
    BOOL Save(ScreenFileRequest* request) override;
    // The first row names the popup and its number, and in the text table also its title: a text
    // with its font's kind, or a message by its number. A failed object row answers 0
    // where the format says so.
    BOOL ExportTexts(ScreenFileRequest* request, int passThrough, CCsvFile* csv, int format) override;
    // The title read back goes to the request only once the whole table was read.
    BOOL ImportTexts(ScreenFileRequest* request, int context, CCsvFile* csv, int format) override;

    // The number in front of the last "%" of a percentage text, cut to 8 bits; 0 without "%".
    static uint8_t PercentageOf(const CString& text);
    // The number the text before its last "%" starts with (leading spaces and a sign allowed, up to the
    // first other character), cut to 8 bits; 0 without "%" or without a number there.
    static uint8_t LeadingPercentageOf(const CString& text);

private:
    struct Title
    {
        uint32_t fromMessage = 0;
        uint32_t font = 0;
        uint32_t message = 0;
        CString text;
    };
    void WriteTitleCells(const ScreenFileRequest& request, CCsvFile& csv);
    BOOL ReadTitleCells(CCsvFile& csv, Title& title);
    void NewHeader();
    void FillHeader();
    uint8_t OptionBits();
    void ComputeOffsets();
    void WriteDocument(CArchive& ar);
    BOOL ReadDocument(CArchive& ar) override;
    void ApplyToRequest() override;

    PopupScreenHeader m_header;
    CString m_title; // as written: empty when the title is a message
};
