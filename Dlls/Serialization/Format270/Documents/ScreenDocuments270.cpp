/*
 * Fills in what the 2.70 screen documents decide differently from the 4.10 rules they inherit, and
 * holds one shared format object for each profile.
 */
#include "Format270/Documents/ScreenDocuments270.h"

#include "Format270/Records/CPartGroupFileRecord.h"
#include "Format270/Records/RecordFactory270.h"
#include "FormatProfile.h"

namespace ser270
{
CFileRecord* ScreenDocumentFormat270::CreateGroupMarker(int section, int32_t screenKind) const
{
    // Figures keep the 4.10 marker; another section gets the part group record, told its screen
    // kind before it is handed on.
    if (section == ser410::kFigureSection)
        return ScreenDocumentFormat410::CreateGroupMarker(section, screenKind);
    CFileRecord* marker = new CPartGroupFileRecord;
    marker->SetScreenKind(screenKind);
    return Told(marker);
}

const uint8_t* ScreenDocumentFormat270::PopupFlagBits() const
{
    static const uint8_t kBits[] = {0, 1, 2, 3, 4};
    return kBits;
}

template <const FormatProfile& kProfile> const ScreenDocumentFormat270& ScreenDocumentFormat270::Of()
{
    // Built on the first call, one for each profile, since each instantiation has its own static.
    static const ScreenDocumentFormat270 format(Format270Records(), kProfile);
    return format;
}

// The template's body stands only in this file, so a profile without its line here would fail to
// link.
template const ScreenDocumentFormat270& ScreenDocumentFormat270::Of<kCimo270Profile>();
template const ScreenDocumentFormat270& ScreenDocumentFormat270::Of<kBrax270Profile>();
template const ScreenDocumentFormat270& ScreenDocumentFormat270::Of<kMivo270Profile>();
template const ScreenDocumentFormat270& ScreenDocumentFormat270::Of<kLobi270Profile>();
} // namespace ser270
