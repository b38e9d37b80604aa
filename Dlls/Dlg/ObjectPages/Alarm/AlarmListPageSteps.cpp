/*
 * Helpers without state for property pages: two derive an update code or a view flag from a record
 * or sheet that may be null, one reports a refused value, and one reads a number from an edit.
 */
#include "ObjectPages/Alarm/AlarmListPageSteps.h"

#include <cstdlib>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

WPARAM AlarmListPageSteps::UpdateCodeOf(const AlarmListDisplayRecord* record)
{
    if (record == nullptr)
        return kSingleObjectUpdate;
    return record->m_MultiObjectFlag == 1 ? 0 : kSingleObjectUpdate;
}

bool AlarmListPageSteps::IsDetail(const CPartsObjectPSheet* sheet)
{
    return sheet != nullptr && sheet->m_ExtraButtonState != 0;
}

void AlarmListPageSteps::Refuse(CWnd& page, const CString& message, UINT style, int editId)
{
    AfxShowMessageBox(page.GetSafeHwnd(), message, nullptr, style, 0);
    GeneralPageSteps::FocusAndSelect(page, editId);
}

int AlarmListPageSteps::NumberOf(CWnd& page, int editId, int fallback)
{
    char text[32] = {};
    ::GetDlgItemTextA(page.GetSafeHwnd(), editId, text, sizeof text);
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // strtol leaves end at the start when it finds no number: "12ab" gives 12, "ab" the fallback.
    return end == text ? fallback : static_cast<int>(value);
}
