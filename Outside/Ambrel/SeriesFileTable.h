// What the project database answers per series: the extension of the file that takes the language's
// name (request 1035) and whether converting an older project is confirmed first (request 1186); the
// names of the screen files and of the library screens; and the model limits the checks before saving
// and transfer compare with. Data only; a series without a row has none of them.
#pragma once
#include <cstdint>

struct SeriesFileRow
{
    const char* series;         // as the model table names it
    const char* extraExtension; // without the dot
    int32_t confirmConversion;  // 1: the user is asked before an older project is converted
    // Screen files are "<prefix><number, four digits>.<screen extension>"; a library screen is
    // "<title>.r2f" in the library subfolder, in every series: the library dialog's file dialogs offer
    // that ending, and it is also the name text of screen kind 2. Earlier builds gave library screens
    // the series' own former ending (without the dot), which the database renames to ".r2f" when the
    // series is set.
    const char* basePrefix;
    const char* popupPrefix;
    const char* screenExtension; // without the dot
    const char* formerLibraryExtension;
    const char* librarySubfolder; // under the installation's library folder
    int32_t reservedPopupCount;   // the highest popup numbers that are never proposed
    int32_t screenTotalLimit;     // base and popup screens of a project
    int32_t partTotalLimit;       // parts on them
    // The panel's project memory in bytes: the project size is shown as a share of it, and the project
    // details and the download options compare byte counts with it.
    int32_t memoryLimit;
    int32_t printerKinds; // the panels print on the printer codes 0 to this - 1
};

const SeriesFileRow* FindSeriesFileRow(const char* series);
