// What a series changes in the representation manager: the design and picture library of each part
// type in the colour and the monochrome variant, and the part types whose libraries carry a switch-id
// table. Each series folder defines one constant table; the library asks it, never the build. The
// types of one row share one name object, in the order the rows are listed.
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
};
