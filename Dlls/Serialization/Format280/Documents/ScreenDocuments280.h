// The screen documents of format 2.80: the 2.70 documents (52-byte head, the part area's 12-byte group
// marker, the popup's options in their order, no security groups on a library screen) over the 2.80
// record table, but that a base or popup screen's input order is 0, 1 or 2 (2: the inputs keep the
// numbers the engineer gave them) and a library screen keeps its pictures' names with their extensions.
// A library screen's input order stays 0 or 1, as in 2.70.
#pragma once
#include "Format270/Documents/ScreenDocuments270.h"

struct FormatProfile;

namespace ser280
{
class ScreenDocumentFormat280 : public ser270::ScreenDocumentFormat270
{
public:
    using ScreenDocumentFormat270::ScreenDocumentFormat270;

    uint32_t HighestInputOrder() const override { return 2; }
    LibraryScreenLayout LibraryLayout() const override { return {false, true, true}; }

    // The documents of a profile's build over the 2.80 record table, made once.
    template <const FormatProfile& kProfile> static const ScreenDocumentFormat280& Of();
};

// The document factory of a 2.80 service window (ScreenDocumentFactory): 0 base, 1 popup, 2 library.
template <const FormatProfile& kProfile>
IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return ser410::NewScreenDocumentOf(ScreenDocumentFormat280::Of<kProfile>(), host, screenKind);
}
} // namespace ser280
