/*
 * Holds one constant row per model and finds rows by code, description or settings file name. A
 * lookup scans from the top and returns the address of the first match inside the table, so the
 * pointer stays valid for the whole run and two rows can be compared by address. The last row
 * stands for no model: it is found like the others, but its panel size is zero and its model type
 * and extensions are empty, so callers that need a real panel must rule it out themselves.
 */
#include "ModelTable.h"

#include <windows.h>

// Panel sizes follow each series' coordinate limits (largest coordinate = size - 1): Brax, Cimo and
// Rask 319 x 239, Mivo 639 x 479, Lobi and Seva 799 x 599, Tavo 299 x 99.
// clang-format off
const ModelRow kModels[] = {
//   code  series               folder        name                description                              model type       w    h  colour ext    settings file  network channels
    {  13, "Brax",              "Brax\\",     "Brax 13",          "Brax 13 - 320 x 240 monochrome",        "BRAX13",      320, 240, 0, "BRX", "Brax13.INI", 0},
    {  14, "Brax",              "Brax\\",     "Brax 14",          "Brax 14 - 320 x 240 colour",            "BRAX14",      320, 240, 1, "BRX", "Brax14.INI", 0},
    {  15, "Cimo",              "Cimo\\",     "Cimo 15",          "Cimo 15 - 320 x 240 monochrome",        "CIMO15",      320, 240, 0, "CMO", "Cimo15.INI", 0},
    {  16, "Cimo",              "Cimo\\",     "Cimo 16",          "Cimo 16 - 320 x 240 colour",            "CIMO16",      320, 240, 1, "CMO", "Cimo16.INI", 0},
    {  19, "Mivo",              "Mivo\\",     "Mivo 19",          "Mivo 19 - 640 x 480 colour",            "MIVO19",      640, 480, 1, "MVO", "Mivo19.INI", 0},
    {  21, "Lobi",              "Lobi\\",     "Lobi 21",          "Lobi 21 - 800 x 600 colour",            "LOBI21",      800, 600, 1, "LBO", "Lobi21.INI", 0},
    {  23, "Tavo",              "Tavo\\",     "Tavo 23",          "Tavo 23 - 300 x 100 monochrome",        "TAVO23",      300, 100, 0, "TVO", "Tavo23.INI", 0},
    {  36, "Rask",              "Rask\\",     "Rask 36",          "Rask 36 - 320 x 240 monochrome",        "RASK36",      320, 240, 0, "RSK", "Rask36.INI", 0},
    {  38, "Rask",              "Rask\\",     "Rask 38",          "Rask 38 - 320 x 240 colour",            "RASK38",      320, 240, 1, "RSK", "Rask38.INI", 0},
    {  40, "Rask",              "Rask\\",     "Rask 40",          "Rask 40 - 320 x 240 monochrome",        "RASK40",      320, 240, 0, "RSK", "Rask40.INI", 0},
    {  42, "Rask",              "Rask\\",     "Rask 42",          "Rask 42 - 320 x 240 colour",            "RASK42",      320, 240, 1, "RSK", "Rask42.INI", 0},
    {  48, "Seva",              "Seva\\",     "Seva 48",          "Seva 48 - 800 x 600 colour",            "SEVA48",      800, 600, 1, "SVA", "Seva48.INI", 1},
    {  52, "Seva",              "Seva\\",     "Seva 52",          "Seva 52 - 800 x 600 colour",            "SEVA52",      800, 600, 1, "SVA", "Seva52.INI", 1},
    {  54, "Seva",              "Seva\\",     "Seva 54",          "Seva 54 - 800 x 600 colour, CC Type",   "SEVA54",      800, 600, 1, "SVA", "Seva54.INI", 1},
    { 999, "model-independent", "PLUGINS\\",  "No model",         "No model",                              "",              0,   0, 0, "",    "VQ.INI", 0},
};
// clang-format on

const int kModelCount = sizeof(kModels) / sizeof(kModels[0]);

const ModelRow* FindModel(int32_t code)
{
    // The codes have gaps (17 and 18, for example), so a code cannot serve as an index and the
    // rows are searched.
    for (const ModelRow& row : kModels)
    {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

const ModelRow* FindModelByDescription(const char* description)
{
    if (description == nullptr)
        return nullptr;
    // The whole text must match apart from case. "brax 13 - 320 x 240 MONOCHROME" finds code 13,
    // while the short name "Brax 13" finds nothing.
    for (const ModelRow& row : kModels)
    {
        if (lstrcmpiA(row.description, description) == 0)
            return &row;
    }
    return nullptr;
}

const ModelRow* FindModelBySettingsFile(const char* fileName)
{
    if (fileName == nullptr)
        return nullptr;
    // The name is compared without a folder, so a full path finds nothing. The file names differ
    // from row to row, which makes the first match the only one; "VQ.INI" leads to the row without
    // a model.
    for (const ModelRow& row : kModels)
    {
        if (lstrcmpiA(row.settingsFile, fileName) == 0)
            return &row;
    }
    return nullptr;
}
