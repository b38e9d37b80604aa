// Writes a project of N screens of 100 parts into a folder through the installed current-format
// serializer (slot 5): every screen (1025), the screen list file (1040) and the project's settings files
// (1078 binary settings, 1038 project file, 1090 security file), as a save of the project writes them.
// While it writes, a window of its own holds slot 1 and hands the serializer the parts' records, and
// another holds slot 2 and names the project; both slots are given back afterwards.
#pragma once
#include <string>

#include "Records/Project/ProjectSettings.h"

class ComponentSlotTable;

class BenchProjectGenerator
{
public:
    static constexpr int kPartsPerScreen = 100;

    // The settings of the project to write: folder (ending with '\'), name, model, format version.
    BenchProjectGenerator(ComponentSlotTable& table, const ProjectSettings& settings)
        : m_table(table), m_settings(settings)
    {
    }

    // The number of requests that failed (0 when the project was written whole).
    int Generate(int screens);

private:
    ComponentSlotTable& m_table;
    ProjectSettings m_settings;
};
