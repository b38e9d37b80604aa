// The library screen of format 2.20 (screen kind 2): the base screen's sections, but for two 32-bit
// values after the title (the offset of the picture list and a value kept), a third word after the two
// behind the part records, and the picture list at its offset: items of a 16-bit picture number, three
// 16-bit values and the name padded with zero bytes to a multiple of 4, up to a number 0. The request
// takes the header's colour, number, mode, width and height; the title stays in the document. Once
// read, the list goes to the picture manager as one library of the pictures, by number and name (the
// records keep their stored numbers: 2.20 renumbers no picture).
#pragma once
#include <cstdint>
#include <vector>

#include "CString.h"
#include "Format200/Documents/CScreenDocument200.h"

namespace ser220
{
struct LibraryPictureItem
{
    uint16_t number = 0;
    uint16_t values[3] = {};
    CString name;
};

class CLibraryScreenDocument220 : public ser200::CScreenDocument200
{
public:
    CLibraryScreenDocument220(ScreenDocumentHost& host, const ScreenDocumentFormat& format)
        : CScreenDocument200(host, format)
    {
        m_header = ScreenHeader(ScreenHeader::kBaseScreenMark);
        m_header.m_Reserved40 = 0xFFFF;
    }

    BOOL Load(ScreenFileRequest* request) override;

    // attributes
    const std::vector<LibraryPictureItem>& PictureItems() const { return m_pictures; }
    uint32_t PictureListOffset() const { return m_pictureListOffset; }

private:
    // The words between the title and the figure records, and after the part records.
    static constexpr uint32_t kWordsAfterTitle = 2;
    static constexpr uint32_t kWordsAfterParts = 3;

    BOOL ReadDocument(CArchive& ar) override;
    void ReadPictureList(CArchive& ar);
    void ApplyToRequest() override;
    void GivePicturesToPictureManager();

    uint32_t m_pictureListOffset = 0;
    uint32_t m_valueAfterTitle = 0;
    std::vector<LibraryPictureItem> m_pictures;
};
} // namespace ser220
