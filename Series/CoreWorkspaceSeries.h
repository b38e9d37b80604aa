// What a series changes in the core's workspace: the font manager's start-up, the project folders
// and tag information of an open, the close and the transfer data of a read-only project, the files
// the file transfer takes, the transfer projects the import accepts, the devices the address change
// lists, the address help's first step, and the neighbours' numbers its requests use.
#pragma once
#include <cstdint>

struct PrintManagerSeries;
struct ProjectManagerSeries;
struct SerializerSeries;

// Two settings bytes of a transfer project that the import refuses.
struct SettingsBytePair
{
    uint8_t second;
    uint8_t third;
};

// The help topic of a dialog kind where the series' differs from every series'.
struct HelpTopicRow
{
    int32_t kind;
    int32_t topic;
};

// A transfer project's model that the import refuses into a project of the other model.
struct ModelPair
{
    int32_t chosen;
    int32_t open;
};

struct CoreWorkspaceSeries
{
    // Sent to the font manager with the same settings file after its settings answered (0: none);
    // it must answer non-zero as well.
    uint32_t fontSettingsFollowUp = 0;
    // Every open makes the library folders (else only a launched program's new project does), and a
    // copy-open writes the tag information whatever the project's tag protocol.
    bool alwaysMakesLibraryFolders = false;
    bool copyOpenWritesTagInfo = false;
    // A read-only project is saved under a new name before a close or the transfer data.
    bool savesReadOnlyProjectAs = false;
    // The close packs a modified project's tag files before its save question as well as after it.
    bool packsTagFilesBeforeSaveQuestion = false;
    // The open's format check sends the project manager the rounded version as a number with the flag
    // cleared whatever the version, and rebuilds the data files when the flag stays cleared or the
    // version is 4.0 or more (else: from 4.5 on the text with the flag set, and a rebuild only when the
    // flag is cleared after it).
    bool versionAskedAsNumber = false;
    // The close tells the external tag editor of a tag project's end.
    bool closeTellsTagEditor = false;
    // A successful close has the project manager empty the comparison folder (a core without a
    // compare pane keeps none).
    bool closeEmptiesCompareFolder = true;
    // The file transfer offers and takes only recipe files named after the project database's prefix;
    // a refused file shows this third-list text.
    bool recipeFilesOnly = false;
    uint32_t fileRefusedText = 0;
    // The import refuses these settings byte pairs, accepts the models listed (none listed: every
    // model but the refused ones), and of those refuses the pairs of a chosen and an open model.
    const SettingsBytePair* refusedImportPairs = nullptr;
    int32_t refusedImportPairCount = 0;
    const int32_t* importModels = nullptr;
    int32_t importModelCount = 0;
    const ModelPair* refusedImportModels = nullptr;
    int32_t refusedImportModelCount = 0;
    const int32_t* refusedTransferModels = nullptr;
    int32_t refusedTransferModelCount = 0;
    // The address change leaves out the devices of these address kinds.
    const int32_t* hiddenDeviceAddressKinds = nullptr;
    int32_t hiddenDeviceAddressKindCount = 0;
    // The address help first has the hub reload the project settings.
    bool addressHelpReloadsSettings = false;
    // The series' current serializer and print manager, for their file and numbers.
    const SerializerSeries* serializer = nullptr;
    const PrintManagerSeries* printManager = nullptr;
    // The series' project manager, whose rows number the requests the core sends it; none: the
    // contract's numbers.
    const ProjectManagerSeries* projectManager = nullptr;
    const HelpTopicRow* helpTopics = nullptr;
    int32_t helpTopicCount = 0;
    // The requests to the core's slot the series' core does not answer (its host window answers 0).
    const uint32_t* unansweredRequests = nullptr;
    int32_t unansweredRequestCount = 0;
};
