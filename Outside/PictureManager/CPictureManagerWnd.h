// The picture manager's service window in SLOT_PICTURE_MANAGER: its message map binds each request
// number to a handler that unpacks wParam and lParam and asks the PictureManager.
#pragma once
#include "CComponentWnd.h"
#include "PictureManager.h"

class CPictureManagerWnd : public CComponentWnd
{
public:
    // Construction: the pictures are the ".bmp" files of the folder.
    explicit CPictureManagerWnd(const CString& pictureFolder) : m_pictures(pictureFolder) {}
    // A series library's window: its pictures are those of the "Pictures" folder beside the library.
    static CComponentWnd* NewBesideLibrary(HINSTANCE library);

    // Overridables: creates the window in SLOT_PICTURE_MANAGER once.
    int Initialize() override;

private:
    LRESULT OnGetName(WPARAM wParam, LPARAM lParam);
    LRESULT OnExchangeView(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawPicture(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnReleaseUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnExists(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFileNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPictureOfFileNumber(WPARAM wParam, LPARAM lParam);
    // With a dialog loader the choice is the picture library browser; without one the manager's own list.
    LRESULT OnChoose(WPARAM wParam, LPARAM lParam);
    LRESULT OnExportPictures(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeletePictures(WPARAM wParam, LPARAM lParam);
    LRESULT OnRenamePicture(WPARAM wParam, LPARAM lParam);
    LRESULT OnStoreLibraryList(WPARAM wParam, LPARAM lParam);
    LRESULT OnLibraryRenaming(WPARAM wParam, LPARAM lParam);
    LRESULT OnLibraryNote(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginBatch(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndBatch(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawDesign(WPARAM wParam, LPARAM lParam);
    LRESULT OnImport(WPARAM wParam, LPARAM lParam);
    LRESULT OnFindByName(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckUsable(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetBitmap(WPARAM wParam, LPARAM lParam);
    // The screen preview's picture: a path that cannot be written is told to the user.
    LRESULT OnSaveBitmap(WPARAM wParam, LPARAM lParam);
    LRESULT OnCompleteLibrary(WPARAM wParam, LPARAM lParam);
    LRESULT OnScreenSaving(WPARAM wParam, LPARAM lParam);
    LRESULT OnScreenSaved(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginHandOver(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndHandOver(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenPictures(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLibraryList(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPictureData(WPARAM wParam, LPARAM lParam);
    LRESULT OnStorePictureFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnStorePictureRows(WPARAM wParam, LPARAM lParam);
    LRESULT OnTakeScreenPictures(WPARAM wParam, LPARAM lParam);
    // A project's state: its pictures read (they come from the folder, so they start unchanged) and
    // the modified flag the project manager sets and collects.
    LRESULT OnLoadProjectPictures(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);
    // A change of the library (an import, a deletion, a renaming) is the project's to save: the answer,
    // with the modified flag set when it is not 0.
    LRESULT NoteChange(LRESULT answer);
    LRESULT OnGetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnNoteDesignLibrary(WPARAM wParam, LPARAM lParam);
    // The save sequence's picture data, into the open project's folder.
    LRESULT OnSavePictures(WPARAM wParam, LPARAM lParam);
    // The project's picture data file: its folder and name with the project database's packed
    // container extension; false for a name that would leave the folder or a part not known.
    static bool ProjectPicturesPath(CString& path);

    PictureManager m_pictures;
    int32_t m_modified = 0;
    // the palette's notes of its user design libraries: how many, and the last one's kind and code
    int32_t m_designLibraryNotes = 0;
    int32_t m_lastNotedKind = 0;
    int32_t m_lastNotedLibrary = 0;

    DECLARE_MESSAGE_MAP()
};
