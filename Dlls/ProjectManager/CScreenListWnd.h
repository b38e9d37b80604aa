// The project manager's screen list: one record per base, popup and library screen under a key that
// is never reused, six lists by kind and by whether an editor is open, proposed screen numbers and
// the screen files' names and paths. It has no window handle; the service window offers it every
// component message first.
#pragma once

#include <cstdint>

#include "CMap.h"
#include "CString.h"
#include "CWnd.h"
#include "KeyCounter.h"
#include "ProjectManagerSeries.h"
#include "Records/ScreenObjects/CObjectGroupList.h"

class ScreenFileRequest;
class CScreenIndexRecord;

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
    // Reads the editing zoom, sets the folder and, for code 26, has the serializer read the list file.
    LRESULT LoadScreenList(const CString& folder, int code);
    // Enters a copy of record under a new key in the list of its kind; FALSE (the key given back) when
    // the record's kind has no list.
    BOOL AddScreen(ScreenFileRequest& record, BOOL open);
    // The key of the screen of that number and kind that is not a provisional copy, else 0.
    uint32_t FindScreen(int32_t number, int32_t kind) const;
    ScreenFileRequest* LookupScreen(uint32_t key) const;
    // Deletes the files of provisional copies and has the serializer write the list file.
    LRESULT WriteScreensFile();
    // "%s%04d." and the extension, the prefix that of the kind.
    CString FormatScreenFileName(int32_t number, int32_t kind) const;
    CString GetScreenFilePath(const ScreenFileRequest& record) const;
    BOOL GetScreenTitle(uint32_t key, CString& text) const;
    void SetProjectFolder(const CString& folder) { m_projectFolder = folder; }
    const CString& GetProjectFolder() const { return m_projectFolder; }
    void SetModifiedFlag(int flag) { m_modified = flag; }
    int IsModified() const { return m_modified; }
    int GetScreenCount() const { return m_screens.GetCount(); }
    const CObjectGroupList& ScreenOrder() const { return m_order; }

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
    LRESULT OnGetScreenRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenWindow(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetScreenSize(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // A screen record of the list file may enter when its kind has a list, its number lies in its
    // kind's range and no stored screen of that kind has the number yet.
    BOOL IsAcceptableListedScreen(const ScreenFileRequest& record) const;
    void NoteNumberUsed(int32_t kind, int32_t number);
    KeyCounter* NumberCounter(int32_t kind);
    int32_t NumberLimit(int32_t kind) const;
    CString AskDatabaseText(UINT request, WPARAM wParam, const CString& start) const;

    const ProjectManagerSeries& m_series;
    int m_modified = 0;
    KeyCounter m_screenKeys{static_cast<int32_t>(FIRST_SCREEN_KEY)};
    CObjectGroupList m_order{FALSE};
    CScreenRecordMap m_screens;
    CString m_projectFolder;
    ScreenFileRequest* m_currentScreen = nullptr;
    KeyCounter m_baseNumbers{1};
    KeyCounter m_popupNumbers{1};
    int m_importingScreens = 0;
    int m_thumbnailsOnLoad = 1;
    int32_t m_reservedPopupNumbers;
    float m_zoomFactor = 1.0f;
};
