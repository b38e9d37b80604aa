/*
 * Joins the 2.40 record table to a profile in one static object, built on the first call and
 * shared by later ones.
 */
#include "Format240/Documents/ScreenDocuments240.h"

#include "Format240/Records/RecordFactory240.h"
#include "FormatProfile.h"

namespace ser240
{
template <const FormatProfile& kProfile> const ScreenDocumentFormat240& ScreenDocumentFormat240::Of()
{
    static const ScreenDocumentFormat240 format(Format240Records(), kProfile);
    return format;
}

// Of's body is visible only here, so a further profile needs its own line to link.
template const ScreenDocumentFormat240& ScreenDocumentFormat240::Of<kLobi240Profile>();
template const ScreenDocumentFormat240& ScreenDocumentFormat240::Of<kBrax240Profile>();
template const ScreenDocumentFormat240& ScreenDocumentFormat240::Of<kCimo240Profile>();
template const ScreenDocumentFormat240& ScreenDocumentFormat240::Of<kMivo240Profile>();
} // namespace ser240
