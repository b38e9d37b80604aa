/*
 * Static helpers that keep no state: each call gets the dialog, and the message number lives in
 * its edit control. Prepare sets up the controls for one mode, ChooseMessage and OnSpinNotice
 * write the number, and CheckMessageNumber validates it. FetchMessage takes a plain number and
 * fills a record through the message manager.
 */
#include "ObjectPages/Lamp/LabelTextControls.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "CWnd.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/Messages/TextFontRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kLongestText = 3750;
// Five digits still admit 99999, so the length limit does not replace CheckMessageNumber.
constexpr int kNumberDigits = 5;
} // namespace

bool LabelTextControls::IsOldSystem()
{
    // Starts at 0, outside 2 to 4, so without an answer from the hub the result is false.
    int32_t version = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    return version >= 2 && version <= 4;
}

void LabelTextControls::Prepare(CWnd& dialog, bool messageMode)
{
    GeneralPageSteps::SetSpinRange(dialog, IDC_STATEDLG_MESSAGE_SPIN, kFirstMessage, kLastMessage);
    ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_STATEDLG_EDIT_TEXT, EM_LIMITTEXT, kLongestText, 0);
    ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_STATEDLG_MESSAGE, EM_LIMITTEXT, kNumberDigits, 0);
    if (IsOldSystem())
        GeneralPageSteps::Show(dialog, {IDC_STATEDLG_TEXT_INPUT}, false);
    GeneralPageSteps::Show(dialog, {IDC_STATEDLG_MESSAGE, IDC_STATEDLG_MESSAGE_SPIN, IDC_STATEDLG_CHOOSE_MESSAGE,
                                    IDC_STATEDLG_MESSAGE_CAPTION},
                           messageMode);
    GeneralPageSteps::Show(dialog, {IDC_STATEDLG_TEXT_CAPTION}, !messageMode);
    // In message mode the text edit stays visible but disabled. Enabling the input button does not
    // bring it back where it was hidden above.
    GeneralPageSteps::Enable(dialog, {IDC_STATEDLG_EDIT_TEXT, IDC_STATEDLG_TEXT_INPUT}, !messageMode);
}

bool LabelTextControls::ChooseMessage(CWnd& dialog)
{
    // Passed in as the starting number and changed by the choice; on a cancel the edit keeps its
    // old content.
    int number = MessageNumber(dialog);
    if (!MessagePreview::Choose(number))
        return false;
    GeneralPageSteps::SetNumber(dialog, IDC_STATEDLG_MESSAGE, number);
    return true;
}

bool LabelTextControls::OnSpinNotice(CWnd& dialog, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || header->idFrom != IDC_STATEDLG_MESSAGE_SPIN || header->code != UDN_DELTAPOS)
        return false;
    // This cast is valid only after the code test above, since other notices carry a different
    // structure.
    const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
    // UDN_DELTAPOS arrives before the spin moves, so the new number is the sum: 7 with a step of
    // -1 writes 6, while 1 with -1 gives 0 and leaves the edit alone.
    const int number = change->iPos + change->iDelta;
    if (number != 0)
        GeneralPageSteps::SetNumber(dialog, IDC_STATEDLG_MESSAGE, number);
    // A zero result lets the spin carry out the move.
    if (pResult != nullptr)
        *pResult = 0;
    return true;
}

bool LabelTextControls::CheckMessageNumber(CWnd& dialog)
{
    const int number = MessageNumber(dialog);
    // Both ends count as valid: 1 and 32000 pass, 0 and 32001 bring up the message.
    if (number >= kFirstMessage && number <= kLastMessage)
        return true;
    AfxShowMessageBox(dialog.GetSafeHwnd(), MessageText(TXT_MSG_MESSAGE_NUMBER_RANGE), nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(dialog, IDC_STATEDLG_MESSAGE);
    return false;
}

int LabelTextControls::MessageNumber(CWnd& dialog)
{
    return GeneralPageSteps::NumberOf(dialog, IDC_STATEDLG_MESSAGE);
}

bool LabelTextControls::FetchMessage(int number, TextFontRecord& message)
{
    if (number == 0)
        return false;
    // Clears what the caller's record held before, so no old text or font survives if the manager
    // fills in nothing. True means the request was sent, not that the message exists.
    CPartsObjectPSheet::ResetTextFontRecord(message);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(number), reinterpret_cast<LPARAM>(&message));
    return true;
}
