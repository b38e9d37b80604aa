// The models the project database knows, one row per model code: series and its folder, names, panel
// geometry and display, project-file extensions and the model's settings file. Data only; the lookups
// answer null for a code or text that no row holds.
#pragma once
#include <cstdint>

struct ModelRow
{
    int32_t code;
    const char* series;      // series name; the series cores and libraries carry it
    const char* folder;      // folder of the series libraries under the program folder
    const char* name;        // model name shown to the user
    const char* description; // the database text of the model (unique: it names the model back)
    const char* modelType;   // the model-type text answered to a launching program
    int32_t panelWidth;      // panel screen in dots, landscape
    int32_t panelHeight;
    int32_t colourDisplay;  // 1 colour, 0 monochrome
    const char* extensions; // project-file extensions without the dot, ';' between; the first is the model's
    const char* settingsFile; // settings file of the model in the configuration folder
    int32_t networkChannels;  // 1 when the panel carries the three network channels (ports 7 to 9)
};

extern const ModelRow kModels[];
extern const int kModelCount;

const ModelRow* FindModel(int32_t code);
// Compared ignoring case.
const ModelRow* FindModelByDescription(const char* description);
const ModelRow* FindModelBySettingsFile(const char* fileName);
