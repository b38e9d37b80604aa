// The base screen of format 2.00 (screen kind 0): header and title, figure area, entry table (at most
// five linked screens, the screen itself among them), part area, part index and the tail of address
// entries. The request takes the title as the screen's name and the table's screens as its linked
// screens; the header's width and height are not the screen's in this format.
#pragma once
#include "Format200/Documents/CScreenDocument200.h"

namespace ser200
{
class CBaseScreenDocument200 : public CScreenDocument200
{
public:
    CBaseScreenDocument200(ScreenDocumentHost& host, const ScreenDocumentFormat& format)
        : CScreenDocument200(host, format)
    {
        m_header = ScreenHeader(ScreenHeader::kBaseScreenMark);
    }

protected:
    BOOL ReadDocument(CArchive& ar) override;
    // The header, the title and the entry table, past the figure area.
    BOOL ReadListedHead(CArchive& ar) override;
    void ApplyToRequest() override;
};
} // namespace ser200
