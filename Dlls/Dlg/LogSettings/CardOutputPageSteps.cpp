/*
 * Keeps a card output page's controls in step with its check boxes, reaching them through the ids
 * in the layout. OnCommand routes an option click to ShowOption, a list change to the stored
 * selection and a browse button to the shared address browsing. Switching an output uses the same
 * ShowOption, so addresses, labels and captions follow one rule. The two selection members mirror
 * the lists, while the check methods read the controls as they stand.
 */
#include "LogSettings/CardOutputPageSteps.h"

#include "CDataExchange.h"
#include "LogSettings/CardOutputRules.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"

using Steps = GeneralPageSteps;

// Page and layout are held by reference, so both must outlive this object; a temporary layout
// would be left dangling.
CardOutputPageSteps::CardOutputPageSteps(CWnd& page, const Layout& layout) : m_page(page), m_layout(layout) {}

void CardOutputPageSteps::SubclassEdits(CDataExchange* pDX)
{
    // Slot 0 is the trigger, slots 1 to 5 are the options in OptionRole order. An edit already
    // attached is skipped below, so a repeated data exchange does not subclass it twice.
    const AddressField* fields[kAddressEdits] = {m_layout.trigger, OptionAt(kTriggeredWord).field,
                                                 OptionAt(kContinuousWord).field, OptionAt(kTriggeredInternal).field,
                                                 OptionAt(kContinuousInternal).field, OptionAt(kContinuousBit).field};
    // a series' template without an output's edit (the older pages' internal addresses) has none to take
    for (int i = 0; i < kAddressEdits; ++i)
        if (m_edits[i].GetSafeHwnd() == nullptr && ::GetDlgItem(m_page.GetSafeHwnd(), fields[i]->edit) != nullptr)
            if (HWND edit = pDX->PrepareCtrl(fields[i]->edit))
                m_edits[i].SubclassWindow(edit);
}

void CardOutputPageSteps::ApplyImeSetting()
{
    Steps::ApplyImeSetting({&m_edits[0], &m_edits[1], &m_edits[2], &m_edits[3], &m_edits[4], &m_edits[5]});
}

const CardOutputPageSteps::Option* CardOutputPageSteps::OptionOf(int box) const
{
    for (const Option& option : m_layout.options)
        if (option.box == box)
            return &option;
    return nullptr;
}

void CardOutputPageSteps::ShowOption(int box)
{
    const Option* option = OptionOf(box);
    if (option == nullptr)
        return;
    const bool on = Steps::IsChecked(m_page, box);
    Steps::Enable(m_page, {option->field->edit, option->field->browse}, on);
    if (option->label != 0)
        Steps::Enable(m_page, {option->label}, on);
    // Unchecking discards the typed address: checking the box again gives an enabled but empty
    // edit.
    if (!on)
        ::SetDlgItemTextA(m_page.GetSafeHwnd(), option->field->edit, "");
    ShowCaption(*option);
}

void CardOutputPageSteps::ShowCaptions()
{
    for (const Option& option : m_layout.options)
        ShowCaption(option);
}

void CardOutputPageSteps::ShowCaption(const Option& option)
{
    if (option.caption == 0)
        return;
    CString text;
    // The text is a format string for the number, which is 0 until SetCaptionNumber runs, so set
    // the number before drawing captions.
    text.Format(UiText(Steps::IsChecked(m_page, option.box) ? option.captionOn : option.captionOff),
                m_captionNumber);
    ::SetDlgItemTextA(m_page.GetSafeHwnd(), option.caption, text);
}

void CardOutputPageSteps::ShowDetails(bool shown)
{
    for (size_t i = 0; i < m_layout.detailControls.count; ++i)
        Steps::Show(m_page, {m_layout.detailControls.ids[i]}, shown);
}

void CardOutputPageSteps::Enable(const IdList& list, bool enable)
{
    for (size_t i = 0; i < list.count; ++i)
        Steps::Enable(m_page, {list.ids[i]}, enable);
}

// Clears the box alone; the callers follow with ShowOption, without which the edit would keep its
// address and the caption its checked text.
void CardOutputPageSteps::Uncheck(OptionRole role)
{
    Steps::Check(m_page, OptionAt(role).box, false);
}

void CardOutputPageSteps::SwitchTriggered(bool on)
{
    if (on)
        Enable(m_layout.triggeredControls, true);
    else
    {
        ::SetDlgItemTextA(m_page.GetSafeHwnd(), m_layout.trigger->edit, "");
        Enable(m_layout.triggeredControls, false);
        Uncheck(kTriggeredWord);
        ShowOption(OptionAt(kTriggeredWord).box);
        Uncheck(kTriggeredInternal);
        ::SendDlgItemMessageA(m_page.GetSafeHwnd(), m_layout.triggeredSelect, CB_SETCURSEL, 0, 0);
        // CB_SETCURSEL sends no CBN_SELCHANGE, so OnCommand does not see this change and the
        // member is set by hand.
        m_triggeredSelection = 0;
    }
    // Comes after the control list in both branches, so the option's own box has the last word:
    // with the output switched on and this box unchecked, the edit ends disabled and empty.
    ShowOption(OptionAt(kTriggeredInternal).box);
}

void CardOutputPageSteps::SwitchContinuous(bool on)
{
    if (on)
        Enable(m_layout.continuousControls, true);
    else
    {
        Enable(m_layout.continuousControls, false);
        for (OptionRole role : {kContinuousWord, kContinuousInternal, kContinuousBit})
            Uncheck(role);
        ShowOption(OptionAt(kContinuousWord).box);
        ::SendDlgItemMessageA(m_page.GetSafeHwnd(), m_layout.continuousSelect, CB_SETCURSEL, 0, 0);
        m_continuousSelection = 0;
    }
    // These two follow their own boxes in either case; the word option is refreshed only above,
    // where its box was just cleared.
    ShowOption(OptionAt(kContinuousInternal).box);
    ShowOption(OptionAt(kContinuousBit).box);
}

void CardOutputPageSteps::FillSelections(uint32_t triggered, uint32_t continuous)
{
    m_triggeredSelection =
        CardOutputRules::FillSelection(m_page, m_layout.triggeredSelect, CardOutputRules::kTriggeredChoices, triggered);
    m_continuousSelection = CardOutputRules::FillSelection(m_page, m_layout.continuousSelect,
                                                           CardOutputRules::kContinuousChoices, continuous);
}

void CardOutputPageSteps::ResetSelections()
{
    for (int combo : {m_layout.triggeredSelect, m_layout.continuousSelect})
        ::SendDlgItemMessageA(m_page.GetSafeHwnd(), combo, CB_SETCURSEL, 0, 0);
    m_triggeredSelection = 0;
    m_continuousSelection = 0;
}

BOOL CardOutputPageSteps::OnCommand(WPARAM wParam, CBasePSheet* sheet)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == CBN_SELCHANGE)
    {
        if (id == m_layout.triggeredSelect)
            CardOutputRules::TakeSelection(m_page, id, CardOutputRules::kTriggeredChoices, m_triggeredSelection);
        else if (id == m_layout.continuousSelect)
            CardOutputRules::TakeSelection(m_page, id, CardOutputRules::kContinuousChoices, m_continuousSelection);
        // A selection change from any other list is answered TRUE as well, so a page with a
        // further list has to handle it before calling here.
        return TRUE;
    }
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    if (OptionOf(id) != nullptr)
    {
        ShowOption(id);
        return TRUE;
    }
    if (id == m_layout.trigger->browse)
    {
        Steps::Browse(m_page, sheet, *m_layout.trigger);
        return TRUE;
    }
    for (const Option& option : m_layout.options)
        if (id == option.field->browse)
        {
            Steps::Browse(m_page, sheet, *option.field);
            return TRUE;
        }
    return FALSE;
}

BOOL CardOutputPageSteps::CheckAddresses(const std::function<BOOL(const AddressField&)>& check)
{
    const struct
    {
        const AddressField* field;
        int box;
    } checks[] = {
        {m_layout.trigger, m_layout.triggeredBox},
        {OptionAt(kTriggeredInternal).field, OptionAt(kTriggeredInternal).box},
        {OptionAt(kTriggeredWord).field, OptionAt(kTriggeredWord).box},
        {OptionAt(kContinuousInternal).field, OptionAt(kContinuousInternal).box},
        {OptionAt(kContinuousWord).field, OptionAt(kContinuousWord).box},
        {OptionAt(kContinuousBit).field, OptionAt(kContinuousBit).box},
    };
    // The tests run left to right, so the page's check is not called for an unchecked box or a
    // disabled edit. If the trigger passes and the triggered word is refused, no continuous
    // address is looked at.
    for (const auto& c : checks)
        if (Steps::IsChecked(m_page, c.box) && Steps::IsEnabled(m_page, c.field->edit) && !check(*c.field))
            return FALSE;
    return TRUE;
}

BOOL CardOutputPageSteps::CheckFolders(const std::function<void()>& makeActive, const CString& triggeredDefault,
                                       const CString& continuousDefault)
{
    const struct
    {
        int edit;
        const CString& name;
    } folders[] = {{m_layout.triggeredFolder, triggeredDefault}, {m_layout.continuousFolder, continuousDefault}};
    for (const auto& folder : folders)
        if (Steps::IsEnabled(m_page, folder.edit))
        {
            // Activated before the check, because a refused name puts the focus into this page's
            // edit. A disabled folder edit is skipped whatever it holds.
            makeActive();
            if (!CardOutputRules::CheckFolderName(m_page, folder.edit, folder.name))
                return FALSE;
        }
    return TRUE;
}
