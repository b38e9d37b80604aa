#include "CoreLibraries.h"

#include <windows.h>

#include "ProgramFolder.h"

namespace
{
struct CoreLibraryRow
{
    int modelCode;
    const char* library;
};

const CoreLibraryRow kCoreLibraries[] = {
    {13, "PLUGINS\\BraxCore.dll"}, {14, "PLUGINS\\BraxCore.dll"}, {15, "PLUGINS\\CimoCore.dll"},
    {16, "PLUGINS\\CimoCore.dll"}, {19, "PLUGINS\\MivoCore.dll"}, {21, "PLUGINS\\LobiCore.dll"},
    {23, "PLUGINS\\TavoCore.dll"}, {36, "PLUGINS\\RaskCore.dll"}, {38, "PLUGINS\\RaskCore.dll"},
    {40, "PLUGINS\\RaskCore.dll"}, {42, "PLUGINS\\RaskCore.dll"}, {48, "PLUGINS\\SevaCore.dll"},
    {52, "PLUGINS\\SevaCore.dll"}, {54, "PLUGINS\\SevaCore.dll"}, {999, "PLUGINS\\Osmarin.dll"},
};
} // namespace

CString CoreLibraryOfModel(int modelCode)
{
    for (const CoreLibraryRow& row : kCoreLibraries)
    {
        if (row.modelCode == modelCode)
            return row.library;
    }
    return CString();
}

BOOL IsCoreInstalled(int modelCode)
{
    const CString library = CoreLibraryOfModel(modelCode);
    const CString folder = MainProgramFolder();
    if (library.IsEmpty() || folder.IsEmpty())
        return FALSE;
    const DWORD attributes = ::GetFileAttributesA(folder + library);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::vector<int> ModelsOfSeries(int modelCode)
{
    std::vector<int> models;
    const CString library = CoreLibraryOfModel(modelCode);
    for (const CoreLibraryRow& row : kCoreLibraries)
    {
        if (!library.IsEmpty() && library == row.library)
            models.push_back(row.modelCode);
    }
    return models;
}
