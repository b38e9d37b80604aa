// The cores of the older series (Tavo, Lobi, Mivo, Cimo, Brax): what their tables share, and each
// series' table (Series/<Series>/<Series>Series.cpp). They load the Rask core's fifteen libraries in
// its order and by its rules, from their own folder under their own prefix.
#pragma once
#include "SeriesTable.h"

// The table every older core starts from: the Rask load list renamed for the series, the frame, pane
// and workspace rows the five share, the project panel's first caption the series' (5312 or 40267);
// the series' file sets what is its own.
SeriesTable OlderCoreTable(const char* name, UINT projectCaption);

struct PrintManagerSeries;
struct ProjectManagerSeries;
struct SerializerSeries;

// What each older series' core names of its own: its neighbours' tables, the model whose settings file
// keeps the view settings, the model pane's text and the layout limits of its panel.
struct OlderCoreRow
{
    const char* name;
    UINT projectCaption;
    int32_t viewSettingsModel;
    const char* modelPaneText;
    int32_t widthLimit;
    int32_t heightLimit;
    const SerializerSeries* serializer;
    const PrintManagerSeries& (*printManager)();
    const ProjectManagerSeries& (*projectManager)();
};
SeriesTable OlderCoreTable(const OlderCoreRow& row);

const SeriesTable& TavoSeries();
const SeriesTable& LobiSeries();
const SeriesTable& MivoSeries();
const SeriesTable& CimoSeries();
const SeriesTable& BraxSeries();
