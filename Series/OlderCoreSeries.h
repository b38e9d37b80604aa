// The cores of the older series (Tavo, Lobi, Mivo, Cimo, Brax): what their tables share, and each
// series' table (Series/<Series>/<Series>Series.cpp). They load the Rask core's fifteen libraries in
// its order and by its rules, from their own folder under their own prefix.
#pragma once
#include "SeriesTable.h"

// The table every older core starts from: the Rask load list renamed for the series, the frame, pane
// and workspace rows the five share, the project panel's first caption the series' (5312 or 40267);
// the series' file sets what is its own.
SeriesTable OlderCoreTable(const char* name, UINT projectCaption);

const SeriesTable& TavoSeries();
const SeriesTable& LobiSeries();
const SeriesTable& MivoSeries();
const SeriesTable& CimoSeries();
const SeriesTable& BraxSeries();
