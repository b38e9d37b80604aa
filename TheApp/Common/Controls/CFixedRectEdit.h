// Pins an edit control made elsewhere (a list control's label editor) to the rectangle its owner
// sets: whoever moves or sizes the window, it lands there.
#pragma once
#include "CEdit.h"
#include <cstdint>

class CFixedRectEdit : public CEdit
{
public:
    ~CFixedRectEdit() override = default;

    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;

protected:
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    DECLARE_MESSAGE_MAP()
};
