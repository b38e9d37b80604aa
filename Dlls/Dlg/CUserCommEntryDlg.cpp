/*
 * Sets up the starting state of a command entry dialog and keeps the caller's record pointer
 * without reading it.
 */
#include "CUserCommEntryDlg.h"

namespace
{
constexpr UINT kUserCommEntryTemplate = 5018;
} // namespace

CUserCommEntryDlg::CUserCommEntryDlg(void* record) : CBaseDlg(kUserCommEntryTemplate, nullptr)
{
    m_record = record;
    m_mode = 0;
    m_lastKindSelection = -1;
    m_tagFileKind = 1;
}

CUserCommEntryDlg::~CUserCommEntryDlg()
{
    m_conditionText.Empty();
}
