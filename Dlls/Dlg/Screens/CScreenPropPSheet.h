// The screen properties sheet (dialog code 21): the pages of list 210 (General, Options) on one
// ScreenFileRequest, without Apply, with Help. Everything else is the sheet base's.
#pragma once
#include "Frame/CBasePSheet.h"

class ScreenFileRequest;

class CScreenPropPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CScreenPropPSheet)
public:
    static constexpr int kPageListCountId = 210;

    CScreenPropPSheet() = default;

    virtual void SetData(ScreenFileRequest* record);

protected:
    afx_msg void OnOKButtonOfSheet();
    DECLARE_MESSAGE_MAP()
};
