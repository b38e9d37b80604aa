// The popup screen of format 2.00 (screen kind 1): header and title, figure area, part area, part index
// and the tail of address entries; no entry table. The request takes the title as the screen's name and
// the five popup flags from header byte 9 (bits 0, 3, 2, 1 and 4, in the flags' order).
#pragma once
#include "Format200/Documents/CScreenDocument200.h"

namespace ser200
{
class CPopupScreenDocument200 : public CScreenDocument200
{
public:
    CPopupScreenDocument200(ScreenDocumentHost& host, const ScreenDocumentFormat& format)
        : CScreenDocument200(host, format)
    {
        m_header = PopupScreenHeader();
    }

protected:
    BOOL ReadDocument(CArchive& ar) override;
    // The header and the title.
    BOOL ReadListedHead(CArchive& ar) override;
    void ApplyToRequest() override;

private:
    void ReadPopupHead(CArchive& ar);
};
} // namespace ser200
