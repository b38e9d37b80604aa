// The library screen of format 2.30 (screen kind 2): the landed library screen's document, reading the
// 2.30 layout. Its 48-byte head keeps the offsets of a base screen's (the version in bytes 20 to 22, no
// script list); the title is followed by 8 bytes, the offset of the picture list and a word carried; the
// linked-screen table holds any number of whole entries (the document keeps the first five, the request
// none); three words follow the part area, the object table runs up to the head's word 44, and the
// picture list stands at its offset: entries of a number, three values and a padded name, up to a number
// 0. Its pictures go to the picture manager.
#pragma once
#include "Documents/CLibraryScreenArchiveDocument.h"

namespace ser230
{
class CLibraryScreenArchiveDocument230 : public CLibraryScreenArchiveDocument
{
public:
    // The 2.30 head, its offsets and the table places the document keeps.
    static constexpr uint32_t kHeadLength = 48;
    static constexpr size_t kKeptTableEntries = 5;
    static constexpr uint32_t kWordsAfterParts = 3;

    using CLibraryScreenArchiveDocument::CLibraryScreenArchiveDocument;

private:
    BOOL ReadDocument(CArchive& ar) override;
    void ReadLinkedTable(CArchive& ar);
    void ReadPictureList(CArchive& ar);
};
} // namespace ser230
