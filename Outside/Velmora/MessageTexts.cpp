// The message texts of the message boxes. A text that takes an argument says so in TextNumbers.h.
#include "StringTables.h"
#include "Contracts/StringResources/TextNumbers.h"

// clang-format off
static const TextRow kRows[] = {
    {TXT_MSG_PROGRAM_PATH_UNREADABLE,   "The program folder could not be determined."},
    {TXT_MSG_SAVE_CHANGES,              "The project has been changed. Do you want to save the changes?"},
    {TXT_MSG_SAME_PROJECT,              "The chosen project is the project that is open."},
    {TXT_MSG_PROJECT_START_FAILED,      "The project could not be started."},
    {TXT_MSG_COMPONENT_MISSING,         "A component library of the panel series is missing or could not be loaded."},
    {TXT_MSG_PROJECT_OPEN_FAILED,       "The project %s could not be opened."},
    {TXT_MSG_SAVE_FAILED,               "The project could not be saved."},
    {TXT_MSG_AUTOSAVE_PATH_INVALID,     "The auto-save folder is the folder that holds the project. Auto-save has been switched off."},
    {TXT_MSG_TRANSFER_DATA_NOT_BUILT,   "The transfer data was not built because the project was not saved."},
    {TXT_MSG_CONVERSION_NEEDS_SETTINGS, "The project settings must be changed for the chosen model. Change them now?"},
    {TXT_MSG_CONVERSION_CONFIRM,        "The project will be converted with the new settings. Continue?"},
    {TXT_MSG_IMPORT_VERSION_MISMATCH,   "The chosen project was made with another version of the editor and cannot be imported."},
    {TXT_MSG_CONVERSION_SAME_MODEL,     "A project of this model cannot be converted to the same model."},
    {TXT_MSG_CLOSE_CURRENT_PROJECT,     "The open project will be closed. Continue?"},
    {TXT_MSG_EXIT_EDITOR,               "Exit"},
    {TXT_MSG_UNKNOWN_FILE_TYPE,         "This file is not a project file and cannot be opened."},
    {TXT_MSG_CONVERSION_NOTHING_CHANGES, "The project already has these settings; there is nothing to convert."},
    {TXT_MSG_CAPACITY_WARNING,          "The project holds %d script items, trigger conditions and protocol items; more than 100 cannot be transferred. Continue?"},
    {TXT_MSG_CAPACITY_EXCEEDED,         "The project holds more than 100 script items, trigger conditions and protocol items and cannot be transferred."},
    {TXT_MSG_SAVE_RECOVERED_PROJECT,    "This project was recovered from an unsaved working copy. Save it now?"},
    {TXT_MSG_COMMUNICATE_WITH_REFUSES_TRANSFER, "Files cannot be transferred with the current Communicate With setting."},
    {TXT_MSG_CONVERSION_OTHER_MODEL,    "Converting to another model may change or remove parts of the project. Continue?"},
    {TXT_MSG_PROJECT_NAME_TOO_LONG,     "The project file name is too long. A name may have at most 50 characters."},
    {TXT_MSG_IMPORT_MODEL_MISMATCH,     "A project of the chosen model cannot be imported into this project."},
    {TXT_MSG_CONVERSION_NOT_POSSIBLE,   "The project cannot be converted to the chosen model."},
    {TXT_MSG_IMPORT_PANEL_TYPE,         "Projects of this panel type cannot be imported."},
    {TXT_MSG_NO_PROJECT_AT_PATH,        "%s holds no project that can be opened."},
    {TXT_MSG_PROJECT_NAME_INVALID,      "Enter a project name of 1 to 50 characters without \\ / : * ? \" < > | , ;"},
    {TXT_MSG_PROJECT_FOLDER_MISSING,    "Choose an existing folder for the project file."},
    {TXT_MSG_STOP_ONLINE_MODE,          "The online mode is running. Stop it to run \"%s\"?"},
    {TXT_MSG_DESIGN_LIBRARY_MISSING,     "The design library named in the request does not exist."},
    {TXT_MSG_DESIGN_BOX_NOT_CREATED,     "A box of a design line could not be created."},
    {TXT_MSG_DESIGN_ELLIPSE_NOT_CREATED, "An ellipse of a design line could not be created."},
    {TXT_MSG_DESIGN_FAN_NOT_CREATED,     "A pie sector of a design line could not be created."},
    {TXT_MSG_DESIGN_LINE_NOT_CREATED,    "A line of a design line could not be created."},
    {TXT_MSG_DESIGN_POLYGON_NOT_CREATED, "A polygon of a design line could not be created."},
    {TXT_MSG_DESIGN_POINTS_NOT_CREATED,  "The points of a design line could not be created."},
    {TXT_MSG_DESIGN_SWITCH_NOT_CREATED,  "A switch of a design line could not be created."},
    {TXT_MSG_DESIGN_SHAPE_NOT_COPIED,    "A design holds a shape that cannot be copied."},
    {TXT_MSG_DESIGN_LINE_FILL_COLOUR,    "0"},
};
// clang-format on

const TextTable kMessageTexts = {kRows, sizeof(kRows) / sizeof(kRows[0])};
