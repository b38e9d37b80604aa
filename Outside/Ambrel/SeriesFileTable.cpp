/*
 * Answers questions about a series from one constant array: the caller passes the series name and
 * gets a pointer to its row in that array. The row is static storage, so nobody frees it and it
 * may be kept while the module is loaded.
 */
#include "SeriesFileTable.h"

#include <windows.h>

// clang-format off
constexpr int32_t kKiB = 1024;

static const SeriesFileRow kSeriesFiles[] = {
//   series  extra  confirm base popup screen former subfolder reserved screens parts   memory          printers
    {"Brax", "BXL", 1,      "B", "W",  "SCB",  "LSB",  "Brax",   15,      512,    8000,   2048 * kKiB,    6},
    {"Cimo", "CML", 1,      "B", "W",  "SCC",  "LSC",  "Cimo",   15,      512,    8000,   2048 * kKiB,    6},
    {"Mivo", "MVL", 1,      "B", "W",  "SCM",  "LSM",  "Mivo",   15,      1024,   16000,  8192 * kKiB,    6},
    {"Lobi", "LBL", 1,      "B", "W",  "SCL",  "LSL",  "Lobi",   15,      2048,   32000,  16384 * kKiB,   6},
    {"Tavo", "TVL", 1,      "B", "W",  "SCT",  "LST",  "Tavo",   5,       128,    2000,   512 * kKiB,     6},
    {"Rask", "RKL", 1,      "B", "W",  "SCK",  "LSK",  "Rask",   15,      512,    8000,   4096 * kKiB,    7},
    {"Seva", "SVL", 1,      "B", "W",  "SCS",  "LSS",  "Seva",   15,      6000,   64000,  65536 * kKiB,   7},
};
// clang-format on

const SeriesFileRow* FindSeriesFileRow(const char* series)
{
    // lstrcmpA tells capital from small letters, so "seva" finds no row where "Seva" does.
    for (const SeriesFileRow& row : kSeriesFiles)
        if (lstrcmpA(row.series, series) == 0)
            return &row;
    // Callers test for null before reading a field.
    return nullptr;
}
