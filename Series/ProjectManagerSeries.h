// What a series changes in the project manager: its screen-number limits and reserved popups where the
// project database gives none, the movie lists and their file names, and the models whose projects
// keep a movie list. Each series folder defines one constant table; the manager asks it, never the build.
#pragma once
#include <cstdint>

// One row of the map from a file-format version to the serializer library that reads it: versions
// from `from` to below `below`. A row only for loading is not named by the name query.
struct SerializerVersionRow
{
    double from;
    double below;
    const char* library;
    bool loadingOnly;
};

// How a series lays out transfer data sent into a folder: every file plain under "USRDAT", or the
// project and runtime files in one package file under "VQDATA".
enum class TransferFolderForm
{
    Plain,
    Package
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
    // The version serializers, in the series' folder below the program folder.
    const SerializerVersionRow* versionRows;
    int32_t versionRowCount;
    // Transfers into a folder.
    TransferFolderForm transferFolderForm;
};

// True when the series keeps a movie list for projects of the model.
bool KeepsMovieList(const ProjectManagerSeries& series, int32_t modelCode);
