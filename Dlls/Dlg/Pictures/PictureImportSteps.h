// What both builds' picture browsers do alike with an import: the file kinds a picture may come from,
// the request the picture manager fills, filing its answer into the browser's record, and the symbol
// editor that runs on a worker thread and hands its picture in as one more import.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "CString.h"
#include "Records/ScreenObjects/PictureImportRequest.h"

class PictureChoiceSet;
class PictureEntryBase;
class PictureImportEntry;

namespace PictureImportSteps
{
// 1 BMP, 2 WMF, 3 DXF, 4 JPG, 5 JPEG, 6 ICO, 7 EMF, 12 NMF by the extension (any case); 0 else.
int32_t FileKindOf(const CString& extension);
// The file's extension and its name without folder or extension.
CString ExtensionOf(const CString& path);
CString NameOf(const CString& path);

// The fields an import entry and a library picture share, in their common order.
void CopyEntryToPicture(const PictureImportEntry& from, PictureEntryBase& to);
void CopyPictureToEntry(const PictureEntryBase& from, PictureImportEntry& to);

// A request that owns its entries: they go with it.
struct OwnedImportRequest
{
    OwnedImportRequest() = default;
    OwnedImportRequest(const OwnedImportRequest&) = delete;
    OwnedImportRequest& operator=(const OwnedImportRequest&) = delete;
    ~OwnedImportRequest() { Clear(); }
    void Clear();
    // Puts the entry under its name, in place of an entry of that name.
    void Put(PictureImportEntry* entry);
    PictureImportRequest request;
};
std::vector<PictureImportEntry*> EntriesOf(const PictureImportRequest& request);

// Files an imported entry into the record: a replaced picture takes the entry's fields (and moves to
// the entry's library when that changed), a new one joins the library of its name and the name map.
void MergeIntoRecord(PictureChoiceSet& record, PictureImportEntry& item);

// The symbol editor's run, on the worker thread: the dialog is disabled while the editor (its path from
// the project database) runs, then the picture manager names the file the editor wrote for the
// library, which addFile puts into a request that goes as an import and whose answer merge files.
// running is set from before the start, as the editor may announce its copy at once.
void RunSymbolEditor(HWND dialog, int& running, const CString& library,
                     const std::function<bool(PictureImportRequest&, const CString& file)>& addFile,
                     const std::function<void(PictureImportRequest&, LRESULT answer)>& merge);
// The core's notice of a symbol editor copy: a running editor is told to close.
void CloseRunningSymbolEditor(int running);
} // namespace PictureImportSteps
