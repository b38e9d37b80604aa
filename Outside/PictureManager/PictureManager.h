// The picture manager's answers over its store: names and sizes, use counts, the view record that a
// drawing brackets, and the drawing itself, stretched into the record's rectangle at the view's zoom
// with plain GDI on the given device context. Every request answers 0 for a null pointer or an unknown
// picture and changes nothing then.
#pragma once
#include <windows.h>
#include <cstdint>
#include <map>
#include <vector>

#include "PictureStore.h"
#include "TakenPictures.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Values/PictureEntryBase.h"

struct PictureDataRequest;
class CPtrArray;
class PartsRecord;
class CDWordArray;
class PictureChoice;
class PictureChoiceSet;
class PictureFigureRecord;
class PictureImportRequest;
class ScreenObjectRecord;
class CPictureLibrary;
class CPictureLibraryList;
class CPictureEntry;
struct PictureFileData;
struct PictureSaveRequest;

class PictureManager
{
public:
    // Construction
    explicit PictureManager(const CString& folder) : m_store(folder) {}

    // Attributes
    const PictureStore& Store() const { return m_store; }
    LRESULT GetName(const int32_t* number, CString* name) const;
    LRESULT GetSize(int32_t number, int32_t* widthAndHeight) const;
    LRESULT Exists(int32_t number) const;
    // The names, sizes and numbers answer for the store's pictures and for those taken as rows (the
    // project's, under their numbers in its picture file) where the store holds none of the number.
    // A stored screen names a picture by its number in the project's picture file, which is the
    // manager's number; 0 for a picture the manager does not hold.
    LRESULT GetFileNumber(int32_t number, int16_t* fileNumber) const;
    LRESULT GetPictureOfFileNumber(int32_t fileNumber, int32_t* number) const;

    // Uses, counted for the picture and for the screen of the referring object (its owner key).
    LRESULT AddUse(const int32_t* number, const ScreenObjectRecord* user);
    LRESULT ReleaseUse(int32_t number, const ScreenObjectRecord* user);
    // The pictures a screen's objects use, in number order, as entries of the list's first library
    // (made when the list has none): number, name and the ".bmp" file type.
    LRESULT GetScreenPictures(uint32_t screenKey, CPictureLibraryList* libraries) const;
    // The pictures a loaded library screen names: each entry of the first library takes the number of
    // the stored picture of its name; 1 when every name is known. The store does not change.
    LRESULT TakeScreenPictures(CPictureLibraryList* libraries) const;
    // The picture containers' source: every stored picture, in number order, as an entry of the first
    // library (made when the list has none), a bitmap whose data is a 32-bit bitmap file of its
    // pixels; and that file's bytes in a new buffer of the request (m_Data), which the caller frees with
    // delete[]; the request's header is the caller's. Once a transfer file's rows were taken, the
    // pictures taken stand in place of the stored ones (TakenPictures.h).
    LRESULT GetLibraryList(CPictureLibraryList* libraries) const;
    LRESULT GetPictureData(const CPictureEntry* entry, PictureDataRequest* request) const;
    // A picture file read out of a container: its bytes written whole under the path (beside first,
    // so that a failed write keeps an old file); 1 when written.
    LRESULT StorePictureFile(const CString* path, const PictureFileData* data) const;
    // A transfer file's bitmap: its rows written whole (as above) under the entry's name, its ".SBP"
    // path, and the picture taken by its number; 0, and nothing written or taken, unless the rows are
    // the entry's height of rows of its width (row length in bytes) padded to a multiple of 4.
    LRESULT StorePictureRows(const CPictureEntry* entry, const PictureFileData* rows);
    // The project's picture data written under the path (beside first, as above): the count of the
    // stored pictures, then each in number order as its number, its name's length and bytes, and the
    // length and bytes of its bitmap file (32-bit fields, little-endian); then the pictures taken as
    // rows (TakenPictures::Store), then the count and the numbers of the pictures marked for the memory
    // card; 1 when written.
    LRESULT SaveProjectPictures(const CString& path) const;
    // The project's own pictures that its picture data at the path holds (those imported into it and
    // those taken as rows), in place of another project's, so that a project's pictures come back in a
    // later session: 1 when read, also for a missing file (nothing changes) and for a file of the
    // stored pictures alone (none taken); 0, and nothing changed, for a file that runs short.
    LRESULT LoadProjectPictures(const CString& path);

    // Drawing
    LRESULT ExchangeView(EditorViewOptions* view);
    LRESULT Draw(HDC dc, const PictureFigureRecord* record) const;

    // A part's two-picture design in its already zoomed rectangle: the first picture (its DesignB).
    LRESULT DrawDesign(HDC dc, const PartsRecord* record) const;
    // The printed report: a bitmap of a picture (the caller deletes it), and the library's entries
    // completed by their numbers (name when it has none, colour attribute, file name).
    LRESULT CreateBitmap(int32_t number, HBITMAP* bitmap) const;
    // A bitmap written as a Windows bitmap file in the request's format (its bit depth) at its path,
    // beside first as above; 1 when written.
    static LRESULT SaveBitmap(const PictureSaveRequest* request, HBITMAP bitmap);
    LRESULT CompleteLibrary(CPictureLibrary* library) const;

    // The user's choice: 1 with the chosen number in the record.
    LRESULT Choose(PictureChoice* choice) const;
    // The picture chosen in the choice dialog appended, name and number in step, to the set's second text
    // list and number list.
    LRESULT ChooseForSet(PictureChoiceSet* chosen) const;

    // The picture library browser (dialog code 27 through the dialog loader) on the store's pictures as
    // the library "Pic_Lib", for a caller kind; 1 with the selected number in the choice (null for the
    // editor's kind 31), else 0 and no change to the choice; the manager's own list when the loader has
    // no browser.
    LRESULT Browse(int32_t callerKind, PictureChoice* choice);
    // Whether the browser changed a picture's memory-card mark or its import options since the last call,
    // which starts again.
    bool TakeBrowserChange();
    // Several pictures for the picture display's slots: through the browser when the loader has one
    // (useBrowser), else the manager's own list, which takes several rows. 1 with the set's second
    // text list and number list holding the chosen names and numbers in step (both emptied first),
    // else 0 and the set untouched.
    LRESULT ChoosePictureList(PictureChoiceSet* chosen, bool useBrowser);
    // The browser's requests: pictures deleted and renamed in the store, and the named pictures written
    // as bitmap files into the record's folder.
    LRESULT DeletePictures(const CDWordArray* numbers);
    LRESULT RenamePicture(int32_t number, const CString* name);
    // The libraries of a dialog's record, by their flags, the one way for the names dialog's list and
    // the browser's choice set: an added one is kept (once), a renamed one (announced by NoteRenaming)
    // takes its new name, one marked deleted is dropped, except the store's own while it holds pictures.
    // 1, or 0 for a null array.
    LRESULT ApplyLibraries(const CPtrArray* libraries);
    LRESULT NoteRenaming(const CString* oldName);
    // The library names the manager keeps, the store's own ("Pic_Lib") first.
    const std::vector<CString>& LibraryNames() const { return m_libraryNames; }
    LRESULT ExportPictures(const PictureChoiceSet* record) const;
    // The picture the symbol editor handed over ("<temporary folder>Zozever\Symbol.bmp"): its path in
    // the file name of the request's one entry; 0 when there is none.
    static LRESULT TakeSymbolEditorPicture(PictureImportRequest* request);

    // Imports: a batch brackets several (nesting counted); every entry of a request is imported under
    // its picture name and its number, size and kind written into it; 1 when all were.
    LRESULT BeginBatch();
    LRESULT EndBatch();
    bool InBatch() const { return m_batchDepth > 0; }
    LRESULT Import(PictureImportRequest* request);
    LRESULT FindByName(const char* name, int32_t* number) const;
    // Nonzero when the picture can be drawn; otherwise 0 with the fall-back flag set to 1.
    LRESULT CheckUsable(int32_t number, int32_t* fallBack) const;

    // The serializer's screen steps: the screen being stored, announced before its save and answered
    // after it (1 when the stored screen is the announced one); the hand-over of a loaded screen's
    // objects, bracketed and counted like a batch (an end without a begin answers 0).
    LRESULT BeginScreenSave(uint32_t screenKey);
    LRESULT EndScreenSave(const ScreenObjectRecord* saved);
    LRESULT BeginHandOver();
    LRESULT EndHandOver();

private:
    bool Describe(int32_t number, CString& name, int32_t& width, int32_t& height) const;
    // The browser on the record (its caller kind set by the caller), given the store's pictures with
    // their memory-card marks and the manager's libraries; the browser's answer, 0 when the loader has no
    // browser. The marks the browser left on the record's entries are the store's then, and the import
    // options it left in the record the manager's, for the next browser.
    LRESULT RunBrowser(PictureChoiceSet& record);
    void TakeCardMarks(const PictureChoiceSet& record);
    void TakeImportOptions(const PictureChoiceSet& record);
    // A stored picture's flags as the browser and the picture containers' source give them.
    static uint32_t CardFlags(const StoredPicture& picture)
    {
        return picture.onCard ? PictureEntryBase::kStoredInConfiguration : 0;
    }
    void StoreCardMarks(std::vector<uint8_t>& file) const;
    static bool ReadCardMarks(const std::vector<uint8_t>& file, size_t& at, std::vector<int32_t>& marked);
    // The browser's two import options (the record's members H and I), kept after the card marks.
    struct ImportOptions
    {
        int32_t a;
        int32_t b;
    };
    static ImportOptions DefaultImportOptions();
    void StoreImportOptions(std::vector<uint8_t>& file) const;
    static bool ReadImportOptions(const std::vector<uint8_t>& file, size_t& at, ImportOptions& options);
    // A picture of the project's own in its picture data: its number, name and bitmap file.
    struct OwnPicture
    {
        int32_t number;
        CString name;
        std::vector<uint8_t> bitmap;
    };
    bool ReadOwnPictures(const std::vector<uint8_t>& file, size_t& at, std::vector<OwnPicture>& own) const;
    // How the browser describes a stored picture: its kind's text and the size of its pixels.
    static constexpr char kBrowserTypeText[] = "BMP";
    static int32_t BrowserDataSize(const StoredPicture& picture) { return picture.width * picture.height * 4; }
    // The manager's own list of the pictures, one or several rows: the chosen numbers, none on Cancel.
    std::vector<int32_t> ChooseInList(int32_t current, bool several) const;
    // Stretches a picture into a rectangle already at the view's scale; 0 when nothing was drawn.
    LRESULT DrawInto(HDC dc, int32_t number, RECT rect) const;

    PictureStore m_store;
    TakenPictures m_taken;
    std::map<uint32_t, std::map<int32_t, uint32_t>> m_screenUses; // screen key -> picture -> uses
    int m_batchDepth = 0;
    std::vector<CString> m_libraryNames{CString("Pic_Lib")};
    CString m_renaming;
    int m_handOverDepth = 0;
    uint32_t m_savingScreen = 0;
    bool m_saving = false;
    EditorViewOptions m_view;
    bool m_browserChanged = false;
    ImportOptions m_importOptions = DefaultImportOptions();
};
