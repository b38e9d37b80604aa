// What the alarm list display's pages share beyond the part pages' base: the update code of their
// Apply, the detail flag of the sheet, and the refusal of a value with its message.
#pragma once
#include <windows.h>

class AlarmListDisplayRecord;
class CPartsObjectPSheet;
class CWnd;
class CString;

class AlarmListPageSteps
{
public:
    static constexpr WPARAM kSingleObjectUpdate = 169;

    // 0 for a record merged from several parts, which the screen-object library applies field by
    // field; 169 for one part.
    static WPARAM UpdateCodeOf(const AlarmListDisplayRecord* record);
    // The General page's detail view, as the sheet mirrors it; off outside a part sheet.
    static bool IsDetail(const CPartsObjectPSheet* sheet);
    // The message in a box of that style, then the focus into the edit with its text selected.
    static void Refuse(CWnd& page, const CString& message, UINT style, int editId);
    // The decimal value of an edit's text; the fallback for an empty text or one without a number.
    static int NumberOf(CWnd& page, int editId, int fallback);
};
