// The project manager's screen list: one record per base, popup and library screen under a key that
// is never reused, six lists by kind and by whether an editor is open, proposed screen numbers and
// the screen files' names and paths. It has no window handle; the service window offers it every
// component message first.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "CMap.h"
#include "CMapStringToString.h"
#include "CString.h"
#include "CStringArray.h"
#include "CWnd.h"
#include "KeyCounter.h"
#include "ProjectManagerSeries.h"
#include "ScreenNumberIndex.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/Screens/ScreenListRecord.h"
#include "Records/Screens/ScreenObjectStatistics.h"

class ScreenFileRequest;
class ProjectSettings;
class ProjectOpenRecord;
struct SmallFlagsRecord;
class StructureDiagramRecord;
class DeviceReplacementNotice;
class CFileDialogEx;
class CsvOptions;
class CScreenIndexRecord;
class CThumbnailWnd;
struct ProjectStatistics;

// The six lists of the screen order: 2 x kind when open, 2 x kind + 1 when closed.
enum ScreenListSection : uint32_t
{
    OpenBaseScreens = 0,
    ClosedBaseScreens = 1,
    OpenPopupScreens = 2,
    ClosedPopupScreens = 3,
    OpenLibraryScreens = 4,
    ClosedLibraryScreens = 5,
};

constexpr int32_t SCREEN_KIND_BASE = 0;
constexpr int32_t SCREEN_KIND_POPUP = 1;
constexpr int32_t SCREEN_KIND_LIBRARY = 2;
constexpr uint32_t FIRST_SCREEN_KEY = 29;

using CScreenRecordMap = CMap<uint32_t, uint32_t, ScreenFileRequest*, ScreenFileRequest*>;

class CScreenListWnd : public CWnd
{
public:
    // construction
    explicit CScreenListWnd(const ProjectManagerSeries& series);
    ~CScreenListWnd() override;

    // operations
    // Reads the editing zoom, sets the folder and, for code 26, has the serializer read the list file;
    // withLibrary adds the library folder's screens.
    LRESULT LoadScreenList(const CString& folder, int code, BOOL withLibrary);
    // The last step of a project's load: the thumbnails that the list file's reading left out are
    // built, and later additions build theirs again.
    LRESULT FinishProjectLoad();
    // The list shows whatever it holds once the core's views exist; nothing can fail here.
    LRESULT ShowProjectScreens(int operation);
    // Enters a copy of record under a new key in the list of its kind; FALSE (the key given back) when
    // the record's kind has no list.
    BOOL AddScreen(ScreenFileRequest& record, BOOL open);
    // Takes the next screen key for a screen listed later and puts it into the record; FALSE when no
    // key is left.
    BOOL AssignNextKey(ScreenFileRequest& record);
    // The key of the screen of that number and kind that is not a provisional copy, else 0. A stored
    // record's number or kind changes only through the list's own steps, which enter it again
    // (IndexScreen).
    uint32_t FindScreen(int32_t number, int32_t kind) const;
    ScreenFileRequest* LookupScreen(uint32_t key) const;
    // Deletes the files of provisional copies and has the serializer write the list file.
    LRESULT WriteScreensFile();
    // "%s%04d." and the extension, the prefix that of the kind.
    CString FormatScreenFileName(int32_t number, int32_t kind) const;
    CString GetScreenFilePath(const ScreenFileRequest& record) const;
    BOOL GetScreenTitle(uint32_t key, CString& text) const;
    // Takes the screen out of its list and deletes its record.
    void RemoveScreen(uint32_t key);

    // library screens
    // The hub's library folder, a backslash, the series' sub-folder and a backslash.
    CString GetLibraryFolder() const;
    CString GetLibraryExtension(int32_t kind) const;
    // Adds every library file of the library folder as a closed library screen.
    void ScanLibraryFolder();
    // The first library screen whose file name is fileName (case-insensitive), else 0.
    uint32_t FindLibraryScreen(const CString& fileName) const;
    // 1 and the serializer library's name when the library file of record (its full path set) is of an
    // older format, else 0.
    BOOL CheckLibraryFileFormat(ScreenFileRequest& record, CString& serializerName);
    // Converts the screen of record through the version serializer; FALSE when it cannot be loaded.
    BOOL ConvertThroughVersionSerializer(ScreenFileRequest& record, const CString& serializerName);
    // Loads and stores every closed base and popup screen again in the current format, reading it by
    // letter; stops at the first failure.
    LRESULT ConvertClosedScreensQuiet(WPARAM letter);
    // The same with the progress window's lines and steps (no window: quiet).
    LRESULT ConvertClosedScreens(HWND progress, WPARAM letter);
    // Reads every closed screen through the version serializer into the current format; 0 when a
    // screen fails or the user cancels in the progress window.
    LRESULT ConvertScreensWithProgress(HWND progress);
    // A project adapted to another model or kind: every closed screen loaded and stored again, each
    // base screen first fitted to the new panel when the panel size changes; 1 when all were stored.
    LRESULT AdaptScreensToModel(HWND progress);
    LRESULT ConvertScreensToModel(HWND progress);
    // The screens' pictures drawn again after a conversion; the last drawing answer.
    LRESULT RebuildScreenListDisplay() { return BuildAllThumbnails(); }

    // screens in the editor
    // Opens the screen in an editor frame, or brings its frame to the top; FALSE for an unknown key or
    // when the core does not open it.
    BOOL OpenScreen(uint32_t key, WPARAM letter);
    // Deletes the screen with its file, its frame and its objects; FALSE for an unknown key.
    BOOL DeleteScreen(uint32_t key);
    BOOL ProposeScreenNumber(int32_t kind, int32_t& proposal);
    uint32_t FindNeighbourScreen(WPARAM direction, LPARAM screenOrKind) const;
    // Gives the screen of request.m_OwnerKey the request's number and title, stored under the new file
    // name; FALSE for a number out of range or held by another screen, or when the store fails.
    BOOL RenumberScreen(const ScreenFileRequest& request);
    // Has the screen's frame write it after the checks; FALSE for a closed screen, an editor error or
    // a cancelled warning.
    BOOL SaveScreen(uint32_t key);
    // The save question, then the screen moves to the end of its closed list (a never-stored screen
    // closed unstored leaves the order); FALSE when cancelled or not stored.
    BOOL CloseScreen(uint32_t key);
    BOOL ConfirmScreenLimits(const ScreenFileRequest& record);
    uint32_t FindScreenByWindow(WPARAM window) const;
    // thumbnails
    // Draws the stored screen's picture from its file; 0 when it does not load (the old picture stays).
    LRESULT BuildThumbnail(uint32_t key);
    void BuildUnstoredThumbnail(uint32_t key);
    // Every stored base and popup screen's picture; the last drawing answer.
    LRESULT BuildAllThumbnails();
    // The open's pictures: every stored screen's picture is noted as due and drawn when first asked
    // for, so the open does not load every screen; 1.
    LRESULT NoteAllThumbnailsDue();
    // The stored base and popup screens by kind and number, the order pictures are drawn in.
    std::vector<uint32_t> ThumbnailOrder() const;
    void ForgetThumbnail(uint32_t key);
    // Draws the pictures of the library files into the image list (made when null); paths keeps the
    // files that got a picture. The last drawing answer.
    LRESULT BuildLibraryPictures(CStringArray& paths, HIMAGELIST& images, BOOL fit, COLORREF colour);
    // dialog records
    // Adds an entry for every screen of the section, keeping the entries by kind and number.
    void AddDialogEntries(ScreenListRecord& dialog, uint32_t section) const;
    // Deletes the entries and empties both lists.
    static void DeleteDialogEntries(ScreenListRecord& dialog);
    // Takes base and popup screens over from the project of other (current: this project's settings);
    // 1 on success, 0 when the other project's list cannot be read (this list stays as it was).
    LRESULT ImportScreensFromProject(const ProjectSettings& other, const ProjectSettings& current);
    // Maps a taken-over screen's group onto this project's group table.
    void MatchImportedGroup(ScreenFileRequest& record) const;
    // screen files for the save sequence and the transfer
    // The file name part of path joins the files written since the last clear.
    void NoteWrittenFile(const CString& path);
    void GetWrittenFiles(CStringArray& names) const;
    void ClearWrittenFiles();
    // The file name of every base and popup screen that is no provisional copy.
    void GetScreenFileNames(CStringArray& names) const;
    // The size of every existing base and popup screen file, plus 8 for each.
    uint64_t TotalScreenFileSize() const;
    // Gives the base and popup screen files in newRecord's project folder the screen extension of its
    // model where oldRecord's model had another; 1, or 0 when a file cannot be renamed.
    int RenameScreenFilesBetweenProjects(const ProjectOpenRecord& oldRecord, const ProjectOpenRecord& newRecord);
    // 22: a new screen; 24: the open-screens dialog when the project has a screen, else a new one.
    LRESULT RunScreenCommand(int code);
    // Has the screen-object library take the notice's replaced handles into each named screen.
    LRESULT RemapScreenObjects(DeviceReplacementNotice& notice);
    // services for the main window
    // TRUE when no screen is a pasted copy without its own number; else FALSE and the first such title.
    BOOL FindUncopiedScreen(CString& title) const;
    // Marks the list and the document of every open base, popup and library screen modified.
    void MarkAllModified();
    void InvalidateOpenScreens() const;
    // One pass of the screen-object library over every base and popup screen's objects: mode 0
    // recalculates, 1 prepares, 2 validates; code 43 only loads the screens. 1.
    LRESULT RunScreenObjectPass(int code, int mode);
    // Moves the message-text use of a popup's title from before to after.
    void RegisterPopupMessages(const ScreenFileRequest& before, const ScreenFileRequest& after) const;
    void AddTextReference(const ScreenFileRequest& record) const;
    void RemoveTextReference(const ScreenFileRequest& record) const;
    // security groups (group 0 is none and sends nothing)
    LRESULT AddGroupUse(uint32_t group, uint32_t key) const;
    LRESULT RemoveGroupUse(uint32_t group, uint32_t key) const;
    // 1 when nothing had to change or both requests succeeded.
    LRESULT MoveSecurityGroup(uint32_t oldGroup, uint32_t key, uint32_t newGroup) const;
    // The object counts last reported for the screen.
    const ScreenObjectStatistics& Statistics(uint32_t key);
    // The screens and parts the checks before saving and transfer compare with the model's limits; 1.
    int FillScreenStatistics(ProjectStatistics& statistics);
    // The save sequence: every open screen written (FALSE at the first that is not), and the request
    // to copy the whole project folder at the next save into another folder.
    BOOL SaveOpenScreens();
    // The save sequence's test: the list's own flag, or an open screen whose document holds changes.
    int HasChanges() const;
    // Closing the project: every open base and popup screen's frame is told its document is unmodified.
    void ClearOpenScreensModified();
    int GetFolderCopyFlag() const { return m_folderCopyFlag; }
    void SetFolderCopyFlag(int flag) { m_folderCopyFlag = flag; }
    void SetProjectFolder(const CString& folder) { m_projectFolder = folder; }
    const CString& GetProjectFolder() const { return m_projectFolder; }
    // The folder of the last table file chosen, which the project's text table shares.
    CString& LastListFileFolder() { return m_lastListFileFolder; }
    void SetModifiedFlag(int flag) { m_modified = flag; }
    int IsModified() const { return m_modified; }
    int GetScreenCount() const { return m_screens.GetCount(); }
    const CObjectGroupList& ScreenOrder() const { return m_order; }
    uint32_t GetChangeFlags() const { return m_changeFlags; }
    // Settings dialogs: set once the project settings name one of the maker's own protocols.
    void SetMakerProtocolMark(int mark) { m_makerProtocolMark = mark; }
    int MakerProtocolMark() const { return m_makerProtocolMark; }

protected:
    LRESULT OnGetScreenCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenBackground(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenDimensions(WPARAM wParam, LPARAM lParam);
    LRESULT OnFindScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnScreenNumberExists(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenNumberAndKind(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetOpenScreenRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddScreens(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCurrentScreenSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenZoom(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsLibraryScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenBit(WPARAM wParam, LPARAM lParam);
    LRESULT OnPeekNextScreenKey(WPARAM wParam, LPARAM lParam);
    LRESULT OnPopPendingScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenName(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenTitleFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetScreenName(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetStartScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnReleaseScreenObjectNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetActiveInputFormat(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetScreenSecurityGroup(WPARAM wParam, LPARAM lParam);
    LRESULT OnNewScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenLinks(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadFavorites(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveScreenAsDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnChooseScreensToOpen(WPARAM wParam, LPARAM lParam);
    LRESULT OnOfferOpenLibraryScreens(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteLibraryScreens(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshScreenList(WPARAM wParam, LPARAM lParam);
    LRESULT OnExportScreenList(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportScreenList(WPARAM wParam, LPARAM lParam);
    LRESULT OnDuplicateScreensDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenWindow(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetScreenSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnCopyScreens(WPARAM wParam, LPARAM lParam);
    LRESULT OnLibraryScreenExists(WPARAM wParam, LPARAM lParam);
    LRESULT OnRenameLibraryScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportScreenFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenScreenAndNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenNeighbourScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnFindNeighbourScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetOpeningFrame(WPARAM wParam, LPARAM lParam);
    LRESULT OnActivateScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnProposeScreenNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnTakeScreenObjectNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnCloseScreensDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnScreenListCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnListAllScreens(WPARAM wParam, LPARAM lParam);
    LRESULT OnListOpenLibraryScreens(WPARAM wParam, LPARAM lParam);
    LRESULT OnListClosedLibraryScreens(WPARAM wParam, LPARAM lParam);
    LRESULT OnListBaseAndPopup(WPARAM wParam, LPARAM lParam);
    LRESULT OnListPopupSizes(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenScreensDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenLibraryScreensDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnNewLibraryScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OpenStoredLibraryScreen(uint32_t key, LRESULT result);
    // A new library screen in an editor of its own, listed as open; the core's answer.
    LRESULT ListNewLibraryScreen(ScreenFileRequest& record);
    void EnsureLibraryFolder() const;
    LRESULT OnChooseLibraryScreens(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenThumbnail(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshScreenList2(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetZoomFactor(WPARAM wParam, LPARAM lParam);
    LRESULT OnCloseAllScreens(WPARAM wParam, LPARAM lParam);
    LRESULT OnScreenWindowClosing(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveScreensDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteScreensDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // A screen record of the list file may enter when its kind has a list, its number lies in its
    // kind's range and no stored screen of that kind has the number yet.
    // listed: the kind and number of every screen in the list, provisional ones left out.
    BOOL IsAcceptableListedScreen(const ScreenFileRequest& record,
                                  const std::set<std::pair<int32_t, int32_t>>& listed) const;
    // Deletes every record of the map and empties it.
    static void DeleteRecords(CScreenRecordMap& records);
    // The number index after a record of the list took another number, kind or whole record, and
    // after the records were swapped (built again at the next look-up).
    void IndexScreen(uint32_t key);
    void DropNumberIndex() { m_numberIndex.Drop(); }
    void BuildNumberIndex() const;
    // FindScreen by a walk of every record: the first in the map's order.
    uint32_t WalkForScreen(int32_t number, int32_t kind) const;
    // The keys of the sections, section by section in list order.
    std::vector<uint32_t> KeysOfSections(std::initializer_list<uint32_t> sections) const;
    void SendTextReference(UINT message, const ScreenFileRequest& record) const;
    BOOL ReadSecurityGroup(uint32_t key, uint32_t& group);
    // new screens and duplicates
    BOOL IsFreeScreenNumber(int32_t kind, int32_t number) const;
    // Lists the confirmed new screen, from a template file or opened empty; the open or store answer.
    LRESULT CreateScreen(ScreenFileRequest& record);
    LRESULT CreateFromTemplate(ScreenFileRequest& record);
    // "%d %s %s": number, title and the name of the kind.
    CString ScreenLabel(const ScreenFileRequest& record, int32_t kindOfName) const;
    CString UnsavedScreenLabels(const std::vector<uint32_t>& keys) const;
    // Loads the screens into the preview cache; on a failure the loaded ones are released again.
    BOOL LoadIntoCache(const std::vector<uint32_t>& keys);
    uint32_t ChooseDuplicateTarget(const ScreenFileRequest& source, int32_t& next, int& answer) const;
    BOOL DuplicateInRounds(const std::vector<uint32_t>& sources, int32_t& next, int32_t rounds);
    BOOL CopyScreenContents(const ScreenFileRequest& source, int32_t number, uint32_t& target);
    // storing under another number
    LRESULT StoreOverItself(uint32_t key, const ScreenFileRequest& dialog);
    LRESULT StoreAsOtherNumber(ScreenFileRequest& source, ScreenFileRequest& dialog, uint32_t& target);
    BOOL IsStorableNumber(int32_t kind, int32_t number, uint32_t target) const;
    // the properties sheet of a stored screen
    LRESULT EditScreenProperties(WPARAM window, LPARAM keyParam);
    LRESULT ApplyScreenProperties(uint32_t key, ScreenFileRequest& edited, int32_t oldNumber);
    LRESULT StoreOpenProperties(uint32_t key, int32_t oldNumber, const CString& oldFileName);
    LRESULT StoreClosedProperties(uint32_t key, const CString& oldFileName);
    BOOL UpdateLinkedScreenCache(const ScreenFileRequest& before, const ScreenFileRequest& after);
    BOOL GetScreenObjects(ScreenFileRequest& record, BOOL& loaded);
    void ConvertScreenInputs(const ScreenFileRequest& record);
    // library pictures
    BOOL LoadLibraryFile(const CString& path, ScreenFileRequest& record) const;
    RECT ObjectsRect(const ScreenFileRequest& record) const;
    void DeleteLoadedObjects(ScreenFileRequest& record) const;
    std::vector<CString> KeepDrawableFiles(const CStringArray& paths);
    // table files
    void EnsureLastListFileFolder();
    CString ProposedTableName(int32_t kind, int32_t number, const CString& suffix) const;
    INT_PTR RunTableDialog(CFileDialogEx& dialog, UINT titleText);
    LRESULT ExportScreenTable(uint32_t key, CsvOptions& request);
    // the structure diagram's links
    static int32_t LinkedNumber(const SmallFlagsRecord& link);
    void CollectReferringScreens(StructureDiagramRecord& request);
    void ReleaseSearchedObjects(ScreenFileRequest& scratch, BOOL loaded) const;
    // screens from another project
    LRESULT ChooseAndCopyScreens(const ProjectSettings& other, const ProjectSettings& current,
                                 CScreenRecordMap& held, const CObjectGroupList& keptOrder,
                                 CScreenRecordMap& otherRecords);
    LRESULT SettleNumberClash(ScreenFileRequest& source, int& answer, bool& keepGoing);
    BOOL CopyImportedScreen(const ScreenFileRequest& otherRecord, const CString& otherFolder, int& answer);
    void TakeOverScreenFile(ScreenFileRequest& source, const CString& sourcePath);
    void FitImportedSize(ScreenFileRequest& record) const;
    BOOL OpenImportedScreen(ScreenFileRequest& source, ScreenFileRequest& imported);
    // Gives the screen the group, stored at once when it is closed; the store's or the frame's answer.
    LRESULT GiveSecurityGroup(uint32_t key, uint32_t group);
    void NoteNumberUsed(int32_t kind, int32_t number);
    KeyCounter* NumberCounter(int32_t kind);
    int32_t NumberLimit(int32_t kind) const;
    CString AskDatabaseText(UINT request, WPARAM wParam, const CString& start) const;
    HWND MainFrame() const;
    void RefreshDeviceBrowser(bool oneScreen) const;
    void RefreshPanes() const;
    void MoveToSection(uint32_t key, uint32_t section);
    void ResolveLinkedScreens(ScreenFileRequest& record) const;
    BOOL LoadLinkedScreens(const ScreenFileRequest& record);
    // Loads the screen into the preview cache and takes its fresh out-of-screen and script use counts.
    LRESULT LoadScreenStatistics(uint32_t key);
    LRESULT ReleasePreview(uint32_t key);
    void ForgetInStructureDiagram(ScreenFileRequest& shown, uint32_t key) const;
    void OrientLibraryScreen(ScreenFileRequest& record) const;
    void LowerCopyCount(int32_t kind, int32_t number);
    BOOL RenumberOpenScreen(uint32_t key, const ScreenFileRequest& request);
    BOOL RenumberClosedScreen(uint32_t key, const ScreenFileRequest& request);
    int32_t DatabaseLimit(UINT request, int32_t kind) const;
    // The settings file that keeps the editing zoom; empty when the project database names none.
    CString ZoomSettingsFile() const;
    std::unique_ptr<CThumbnailWnd> MakeThumbnailWindow() const;
    void StoreThumbnail(uint32_t key, HBITMAP bitmap);
    BOOL LoadForDrawing(ScreenFileRequest& record);
    void ReleaseDrawnObjects(ScreenFileRequest& record);
    bool ConfirmLinkedVideo(const ScreenFileRequest& record, const char* label);
    // 3 when the frame holds no changes, else the answer of the save question.
    int AskSaveBeforeClose(const ScreenFileRequest& record);
    static CString ScreenNamedInQuestion(HWND frame);
    BOOL CloseScreenAndFrame(uint32_t key);
    static std::vector<uint32_t> ChosenKeys(ScreenListRecord& dialog);
    LRESULT ListSections(LPARAM lParam, std::initializer_list<uint32_t> sections);
    LRESULT RunScreenDialog(WPARAM code, ScreenListRecord& dialog) const;
    // The open screens chosen in the close dialog, or all of them for PM_SCOPE_CLOSE_ALL.
    LRESULT CloseChosenScreens(WPARAM scope);
    LRESULT DeleteChosenScreens(ScreenListRecord& chosen);
    // Unless answer already is yes to all, asks the question and takes the new answer; on yes (or yes to
    // all) deletes the screen, a failure reported and answered as Cancel.
    void DeleteAfterConfirmation(const CString& question, uint32_t key, int& answer, LRESULT& result);
    // The confirmation dialog under the application's name; its answer.
    static int Confirm(const CString& question, bool singleItem = false);
    void TellNotOpen(uint32_t key);
    // SaveScreen without the picture.
    BOOL WriteScreen(uint32_t key);
    // One pasted copy of the screen of key: listed closed with its own file under the lowest free
    // number of its kind; FALSE leaves no trace.
    BOOL PasteCopy(uint32_t key);
    int32_t FirstFreeScreenNumber(int32_t kind) const;
    // The copy count of the number before this copy, counted on.
    uint32_t TakeCopyCount(int32_t kind, int32_t number);
    ScreenFileRequest LibraryScreenRecord(const CString& fileName) const;
    void GetPanelSize(int32_t kind, int32_t& width, int32_t& height) const;
    void FitConvertedSize(ScreenFileRequest& working) const;
    // Reads the screen by letter and stores it in the current format; FALSE leaves its record as it was.
    BOOL ConvertScreen(uint32_t key, WPARAM letter);
    // Copies the pictures the imported screen named from sourceFolder into the library folder.
    void CopyImportedPictures(const CString& sourceFolder);
    // Appends the imported library screen's entry to the library dialog's offered entries.
    static void OfferImportedScreen(ScreenListRecord& dialog, const ScreenFileRequest& record);
    // FALSE when the library file is of an older format and the user declines, or the conversion fails.
    BOOL ConvertIfOlder(ScreenFileRequest& record);

    const ProjectManagerSeries& m_series;
    int m_modified = 0;
    int m_makerProtocolMark = 0; // settings dialogs
    KeyCounter m_screenKeys{static_cast<int32_t>(FIRST_SCREEN_KEY)};
    std::set<uint32_t> m_reservedKeys; // handed out ahead, not yet listed
    CObjectGroupList m_order{FALSE};
    CScreenRecordMap m_screens;
    mutable ScreenNumberIndex m_numberIndex; // m_screens' keys by kind and number
    CString m_projectFolder;
    ScreenFileRequest* m_currentScreen = nullptr;
    KeyCounter m_baseNumbers{1};
    KeyCounter m_popupNumbers{1};
    int m_importingScreens = 0;
    int m_thumbnailsOnLoad = 1;
    int32_t m_reservedPopupNumbers;
    float m_zoomFactor = 1.0f;
    CMap<uint32_t, uint32_t, uint32_t, uint32_t> m_baseCopyCounts;
    CMap<uint32_t, uint32_t, uint32_t, uint32_t> m_popupCopyCounts;
    std::map<uint32_t, ScreenObjectStatistics> m_statistics;
    std::map<uint32_t, HBITMAP> m_thumbnails; // owned
    std::set<uint32_t> m_thumbnailsDue;       // stored screens whose picture is drawn when first asked for
    ScreenListRecord m_listedEntries;         // the entries of the last list request, owned
    int m_resaveAllScreens = 0;
    int m_folderCopyFlag = 0; // 1: the next save into another folder copies the whole folder
    uint32_t m_lastBackgroundColor = 0;
    uint32_t m_changeFlags = 0;
    // While one request closes several screens: the save question's answer carried from screen to
    // screen (yes to all stops the asking).
    int m_batchClose = 0;
    int m_batchAnswer = IDNO;
    CMapStringToString m_writtenFiles{10}; // names only
    CString m_lastListFileFolder;          // of the last table file chosen, either way
};
