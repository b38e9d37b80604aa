// The movie and video settings sheet (code 139) on the project manager's copy of its settings: the
// pages of list 5291 (string 544). As a movie picker (the record's selection mode) the sheet leaves
// the recording page out. OK applies every page in order and ends with IDOK only when all applied.
#pragma once
#include "Frame/CBasePSheet.h"

class SizeLimitsSetting;

class CMovieAndVideoSettingPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CMovieAndVideoSettingPSheet)
public:
    static constexpr int kListIndex = 544;

    CMovieAndVideoSettingPSheet();
    ~CMovieAndVideoSettingPSheet() override;

    void SetData(SizeLimitsSetting* record);
    INT_PTR DoModal() override;

protected:
    afx_msg void OnOKButtonOfSheet();
    DECLARE_MESSAGE_MAP()

private:
    SizeLimitsSetting* m_record = nullptr;
};
