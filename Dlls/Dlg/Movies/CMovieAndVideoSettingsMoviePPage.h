// The movie list page of the movie and video settings sheet (template 8047): the project's numbered
// movie files, at most 64, added and edited through the movie file dialog, deleted, moved, and
// exported to or imported from a "movie.lst" file. The page edits its own copy of the list and writes
// the record only at OK. As a movie picker (the record's selection mode) the list is read-only and OK
// reports the number of the selected movie.
#pragma once
#include <windows.h>

#include "CArray.h"
#include "CPropertyPage.h"
#include "CString.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Project/SizeLimitsSetting.h"

class CMovieAndVideoSettingsMoviePPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CMovieAndVideoSettingsMoviePPage)
public:
    static constexpr DWORD kHelpContext = 204699;
    using Movies = CArray<SizeLimitEntry, const SizeLimitEntry&>;

    CMovieAndVideoSettingsMoviePPage();
    explicit CMovieAndVideoSettingsMoviePPage(SizeLimitsSetting* record);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;

    // The working copy of a record's list: the shown entries (a number and a name) in order, numbered
    // by their places, at most 64.
    static void CopyShownMovies(const Movies& stored, Movies& working);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool Picking() const;
    int SelectedRow() const;
    void SetUpList();
    void FillList();
    void ShowRow(int row);
    void Select(int row);
    void UpdateButtons();
    void Add();
    void Edit();
    void Delete();
    void Move(int step);
    void Export();
    void Import();

    SizeLimitsSetting* m_record = nullptr;
    Movies m_movies;
    CListGridCtrl m_list;
    int m_lastSelected = -1;
};

extern "C" CPropertyPage* __cdecl CreateMovieAndVideoSettingsMoviePPage(void* record);
