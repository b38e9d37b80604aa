// The small steps the General pages of the parts share: their address fields (text of a handle,
// the input-method rule, browse, check and store), the count fields of 1 to 64, the reset of the
// trigger condition on returning to the simple view, and enabling or showing groups of controls.
#pragma once
#include <windows.h>

#include <cstdint>
#include <initializer_list>

#include "CString.h"

class AddressTextRequest;
class CBasePSheet;
class CImeControlEdit;
class CWnd;
class TriggerConditionSetting;

// One device-address edit of a page: the edit, its browse button, the address kind it is checked,
// browsed and stored with, and the browse flag of its requests.
struct AddressField
{
    int edit;
    int browse;
    int kind;
    int browseFlag;
};

class GeneralPageSteps
{
public:
    static constexpr int kCountMinimum = 1;
    static constexpr int kCountMaximum = 64;
    // The validation answer that names a tag the first address of a bit button may not take.
    static constexpr LRESULT kTagAnswer = 3;

    // The device manager's text of a registered address; the edit is emptied for an unknown handle.
    static void ShowAddress(CWnd& page, int editId, uint32_t handle);
    // The text of a registered address, with the edit in capitals unless the text names a tag (the
    // device manager's answer preset 1, so a silent device manager leaves the case as typed).
    static void ShowAddressWithCase(CWnd& page, int editId, uint32_t handle);
    static void ApplyCaseStyle(CWnd& page, int editId);
    // The user setting that lets the input method into address fields, for every edit given.
    static void ApplyImeSetting(std::initializer_list<CImeControlEdit*> edits);
    // The device browser on the field's text; a chosen address comes back into the field. Answers the
    // device manager's tag-protocol kind. A dialog outside a sheet passes no sheet.
    static int32_t Browse(CWnd& page, CBasePSheet* sheet, const AddressField& field);
    // The field's address check; a refused answer 3 shows the resource library's message.
    static BOOL CheckAddress(CWnd& page, const AddressField& field, bool refuseTagAnswer, int32_t& protocolKind);
    // The request CheckAddress validates: the field's kind and text, the project's tag kind.
    static AddressTextRequest AddressRequest(CWnd& page, const AddressField& field);
    // The handle the field's text names under the field's kind; 0 for an empty or unknown text.
    static uint32_t StoreAddress(CWnd& page, CBasePSheet* sheet, const AddressField& field);

    // A count field of 1 to 64: anything else shows message 168 (in a box of the icon given) and
    // selects the field's text.
    static BOOL CheckCount(CWnd& page, int editId, UINT icon = 0);
    // The decimal value of a field's text (0 for no number).
    static int NumberOf(CWnd& page, int editId);
    static void SetNumber(CWnd& page, int editId, int value);
    static void SetSpinRange(CWnd& page, int spinId, int lowest, int highest);
    static void SpinRange(CWnd& page, int spinId, int& lowest, int& highest);
    // A spin's step on a field whose number lies outside the spin's range puts the nearer bound into
    // the field instead; answers whether it did (the spin's own step is then refused) and the bound.
    static bool PutIntoSpinRange(CWnd& page, int editId, int spinId, int& bound);
    // A field of a decimal integer that the hub accepts, within its spin's range.
    static bool InSpinRange(CWnd& page, int editId, int spinId, int& value);

    // The trigger condition's words that only the detail view edits, back to their defaults.
    static void ResetDetailTrigger(TriggerConditionSetting& trigger);

    static void Enable(CWnd& page, std::initializer_list<int> ids, bool enable);
    static void Show(CWnd& page, std::initializer_list<int> ids, bool show);
    static void Check(CWnd& page, int id, bool checked);
    static bool IsChecked(CWnd& page, int id);
    static bool IsEnabled(CWnd& page, int id);
    static CString TextOf(CWnd& page, int id);
    // Shows a string of the resource library (OK and Cancel when asked); answers the button.
    static int ShowLibraryString(CWnd& page, UINT stringId, UINT type);
    // The focus into the field with its whole text selected.
    static void FocusAndSelect(CWnd& page, int editId);
    // Upper-case input for an address edit whose text names no tag (the device manager's test starts
    // at 1, so without a device manager every text may be a tag name; an empty text names nothing).
    static void MarkUpperCaseWhenNoTag(CWnd& page, int editId, const CString& text);
};
