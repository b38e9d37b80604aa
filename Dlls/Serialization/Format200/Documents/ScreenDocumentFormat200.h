// The screen documents of format 2.00: the 2.30 documents' table (the 48-byte header, the part area
// ending in two words, the part index of 24-byte entries up to the tail) over the 2.00 record table.
// The figure area steps over a byte that opens no record, and a shape record of an unknown shape ends
// it; tag 4 is the figure group. The part records follow each other in index order, so an entry's
// offsets only point into its record (the type-51 look ahead). A 2.00 screen is never written.
#pragma once
#include "Format230/Documents/ScreenDocuments230.h"

class IScreenArchiveDocument;
class ScreenDocumentHost;

namespace ser200
{
class ScreenDocumentFormat200 : public ser230::ScreenDocumentFormat230
{
public:
    using ScreenDocumentFormat230::ScreenDocumentFormat230;

    CFileRecord* CreateRecordForKind(const ObjectIndexEntry& entry, const uint8_t kindPart[3],
                                     int32_t screenKind) const override;
    CFileRecord* CreateFigureRecord(uint8_t tag, uint8_t shapeCode, uint8_t byte20,
                                    int32_t screenKind) const override;
    bool SkipsUnknownFigureTags() const override { return true; }
    bool EndsFiguresAtUnknownShape() const override { return true; }
    bool EntriesPlaceRecords() const override { return false; }
    bool MarksGroupsWithFirstMessage() const override { return true; }

    // The documents of the Brax build over the 2.00 record table, made once.
    static const ScreenDocumentFormat200& Brax200();
};

// The document of a screen kind over a table (0 base, 1 popup, 2 library; null for another kind).
IScreenArchiveDocument* NewScreenDocument200(const ScreenDocumentFormat200& format, ScreenDocumentHost& host,
                                             int screenKind);
// The document factory of the 2.00 service window (ScreenDocumentFactory).
IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind);
} // namespace ser200
