// Writes a project into a folder through the installed current-format serializer (slot 5): every screen
// (1025), the screen list file (1040) and the project's settings files (1078 binary settings, 1038
// project file, 1090 security file) and side files, as a save of the project writes them. While it
// writes, a window of its own holds slot 1 and hands the serializer the objects' records (a part takes
// its kind's defaults, its design among them, from the installed screen-object library), and another
// holds slot 2 and names the project; both slots are given back afterwards.
// The benchmark's projects are screens of 100 parts; the sample project of the build is two base
// screens and a popup of figures of every kind and parts of several kinds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "CRect.h"
#include "CString.h"
#include "Records/Project/ProjectSettings.h"

class ComponentSlotTable;

class BenchProjectGenerator
{
public:
    static constexpr int kPartsPerScreen = 100;

    // One object of a screen: its type code, its box in screen units and, for a part with a trigger
    // condition, the bit address its condition watches (null: the kind's default condition).
    struct Object
    {
        int32_t typeCode;
        CRect box;
        const char* triggerAddress = nullptr;
    };
    // One screen: its kind (0 base, 1 popup), number, title, size and objects.
    struct Screen
    {
        int32_t kind;
        int32_t number;
        CString title;
        int32_t width;
        int32_t height;
        std::vector<Object> objects;
    };

    // The settings of the project to write: folder (ending with '\'), name, model, format version.
    BenchProjectGenerator(ComponentSlotTable& table, const ProjectSettings& settings)
        : m_table(table), m_settings(settings)
    {
    }

    // The benchmark's project: that many screens of 100 parts, three base screens to every popup. The
    // number of requests that failed (0 when the project was written whole).
    int Generate(int screens);
    // A project of these screens, base screens first.
    int Generate(const std::vector<Screen>& screens);

    // The settings of a project to generate in the folder (ending with '\'), in the current format.
    static ProjectSettings SettingsOf(const std::string& folder, const char* name, int32_t model,
                                      const char* protocol);

    // The sample project: base screens 1 and 2 with figures of every kind but the picture and parts of
    // several kinds, popup screen 3 with a few parts.
    static std::vector<Screen> SampleScreens();
    // The pilot lamps of the screens watch a bit through their trigger condition ("when the bit turns
    // on"), which a lamp always has, so that their sheets take OK unchanged. The addresses and the
    // lamps' uses of them are registered with the device manager as the editor registers a placed
    // lamp's: generate them once the project's devices and screens are known to the managers.
    static void GiveLampsTriggerAddresses(std::vector<Screen>& screens);

private:
    ComponentSlotTable& m_table;
    ProjectSettings m_settings;
};
