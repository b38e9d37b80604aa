// What a series changes in the project manager: its screen-number limits and reserved popups where the
// project database gives none, the movie lists and their file names, and the models whose projects
// keep a movie list. Each series folder defines one constant table; the manager asks it, never the build.
#pragma once
#include <cstdint>

#include "MessageRoutes.h"

struct SerializerSeries;

// Which of the two version look-ups a row serves: the loading of a version serializer, the name query
// (1178), or both.
enum class VersionRowUse
{
    Both,
    LoadingOnly,
    NamingOnly,
};

// One row of the map from a file-format version to the serializer library that reads it: versions
// from `from` to below `below`, read by "<series>Serialization_<digits>.dll". The first row that holds a
// version decides: a row that does not serve the look-up gives no library.
struct SerializerVersionRow
{
    double from;
    double below;
    const char* digits;
    VersionRowUse use;
    // The library's numbers for reading a stored recipe file and then its blocks' data files, where the
    // format's recipe layout is not the current format's; 0: the current serializer reads the file.
    uint32_t recipeFileRead = 0;
    uint32_t recipeBlocksRead = 0;
    // What the open's whole-project conversion (1043) carries in wParam: the oldest formats take the
    // open's progress window, which shows their steps and may cancel them; the others the settings record.
    bool convertsWithProgressWindow = false;
};

// The row whose library's conversion takes the open's progress window in place of the settings.
constexpr SerializerVersionRow WithProgressWindowConversion(SerializerVersionRow row)
{
    row.convertsWithProgressWindow = true;
    return row;
}

// The row with the numbers under which its library reads the format's own recipe file.
constexpr SerializerVersionRow WithOwnRecipeReads(SerializerVersionRow row, uint32_t fileRead, uint32_t blocksRead)
{
    row.recipeFileRead = fileRead;
    row.recipeBlocksRead = blocksRead;
    return row;
}

// How a series lays out transfer data sent into a folder: every file plain under "USRDAT", or the
// project and runtime files in one package file under "VQDATA".
enum class TransferFolderForm
{
    Plain,
    Package
};

// The numbers of the current-format serializer's requests that the series numbers its own way.
struct CurrentSerializerRequests
{
    uint32_t projectHeader;       // reads the project header into a project-settings bundle
    uint32_t recipeCsvWrite;      // writes one recipe as CSV
    uint32_t recipeSettingsRead;  // reads the recipe settings
    uint32_t recipeCsvRead;       // reads one recipe CSV file into its recipe
    uint32_t recipeSettingsWrite; // writes the recipe settings
    uint32_t recipeFileWrite;     // writes the recipe data file, before the settings
    uint32_t recipeBlocksRead;    // reads the recipe blocks, after the recipe data file
    uint32_t representationLoad;  // sent by the open when no version serializer is in use
    uint32_t projectSummary;      // reads another project's summary (a library project's)
};

struct ProjectManagerSeries
{
    const char* name;                  // "Seva"
    int32_t defaultScreenNumberLimit;  // without the project database
    int32_t defaultReservedPopupCount; // the highest popup numbers never proposed
    const char* movieListFile;         // relative to the project folder; empty: no movie list
    const char* playListFile;          // read when the movie list is missing
    const char* movieFolder;           // the folder both live in
    int32_t movieListModel;            // the model whose projects keep the list
    int32_t movieListLimit;            // entries read at most
    int32_t movieNameLimit;            // longest file name a line may hold
    // The whole-number conversion scale reads the target orientation in three more row groups.
    bool raskWholeScaleRows;
    // The version serializers, in the series' folder below the program folder: the rows shared with
    // other series (the series' first rows below are asked before them).
    const SerializerVersionRow* versionRows;
    int32_t versionRowCount;
    // Transfers into a folder.
    TransferFolderForm transferFolderForm;
    // The numbers the series' senders use for the requests the window answers.
    MessageRoutes messages;
    // The format query (1177) also takes a version text (a non-zero flag on entry) and clears its answer
    // for formats from 4.3 on while the current one is at most 4.4.
    bool formatQueryTakesText;
    // The device manager's numbers for the take-over mode and for its device-data counter.
    uint32_t deviceTakeOverRequest;
    uint32_t deviceCounterRequest;
    // The series' own rows of the version map, asked before the shared ones.
    const SerializerVersionRow* firstVersionRows;
    int32_t firstVersionRowCount;
    // A converted project of a format from `conversionWarningFrom` to below `conversionWarningBelow`
    // ends its conversion with a warning (none where the bounds hold no version).
    double conversionWarningFrom;
    double conversionWarningBelow;
    // The conversion deletes the old format's workspace file "project.qenw" beside "devices.dat".
    bool deletesWorkspaceFile;
    // Which functions a port offers under the port list's mode: in mode 0 the O/I Link port serves the
    // host too; in modes 1 and 2 the serial ports follow the list's sub-mode (else the plainer rules).
    bool oiLinkPortServesHost;
    bool portsFollowSubMode;
    // 1083 renames the project file of one name ending to another (else it only answers).
    bool renamesByEnding;
    // Recipe CSV files are named by the recipe's number ("RCP0025.CSV", read back by that number), else
    // after the recipe.
    bool recipesByNumber;
    CurrentSerializerRequests serializerRequests;
    // A renamed project's files are those of the older series' file kinds, and of its tag files only the
    // internal device's and the first host's ("<name>.Qen.tag", "<name>.host1.tag"); else every kind
    // and every tag file of the old name.
    bool renamesOlderFileSet;
    // A transfer's own file list holds the recipe CSV files and a copy of the card picture container as
    // "Temp\PROJECT.<extension>", and every file of it goes after the transfer; else it also names the
    // picture, sound and movie library files, and only the CSV copies go.
    bool transfersCardContainerCopy;
    // The rows of the series' current-format serializer (slot 5): the numbers its builds answer the
    // format's requests under, and those they do not answer; none: every request under its own number.
    const SerializerSeries* currentSerializer = nullptr;
    // The series' core loads a sound manager (slot 30) with every project; without one, an opened or
    // converted project has no sounds to load.
    bool hasSoundManager = true;
    // The global scripts request (1165) runs the project script sheet (dialog code 72 of the older
    // dialog libraries) on the project's trigger setting, not the global scripts dialog on the table of
    // sixteen.
    bool globalScriptsOnProjectTrigger = false;
};


// True when the series keeps a movie list for projects of the model.
bool KeepsMovieList(const ProjectManagerSeries& series, int32_t modelCode);

// The series' tables (Seva's in its own header).
const ProjectManagerSeries& RaskProjectManagerSeries();
const ProjectManagerSeries& LobiProjectManagerSeries();
const ProjectManagerSeries& MivoProjectManagerSeries();
const ProjectManagerSeries& BraxProjectManagerSeries();
const ProjectManagerSeries& CimoProjectManagerSeries();
const ProjectManagerSeries& TavoProjectManagerSeries();
