#include "CPictureManagerWnd.h"

#include "CDWordArray.h"
#include "Records/Values/PictureChoiceSet.h"

#include "Contracts/PictureManager/PictureDataRequest.h"
#include "Contracts/PictureManager/PictureFileData.h"

#include "MessageParam.h"
#include "Records/Values/CPictureLibrary.h"
#include "Records/Values/CPictureLibraryList.h"

#include "CBitmap.h"
#include "CDC.h"
#include "Contracts/PictureManager/PictureSaveRequest.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"
#include "UiText.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CPictureManagerWnd, CComponentWnd)
    // the parts palette's user design libraries
    ON_MESSAGE(WM_PIC_NOTE_DESIGN_LIBRARY, OnNoteDesignLibrary)
    ON_MESSAGE(WM_PIC_GET_NAME, OnGetName)
    ON_MESSAGE(WM_PIC_EXCHANGE_VIEW, OnExchangeView)
    ON_MESSAGE(WM_PIC_DRAW_PICTURE, OnDrawPicture)
    ON_MESSAGE(WM_PIC_ADD_USE, OnAddUse)
    ON_MESSAGE(WM_PIC_RELEASE_USE, OnReleaseUse)
    ON_MESSAGE(WM_PIC_EXISTS, OnExists)
    ON_MESSAGE(WM_PIC_GET_FILE_NUMBER, OnGetFileNumber)
    ON_MESSAGE(WM_PIC_GET_PICTURE_OF_FILE_NUMBER, OnGetPictureOfFileNumber)
    ON_MESSAGE(WM_PIC_CHOOSE, OnChoose)
    ON_MESSAGE(WM_PIC_EXPORT_PICTURES, OnExportPictures)
    ON_MESSAGE(WM_PIC_DELETE_PICTURES, OnDeletePictures)
    ON_MESSAGE(WM_PIC_RENAME_PICTURE, OnRenamePicture)
    ON_MESSAGE(WM_PIC_STORE_LIBRARY_LIST, OnStoreLibraryList)
    ON_MESSAGE(WM_PIC_GET_JPEG_BITMAP, OnGetBitmap)
    ON_MESSAGE(WM_PIC_LIBRARY_RENAMING, OnLibraryRenaming)
    ON_MESSAGE(WM_PIC_PICTURE_LIBRARY_CHANGED, OnLibraryNote)
    ON_MESSAGE(WM_PIC_GET_SIZE, OnGetSize)
    ON_MESSAGE(WM_PIC_BEGIN_BATCH, OnBeginBatch)
    ON_MESSAGE(WM_PIC_END_BATCH, OnEndBatch)
    ON_MESSAGE(WM_PIC_DRAW_DESIGN, OnDrawDesign)
    ON_MESSAGE(WM_PIC_IMPORT, OnImport)
    ON_MESSAGE(WM_PIC_FIND_BY_NAME, OnFindByName)
    ON_MESSAGE(WM_PIC_CHECK_USABLE, OnCheckUsable)
    ON_MESSAGE(WM_PIC_GET_BITMAP, OnGetBitmap)
    ON_MESSAGE(WM_PIC_SAVE_BITMAP, OnSaveBitmap)
    ON_MESSAGE(WM_PIC_COMPLETE_LIBRARY, OnCompleteLibrary)
    ON_MESSAGE(WM_PIC_SCREEN_SAVING, OnScreenSaving)
    ON_MESSAGE(WM_PIC_SCREEN_SAVED, OnScreenSaved)
    ON_MESSAGE(WM_PIC_BEGIN_HAND_OVER, OnBeginHandOver)
    ON_MESSAGE(WM_PIC_END_HAND_OVER, OnEndHandOver)
    ON_MESSAGE(WM_PIC_GET_SCREEN_PICTURES, OnGetScreenPictures)
    ON_MESSAGE(WM_PIC_TAKE_SCREEN_PICTURES, OnTakeScreenPictures)
    ON_MESSAGE(WM_PIC_GET_LIBRARY_LIST, OnGetLibraryList)
    ON_MESSAGE(WM_PIC_GET_PICTURE_DATA, OnGetPictureData)
    ON_MESSAGE(WM_PIC_STORE_PICTURE_FILE, OnStorePictureFile)
    ON_MESSAGE(WM_PIC_STORE_PICTURE_ROWS, OnStorePictureRows)
    ON_MESSAGE(WM_PIC_NEXT_TAKE_OVER_SCREEN, OnLoadProjectPictures)
    ON_MESSAGE(WM_PIC_SET_MODIFIED, OnSetModified)
    ON_MESSAGE(WM_PIC_GET_MODIFIED, OnGetModified)
    ON_MESSAGE(WM_PIC_SAVE_PICTURES, OnSavePictures)
END_MESSAGE_MAP()
// clang-format on

CComponentWnd* CPictureManagerWnd::NewBesideLibrary(HINSTANCE library)
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(library, path, MAX_PATH);
    CString folder = path;
    folder = folder.Left(folder.ReverseFind('\\') + 1) + "Pictures\\";
    return new CPictureManagerWnd(folder);
}

int CPictureManagerWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    return Create(SLOT_PICTURE_MANAGER);
}

namespace
{
int32_t Number(WPARAM value)
{
    return static_cast<int32_t>(value);
}
} // namespace

LRESULT CPictureManagerWnd::OnGetName(WPARAM wParam, LPARAM lParam)
{
    return m_pictures.GetName(ParamAs<const int32_t>(wParam), ParamAs<CString>(lParam));
}

LRESULT CPictureManagerWnd::OnExchangeView(WPARAM, LPARAM lParam)
{
    return m_pictures.ExchangeView(ParamAs<EditorViewOptions>(lParam));
}

// The device context arrives as its handle: the drawing uses plain GDI on it.
LRESULT CPictureManagerWnd::OnDrawPicture(WPARAM wParam, LPARAM lParam)
{
    CDC* dc = ParamAs<CDC>(wParam);
    return m_pictures.Draw(dc != nullptr ? dc->GetSafeHdc() : nullptr,
                           ParamAs<const PictureFigureRecord>(lParam));
}

LRESULT CPictureManagerWnd::OnAddUse(WPARAM wParam, LPARAM lParam)
{
    return m_pictures.AddUse(ParamAs<const int32_t>(wParam), ParamAs<const ScreenObjectRecord>(lParam));
}

LRESULT CPictureManagerWnd::OnReleaseUse(WPARAM wParam, LPARAM lParam)
{
    return m_pictures.ReleaseUse(Number(wParam), ParamAs<const ScreenObjectRecord>(lParam));
}

LRESULT CPictureManagerWnd::OnExists(WPARAM wParam, LPARAM)
{
    return m_pictures.Exists(Number(wParam));
}

LRESULT CPictureManagerWnd::OnGetFileNumber(WPARAM wParam, LPARAM lParam)
{
    return m_pictures.GetFileNumber(Number(wParam), ParamAs<int16_t>(lParam));
}

LRESULT CPictureManagerWnd::OnGetPictureOfFileNumber(WPARAM wParam, LPARAM lParam)
{
    return m_pictures.GetPictureOfFileNumber(Number(wParam), ParamAs<int32_t>(lParam));
}

LRESULT CPictureManagerWnd::OnChoose(WPARAM wParam, LPARAM lParam)
{
    const bool loader = GetSlotWindow(SLOT_DIALOG_LOADER) != nullptr;
    if (wParam == PIC_CHOOSE_SEVERAL)
        return m_pictures.ChooseForSet(ParamAs<PictureChoiceSet>(lParam));
    LRESULT answer = 0;
    if (wParam == PIC_CHOOSE_PICTURE_LIST)
        answer = m_pictures.ChoosePictureList(ParamAs<PictureChoiceSet>(lParam), loader);
    else if (loader)
        answer = m_pictures.Browse(static_cast<int32_t>(wParam), ParamAs<PictureChoice>(lParam));
    else
        answer = m_pictures.Choose(ParamAs<PictureChoice>(lParam));
    // a memory-card mark or an import option the browser changed is the project's to save
    if (m_pictures.TakeBrowserChange())
        m_modified = 1;
    return answer;
}

LRESULT CPictureManagerWnd::OnExportPictures(WPARAM, LPARAM lParam)
{
    return m_pictures.ExportPictures(ParamAs<const PictureChoiceSet>(lParam));
}

LRESULT CPictureManagerWnd::OnDeletePictures(WPARAM, LPARAM lParam)
{
    return NoteChange(m_pictures.DeletePictures(ParamAs<const CDWordArray>(lParam)));
}

LRESULT CPictureManagerWnd::OnRenamePicture(WPARAM wParam, LPARAM lParam)
{
    return NoteChange(m_pictures.RenamePicture(static_cast<int32_t>(wParam), ParamAs<const CString>(lParam)));
}

LRESULT CPictureManagerWnd::OnStoreLibraryList(WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    if (wParam == PIC_LIBRARIES_OF_CHOICE_SET)
        return m_pictures.ApplyLibraries(&ParamAs<const PictureChoiceSet>(lParam)->m_Libraries.Pointers());
    if (wParam == 0)
        return m_pictures.ApplyLibraries(&ParamAs<const CPictureLibraryList>(lParam)->m_Libraries.Pointers());
    return 0;
}

LRESULT CPictureManagerWnd::OnLibraryRenaming(WPARAM, LPARAM lParam)
{
    return m_pictures.NoteRenaming(ParamAs<const CString>(lParam));
}

// A picture's library changed: the store's pictures follow the record's library.
LRESULT CPictureManagerWnd::OnLibraryNote(WPARAM, LPARAM lParam)
{
    return lParam != 0 ? 1 : 0;
}

LRESULT CPictureManagerWnd::OnGetSize(WPARAM wParam, LPARAM lParam)
{
    return m_pictures.GetSize(Number(wParam), ParamAs<int32_t>(lParam));
}

LRESULT CPictureManagerWnd::OnBeginBatch(WPARAM, LPARAM)
{
    return m_pictures.BeginBatch();
}

LRESULT CPictureManagerWnd::OnEndBatch(WPARAM, LPARAM)
{
    return m_pictures.EndBatch();
}

LRESULT CPictureManagerWnd::OnDrawDesign(WPARAM wParam, LPARAM lParam)
{
    CDC* dc = ParamAs<CDC>(wParam);
    return m_pictures.DrawDesign(dc != nullptr ? dc->GetSafeHdc() : nullptr, ParamAs<const PartsRecord>(lParam));
}

LRESULT CPictureManagerWnd::OnImport(WPARAM wParam, LPARAM lParam)
{
    if (wParam == PIC_IMPORT_SYMBOL_EDITOR)
        return m_pictures.TakeSymbolEditorPicture(ParamAs<PictureImportRequest>(lParam));
    if (wParam != PIC_IMPORT_FILES)
        return 0;
    return NoteChange(m_pictures.Import(ParamAs<PictureImportRequest>(lParam)));
}

LRESULT CPictureManagerWnd::OnFindByName(WPARAM wParam, LPARAM lParam)
{
    return m_pictures.FindByName(ParamAs<const char>(wParam), ParamAs<int32_t>(lParam));
}

LRESULT CPictureManagerWnd::OnCheckUsable(WPARAM wParam, LPARAM lParam)
{
    return m_pictures.CheckUsable(Number(wParam), ParamAs<int32_t>(lParam));
}

LRESULT CPictureManagerWnd::OnGetBitmap(WPARAM wParam, LPARAM lParam)
{
    return m_pictures.CreateBitmap(Number(wParam), ParamAs<HBITMAP>(lParam));
}

LRESULT CPictureManagerWnd::OnSaveBitmap(WPARAM wParam, LPARAM lParam)
{
    const auto* request = reinterpret_cast<const PictureSaveRequest*>(wParam);
    const auto* picture = ParamAs<const CBitmap>(lParam);
    if (request == nullptr || picture == nullptr)
        return 0;
    if (PictureManager::SaveBitmap(request, static_cast<HBITMAP>(picture->GetSafeHandle())) == 1)
        return 1;
    CString format;
    FetchMessageText(TXT_MSG_PICTURE_NOT_WRITTEN, format);
    CString text;
    text.Format(format, static_cast<LPCSTR>(request->m_Path));
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    return 0;
}

LRESULT CPictureManagerWnd::OnCompleteLibrary(WPARAM, LPARAM lParam)
{
    return m_pictures.CompleteLibrary(ParamAs<CPictureLibrary>(lParam));
}

LRESULT CPictureManagerWnd::OnScreenSaving(WPARAM wParam, LPARAM)
{
    return m_pictures.BeginScreenSave(static_cast<uint32_t>(wParam));
}

LRESULT CPictureManagerWnd::OnScreenSaved(WPARAM, LPARAM lParam)
{
    return m_pictures.EndScreenSave(ParamAs<const ScreenObjectRecord>(lParam));
}

LRESULT CPictureManagerWnd::OnBeginHandOver(WPARAM, LPARAM)
{
    return m_pictures.BeginHandOver();
}

LRESULT CPictureManagerWnd::OnEndHandOver(WPARAM, LPARAM)
{
    return m_pictures.EndHandOver();
}

LRESULT CPictureManagerWnd::OnGetScreenPictures(WPARAM wParam, LPARAM lParam)
{
    return m_pictures.GetScreenPictures(static_cast<uint32_t>(wParam), ParamAs<CPictureLibraryList>(lParam));
}

LRESULT CPictureManagerWnd::OnTakeScreenPictures(WPARAM, LPARAM lParam)
{
    return m_pictures.TakeScreenPictures(ParamAs<CPictureLibraryList>(lParam));
}

LRESULT CPictureManagerWnd::OnGetLibraryList(WPARAM, LPARAM lParam)
{
    return m_pictures.GetLibraryList(ParamAs<CPictureLibraryList>(lParam));
}

LRESULT CPictureManagerWnd::OnGetPictureData(WPARAM wParam, LPARAM lParam)
{
    return m_pictures.GetPictureData(ParamAs<const CPictureEntry>(wParam), ParamAs<PictureDataRequest>(lParam));
}

LRESULT CPictureManagerWnd::OnStorePictureFile(WPARAM wParam, LPARAM lParam)
{
    return m_pictures.StorePictureFile(ParamAs<const CString>(wParam), ParamAs<const PictureFileData>(lParam));
}

LRESULT CPictureManagerWnd::OnStorePictureRows(WPARAM wParam, LPARAM lParam)
{
    return m_pictures.StorePictureRows(ParamAs<const CPictureEntry>(wParam), ParamAs<const PictureFileData>(lParam));
}

// An open's pictures: a project converted from an older format brings its pictures through its own
// files (wParam 86), every other open reads the project's picture data; a screen taken over in a batch
// reads nothing.
LRESULT CPictureManagerWnd::OnLoadProjectPictures(WPARAM wParam, LPARAM)
{
    constexpr WPARAM kConvertingPictures = 86;
    m_modified = 0;
    CString path;
    if (wParam == kConvertingPictures || m_pictures.InBatch() || !ProjectPicturesPath(path))
        return 1;
    return m_pictures.LoadProjectPictures(path);
}

LRESULT CPictureManagerWnd::NoteChange(LRESULT answer)
{
    if (answer != 0)
        m_modified = 1;
    return answer;
}

LRESULT CPictureManagerWnd::OnSetModified(WPARAM, LPARAM lParam)
{
    m_modified = lParam != 0 ? 1 : 0;
    return 1;
}

LRESULT CPictureManagerWnd::OnGetModified(WPARAM, LPARAM lParam)
{
    if (auto* modified = reinterpret_cast<int32_t*>(lParam); modified != nullptr && m_modified == 1)
        *modified = 1;
    return 1;
}

// The file is the project's folder and name with the project database's picture data extension; a
// name that would leave the folder is refused.
bool CPictureManagerWnd::ProjectPicturesPath(CString& path)
{
    CString folder, name, extension;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&name));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PACKED_CONTAINER_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    if (folder.IsEmpty() || name.IsEmpty() || extension.IsEmpty() || name.FindOneOf("\\/:") >= 0)
        return false;
    if (folder[folder.GetLength() - 1] != '\\')
        folder += "\\";
    path = folder + name + "." + extension;
    return true;
}

LRESULT CPictureManagerWnd::OnSavePictures(WPARAM, LPARAM)
{
    CString path;
    return ProjectPicturesPath(path) ? m_pictures.SaveProjectPictures(path) : 0;
}

LRESULT CPictureManagerWnd::OnNoteDesignLibrary(WPARAM wParam, LPARAM lParam)
{
    if (const auto* request = reinterpret_cast<const PartRepresentationRecord*>(lParam))
    {
        ++m_designLibraryNotes;
        m_lastNotedKind = request->m_TypeCode;
        m_lastNotedLibrary = request->m_SelectedCategoryCode;
        return 1;
    }
    auto* notes = reinterpret_cast<int32_t*>(wParam);
    if (notes == nullptr)
        return 0;
    notes[0] = m_designLibraryNotes;
    notes[1] = m_lastNotedKind;
    notes[2] = m_lastNotedLibrary;
    return 1;
}
