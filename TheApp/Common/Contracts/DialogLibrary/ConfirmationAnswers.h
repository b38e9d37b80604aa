// The question of the confirmation dialogs (codes 11 and 135): lParam a MonitorItemRecord with the
// question in m_Texts[CONFIRM_TEXT_MESSAGE] and the caption in m_Texts[CONFIRM_TEXT_TITLE] (empty: the
// library's own), m_DisableFlags by CONFIRM_DISABLE_* (only 1 disables) and, with m_UsePosition set,
// the top-left corner in m_WindowRectangle. The dialog answers IDYES, IDNO, IDCANCEL or
// CONFIRM_YES_TO_ALL (yes for this and every following item of the same operation).
#pragma once

#include <windows.h>

#include <cstdint>

#include "Contracts/DialogLibrary/DialogCodes.h"

constexpr int CONFIRM_YES_TO_ALL = 1005;

constexpr int CONFIRM_TEXT_MESSAGE = 0;
constexpr int CONFIRM_TEXT_TITLE = 1;

constexpr int CONFIRM_DISABLE_YES_TO_ALL = 0;
constexpr int CONFIRM_DISABLE_CANCEL = 1;
constexpr int CONFIRM_DISABLE_NO = 2;
constexpr uint32_t CONFIRM_DISABLED = 1;
