// What a series build of the print manager is: its name and the file the core loads for a print.
// Each series folder defines one constant table; the manager and the core ask it, never the build.
#pragma once

struct PrintManagerSeries
{
    const char* name;        // "Seva"
    const char* libraryFile; // relative to the program folder
};

const PrintManagerSeries& SevaPrintManagerSeries();
