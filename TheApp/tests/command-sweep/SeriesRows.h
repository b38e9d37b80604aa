// A series family's rows of the command sweep: the project it sweeps, the commands it lacks and its own
// rows put in the place of the shared tables' rows, so that every family sweeps the same tables.
#pragma once
#include "CommandSweepTest.h"

#include <algorithm>
#include <string>
#include <vector>

// A row of a series in the place of the row of that tip.
struct OwnRow
{
    std::string inPlaceOf;
    CommandRow row;
    bool everyRow = false; // in the place of every row of the tip, not the first alone
};

// A series family's project, the commands it lacks (tips, menu entries' names) and its own rows.
struct SeriesSweep
{
    const char* model; // none: the build's Seva sample
    const char* fileEnding;
    std::vector<std::string> absent;
    std::vector<OwnRow> own;
};

inline bool Absent(const SeriesSweep& series, const std::string& name)
{
    return std::find(series.absent.begin(), series.absent.end(), name) != series.absent.end();
}

// The rows the series shows, each of its own in the place of the first row of its tip.
inline std::vector<CommandRow> Without(const SeriesSweep& series, const std::vector<CommandRow>& rows)
{
    std::vector<CommandRow> kept;
    std::vector<std::string> replaced;
    for (const CommandRow& row : rows)
    {
        if (Absent(series, row.tip))
            continue;
        const auto own = std::find_if(series.own.begin(), series.own.end(),
                                      [&](const OwnRow& mine) { return mine.inPlaceOf == row.tip; });
        const bool first = std::find(replaced.begin(), replaced.end(), row.tip) == replaced.end() ||
                           (own != series.own.end() && own->everyRow);
        if (own != series.own.end() && first)
            replaced.push_back(row.tip);
        kept.push_back(own != series.own.end() && first ? own->row : row);
    }
    return kept;
}

// A menu's entries the series shows: an entry named absent alone ("menu > entry") goes from that menu.
inline std::vector<MenuRows> Without(const SeriesSweep& series, const std::vector<MenuRows>& menus)
{
    std::vector<MenuRows> kept;
    for (const MenuRows& menu : menus)
    {
        std::vector<CommandRow> entries;
        for (const CommandRow& entry : menu.entries)
            if (!Absent(series, menu.tip + " > " + entry.tip))
                entries.push_back(entry);
        kept.push_back({menu.tip, Without(series, entries)});
    }
    return kept;
}

// The series families' projects: the build's Seva sample, and new projects of two base screens with two
// parts and a rectangle in Rask and in the older series' Lobi.
inline const char* const kRaskModel = "Rask 40";
inline const char* const kRaskFileEnding = ".RSK";
inline const char* const kLobiModel = "Lobi 21";
inline const char* const kLobiFileEnding = ".LBO";

// The new project's start screen has no name.
inline const OwnRow kNewProjectOnline = {
    "Start online", {"Start online", Must::Open, "Screen Monitor -  1  Base Screen", nullptr, nullptr, kStaysOpen}};

// The command sweep of a series family: its project opened, the sample's or a new one.
class SeriesCommandSweepTest : public CommandSweepTest
{
protected:
    // The series' project opened: the frame. Call it inside ASSERT_NO_FATAL_FAILURE.
    void StartOnSeries(ProgramUnderTest& program, const SeriesSweep& series, HWND& frame)
    {
        if (series.model == nullptr)
        {
            ASSERT_NO_FATAL_FAILURE(StartOnSample(program, frame));
        }
        else
        {
            ASSERT_NO_FATAL_FAILURE(StartOnNewProject(program, series.model, series.fileEnding, frame));
        }
    }
};
