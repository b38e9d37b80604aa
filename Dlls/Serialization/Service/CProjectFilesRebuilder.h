// Brings the data files of a project folder into line with the project after the folder was written
// by another format version or under another project name: "Screens.dat" from the screen files
// present, every use of a device address, picture, message and script collected from all project
// files, the tag files unpacked or written anew and renamed from the previous project name, the
// picture, message, script and security files rewritten with the uses collected, and for the
// native-tag link the device manager's reload. Made for one request.
//
// An answer of 0 makes the core clear the folder, so 0 stands only for a real failure, told to the
// user: an optional file that is missing counts as empty, a screen file that does not load is left
// out of the screen list and told, and a volume without room for the rewritten files shows 264
// before anything is written. A pass that fails after some of its steps wrote their files puts the
// folder's files back as they were.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "CString.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "SideFiles/PictureLibraryFiles.h"

class CCrossRefRegistry;
class CLoggingSettingsCsv;
class ConditionListRecord;
class CScreenIndexRecord;
class IFreeSpaceQuery;
class IScreenArchiveDocument;
class ProjectSettings;
class ProjectSettingsBundle;
class ScreenFileRequest;
class CSerializerWnd;
struct FormatProfile;
struct SerializerSeries;

// A format's own step over the folder's files for the project of the name: 1, or the failing answer.
using RebuildStep = LRESULT (*)(const FormatProfile& profile, const CString& folder,
                                const CString& projectName, CCrossRefRegistry& collector);

// The rebuild's rows of a format whose project file or picture files differ from the later format's:
// its own steps, which run in place of the later format's, and which files' uses are collected; a
// format whose reader of a file is not built yet passes that file over and leaves it as it is. The
// rest comes from the build's profile:
// the layouts of "Screens.dat", the binary project file, the communication settings, logging settings
// and tag files, and its series' rules.
struct RebuildFormat
{
    RebuildStep projectFileStep = nullptr; // the binary project file, the logging settings, "Project.dat"
    RebuildStep pictureStep = nullptr;     // the picture list and "Picture.dat"
    bool readsCommSettings = true;
    bool readsRecipes = true;
    bool readsLoggingSettings = true;
    bool readsPictures = true;
    bool readsScripts = true;
    bool readsMessages = true;
    bool readsSecurityGroups = true;
    // A folder without the packed tag archive has its tag files written anew from the collected uses;
    // where the format's writer is not built the folder keeps the files it has.
    bool writesTagFiles = true;
    // The tag files take the host name "<project>.host1.tag" when their path holds "host1.tag" and
    // "<project>.Qen.tag" otherwise, never over a file already there; else the later formats' rule.
    bool hostOrQenTagNames = false;
    // The screen list is handed to the current-format serializer (its 1040), which writes "Screens.dat"
    // in its own layout; its answer then decides whether the pass goes on, and an empty slot fails it.
    bool screenListThroughCurrentSerializer = false;
    // The window's number of the recipe file read, which formats number apart.
    UINT recipeFileRequest = WM_SER_LOAD_RECIPE_FILE;
    // Not 0: the messages are the format's text set (and the uses "Message.dat" holds), read and, with
    // the uses collected, handed to the window's own message save of this number in place of
    // "Message.dat" rewritten; a text set or "Message.dat" that does not read fails the pass.
    UINT textSetMessageSave = 0;
};

class CProjectFilesRebuilder
{
public:
    // construction: the window makes the screen documents, answers the requests sent to itself and
    // names the build's profile, whose rows the steps follow
    CProjectFilesRebuilder(CSerializerWnd& window, const IFreeSpaceQuery& freeSpace);
    ~CProjectFilesRebuilder();
    CProjectFilesRebuilder(const CProjectFilesRebuilder&) = delete;
    CProjectFilesRebuilder& operator=(const CProjectFilesRebuilder&) = delete;

    // The request: the record's project name, previous name and host protocol, the folder (ending in
    // a backslash). 1 when every step that counts succeeded, else the first failing step's answer.
    LRESULT Rebuild(const ProjectSettings* record, const CString* folder);

    // The screen list's steps, open to the tests: the number of screens of a kind taken into the list.
    int LoadScreensOfKind(int32_t kind, CScreenIndexRecord& list);
    // The tag files renamed from the previous project name to the current one.
    void RenameTagFiles();
    // The message that a file of the folder could not be read.
    static void ReportUnreadable(const CString& path);
    // The folder's "Picture.dat" of the layout's keys read, its uses replaced by the collected ones and
    // written back: 1, or the answer of the read or write that failed.
    static LRESULT RewritePictureUses(const CString& folder, CCrossRefRegistry& collector,
                                      const PictureLibraryFiles::DatLayout& layout);
    // The uses of the bundle's project's logging settings, when it has a file of them: 1, or 0 for a
    // file that does not read (told). The file is read by the codec of its format's layout; without
    // one, by the later format's.
    static LRESULT CollectLoggingUses(ProjectSettingsBundle& bundle, CCrossRefRegistry& collector);
    // The packed archive unpacked into the folder by the archive library, loaded for it and freed: 1 when
    // the library took the request, 0 when it refused it or did not load.
    static LRESULT UnpackArchive(const CString& archive, const CString& folder);
    static LRESULT CollectLoggingUses(ProjectSettingsBundle& bundle, CCrossRefRegistry& collector,
                                      CLoggingSettingsCsv* codec);

private:
    LRESULT RunSteps(const ProjectSettings& record);
    // The files of the folder the pass may write, rename or make, as search patterns.
    std::vector<CString> ChangedFilePatterns() const;
    bool HasRoomForRewrite() const;
    // 1, or the current-format serializer's answer where the list goes through it.
    LRESULT RebuildScreenList();
    bool LoadScreenFile(IScreenArchiveDocument& screen, int32_t kind, const CString& prefix,
                        const CString& extension, const CString& fileName, CScreenIndexRecord& list);
    UINT OwnNumberOf(UINT request) const;
    LRESULT RecipeStep();
    LRESULT CommSettingsStep(const ProjectSettings& record);
    LRESULT ProjectFileStep();
    LRESULT ScriptStep();
    LRESULT TagFileStep(const ProjectSettings& record);
    LRESULT UnpackTagArchive(const CString& archive);
    LRESULT WriteTagFiles(const ProjectSettings& record);
    LRESULT WriteDeviceDatOfUses(const ProjectSettings& record);
    LRESULT PictureStep();
    LRESULT MessageStep();
    void TakeCollectedMessageUses(ConditionListRecord& messages) const;
    CString TextSetPath() const;
    LRESULT SecurityStep();
    void RenameAbTagFile(const CString& path, const CString& fileName);
    void RenameTagFile(const CString& path, const CString& fileName);
    void RenameToHostOrQen(const CString& path);
    // folder + name + "." + the project database's answer to the request; empty without an extension.
    CString ProjectFilePath(UINT extensionRequest) const;

    CSerializerWnd& m_window;
    const FormatProfile& m_profile;
    const SerializerSeries& m_series;
    const RebuildFormat& m_format;
    const IFreeSpaceQuery& m_freeSpace;
    std::unique_ptr<CCrossRefRegistry> m_collector;
    CString m_folder;
    CString m_previousName;
};
