// The keypad preview of a numeric input: an outline of its keypad screen at the keypad's place,
// kept while the input is linked to its keypad and asks for the preview.
#include "CNumInput.h"

using namespace NumInputFields;

bool CNumInput::ShowsKeypadPreview(NumInputRecord& record) const
{
    return KeypadLinkMode(record) == 0 && KeypadPreviewFlag(record) == 0;
}

PopupPlace CNumInput::KeypadPlace(NumInputRecord& record)
{
    PopupPlace place;
    place.screenNumber = KeypadScreen(record);
    place.left = KeypadLeft(record);
    place.top = KeypadTop(record);
    return place;
}

void CNumInput::UpdateKeypadPreview(NumInputRecord& oldRecord, NumInputRecord& newRecord, HWND editor)
{
    if (!ShowsKeypadPreview(newRecord))
    {
        m_preview.Delete(editor);
        return;
    }
    const bool unchanged = ShowsKeypadPreview(oldRecord) && KeypadScreen(oldRecord) == KeypadScreen(newRecord) &&
                           KeypadLeft(oldRecord) == KeypadLeft(newRecord) &&
                           KeypadTop(oldRecord) == KeypadTop(newRecord) &&
                           PartFields::Name(oldRecord) == PartFields::Name(newRecord);
    if (!unchanged || !m_preview.Exists())
        m_preview.Rebuild(editor, KeypadPlace(newRecord), newRecord, OwnReference());
}

int CNumInput::DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount)
{
    const int answer = CRecordPart::DrawTracker(dc, options, handleCount);
    if (answer == 0 || !ShowsKeypadPreview(m_record) || options->m_ShowMarkers != 1 || !m_preview.Exists() ||
        !PassesListFilter(*options, m_record))
        return answer;
    return m_preview.DrawTrackers(dc);
}
