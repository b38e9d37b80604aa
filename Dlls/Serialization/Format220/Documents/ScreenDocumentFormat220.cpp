/*
 * Supplies the format object for each build profile and picks the document class for a screen
 * kind. The format objects share the source of their record table and differ in the profile.
 */
#include "Format220/Documents/ScreenDocumentFormat220.h"

#include "Service/IScreenArchiveDocument.h"
#include "Format220/Documents/CBaseScreenDocument220.h"
#include "Format220/Documents/CLibraryScreenDocument220.h"
#include "Format220/Documents/CPopupScreenDocument220.h"
#include "Format220/Records/RecordFactory220.h"
#include "FormatProfile.h"

namespace ser220
{
template <const FormatProfile& kProfile> const ScreenDocumentFormat220& ScreenDocumentFormat220::Of()
{
    // Built on the first call; each profile's instantiation has its own static, so the returned
    // reference outlives the documents made over it.
    static const ScreenDocumentFormat220 format(Format220Records(), kProfile);
    return format;
}

// The template's body is visible only in this file, so a further profile needs its own line here
// to link.
template const ScreenDocumentFormat220& ScreenDocumentFormat220::Of<kMivo220Profile>();
template const ScreenDocumentFormat220& ScreenDocumentFormat220::Of<kLobi220Profile>();
template const ScreenDocumentFormat220& ScreenDocumentFormat220::Of<kCimo220Profile>();
template const ScreenDocumentFormat220& ScreenDocumentFormat220::Of<kBrax220Profile>();

IScreenArchiveDocument* NewScreenDocument220(const ScreenDocumentFormat220& format, ScreenDocumentHost& host,
                                             int screenKind)
{
    switch (screenKind)
    {
    case kBaseScreenKind:
        return new CBaseScreenDocument220(host, format);
    case kPopupScreenKind:
        return new CPopupScreenDocument220(host, format);
    case kLibraryScreenKind:
        return new CLibraryScreenDocument220(host, format);
    default:
        // An unknown kind creates nothing, so callers must test the result.
        return nullptr;
    }
}
} // namespace ser220
