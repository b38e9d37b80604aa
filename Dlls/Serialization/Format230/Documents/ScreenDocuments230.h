// The screen documents of format 2.30: the 2.60 documents over the 2.30 record table. The file is laid
// out as a 2.60 screen but for its 48-byte header (a popup keeps no title block after it), the two
// words after the part area where 2.60 keeps its script list and value, the object table of whole
// entries up to the trailing area, and the entries' kinds (Format230/Records/RecordKinds230.h). A 2.30 screen is
// never written: its save request answers 0 and leaves the file (screens are saved in the current
// format). A library screen has a reading of its own (CLibraryScreenArchiveDocument230).
#pragma once
#include "Format230/Documents/CLibraryScreenArchiveDocument230.h"
#include "Format230/Documents/CSaveDecliningScreenDocument.h"
#include "Format260/Documents/ScreenDocuments260.h"

namespace ser230
{
class ScreenDocumentFormat230 : public ser260::ScreenDocumentFormat260
{
public:
    using ScreenDocumentFormat260::ScreenDocumentFormat260;

    uint32_t HeadLength() const override { return kHeadLength; }
    // After the part area two words; the object table runs up to the trailing area.
    bool StoresScriptList() const override { return false; }
    CFileRecord* CreateRecordForKind(const ObjectIndexEntry& entry, const uint8_t kindPart[3],
                                     int32_t screenKind) const override;
    // Tag 4 of the figure area is the 16-byte passive record, no group; the other tags are 2.60's.
    CFileRecord* CreateFigureRecord(uint8_t tag, uint8_t shapeCode, uint8_t byte20,
                                    int32_t screenKind) const override;

    static constexpr uint32_t kHeadLength = 48;

    // The documents of a profile's build over the 2.30 record table, made once.
    template <const FormatProfile& kProfile> static const ScreenDocumentFormat230& Of();
};

// The document factory of a 2.30 service window (ScreenDocumentFactory): 0 base, 1 popup, 2 the 2.30
// library screen.
template <const FormatProfile& kProfile>
IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    const ScreenDocumentFormat230& format = ScreenDocumentFormat230::Of<kProfile>();
    if (screenKind == kLibraryScreenKind)
        return new CLibraryScreenArchiveDocument230(host, format);
    return ser410::NewScreenDocumentOf(format, host, screenKind);
}

// The same for a series whose 2.30 screen save writes nothing.
template <const FormatProfile& kProfile>
IScreenArchiveDocument* NewSaveDecliningScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return CSaveDecliningScreenDocument::Wrap(NewScreenDocument<kProfile>(host, screenKind));
}
} // namespace ser230
