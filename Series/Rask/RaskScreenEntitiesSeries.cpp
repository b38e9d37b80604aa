#include "ScreenEntitiesSeries.h"

namespace
{
// The print button and the print command are made by type code only.
constexpr int32_t kTypeCodeOnlyKinds[] = {526, 530};

ScreenEntitiesSeries RaskTable()
{
    ScreenEntitiesSeries rask = WithoutVideoScreenEntitiesSeries();
    rask.name = "Rask";
    rask.typeCodeOnlyKinds = kTypeCodeOnlyKinds;
    rask.typeCodeOnlyKindCount = static_cast<int32_t>(sizeof(kTypeCodeOnlyKinds) / sizeof(kTypeCodeOnlyKinds[0]));
    rask.activationTriggers = false;
    rask.copiedRecordIsPrevious = true;
    rask.kindDefaultCharacterSize = false;
    rask.kindDefaultPictureCheck = false;
    rask.pictureDisplayListsItsSettings = false;
    rask.libraryPictureTransparency = false;
    rask.specialKeySetting = false;
    rask.projectPaths = false;
    rask.namedTextFramesTakeDefaultsFirst = true;
    rask.fixedSizeFontCodes = false;
    rask.trendChartFurtherAddresses = false;
    rask.scaleStyle = ScaleStyle::Placeholder;
    return rask;
}
} // namespace

// The library without the video display, with the Rask factories, fonts and scales.
const ScreenEntitiesSeries& RaskScreenEntitiesSeries()
{
    static const ScreenEntitiesSeries rask = RaskTable();
    return rask;
}
