/*
 * Runs the page on which a picture display's name, addresses and way of choosing the picture are
 * edited. OnInitDialog copies the record into the controls, OnControl and OnNotify handle the
 * user's actions, OnApply checks the entries and CommitToRecord writes them back. Some values
 * reach the record sooner, because the View page works from the same record: the mode at the click
 * on its button, the view flag, second group flag and interval when the page is left. Whether an
 * address group is on is kept in m_groupOn, which the check buttons only mirror.
 */
#include "ObjectPages/Display/CPictureDisplayGeneralPPage.h"

#include <commctrl.h>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"

IMPLEMENT_DYNCREATE(CPictureDisplayGeneralPPage, CPartGeneralPage)

namespace
{
constexpr DWORD kHelpContext = 196796;
constexpr int kNameLength = 20;
constexpr int kIntervalLength = 3;
constexpr int kSwitchingMode = 2;
// page list 2081 (places from 0): the Trigger condition (3) and Option (4) pages only in the detail
// view, before the Comment page (2)
const std::vector<int> kDetailOnlyPlaces = {3, 4};
constexpr int kCommentPlace = 2;
constexpr AddressField kMainField = {IDC_PICDISP_ADDRESS, IDC_PICDISP_ADDRESS_BROWSE, 6, 0};
// the two addresses of each detail group
constexpr AddressField kGroupFields[2][2] = {
    {{IDC_PICDISP_G1A1, IDC_PICDISP_G1A1_BROWSE, 6, 0}, {IDC_PICDISP_G1A2, IDC_PICDISP_G1A2_BROWSE, 6, 0}},
    {{IDC_PICDISP_G2A1, IDC_PICDISP_G2A1_BROWSE, 6, 0}, {IDC_PICDISP_G2A2, IDC_PICDISP_G2A2_BROWSE, 6, 0}},
};
// The index is the group number, shared with kGroupFields and m_groupOn, so the three must keep
// the same order.
constexpr int kGroupChecks[2] = {IDC_PICDISP_GROUP1, IDC_PICDISP_GROUP2};
// The position in this array is the mode number stored in the record; reordering the radios would
// change what saved records mean.
constexpr int kModeRadios[3] = {IDC_PICDISP_MODE_0, IDC_PICDISP_MODE_1, IDC_PICDISP_MODE_2};
const std::initializer_list<int> kDetailControls = {
    IDC_PICDISP_GROUP1,     IDC_PICDISP_GROUP2,       IDC_PICDISP_G1A1,       IDC_PICDISP_G1A2,       IDC_PICDISP_G2A1,
    IDC_PICDISP_G2A2,       IDC_PICDISP_G1A1_BROWSE,  IDC_PICDISP_G1A2_BROWSE, IDC_PICDISP_G2A1_BROWSE, IDC_PICDISP_G2A2_BROWSE,
    IDC_PICDISP_LABEL_G1A1, IDC_PICDISP_LABEL_G1A2,   IDC_PICDISP_LABEL_G2A1, IDC_PICDISP_LABEL_G2A2, IDC_PICDISP_LABEL_G1,
    IDC_PICDISP_LABEL_G2};
// the switching mode (pictures in turn at an interval, or once) and its controls
const std::initializer_list<int> kSwitchingControls = {IDC_PICDISP_MODE_2,          IDC_PICDISP_SWITCH_OPTION,
                                                       IDC_PICDISP_LABEL_INTERVAL,  IDC_PICDISP_LABEL_INTERVAL_UNIT,
                                                       IDC_PICDISP_INTERVAL,        IDC_PICDISP_INTERVAL_SPIN};
} // namespace

// Run-time class creation passes no record, which is why the handlers below test Picture() for
// null.
CPictureDisplayGeneralPPage::CPictureDisplayGeneralPPage() : CPictureDisplayGeneralPPage(nullptr) {}

CPictureDisplayGeneralPPage::CPictureDisplayGeneralPPage(PictureDisplayRecord* record)
    : CPartGeneralPage(IDD_SEVA_PICTURE_DISPLAY_GENERAL, record, kDetailOnlyPlaces, kCommentPlace)
{
}

CPictureDisplayGeneralPPage::~CPictureDisplayGeneralPPage() = default;

int CPictureDisplayGeneralPPage::StepInterval(int shown, int delta)
{
    // A negative step lengthens: 2 becomes 3 and 599 becomes 600, where it stays. A shown 0
    // becomes 2, not 1, because a number outside the range is only brought to the bound.
    if (delta < 0)
        return shown >= kLongestInterval ? kLongestInterval : (shown < kShortestInterval ? kShortestInterval : shown + 1);
    // Shortening works the same way: 3 becomes 2 and 2 stays, while 700 comes to 600 rather than
    // 699.
    return shown <= kShortestInterval ? kShortestInterval : (shown > kLongestInterval ? kLongestInterval : shown - 1);
}

int CPictureDisplayGeneralPPage::SelectedMode() const
{
    // The query changes nothing on the page; the cast only gives the helper a non-const window.
    CWnd& page = *const_cast<CPictureDisplayGeneralPPage*>(this);
    for (int mode = 0; mode < 3; ++mode)
        if (GeneralPageSteps::IsChecked(page, kModeRadios[mode]))
            return mode;
    // With no radio checked the mode counts as 0, so callers always get a valid index.
    return 0;
}

BOOL CPictureDisplayGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    PictureDisplayRecord* picture = Picture();
    if (picture == nullptr)
        return TRUE;
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_PICTURE_DISPLAY);
    const int editIds[5] = {IDC_PICDISP_ADDRESS, IDC_PICDISP_G1A1, IDC_PICDISP_G1A2, IDC_PICDISP_G2A1, IDC_PICDISP_G2A2};
    // The order of editIds makes m_edits[0] the main address and 1 to 4 the group addresses. The
    // objects need their windows before ApplyImeSetting is given them below.
    for (int i = 0; i < 5; ++i)
        m_edits[i].SubclassWindow(::GetDlgItem(m_hWnd, editIds[i]));
    ::SendDlgItemMessageA(m_hWnd, IDC_PICDISP_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_PICDISP_NAME, picture->m_KindName);
    GeneralPageSteps::Check(*this, IDC_PICDISP_OPTION, picture->DisplayFlag() == 1);
    // a damaged record's mode outside the build's modes opens as mode 0
    const uint32_t lastMode = Switches() ? kSwitchingMode : kSwitchingMode - 1;
    // Without the switching mode lastMode is 1, so a stored 2 opens as mode 0. The comparison is
    // unsigned, so a value stored as -1 also counts as too large.
    const int mode = picture->SwitchingMode() <= lastMode ? static_cast<int>(picture->SwitchingMode()) : 0;
    for (int i = 0; i < 3; ++i)
        GeneralPageSteps::Check(*this, kModeRadios[i], i == mode);
    GeneralPageSteps::ApplyImeSetting({&m_edits[0], &m_edits[1], &m_edits[2], &m_edits[3], &m_edits[4]});
    GeneralPageSteps::ShowAddressWithCase(*this, IDC_PICDISP_ADDRESS, picture->m_ReferenceHandle);
    // The flags are taken over before ShowView and EnableGroup, which rely on m_groupOn.
    m_groupOn[0] = picture->FirstPairFlag() == 1;
    m_groupOn[1] = picture->SecondPairFlag() == 1;
    for (int group = 0; group < 2; ++group)
        GeneralPageSteps::Check(*this, kGroupChecks[group], m_groupOn[group]);
    ::SendDlgItemMessageA(m_hWnd, IDC_PICDISP_INTERVAL, EM_LIMITTEXT, kIntervalLength, 0);
    // This has to come before the interval and the option are filled in: for modes 0 and 1
    // ApplyMode sets the interval to 2 and clears the option, which would overwrite the record's
    // values. For mode 2 it empties the main address shown above.
    ApplyMode(mode);
    // a new record's interval 0, or a damaged one, opens at the shortest interval
    const uint32_t interval = picture->Interval();
    GeneralPageSteps::SetNumber(*this, IDC_PICDISP_INTERVAL,
                                interval >= kShortestInterval && interval <= kLongestInterval ? static_cast<int>(interval)
                                                                                              : kShortestInterval);
    GeneralPageSteps::Check(*this, IDC_PICDISP_SWITCH_OPTION, picture->PlayOnce() == 1);
    if (!Switches())
        GeneralPageSteps::Show(*this, kSwitchingControls, false);
    // The extra addresses are numbered through both groups: group 0 has 0 and 1, group 1 has 2 and
    // 3. They are shown only for a record in the detail view and only for a group that is on.
    if (picture->m_CommentFlag == 1)
        for (int group = 0; group < 2; ++group)
        {
            EnableGroup(group, m_groupOn[group]);
            if (m_groupOn[group])
                for (int address = 0; address < 2; ++address)
                    GeneralPageSteps::ShowAddressWithCase(*this, kGroupFields[group][address].edit,
                                                          picture->ExtraAddress(group * 2 + address));
        }
    // out first, so that the detail view puts the pages back before the Comment page
    ShowInitialView(0);
    if (picture->m_CommentFlag == 1)
        ShowInitialView(1);
    ShowView();
    return TRUE;
}

bool CPictureDisplayGeneralPPage::Switches()
{
    return DialogLibraryState::Series().pictureDisplaySwitching;
}

// A build without the switching mode leaves its interval and option as the record brought them.
void CPictureDisplayGeneralPPage::StoreSwitching(PictureDisplayRecord& picture)
{
    if (!Switches())
        return;
    // The number is stored as it stands in the edit; its range is judged by OnApply here and by
    // ApplyNow on the View page.
    picture.Interval() = static_cast<uint32_t>(GeneralPageSteps::NumberOf(*this, IDC_PICDISP_INTERVAL));
    picture.PlayOnce() = GeneralPageSteps::IsChecked(*this, IDC_PICDISP_SWITCH_OPTION) ? 1 : 0;
}

// The View page reads the mode from the record at its activation.
void CPictureDisplayGeneralPPage::ModeChosen(int mode)
{
    // ApplyMode leaves the interval alone in mode 2, so that opening a record keeps its number. A
    // click on the mode therefore sets the starting value here.
    if (mode == kSwitchingMode)
        ::SetDlgItemTextA(m_hWnd, IDC_PICDISP_INTERVAL, "2");
    Picture()->SwitchingMode() = static_cast<uint32_t>(mode);
    ApplyMode(mode);
}

// Keeps the main address and the switching settings mutually exclusive: the side not in use is
// disabled and put back to its blank or starting state. CommitToRecord later reads these same
// controls, so what is cleared here is also gone from what it reads.
void CPictureDisplayGeneralPPage::ApplyMode(int mode)
{
    const bool switching = mode == kSwitchingMode;
    GeneralPageSteps::Enable(*this, {IDC_PICDISP_ADDRESS_BROWSE, IDC_PICDISP_ADDRESS, IDC_PICDISP_LABEL_ADDRESS}, !switching);
    GeneralPageSteps::Enable(*this,
                             {IDC_PICDISP_INTERVAL, IDC_PICDISP_INTERVAL_SPIN, IDC_PICDISP_LABEL_INTERVAL,
                              IDC_PICDISP_LABEL_INTERVAL_UNIT, IDC_PICDISP_SWITCH_OPTION},
                             switching);
    if (switching)
        ::SetDlgItemTextA(m_hWnd, IDC_PICDISP_ADDRESS, "");
    else
    {
        ::SetDlgItemTextA(m_hWnd, IDC_PICDISP_INTERVAL, "2");
        GeneralPageSteps::Check(*this, IDC_PICDISP_SWITCH_OPTION, false);
    }
}

// Covers the edits and browse buttons of a group but not its check button, which ShowView enables
// according to the view.
void CPictureDisplayGeneralPPage::EnableGroup(int group, bool enable)
{
    for (const AddressField& field : kGroupFields[group])
        GeneralPageSteps::Enable(*this, {field.edit, field.browse}, enable);
}

void CPictureDisplayGeneralPPage::GroupClicked(int group)
{
    // The member is flipped first and the button is then set from it, so the two cannot drift
    // apart. Both addresses are emptied in either direction, so a group turned off and on again
    // starts blank.
    m_groupOn[group] = !m_groupOn[group];
    GeneralPageSteps::Check(*this, kGroupChecks[group], m_groupOn[group]);
    for (const AddressField& field : kGroupFields[group])
        ::SetDlgItemTextA(m_hWnd, field.edit, "");
    EnableGroup(group, m_groupOn[group]);
}

// The caption of the view and the detail controls shown and enabled by it.
void CPictureDisplayGeneralPPage::ShowView()
{
    const bool detail = IsDetail();
    // The caption names the view that the button leads to, not the one being shown.
    if (m_sheet != nullptr)
        m_sheet->SetExtraButtonText(UiText(detail ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
    GeneralPageSteps::Show(*this, kDetailControls, detail);
    // Showing the controls says nothing about their enabled state, so each group's edits are set
    // again from m_groupOn.
    if (detail)
        for (int group = 0; group < 2; ++group)
            EnableGroup(group, m_groupOn[group]);
    GeneralPageSteps::Enable(*this, {IDC_PICDISP_GROUP1, IDC_PICDISP_GROUP2}, detail);
}

void CPictureDisplayGeneralPPage::ToggleDetail()
{
    // The view is switched first because ShowView sets the controls from IsDetail().
    ToggleView();
    ShowView();
}

bool CPictureDisplayGeneralPPage::OnControl(int id, int code)
{
    // The extra button and Apply are recognised by id alone, whatever the notification code.
    // Everything after them must be a button click; false hands the message back to the caller as
    // not handled.
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        ToggleDetail();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (code != BN_CLICKED)
        return false;
    else if (id == IDC_PICDISP_MODE_0 || id == IDC_PICDISP_MODE_1 || id == IDC_PICDISP_MODE_2)
        ModeChosen(id == IDC_PICDISP_MODE_0 ? 0 : id == IDC_PICDISP_MODE_1 ? 1 : kSwitchingMode);
    else if (id == IDC_PICDISP_GROUP1 || id == IDC_PICDISP_GROUP2)
        GroupClicked(id == IDC_PICDISP_GROUP1 ? 0 : 1);
    else
    {
        // Finds the address field that owns the clicked browse button, first the main one and then
        // the four of the groups. If none matches, the id belongs to no control handled here.
        const AddressField* browsed = id == kMainField.browse ? &kMainField : nullptr;
        for (const auto& group : kGroupFields)
            for (const AddressField& field : group)
                if (field.browse == id)
                    browsed = &field;
        if (browsed == nullptr)
            return false;
        Browse(*browsed);
        // Runs after Browse so that the case style is applied to the text the edit holds by then.
        GeneralPageSteps::ApplyCaseStyle(*this, browsed->edit);
    }
    return true;
}

BOOL CPictureDisplayGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS && header->idFrom == IDC_PICDISP_INTERVAL_SPIN && Picture() != nullptr)
    {
        const int delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        // The new number is worked out from the text in the edit, so a typed value is respected.
        // The result of 1 set below makes the up-down control refuse its own position change,
        // which would otherwise count separately.
        GeneralPageSteps::SetNumber(*this, IDC_PICDISP_INTERVAL,
                                    StepInterval(GeneralPageSteps::NumberOf(*this, IDC_PICDISP_INTERVAL), delta));
        *pResult = 1;
        return TRUE;
    }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

BOOL CPictureDisplayGeneralPPage::OnSetActive()
{
    // The View page writes its own caption on the same extra button, so the caption is set again
    // on each return.
    ShowView();
    return TRUE;
}

// Only these reach the record when the page is left; the rest waits for OK or Apply.
BOOL CPictureDisplayGeneralPPage::OnKillActive()
{
    RefreshExtraButton();
    if (PictureDisplayRecord* picture = Picture())
    {
        // The View page reads the view flag and the second group's flag in its OnSetActive, so
        // both must be in the record before the other page opens. The first group's flag is not
        // needed there and waits for CommitToRecord.
        picture->m_CommentFlag = IsDetail() ? 1 : 0;
        picture->SecondPairFlag() = m_groupOn[1] ? 1 : 0;
        StoreSwitching(*picture);
    }
    return CPartGeneralPage::OnKillActive();
}

bool CPictureDisplayGeneralPPage::CheckGroups()
{
    // Groups that are off are skipped, so their blank edits do not block the apply. The first
    // address that fails ends the check.
    for (int group = 0; group < 2; ++group)
        if (m_groupOn[group])
            for (const AddressField& field : kGroupFields[group])
                if (!CheckAddress(field))
                    return false;
    return true;
}

// The groups, the trigger condition, the Option page's check and its two numbered lists.
void CPictureDisplayGeneralPPage::ResetDetailSettings()
{
    // OnApply has already returned for a missing record before this can be reached.
    PictureDisplayRecord& picture = *Picture();
    for (int group = 0; group < 2; ++group)
    {
        m_groupOn[group] = false;
        GeneralPageSteps::Check(*this, kGroupChecks[group], false);
        for (const AddressField& field : kGroupFields[group])
            ::SetDlgItemTextA(m_hWnd, field.edit, "");
        EnableGroup(group, false);
    }
    // From here the record is changed directly, because these settings have no controls on this
    // page. The groups above were changed only in the controls and m_groupOn, and follow with
    // CommitToRecord.
    picture.OptionsCheckFlag() = 0;
    picture.m_Trigger.m_ConditionKind = 0;
    picture.m_Trigger.m_ModeWord = 0;
    picture.m_Trigger.m_ConditionNumbers[0] = 0;
    GeneralPageSteps::Show(*this, kDetailControls, false);
    picture.m_FirstUserGroup = 0;
    picture.m_SecondUserGroup = 0;
}

BOOL CPictureDisplayGeneralPPage::OnApply()
{
    if (Picture() == nullptr)
        return TRUE;
    // This page is brought to the front first, so that a message and the focus that follows it
    // concern controls the user can see.
    if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
        m_sheet->SetActivePage(0);
    // The mode decides which entry counts: modes 0 and 1 need a valid main address, mode 2 a valid
    // interval. The other entry is disabled and is not checked.
    if (SelectedMode() != kSwitchingMode)
    {
        if (!CheckAddress(kMainField))
            return FALSE;
    }
    else
    {
        const int interval = GeneralPageSteps::NumberOf(*this, IDC_PICDISP_INTERVAL);
        // Both bounds are allowed: 2 and 600 pass, 1 and 601 are refused, and so is an empty edit.
        if (GeneralPageSteps::TextOf(*this, IDC_PICDISP_INTERVAL).IsEmpty() || interval < kShortestInterval ||
            interval > kLongestInterval)
        {
            AfxShowMessageBox(m_hWnd, UiText(TXT_UI_PICTURE_INTERVAL_RANGE), nullptr, MB_OK | MB_ICONSTOP, 0);
            GeneralPageSteps::FocusAndSelect(*this, IDC_PICDISP_INTERVAL);
            return FALSE;
        }
    }
    // Going from the detail to the simple view gives up the detail settings, so the reset is
    // handed to the confirmation instead of being run here. A refusal returns FALSE and stops the
    // apply.
    if (!IsDetail() && WasToggled())
        return ConfirmSimpleView([this] { ResetDetailSettings(); }) ? TRUE : FALSE;
    return CheckGroups() ? TRUE : FALSE;
}

void CPictureDisplayGeneralPPage::CommitToRecord()
{
    PictureDisplayRecord* picture = Picture();
    // A property page has no window until it is first shown. Its controls cannot be read then, and
    // the record keeps its values.
    if (picture == nullptr || m_hWnd == nullptr)
        return;
    picture->m_ReferenceHandle = StoreAddress(kMainField);
    // The addresses of both groups are stored whether the group is on or not; the pair flags below
    // tell which ones are in use. The numbering matches the one in OnInitDialog.
    for (int group = 0; group < 2; ++group)
        for (int address = 0; address < 2; ++address)
            picture->ExtraAddress(group * 2 + address) = StoreAddress(kGroupFields[group][address]);
    picture->m_KindName = GeneralPageSteps::TextOf(*this, IDC_PICDISP_NAME);
    picture->DisplayFlag() = GeneralPageSteps::IsChecked(*this, IDC_PICDISP_OPTION) ? 1 : 0;
    picture->SwitchingMode() = static_cast<uint32_t>(SelectedMode());
    picture->FirstPairFlag() = m_groupOn[0] ? 1 : 0;
    picture->SecondPairFlag() = m_groupOn[1] ? 1 : 0;
    StoreSwitching(*picture);
    picture->m_CommentFlag = IsDetail() ? 1 : 0;
}

void CPictureDisplayGeneralPPage::OnOK()
{
    // The record is brought up to date before the base class handles OK.
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreatePictureDisplayGeneralPage(void* record)
{
    // The cast is unchecked, so the pointer must really be to a PictureDisplayRecord or null. The
    // page is made with new and handed over to the caller.
    return new CPictureDisplayGeneralPPage(static_cast<PictureDisplayRecord*>(record));
}
