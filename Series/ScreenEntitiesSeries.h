// What a series changes in the screen-object library: the kinds of drawing figures it has, the parts
// that exist in some series only, and the named switches by which its parts work otherwise. Each
// series folder defines one constant table; the library asks it, never the build, and the parts reach
// it through the window that makes them.
#pragma once
#include <cstdint>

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
    // Font codes 0x22, 0x32 and 0x42 draw at the fixed size of the object's character size.
    bool fixedSizeFontCodes = true;
    // A text figure of alignment code 5 centres every line, not only its widest.
    bool centresEveryLineOfCode5 = false;
    ScaleStyle scaleStyle = ScaleStyle::Labelled;
    // A composite object is moved and resized with snapping switched on.
    bool compositeSnapSwitch = false;
    // A loaded trend chart flags its numbered channels; it has three device words beyond its four.
    bool trendChartChannelFlags = true;
    bool trendChartFurtherAddresses = true;
    // The trend chart draws its cursor line at the middle of the plot and its time texts at the sides.
    bool trendChartCursorAndTimeTexts = true;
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
const ScreenEntitiesSeries& RaskScreenEntitiesSeries();
