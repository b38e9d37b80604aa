#include "SeriesFileTable.h"

#include <windows.h>

// clang-format off
static const SeriesFileRow kSeriesFiles[] = {
//   series  extra  confirm
    {"Brax", "BXL", 1},
    {"Cimo", "CML", 1},
    {"Mivo", "MVL", 1},
    {"Lobi", "LBL", 1},
    {"Tavo", "TVL", 1},
    {"Rask", "RKL", 1},
    {"Seva", "SVL", 1},
};
// clang-format on

const SeriesFileRow* FindSeriesFileRow(const char* series)
{
    for (const SeriesFileRow& row : kSeriesFiles)
        if (lstrcmpA(row.series, series) == 0)
            return &row;
    return nullptr;
}
