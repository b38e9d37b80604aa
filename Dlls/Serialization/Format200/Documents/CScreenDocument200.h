// What the three screen documents of format 2.00 share: the 48-byte header and its title, the figure
// area with its end value, the entry table of base and library screens, the part area and the part
// index read through the common sections, and the header fields every kind gives the request. The
// file is read front to back; every header offset must stand where the section before it ends, and a
// file that breaks the layout loads nothing (the load answers 0 and hands nothing over). A 2.00 screen
// is never written: the save answers 0 and leaves the file.
#pragma once
#include <cstdint>
#include <vector>

#include "Documents/CScreenArchiveDocument.h"
#include "Documents/ScreenHeader.h"
#include "Format200/Documents/IStoredScreenSize.h"

namespace ser200
{
class CScreenDocument200 : public CScreenArchiveDocument, public IStoredScreenSize
{
public:
    // The entry table holds at most five entries.
    static constexpr uint32_t kMostTableEntries = 5;

    CScreenDocument200(ScreenDocumentHost& host, const ScreenDocumentFormat& format)
        : CScreenArchiveDocument(host, format)
    {
    }

    BOOL Save(ScreenFileRequest*) override { return FALSE; }
    // Every load starts without a library screen's picture numbers.
    BOOL Load(ScreenFileRequest* request) override;
    // The load of what a screen list takes of the file (the head, the title, a base screen's linked
    // screens), without the figure and part records; the request is filled as the whole load fills it.
    BOOL LoadHead(ScreenFileRequest* request);

    // attributes
    // The 32-bit value after the figure records (-1 where the area ends at its end byte).
    uint32_t FigureEndValue() const { return m_figureEndValue; }
    const std::vector<LinkedScreenEntry>& TableEntries() const { return m_tableEntries; }
    // The stored header; a base or popup screen's load gives the request no size of it.
    const ScreenHeader& Header() const { return m_header; }
    int32_t StoredWidth() const override { return m_header.m_Width; }
    int32_t StoredHeight() const override { return m_header.m_Height; }

protected:
    // The 48 bytes of the header; each kind checks the offsets it follows, then reads the title.
    void ReadHead(CArchive& ar);
    // What LoadHead reads: the whole document unless the kind reads less.
    virtual BOOL ReadListedHead(CArchive& ar) { return ReadDocument(ar); }
    // The header of a base or library screen with its offsets checked, and the title.
    void ReadTabledHead(CArchive& ar);
    // A base or library screen up to its tail: header, title, figure area, entry table, part area.
    BOOL ReadTabledScreen(CArchive& ar);
    // The figure records and the end value; the next section starts at nextSection.
    BOOL ReadFigureArea(CArchive& ar, uint32_t nextSection);
    // The entry table of a base or library screen and the word after it.
    void ReadEntryTable(CArchive& ar);
    // The part index, the part records and the two words after them; the archive ends at the tail.
    void ReadPartArea(CArchive& ar);
    // The tail of a base or popup screen: its 8-byte entries, dropped, and the file's last word.
    void ReadAddressTail(CArchive& ar);
    // The colour, the screen number and the mode field (0 or 1; another value leaves the field).
    void ApplyHeadToRequest();

    ScreenHeader m_header;
    CString m_title;

private:
    uint32_t m_figureEndValue = 0xFFFFFFFF;
    std::vector<LinkedScreenEntry> m_tableEntries;
};
} // namespace ser200
