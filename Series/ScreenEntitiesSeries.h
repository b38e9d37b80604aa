// What a series changes in the screen-object library: the kinds of drawing figures it has, the parts
// that exist in some series only, and the named switches by which its parts work otherwise. Each
// series folder defines one constant table; the library asks it, never the build, and the parts reach
// it through the window that makes them.
#pragma once
#include <cstdint>

#include "MessageRoutes.h"

// How the trend chart, the bar graph and the meter draw their value scales.
enum class ScaleStyle
{
    Labelled,    // labels formatted by data type, placeholders and margins
    Plain,       // no margin, every label the value rounded down, in the scale colour
    Placeholder, // the plain labels with "***" for a limit taken from elsewhere, and a margin
};

struct ScreenEntitiesSeries
{
    const char* name;            // "Seva"
    const int32_t* figureKinds;  // the type codes of the drawing figures of the series
    int32_t figureKindCount;
    const int32_t* ownPartKinds = nullptr; // the type codes of the parts only some series have
    int32_t ownPartKindCount = 0;
    // The part kinds made by type code only: a data record of one of them makes no object.
    const int32_t* typeCodeOnlyKinds = nullptr;
    int32_t typeCodeOnlyKindCount = 0;
    // The parts set, draw, list, register and remap their activation trigger (the second trigger, whose
    // conditions the trigger-condition library keeps); without, the record keeps it untouched.
    bool activationTriggers = true;
    // A picture imported from the picture library takes the transparent colour the project database names.
    bool libraryPictureTransparency = true;
    // The key buttons' special keys (65474, 65475) count as problems under the project's setting for them.
    bool specialKeySetting = true;
    // The objects read the project manager's two stored paths (the project's, and that of a library
    // screen being taken over): the special keys of another protocol's library screen are left out of
    // the check and dropped from action lists, and an empty action list is a problem only outside a
    // take-over. Without, they never ask: no key is left out or dropped, an empty list always counts.
    bool projectPaths = true;
    // The kind defaults keep and hand out the parts' character size.
    bool kindDefaultCharacterSize = true;
    // A new text frame whose kind defaults show pictures checks them and takes the first one's size.
    bool kindDefaultPictureCheck = true;
    // A part copied in by a serializer takes the copied record as its previous record.
    bool copiedRecordIsPrevious = false;
    // Font codes 0x22, 0x32 and 0x42 draw at the fixed size of the object's character size.
    bool fixedSizeFontCodes = true;
    // A text figure of alignment code 5 centres every line, not only its widest.
    bool centresEveryLineOfCode5 = false;
    ScaleStyle scaleStyle = ScaleStyle::Labelled;
    // A number display or input writes its value and its message as one line.
    bool oneLineNumberMessage = false;
    // The picture display's listing gives its address mode and display option.
    bool pictureDisplayListsItsSettings = true;
    // A composite object is moved and resized with snapping switched on.
    bool compositeSnapSwitch = false;
    // A loaded trend chart flags its numbered channels; it has three device words beyond its four.
    bool trendChartChannelFlags = true;
    bool trendChartFurtherAddresses = true;
    // The meter has its range and zone addresses beside its own; the bar graph takes its reference and
    // range addresses together under its range setting, not each under its own.
    bool meterFurtherAddresses = true;
    // While a meter's range or zones come from devices, the editor draws even shares of 0 to 100.
    bool meterDeviceRangeInEditor = true;
    // A loaded multi-lamp fills in the code page and point size of its own font besides its states'.
    bool multiLampOwnFontDetails = true;
    bool barGraphRangeAddressesTogether = false;
    // The trend chart draws its cursor line at the middle of the plot and its time texts at the sides.
    bool trendChartCursorAndTimeTexts = true;
    // A text frame named from a library (the inputs, displays, calendar, message parts and meter) takes
    // its kind's text settings and its previous record before its design is reset, whatever pictures
    // its record brings; an input is then right-aligned first, a display asks no colour question.
    bool namedTextFramesTakeDefaultsFirst = false;
    // The numbers under which the series' project manager answers the objects' requests.
    const MessageRoutes* projectManagerMessages = &kContractRoutes;
};

// True when the series has figures of the type code.
bool HasKind(const ScreenEntitiesSeries& series, int32_t typeCode);
// True when the series lists the part of the type code among its own.
bool HasOwnPart(const ScreenEntitiesSeries& series, int32_t typeCode);
// True when the series makes the part of the type code from a data record.
bool MakesFromRecord(const ScreenEntitiesSeries& series, int32_t typeCode);

const ScreenEntitiesSeries& SevaScreenEntitiesSeries();
// The Seva library without the video display, which the Tavo, Lobi, Mivo and Brax series build.
const ScreenEntitiesSeries& WithoutVideoScreenEntitiesSeries();
const ScreenEntitiesSeries& CimoScreenEntitiesSeries();
// The library without the video display that asks the project manager by the Lobi numbering (Lobi, Mivo).
const ScreenEntitiesSeries& LobiScreenEntitiesSeries();
const ScreenEntitiesSeries& RaskScreenEntitiesSeries();
