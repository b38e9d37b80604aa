// The binary project file and "Project.dat" of the designed bundle (ProjectFileGolden.h), field by
// field from the layout tables of their format and series.
#pragma once
#include <cstdint>
#include <string>

#include "SectionKeyImage.h"

// What differs between the stored forms of the bundle.
struct GoldenProjectForm
{
    bool oneTrigger;         // format 4.50
    bool closingOptionBytes; // the Seva series
    bool tagInUpperWord;     // the Seva series
    uint8_t model;           // the model code of the header, as the bundle names it
    // The header's version pair after the major 4, of the version the project database names: 0x70 for
    // the 4.70 of the tests' database, 0x50 for a project saved by a 4.50 program.
    uint8_t versionMinor = 0x70;
    // The script the first project trigger runs.
    int16_t triggerScript = 5;
};
constexpr GoldenProjectForm kGolden470 = {false, true, true, 52};
constexpr GoldenProjectForm kGoldenRask450 = {true, false, false, 40};
constexpr GoldenProjectForm kGoldenSeva450 = {true, true, true, 52};

std::string ExpectedProjectFile(const GoldenProjectForm& form = kGolden470);
SectionKeys ExpectedProjectDat(uint8_t model = 52);
