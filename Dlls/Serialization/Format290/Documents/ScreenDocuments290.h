// The screen documents of format 2.90: the 2.70 documents (52-byte head, the part area's 12-byte group
// marker) with what 2.90 keeps otherwise. An input order is 0, 1 or 2; byte 9 of a popup holds its
// options 1, 4, 3, 2 and 5 in bits 0 to 4, as the later formats' does; a library screen keeps its
// security groups' names and its pictures' names with their extensions. The word after the picture
// list is the place the next block stands at, as a reader follows it (a count of the names' lengths
// would point into the list).
#pragma once
#include "Format270/Documents/ScreenDocuments270.h"

struct FormatProfile;

namespace ser290
{
class ScreenDocumentFormat290 : public ser270::ScreenDocumentFormat270
{
public:
    using ScreenDocumentFormat270::ScreenDocumentFormat270;

    const uint8_t* PopupFlagBits() const override;
    uint32_t HighestInputOrder() const override { return 2; }
    LibraryScreenLayout LibraryLayout() const override { return {true, true, false}; }
    // A group number the library names no group by would stand for whatever group the project keeps
    // under it: it is cleared, and the engineer told.
    bool ClearsUnknownSecurityGroups() const override { return true; }

    // The documents of a profile's build over the 2.90 record table, made once.
    template <const FormatProfile& kProfile> static const ScreenDocumentFormat290& Of();
};

// The document factory of a 2.90 service window (ScreenDocumentFactory): 0 base, 1 popup, 2 library.
template <const FormatProfile& kProfile>
IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return ser410::NewScreenDocumentOf(ScreenDocumentFormat290::Of<kProfile>(), host, screenKind);
}
} // namespace ser290
