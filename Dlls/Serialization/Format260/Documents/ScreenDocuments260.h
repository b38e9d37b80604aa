// The screen documents of format 2.60: the 2.70 documents over the 2.60 record table. The file is laid
// out as a 2.70 screen (the 52-byte header with the same area offsets, the padded title, the figure
// area, the screen table, the object table of 24-byte entries, the part area with its group markers,
// the script list and the closing block). A 2.60 screen is never written: its save makes and numbers
// the records and tells the components as a save does, but leaves the file (screens are saved in the
// current format).
#pragma once
#include "Format270/Documents/ScreenDocuments270.h"

namespace ser260
{
class ScreenDocumentFormat260 : public ser270::ScreenDocumentFormat270
{
public:
    using ScreenDocumentFormat270::ScreenDocumentFormat270;

    // A popup's byte 9 holds its five flags in the bits 0x01, 0x08, 0x04, 0x02 and 0x10, as 4.10 does.
    const uint8_t* PopupFlagBits() const override;
    // A save writes no screen file.
    bool StoresScreenData() const override { return false; }
    // The object table is its whole entries, a zero word after them or not.
    bool ObjectTableEndsInZeroWord() const override { return false; }
    // The script list and the closing word follow the record area, whatever the header's words at 28
    // and 32 hold.
    bool HeaderPlacesScriptList() const override { return false; }
    // A base screen's linked-screen table holds any number of whole 8-byte entries.
    bool ReadsScreenTableOfAnySize() const override { return true; }
    // An object-table entry's record by the 2.60 kind table (Format260/Records/RecordKinds260.h).
    CFileRecord* CreateRecordForKind(const ObjectIndexEntry& entry, const uint8_t kindPart[3],
                                     int32_t screenKind) const override;

    // The documents of a profile's build over the 2.60 record table, made once.
    template <const FormatProfile& kProfile> static const ScreenDocumentFormat260& Of();
};

// The document factory of a 2.60 service window (ScreenDocumentFactory): 0 base, 1 popup, 2 library.
template <const FormatProfile& kProfile>
IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return ser410::NewScreenDocumentOf(ScreenDocumentFormat260::Of<kProfile>(), host, screenKind);
}
} // namespace ser260
