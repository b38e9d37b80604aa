/*
 * Derives the Cimo screen-object settings from the table of the series without a video display,
 * overwriting single fields on a local copy so that the shared base stays as it is. The accessor
 * keeps the finished table for the whole run.
 */
#include "ScreenEntitiesSeries.h"

#include "OlderProjectManagerSeries.h"

namespace
{
ScreenEntitiesSeries CimoTable()
{
    // A field not assigned below keeps the base's value, so a change to the base reaches Cimo too.
    ScreenEntitiesSeries cimo = WithoutVideoScreenEntitiesSeries();
    cimo.name = "Cimo";
    cimo.activationTriggers = false;
    cimo.copiedRecordIsPrevious = true;
    cimo.kindDefaultCharacterSize = false;
    cimo.kindDefaultPictureCheck = false;
    cimo.pictureDisplayListsItsSettings = false;
    cimo.libraryPictureTransparency = false;
    cimo.specialKeySetting = false;
    cimo.projectPaths = false;
    cimo.namedTextFramesTakeDefaultsFirst = true;
    cimo.fixedSizeFontCodes = false;
    cimo.centresEveryLineOfCode5 = true;
    cimo.compositeSnapSwitch = true;
    cimo.oneLineNumberMessage = true;
    cimo.trendChartChannelFlags = false;
    cimo.trendChartFurtherAddresses = false;
    cimo.meterFurtherAddresses = false;
    cimo.meterDeviceRangeInEditor = false;
    cimo.multiLampOwnFontDetails = false;
    cimo.barGraphRangeAddressesTogether = true;
    cimo.scaleStyle = ScaleStyle::Plain;
    cimo.trendChartCursorAndTimeTexts = false;
    // The same routes as in Cimo's project manager table, so both number the requests alike.
    cimo.projectManagerMessages = &kLobiProjectManagerRoutes;
    return cimo;
}
} // namespace

// The library without the video display, with the Cimo ways of fonts, text figures and scales.
const ScreenEntitiesSeries& CimoScreenEntitiesSeries()
{
    static const ScreenEntitiesSeries cimo = CimoTable();
    return cimo;
}
