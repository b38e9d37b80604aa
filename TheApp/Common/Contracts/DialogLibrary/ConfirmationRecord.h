// The record of the series dialog library's confirmation dialog: its caption, the question, and
// whether it asks about a single item. The dialog answers IDYES, IDNO, IDCANCEL or CONFIRM_YES_TO_ALL.
#pragma once

#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

constexpr int CONFIRM_YES_TO_ALL = 1005;

class ConfirmationRecord
{
public:
    virtual ~ConfirmationRecord() = default;

    CString m_Caption;
    CString m_Text;
    int32_t m_SingleItem = 0; // 1: one item only, so nothing to answer for all
};
