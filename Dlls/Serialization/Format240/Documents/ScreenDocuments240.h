// The screen documents of format 2.40: the 2.30 documents over the 2.40 record table, whose base and
// library screens hold a linked-screen table of six entries (2.30: five kept). A table of more entries
// makes the screen damaged, so its load answers 0.
#pragma once
#include "Format230/Documents/ScreenDocuments230.h"

namespace ser240
{
class ScreenDocumentFormat240 : public ser230::ScreenDocumentFormat230
{
public:
    using ScreenDocumentFormat230::ScreenDocumentFormat230;

    static constexpr uint32_t kLinkTableEntries = 6;
    uint32_t MostScreenTableEntries() const override { return kLinkTableEntries; }

    // The documents of a profile's build over the 2.40 record table, made once.
    template <const FormatProfile& kProfile> static const ScreenDocumentFormat240& Of();
};

// The document factory of a 2.40 service window (ScreenDocumentFactory): 0 base, 1 popup, 2 the
// library screen.
template <const FormatProfile& kProfile>
IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    const ScreenDocumentFormat240& format = ScreenDocumentFormat240::Of<kProfile>();
    if (screenKind == kLibraryScreenKind)
        return new ser230::CLibraryScreenArchiveDocument230(host, format);
    return ser410::NewScreenDocumentOf(format, host, screenKind);
}
} // namespace ser240
