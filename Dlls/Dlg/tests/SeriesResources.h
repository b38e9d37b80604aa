// The resource library a series' dialog library runs on: the "LexiroEn.dll" installed beside it
// ("Lobi\LobiDlg.dll" runs on "Lobi\LexiroEn.dll"), as the program makes them current together.
#pragma once
#include <string>

inline std::string SeriesResourcesOf(const std::string& library)
{
    return library.substr(0, library.find_last_of('\\') + 1) + "LexiroEn.dll";
}
