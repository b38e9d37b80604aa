// What a series changes in the representation manager: the design and picture library of each part
// type in the colour and the monochrome variant, the part types whose libraries carry a switch-id
// table, the library names whose recorded extent is one larger, and the part types that draw on a
// list layer or as alarm displays. Each series folder defines one constant table; the library asks
// it, never the build. The types of one row share one name object, in the order the rows are listed.
#pragma once
#include <cstdint>

struct RepresentationLibraryRow
{
    const int32_t* typeCodes;
    int32_t typeCodeCount;
    const char* colourName;
    const char* monochromeName;
    // -1, or the index of an earlier row whose name object the types take.
    int32_t sharesRow;
};

// A part type laid out in a design mode without a library design: its inner area is this box scaled
// into the part rectangle.
struct FixedDesignBox
{
    int32_t designMode;
    int32_t typeCode;
    int32_t width;
    int32_t height;
};

// The two colours a monochrome panel of the series shows: its designs and parts are drawn with black kept
// and every other colour as the light one, as the panel shows them.
struct MonochromeShades
{
    uint32_t dark;
    uint32_t light;
};

struct RepresentationSeries
{
    const char* name; // "Seva"
    const RepresentationLibraryRow* designRows;
    int32_t designRowCount;
    const RepresentationLibraryRow* pictureRows;
    int32_t pictureRowCount;
    // The types whose design-library files hold the "MAPSWITCHID" table, in the order they are read.
    const int32_t* switchIdTypes;
    int32_t switchIdTypeCount;
    // Parts of a library name in capitals that make its recorded extent one larger each way.
    const char* const* widenedLibraryNameParts;
    int32_t widenedLibraryNamePartCount;
    // The types that show a list on their design's alternate list layer (with a list flag and a
    // list-layer design number above 0).
    const int32_t* listLayerTypes;
    int32_t listLayerTypeCount;
    // The types whose complex designs draw as alarm displays: the base layer, and the keys and plate
    // only for the flag word's value 2.
    const int32_t* alarmDisplayTypes;
    int32_t alarmDisplayTypeCount;
    // The list-layer types whose layout of the list layer (1090) takes the list design by its number;
    // for the others that layout uses only a list layer the design already holds.
    const int32_t* listDesignLayoutTypes = nullptr;
    int32_t listDesignLayoutTypeCount = 0;
    // The design modes of the parts laid out in a fixed box; none in the series without design modes.
    const FixedDesignBox* fixedDesignBoxes = nullptr;
    int32_t fixedDesignBoxCount = 0;
    // The colours a monochrome display of the series is drawn in; null where its designs are drawn in
    // the colours they give on every display.
    const MonochromeShades* monochromeShades = nullptr;
};

// Whether the series lists the type among its list-layer types, or among its alarm-display types.
bool UsesListLayer(const RepresentationSeries& series, int32_t typeCode);
bool DrawsAsAlarmDisplay(const RepresentationSeries& series, int32_t typeCode);
bool LaysOutListDesign(const RepresentationSeries& series, int32_t typeCode);
// The fixed box of the type in the design mode, or null when the part takes its library design.
const FixedDesignBox* FixedDesignBoxOf(const RepresentationSeries& series, int32_t designMode, int32_t typeCode);
// Whether a library name in capitals holds one of the series' widening name parts.
bool WidensLibraryExtent(const RepresentationSeries& series, const char* upperName);
// The colour a monochrome display of the shades shows for a colour value.
uint32_t MonochromeShadeOf(const MonochromeShades& shades, uint32_t colour);

// The Mivo build's tables, which the Lobi, Tavo, Brax and Cimo builds take as they stand, and the Rask
// build's: the same tables, the alarm log's list design laid out by its number.
const RepresentationSeries& MivoRepresentationSeries();
const RepresentationSeries& RaskRepresentationSeries();
