// The video page of the movie and video settings sheet: the video mode, 0 or 1, written at once on a
// click (into the sheet's copy) and again at OK.
#pragma once
#include "CPropertyPage.h"

class SizeLimitsSetting;

class CMovieAndVideoSettingsVideoPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CMovieAndVideoSettingsVideoPPage)
public:
    static constexpr DWORD kHelpContext = 204701;

    CMovieAndVideoSettingsVideoPPage();
    explicit CMovieAndVideoSettingsVideoPPage(SizeLimitsSetting* record);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    SizeLimitsSetting* m_record = nullptr;
};

extern "C" CPropertyPage* __cdecl CreateMovieAndVideoSettingsVideoPPage(void* record);
