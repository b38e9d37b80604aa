/*
 * Answers the run-dialog message by letting the edit callback, if one is set, change the caller's
 * record in place before the preset result goes back; other messages get 0.
 */
#include "DialogLoaderDouble.h"

#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "SlotTable.h"

DialogLoaderDouble::DialogLoaderDouble(ComponentSlotTable& table, LRESULT result, Edit edit)
    : SlotDouble(table, SLOT_DIALOG_LOADER, [this](UINT m, WPARAM w, LPARAM l) { return Answer(m, w, l); }),
      m_result(result), m_edit(std::move(edit))
{
}

LRESULT DialogLoaderDouble::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_DLGLOADER_RUN_DIALOG)
        return 0;
    if (m_edit)
        m_edit(static_cast<int>(wParam), reinterpret_cast<DataRecord*>(lParam));
    return m_result;
}
