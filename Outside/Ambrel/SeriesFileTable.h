// What the project database answers per series about a project's conversion and its extra file: the
// extension of the file that takes the language's name (request 1035) and whether converting an older
// project is confirmed first (request 1186). Data only; a series without a row has neither.
#pragma once
#include <cstdint>

struct SeriesFileRow
{
    const char* series;         // as the model table names it
    const char* extraExtension; // without the dot
    int32_t confirmConversion;  // 1: the user is asked before an older project is converted
};

const SeriesFileRow* FindSeriesFileRow(const char* series);
