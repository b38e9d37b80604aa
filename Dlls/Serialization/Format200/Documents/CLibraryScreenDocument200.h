// The library screen of format 2.00 (screen kind 2): the base screen's sections (its entry table kept
// in the document only), then at the tail offset pairs of 32-bit values ended by a single 0, and the
// names of the pictures the screen uses: a 16-bit count and the names, each ended by a zero byte. The
// request takes the header's colour, number, mode, width and height; the title stays in the document.
// Once read, the names go to the picture manager (WM_PIC_TAKE_SCREEN_PICTURES), and the numbers it
// gives them are the screen's picture numbers while its records are handed over: the document keeps
// them for this load only and gives them to its records that show pictures.
#pragma once
#include <vector>

#include "CString.h"
#include "Format200/Documents/CScreenDocument200.h"
#include "Format200/Records/PictureRenumbering200.h"

namespace ser200
{
class CLibraryScreenDocument200 : public CScreenDocument200
{
public:
    CLibraryScreenDocument200(ScreenDocumentHost& host, const ScreenDocumentFormat& format)
        : CScreenDocument200(host, format)
    {
        m_header = ScreenHeader(ScreenHeader::kBaseScreenMark);
        m_header.m_Reserved40 = 0xFFFF;
    }

    BOOL Load(ScreenFileRequest* request) override;

    // attributes
    const std::vector<CString>& PictureNames() const { return m_pictureNames; }
    PictureRenumbering& PictureNumbers() { return m_pictureNumbers; }

private:
    BOOL ReadDocument(CArchive& ar) override;
    void ReadPictureTail(CArchive& ar);
    CString ReadPictureName(CArchive& ar);
    void ApplyToRequest() override;
    void TakeScreenPictures();
    void GivePictureNumbersToRecords();

    std::vector<CString> m_pictureNames;
    PictureRenumbering m_pictureNumbers;
};
} // namespace ser200
