#include "Format230/Documents/CLibraryScreenArchiveDocument230.h"

namespace ser230
{
namespace
{
constexpr uint32_t kFigureEnd = 0xFFFFFFFF;
constexpr uint32_t kTableEndWord = 4;
} // namespace

BOOL CLibraryScreenArchiveDocument230::ReadDocument(CArchive& ar)
{
    m_head = LibraryScreenHead();
    ar.ReadExact(&m_head, kHeadLength);
    const LibraryScreenHead& h = m_head;
    const uint32_t blockAfterTitle = sizeof m_sections.m_PictureListOffset + sizeof m_sections.m_AfterPicturesOffset;
    // The figure area follows the title and the block after it; the word 44 ends the object table.
    ExpectOrderedOffsets({kHeadLength, h.m_FigureOffset, h.m_LinkedTableOffset, h.m_PartOffset, h.m_EntryOffset,
                          h.m_EndOffset});
    if (h.m_FigureOffset < kHeadLength + blockAfterTitle)
        ThrowDamaged();
    ReadPaddedName(ar, m_name, h.m_FigureOffset - blockAfterTitle);
    m_sections = LibrarySectionOffsets();
    ar >> m_sections.m_PictureListOffset >> m_sections.m_AfterPicturesOffset;
    ExpectOrderedOffsets({h.m_EndOffset, m_sections.m_PictureListOffset});
    if (!ReadTaggedBlocks(h.m_FigureOffset, ar))
        return FALSE;
    ReadSeparator(ar, kFigureEnd);
    ExpectAt(ar, h.m_LinkedTableOffset);
    ReadLinkedTable(ar);
    ReadPartAreaWithoutScripts(ar, h.m_PartOffset, h.m_EntryOffset, h.m_EndOffset, kWordsAfterParts);
    SkipTo(ar, m_sections.m_PictureListOffset);
    ReadPictureList(ar);
    return TRUE;
}

void CLibraryScreenArchiveDocument230::ReadLinkedTable(CArchive& ar)
{
    const uint32_t tableBytes = m_head.m_PartOffset - m_head.m_LinkedTableOffset;
    if (tableBytes < kTableEndWord)
        ThrowDamaged();
    const size_t entries = (tableBytes - kTableEndWord) / sizeof(LinkedScreenEntry);
    // A format that bounds the table keeps every entry of it and refuses a longer one.
    const size_t most = m_format.MostScreenTableEntries();
    if (most != 0 && entries > most)
        ThrowDamaged();
    const size_t kept = most != 0 ? most : kKeptTableEntries;
    m_table.clear();
    for (size_t i = 0; i < entries; ++i)
    {
        LinkedScreenEntry entry;
        ar.ReadExact(&entry, sizeof entry);
        if (m_table.size() < kept)
            m_table.push_back(entry);
    }
    SkipTo(ar, m_head.m_PartOffset); // the table's word and the bytes of an entry cut short
}

void CLibraryScreenArchiveDocument230::ReadPictureList(CArchive& ar)
{
    m_pictures.clear();
    // A list cut short ends in the archive's end of file.
    const auto fileEnd = static_cast<uint32_t>(Image().GetLength());
    for (;;)
    {
        PictureReference picture;
        ar >> picture.m_Number;
        if (picture.m_Number == 0)
            return;
        ar >> picture.m_Value1 >> picture.m_Value2 >> picture.m_Value3;
        ReadPaddedName(ar, picture.m_FileName, fileEnd);
        m_pictures.push_back(picture);
    }
}
} // namespace ser230
