/*
 * Gives the 2.90 screen documents the popup option bits of format 4.10 and keeps one shared format
 * object per profile, built over the 2.90 records on first use.
 */
#include "Format290/Documents/ScreenDocuments290.h"

#include "Format290/Records/RecordFactory290.h"
#include "FormatProfile.h"

namespace ser290
{
const uint8_t* ScreenDocumentFormat290::PopupFlagBits() const
{
    return ser410::ScreenDocumentFormat410::PopupFlagBits();
}

template <const FormatProfile& kProfile> const ScreenDocumentFormat290& ScreenDocumentFormat290::Of()
{
    static const ScreenDocumentFormat290 format(Format290Records(), kProfile);
    return format;
}

// The template's body stands in this source file, so a profile without its line here fails to
// link.
template const ScreenDocumentFormat290& ScreenDocumentFormat290::Of<kCimo290Profile>();
template const ScreenDocumentFormat290& ScreenDocumentFormat290::Of<kBrax290Profile>();
template const ScreenDocumentFormat290& ScreenDocumentFormat290::Of<kMivo290Profile>();
template const ScreenDocumentFormat290& ScreenDocumentFormat290::Of<kLobi290Profile>();
} // namespace ser290
