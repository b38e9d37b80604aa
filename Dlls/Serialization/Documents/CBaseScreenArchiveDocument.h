// The document of a base screen (screen kind 0): the 56-byte header, the name, and the table of up to
// five linked screens with their positions beside the screen itself (a format may read a table of any
// size), around the common sections.
#pragma once
#include <vector>

#include "Documents/CScreenArchiveDocument.h"
#include "Documents/ScreenHeader.h"

class CBaseScreenArchiveDocument : public CScreenArchiveDocument
{
public:
    static constexpr int kTablePlaces = 6; // the screen itself and five linked screens

    // construction
    explicit CBaseScreenArchiveDocument(ScreenDocumentHost& host,
                                         const ScreenDocumentFormat& format = Format470Documents())
        : CScreenArchiveDocument(host, format)
    {
    }

    // overridables
    BOOL Save(ScreenFileRequest* request) override;
    // The first row names the base screen and its number; a failed object row answers 0 where the
    // format says so.
    BOOL ExportTexts(ScreenFileRequest* request, int passThrough, CCsvFile* csv, int format) override;
    BOOL ImportTexts(ScreenFileRequest* request, int context, CCsvFile* csv, int format) override;

    // The request's linked screens from a stored table: the entry of the screen's own number gives its
    // place (OwnIndex), every other entry is a linked screen.
    static void GiveLinkedScreens(ScreenFileRequest& request, const LinkedScreenEntry* table, int count,
                                  int16_t ownNumber);

private:
    // Fills the header and the table from the request; a table that would overflow is refused.
    BOOL FillHeader();
    BOOL FillLinkedTable();
    void ComputeOffsets();
    void WriteDocument(CArchive& ar);
    BOOL ReadDocument(CArchive& ar) override;
    void ReadLinkedTable(CArchive& ar, uint32_t tableBytes);
    void ApplyToRequest() override;

    ScreenHeader m_header;
    CString m_name;
    std::vector<LinkedScreenEntry> m_table;
    int32_t m_tableCount = 0;
};
