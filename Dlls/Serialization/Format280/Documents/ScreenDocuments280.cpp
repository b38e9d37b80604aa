/*
 * Makes one screen-document format object per build profile, all over the same 2.80 record table,
 * and instantiates the template for the four profiles so that other sources can link to it.
 */
#include "Format280/Documents/ScreenDocuments280.h"

#include "Format280/Records/RecordFactory280.h"
#include "FormatProfile.h"

namespace ser280
{
template <const FormatProfile& kProfile> const ScreenDocumentFormat280& ScreenDocumentFormat280::Of()
{
    // Local statics put off the building of the table and the format until the first call, so
    // neither depends on the order of static initialization.
    static const ScreenDocumentFormat280 format(Format280Records(), kProfile);
    return format;
}

template const ScreenDocumentFormat280& ScreenDocumentFormat280::Of<kMivo280Profile>();
template const ScreenDocumentFormat280& ScreenDocumentFormat280::Of<kLobi280Profile>();
template const ScreenDocumentFormat280& ScreenDocumentFormat280::Of<kBrax280Profile>();
template const ScreenDocumentFormat280& ScreenDocumentFormat280::Of<kCimo280Profile>();
} // namespace ser280
