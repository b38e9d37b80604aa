/*
 * Edits the memory-card output settings of one log entry. One of three control layouts, picked
 * from the series flags when the page is built, tells the shared step object which controls the
 * form has, and a parallel table ties each option to members of the entry. TakeCurrentLog sets the
 * log number that Entry and the trigger text functions use, so it must run before them. Leaving
 * the page writes the trigger text, the two output flags and the folder names. Option addresses
 * and selections wait for Store, which runs after the checks of OnApply, or from OnOK without
 * them.
 */
#include "LogSettings/CIndividualDeviceLogSettingCFPPage.h"

#include <iterator>

#include "Frame/AddressCheck.h"
#include "Frame/CBasePSheet.h"
#include "LogSettings/CardOutputPageSteps.h"
#include "LogSettings/CardOutputRules.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/LogSettingsTable.h"
#include "Frame/DialogLibraryState.h"

IMPLEMENT_DYNAMIC(CIndividualDeviceLogSettingCFPPage, CPropertyPage)

using Steps = GeneralPageSteps;
using namespace CardOutputRules;

namespace
{
// The two word addresses use all ones for "none" while the internal and bit addresses use 0, so
// code that tests a handle compares it with the option's own none value.
constexpr uint32_t kNoWordAddress = 0xFFFFFFFFu;

// Each field joins an edit, its browse button and an address kind: 4 for the trigger, 6 for the
// words, 9 for the internal words and 10 for the bit. The layouts keep pointers to these objects,
// so they must live as long as the layouts do.
const AddressField kTriggerField = {IDC_OPCARD_A_ADDRESS, IDC_OPCARD_A_BROWSE, 4, 1};
const AddressField kTriggeredWordField = {IDC_OPCARD_A1_ADDRESS, IDC_OPCARD_A1_BROWSE, 6, 1};
const AddressField kContinuousWordField = {IDC_OPCARD_B1_ADDRESS, IDC_OPCARD_B1_BROWSE, 6, 1};
const AddressField kTriggeredInternalField = {IDC_OPCARD_A2_ADDRESS, IDC_OPCARD_A2_BROWSE, 9, 1};
const AddressField kContinuousInternalField = {IDC_OPCARD_B2_ADDRESS, IDC_OPCARD_B2_BROWSE, 9, 1};
const AddressField kContinuousBitField = {IDC_OPCARD_B3_ADDRESS, IDC_OPCARD_B3_BROWSE, 10, 1};
// The entry's words of each option, in the order of the layout's options.
struct OptionWords
{
    // Members are named through pointers so that one loop can load or store all the options.
    uint32_t LogSettings::*used;
    uint32_t LogSettings::*handle;
    CString LogSettings::*tag;
    // The handle value that means "no address" for this option.
    uint32_t none;
};
// Rows must stand in the same order as kLayout.options, because the loops use one index for both
// tables. The two word addresses come first, so a loop that stops at 2 leaves the internal and bit
// rows alone.
const OptionWords kOptionWords[CardOutputPageSteps::kOptionCount] = {
    {&LogSettings::m_OutputOption2, &LogSettings::m_OutputTag2, &LogSettings::m_ExtraAddressText4, kNoWordAddress},
    {&LogSettings::m_OutputOption3, &LogSettings::m_OutputTag3, &LogSettings::m_ExtraAddressText5, kNoWordAddress},
    {&LogSettings::m_Signal1Enabled, &LogSettings::m_Signal1Tag, &LogSettings::m_TriggeredInternalWordTag, 0},
    {&LogSettings::m_Signal2Enabled, &LogSettings::m_Signal2Tag, &LogSettings::m_ContinuousInternalWordTag, 0},
    {&LogSettings::m_OutputOption4, &LogSettings::m_OutputTag4, &LogSettings::m_ContinuousInternalBitTag, 0},
};

// Holds the option boxes but not their address edits and browse buttons, which the options reach
// through their own fields.
constexpr int kTriggeredControls[] = {
    IDC_OPCARD_A_ADDRESS, IDC_OPCARD_A_BROWSE,   IDC_OPCARD_A_LABEL_5001, IDC_OPCARD_A_LABEL_1108,
    IDC_OPCARD_A1,        IDC_OPCARD_A_FILE,     IDC_OPCARD_A1_CAPTION,   IDC_OPCARD_A2,
    IDC_OPCARD_A_SELECT_LABEL, IDC_OPCARD_A_SELECT,
};
constexpr int kContinuousControls[] = {
    IDC_OPCARD_B_LABEL_5003, IDC_OPCARD_B1, IDC_OPCARD_B_FILE,   IDC_OPCARD_B1_CAPTION,
    IDC_OPCARD_B2, IDC_OPCARD_B_SELECT_LABEL, IDC_OPCARD_B_SELECT, IDC_OPCARD_B3,
};
// The group handed to ShowDetails. The output boxes, the trigger and the folder names are left
// out, so the record's detail mode is not applied to them through this list.
constexpr int kDetailControls[] = {
    IDC_OPCARD_A1,         IDC_OPCARD_A1_ADDRESS,     IDC_OPCARD_A1_BROWSE,  IDC_OPCARD_B1,
    IDC_OPCARD_B1_ADDRESS, IDC_OPCARD_B1_BROWSE,      IDC_OPCARD_A2,         IDC_OPCARD_A2_ADDRESS,
    IDC_OPCARD_A2_BROWSE,  IDC_OPCARD_A_SELECT_LABEL, IDC_OPCARD_A_SELECT,   IDC_OPCARD_B2,
    IDC_OPCARD_B2_ADDRESS, IDC_OPCARD_B2_BROWSE,      IDC_OPCARD_B_SELECT_LABEL, IDC_OPCARD_B_SELECT,
    IDC_OPCARD_B3,         IDC_OPCARD_B3_ADDRESS,     IDC_OPCARD_B3_BROWSE,
};

// The older series' page (its own template): the trigger and one word address per output under plain
// labels, each output's label numbered by the log, and no folder names, internal addresses or selections,
// whose entry fields stay untouched.
constexpr int kOlderTriggeredControls[] = {
    IDC_OPCARD_A_ADDRESS, IDC_OPCARD_A_BROWSE, IDC_OPCARD_A_LABEL_5001, IDC_OPCARD_A_LABEL_1108, IDC_OPCARD_A1,
};
constexpr int kOlderContinuousControls[] = {IDC_OPCARD_B_LABEL_5003, IDC_OPCARD_B1};
// Takes the place of kDetailControls on the older form and adds that form's two numbered labels.
constexpr int kOlderSecondGroup[] = {
    IDC_OPCARD_A1, IDC_OPCARD_A1_ADDRESS, IDC_OPCARD_A1_BROWSE, IDC_OPCARD_OLDER_A1_LABEL,
    IDC_OPCARD_B1, IDC_OPCARD_B1_ADDRESS, IDC_OPCARD_B1_BROWSE, IDC_OPCARD_OLDER_B1_LABEL,
};
// The Rask page: the trigger and one word address per output on the shared template, without the
// folder names, the internal and bit addresses, the selections and the words' captions, whose entry
// fields stay untouched.
constexpr int kRaskTriggeredControls[] = {IDC_OPCARD_A_ADDRESS, IDC_OPCARD_A_BROWSE, IDC_OPCARD_A_LABEL_5001,
                                          IDC_OPCARD_A1};
constexpr int kRaskContinuousControls[] = {IDC_OPCARD_B_LABEL_5003, IDC_OPCARD_B1};
constexpr int kRaskDetailControls[] = {IDC_OPCARD_A1, IDC_OPCARD_A1_ADDRESS, IDC_OPCARD_A1_BROWSE,
                                       IDC_OPCARD_B1, IDC_OPCARD_B1_ADDRESS, IDC_OPCARD_B1_BROWSE};
// The shared template contains these controls, so leaving them out of the Rask lists does not hide
// them. OnInitDialog hides them one by one.
constexpr int kRaskAbsentControls[] = {
    IDC_OPCARD_A_LABEL_1108, IDC_OPCARD_A_FILE,         IDC_OPCARD_B_FILE,     IDC_OPCARD_A1_CAPTION,
    IDC_OPCARD_B1_CAPTION,   IDC_OPCARD_A2,             IDC_OPCARD_A2_ADDRESS, IDC_OPCARD_A2_BROWSE,
    IDC_OPCARD_B2,           IDC_OPCARD_B2_ADDRESS,     IDC_OPCARD_B2_BROWSE,  IDC_OPCARD_B3,
    IDC_OPCARD_B3_ADDRESS,   IDC_OPCARD_B3_BROWSE,      IDC_OPCARD_A_SELECT_LABEL, IDC_OPCARD_A_SELECT,
    IDC_OPCARD_B_SELECT_LABEL, IDC_OPCARD_B_SELECT};

// Two flags give three forms: both set is the full page with five options and folder names,
// cardOutputExtras alone is the Rask form, and without cardOutputExtras it is the older form
// whatever the other flag says.
bool Extras()
{
    return DialogLibraryState::Series().cardOutputExtras && DialogLibraryState::Series().deviceLogCardExtras;
}

// Options and HasFolders give the same answers for this form and the older one, so code that must
// tell those two apart has to ask here.
bool RaskForm()
{
    return DialogLibraryState::Series().cardOutputExtras && !DialogLibraryState::Series().deviceLogCardExtras;
}

// The options of the series' page: the two word addresses, or all five.
int Options()
{
    // The result also bounds the loops in Store, so on a two-option form the entry's internal and
    // bit addresses keep what they held.
    return Extras() ? CardOutputPageSteps::kOptionCount : 2;
}

// An option names its box, its address field and its caption control, with 0 for no caption. The
// page reads box and edit ids from this layout on the other forms too, which works because those
// layouts are changed copies that keep the same boxes and fields.
const CardOutputPageSteps::Layout kLayout = {
    IDC_OPCARD_OUTPUT_A,
    IDC_OPCARD_OUTPUT_B,
    &kTriggerField,
    {{IDC_OPCARD_A1, &kTriggeredWordField, IDC_OPCARD_A1_CAPTION},
     {IDC_OPCARD_B1, &kContinuousWordField, IDC_OPCARD_B1_CAPTION},
     {IDC_OPCARD_A2, &kTriggeredInternalField, 0},
     {IDC_OPCARD_B2, &kContinuousInternalField, 0},
     {IDC_OPCARD_B3, &kContinuousBitField, 0}},
    IDC_OPCARD_A_SELECT,
    IDC_OPCARD_B_SELECT,
    IDC_OPCARD_A_FILE,
    IDC_OPCARD_B_FILE,
    {kTriggeredControls, std::size(kTriggeredControls)},
    {kContinuousControls, std::size(kContinuousControls)},
    {kDetailControls, std::size(kDetailControls)},
};
// The argument is passed by value, so the changes fall on a copy. The two word options are
// replaced whole to bring in their caption texts and numbered labels; the other options stay,
// since loops over all of them still read their fields.
CardOutputPageSteps::Layout OlderLayout(CardOutputPageSteps::Layout layout)
{
    layout.options[CardOutputPageSteps::kTriggeredWord] = {
        IDC_OPCARD_A1, &kTriggeredWordField, IDC_OPCARD_A_LABEL_5001, TXT_UI_DEVICE_LOG_CARD_TRIGGERED_BY_WORD,
        TXT_UI_DEVICE_LOG_CARD_TRIGGERED_OUTPUT, IDC_OPCARD_OLDER_A1_LABEL};
    layout.options[CardOutputPageSteps::kContinuousWord] = {
        IDC_OPCARD_B1, &kContinuousWordField, IDC_OPCARD_B_LABEL_5003, TXT_UI_DEVICE_LOG_CARD_CONTINUOUS_BY_WORD,
        TXT_UI_DEVICE_LOG_CARD_CONTINUOUS_OUTPUT, IDC_OPCARD_OLDER_B1_LABEL};
    layout.triggeredControls = {kOlderTriggeredControls, std::size(kOlderTriggeredControls)};
    layout.continuousControls = {kOlderContinuousControls, std::size(kOlderContinuousControls)};
    layout.detailControls = {kOlderSecondGroup, std::size(kOlderSecondGroup)};
    return layout;
}
// Needs kLayout to be initialized first, which the order of definition within one source file
// ensures.
const CardOutputPageSteps::Layout kOlderLayout = OlderLayout(kLayout);
CardOutputPageSteps::Layout RaskLayout(CardOutputPageSteps::Layout layout)
{
    // No caption control is named for the words here; the template's own captions are hidden
    // through kRaskAbsentControls.
    layout.options[CardOutputPageSteps::kTriggeredWord].caption = 0;
    layout.options[CardOutputPageSteps::kContinuousWord].caption = 0;
    layout.triggeredControls = {kRaskTriggeredControls, std::size(kRaskTriggeredControls)};
    layout.continuousControls = {kRaskContinuousControls, std::size(kRaskContinuousControls)};
    layout.detailControls = {kRaskDetailControls, std::size(kRaskDetailControls)};
    return layout;
}
const CardOutputPageSteps::Layout kRaskLayout = RaskLayout(kLayout);

// Returns a reference to a layout with static lifetime, so the step object may hold on to it for
// as long as the page exists.
const CardOutputPageSteps::Layout& SeriesLayout()
{
    if (!DialogLibraryState::Series().cardOutputExtras)
        return kOlderLayout;
    return RaskForm() ? kRaskLayout : kLayout;
}

bool HasFolders()
{
    return Options() == CardOutputPageSteps::kOptionCount;
}
} // namespace

// The layout is chosen once, here, while Options and HasFolders ask the series flags again on each
// call. The series must therefore stay the same for the life of the page, or the step object and
// the page would work with different forms.
CIndividualDeviceLogSettingCFPPage::CIndividualDeviceLogSettingCFPPage(LogSettingsTable* record)
    : CPropertyPage(IDD_SEVA_OPLOG_CARD_OUTPUT), m_record(record),
      m_steps(*this, SeriesLayout())
{
}

void CIndividualDeviceLogSettingCFPPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // Runs with every UpdateData. OnInitDialog makes such a call before it fills the controls, so
    // the edits are already subclassed when their text arrives.
    m_steps.SubclassEdits(pDX);
}

void CIndividualDeviceLogSettingCFPPage::TakeCurrentLog()
{
    // Channel -1 means several logs at once and becomes log 1, whose entry at index 0 holds the
    // merged values. Channel 3 stays 3 and leads to index 2. The record must not be null.
    m_logNumber = m_record->m_SelectedChannel == -1 ? 1 : m_record->m_SelectedChannel;
    m_steps.SetCaptionNumber(m_logNumber);
}

// A selected channel outside the entries (a damaged record) names no entry: the page stays locked.
LogSettings* CIndividualDeviceLogSettingCFPPage::Entry() const
{
    // With 10 entries the numbers 1 to 10 give the indexes 0 to 9, while 0 and 11 give null, so
    // callers have to test the result.
    if (m_record == nullptr || m_logNumber < 1 || m_logNumber > m_record->m_Entries.GetSize())
        return nullptr;
    return &m_record->m_Entries[m_logNumber - 1];
}

// The list is indexed like the entries, by number minus one, but it may be shorter. A missing
// place reads as empty text, which the page shows as no trigger. Unlike Entry, this does not test
// the record for null.
CString CIndividualDeviceLogSettingCFPPage::StoredTriggerText() const
{
    const CStringArray& texts = m_record->m_TextLists[kTriggerTextList];
    return m_logNumber >= 1 && m_logNumber <= texts.GetSize() ? texts[m_logNumber - 1] : CString();
}

// A short text list grows to the log's place rather than losing the text.
void CIndividualDeviceLogSettingCFPPage::StoreTriggerText(const CString& text)
{
    CStringArray& texts = m_record->m_TextLists[kTriggerTextList];
    if (m_logNumber < 1)
        return;
    // For log 5 and a list of 3 the size becomes 5: index 4 takes the text and index 3 stays an
    // empty string.
    if (texts.GetSize() < m_logNumber)
        texts.SetSize(m_logNumber);
    texts[m_logNumber - 1] = text;
}

// The text is used as a format string and receives the log number, so it should hold exactly one
// integer placeholder.
CString CIndividualDeviceLogSettingCFPPage::DefaultFolderName(UINT text) const
{
    CString name;
    name.Format(UiText(text), m_logNumber);
    return name;
}

// Fills the edits of all the options without looking at their boxes, so a caller that wants the
// edits of unchecked options empty must clear them afterwards.
void CIndividualDeviceLogSettingCFPPage::ShowOptionAddresses()
{
    const LogSettings* entry = Entry();
    if (entry == nullptr)
        return;
    for (int i = 0; i < CardOutputPageSteps::kOptionCount; ++i)
    {
        const OptionWords& words = kOptionWords[i];
        const int edit = kLayout.options[i].field->edit;
        // Both 0 and the option's none value leave the edit empty: 0 and 0xFFFFFFFF for a word
        // address, just 0 for an internal or bit address.
        const uint32_t handle = entry->*words.handle;
        if (m_tagProject)
            SetDlgItemText(edit, entry->*words.tag);
        else if (handle != words.none && handle != 0)
            Steps::ShowAddress(*this, edit, handle);
        else
            SetDlgItemText(edit, "");
    }
}

// The order of steps matters here. Addresses are shown, the two outputs are switched, the options
// are restored, and then the addresses are shown again, because the steps between can empty the
// edits.
BOOL CIndividualDeviceLogSettingCFPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    UpdateData(FALSE);
    if (m_record == nullptr)
        return TRUE;
    TakeCurrentLog();
    // Read once and kept, because Store must write the same kind of value, tag text or handle,
    // that was shown here.
    m_tagProject = AddressCheck::IsTagNameProject();
    ShowOptionAddresses();
    m_steps.ApplyImeSetting();
    const LogSettings* entry = Entry();
    // A default-built entry takes the place of a missing one, so the steps below can read plain
    // defaults without testing for null each time.
    LogSettings none;
    const LogSettings& e = entry != nullptr ? *entry : none;
    // OnTriggered normally runs from a click on the box. It is called by hand after the box is
    // restored, so that the dependent controls follow.
    Steps::Check(*this, IDC_OPCARD_OUTPUT_A, e.m_FileName1Enabled == 1);
    OnTriggered();
    Steps::Check(*this, IDC_OPCARD_OUTPUT_B, e.m_FileName2Enabled == 1);
    OnContinuous();
    for (int i = 0; i < CardOutputPageSteps::kOptionCount; ++i)
    {
        const int box = kLayout.options[i].box;
        // Three conditions must hold: the form has the option, the entry marks it as used, and its
        // box is enabled after the output switches above. A used flag under a disabled box is thus
        // not shown as checked.
        Steps::Check(*this, box, i < Options() && e.*kOptionWords[i].used == 1 && Steps::IsEnabled(*this, box));
        m_steps.ShowOption(box);
    }
    // Unchecking emptied the edits the options own; a checked option shows its address again.
    ShowOptionAddresses();
    // The second fill also put back the addresses of unchecked options, so those edits are emptied
    // again.
    for (const CardOutputPageSteps::Option& option : kLayout.options)
        if (!Steps::IsChecked(*this, option.box))
            SetDlgItemText(option.field->edit, "");
    if (HasFolders())
    {
        ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_A_FILE, EM_LIMITTEXT, kFolderNameLimit, 0);
        ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_B_FILE, EM_LIMITTEXT, kFolderNameLimit, 0);
        // Only missing names are filled here. A stored name appears through ShowFolderNames when
        // the page becomes active.
        if (e.m_FileName1.IsEmpty())
            SetDlgItemText(IDC_OPCARD_A_FILE, DefaultFolderName(TXT_UI_DEVICE_LOG_CARD_TRIGGERED_FOLDER));
        if (e.m_FileName2.IsEmpty())
            SetDlgItemText(IDC_OPCARD_B_FILE, DefaultFolderName(TXT_UI_DEVICE_LOG_CARD_CONTINUOUS_FOLDER));
    }
    else if (!RaskForm())
        SetDlgItemText(IDC_OPCARD_OLDER_FOLDER_NOTE, UiText(TXT_UI_CARD_OUTPUT_FOLDER_NOTE));
    m_steps.ShowCaptions();
    m_steps.ShowDetails(m_record->m_DetailMode == 1);
    if (RaskForm())
        for (int id : kRaskAbsentControls)
            Steps::Show(*this, {id}, false);
    // The width of an output that is off may still hold an old value, so 0 is passed instead.
    m_steps.FillSelections(e.m_FileName1Enabled == 1 ? e.m_Signal1Width : 0,
                           e.m_FileName2Enabled == 1 ? e.m_Signal2Width : 0);
    // The list holds a fixed "no trigger" text instead of an empty string. It is turned back into
    // an empty edit here, so the user never sees it as an address.
    CString trigger = StoredTriggerText();
    if (trigger == UiText(TXT_UI_DEVICE_LOG_NO_TRIGGER))
        trigger.Empty();
    SetDlgItemText(IDC_OPCARD_A_ADDRESS, Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_A) ? trigger : CString());
    return TRUE;
}

void CIndividualDeviceLogSettingCFPPage::OnTriggered()
{
    m_steps.SwitchTriggered(Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_A));
}

void CIndividualDeviceLogSettingCFPPage::OnContinuous()
{
    m_steps.SwitchContinuous(Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_B));
}

// A log not in use has no card output: every control off, empty and disabled.
void CIndividualDeviceLogSettingCFPPage::Lock()
{
    // Only the controls change here, not the entry. Leaving the page afterwards hands the cleared
    // boxes and the empty trigger on to the entry through OnKillActive.
    for (int box : {IDC_OPCARD_OUTPUT_A, IDC_OPCARD_OUTPUT_B, IDC_OPCARD_A1, IDC_OPCARD_B1, IDC_OPCARD_A2,
                    IDC_OPCARD_B2, IDC_OPCARD_B3})
        Steps::Check(*this, box, false);
    Steps::Enable(*this,
                  {IDC_OPCARD_OUTPUT_A,   IDC_OPCARD_OUTPUT_B,      IDC_OPCARD_A_BROWSE,     IDC_OPCARD_A_ADDRESS,
                   IDC_OPCARD_A_FILE,     IDC_OPCARD_B_FILE,        IDC_OPCARD_A1,           IDC_OPCARD_A1_BROWSE,
                   IDC_OPCARD_B1,         IDC_OPCARD_B1_BROWSE,     IDC_OPCARD_A_LABEL_1108, IDC_OPCARD_A_LABEL_5001,
                   IDC_OPCARD_A1_CAPTION, IDC_OPCARD_B_LABEL_5003,  IDC_OPCARD_B1_CAPTION,   IDC_OPCARD_A2,
                   IDC_OPCARD_A2_BROWSE,  IDC_OPCARD_B2,            IDC_OPCARD_B2_BROWSE,    IDC_OPCARD_B3,
                   IDC_OPCARD_B3_BROWSE,  IDC_OPCARD_A_SELECT_LABEL, IDC_OPCARD_B_SELECT_LABEL, IDC_OPCARD_A_SELECT,
                   IDC_OPCARD_B_SELECT},
                  false);
    SetDlgItemText(IDC_OPCARD_A_ADDRESS, "");
    m_steps.ShowCaptions();
    // The option edits are missing from the list above, so they are emptied and disabled here.
    for (const CardOutputPageSteps::Option& option : kLayout.options)
    {
        SetDlgItemText(option.field->edit, "");
        Steps::Enable(*this, {option.field->edit}, false);
    }
    m_steps.ResetSelections();
}

BOOL CIndividualDeviceLogSettingCFPPage::OnSetActive()
{
    if (m_record == nullptr)
        return CPropertyPage::OnSetActive();
    // The selected channel may have changed since the page was last in front, so the number is
    // taken again before anything is read.
    TakeCurrentLog();
    LogSettings* entry = Entry();
    // Code 0 means the log is in use. Another code, or a number without an entry, locks the page.
    if (entry == nullptr || entry->m_LoggingCode != 0)
        Lock();
    else
    {
        CString trigger = StoredTriggerText();
        if (trigger == UiText(TXT_UI_DEVICE_LOG_NO_TRIGGER))
            trigger.Empty();
        // An earlier visit may have ended in Lock, so these four are enabled again before the
        // boxes are set. The two switches below then deal with the controls under each output.
        Steps::Enable(*this, {IDC_OPCARD_OUTPUT_A, IDC_OPCARD_OUTPUT_B, IDC_OPCARD_A_BROWSE, IDC_OPCARD_A_ADDRESS},
                      true);
        Steps::Check(*this, IDC_OPCARD_OUTPUT_A, entry->m_FileName1Enabled == 1);
        Steps::Check(*this, IDC_OPCARD_OUTPUT_B, entry->m_FileName2Enabled == 1);
        if (HasFolders())
            ShowFolderNames(*entry);
        OnTriggered();
        OnContinuous();
        m_steps.ShowCaptions();
        // The text goes in after OnTriggered has applied the output's state, and only when that
        // output is on.
        if (Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_A))
            SetDlgItemText(IDC_OPCARD_A_ADDRESS, trigger);
    }
    return CPropertyPage::OnSetActive();
}

BOOL CIndividualDeviceLogSettingCFPPage::OnKillActive()
{
    // Entry goes by the number taken on activation, not by the selected channel as it is now, so
    // the values return to the log that was shown.
    LogSettings* entry = m_record != nullptr ? Entry() : nullptr;
    if (entry != nullptr)
    {
        CString trigger = Steps::TextOf(*this, IDC_OPCARD_A_ADDRESS);
        StoreTriggerText(trigger.IsEmpty() ? UiText(TXT_UI_DEVICE_LOG_NO_TRIGGER) : trigger);
        KeepFlag(entry->m_FileName1Enabled, Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_A));
        KeepFlag(entry->m_FileName2Enabled, Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_B));
        // Must follow the two flags, because TakeFolderNames reads them from the entry and not
        // from the boxes.
        TakeFolderNames(*entry);
    }
    return CPropertyPage::OnKillActive();
}

// A default name is shown without being written to the entry, but TakeFolderNames later stores
// whatever the edit holds, so a default left in place becomes the stored name.
void CIndividualDeviceLogSettingCFPPage::ShowFolderNames(const LogSettings& entry)
{
    SetDlgItemText(IDC_OPCARD_A_FILE, entry.m_FileName1.IsEmpty()
                                          ? DefaultFolderName(TXT_UI_DEVICE_LOG_CARD_TRIGGERED_FOLDER)
                                          : entry.m_FileName1);
    SetDlgItemText(IDC_OPCARD_B_FILE, entry.m_FileName2.IsEmpty()
                                          ? DefaultFolderName(TXT_UI_DEVICE_LOG_CARD_CONTINUOUS_FOLDER)
                                          : entry.m_FileName2);
}

// A log in use takes the folder name of each output that is on, where the series' page has them.
void CIndividualDeviceLogSettingCFPPage::TakeFolderNames(LogSettings& entry)
{
    if (entry.m_LoggingCode != 0 || !HasFolders())
        return;
    if (entry.m_FileName1Enabled == 1)
        entry.m_FileName1 = Steps::TextOf(*this, IDC_OPCARD_A_FILE);
    if (entry.m_FileName2Enabled != 0)
        entry.m_FileName2 = Steps::TextOf(*this, IDC_OPCARD_B_FILE);
}

// Brings the page to the front before a check that may report one of its fields. The class test
// guards the cast, and a page already in front is not activated again.
void CIndividualDeviceLogSettingCFPPage::MakeActive()
{
    CWnd* parent = GetParent();
    if (parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CBasePSheet)))
    {
        auto* sheet = static_cast<CBasePSheet*>(parent);
        if (sheet->GetActivePage() != this)
            sheet->SetActivePage(this);
    }
}

BOOL CIndividualDeviceLogSettingCFPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // The output boxes are handled here first, then the step object gets its turn, and what it
    // declines goes to the base class. Without a record everything goes to the base class.
    if (m_record != nullptr && HIWORD(wParam) == BN_CLICKED && (id == IDC_OPCARD_OUTPUT_A || id == IDC_OPCARD_OUTPUT_B))
    {
        (id == IDC_OPCARD_OUTPUT_A ? OnTriggered() : OnContinuous());
        return TRUE;
    }
    if (m_record != nullptr && m_steps.OnCommand(wParam, nullptr))
        return TRUE;
    return CPropertyPage::OnCommand(wParam, lParam);
}

// Every address kind is judged by the device manager's answers alike: a refusal of an internal
// address (kinds 9 and 10) is a refusal too.
BOOL CIndividualDeviceLogSettingCFPPage::OnApply()
{
    // With nothing to store, the page reports success so that it does not hold the sheet open.
    if (m_record == nullptr || Entry() == nullptr)
        return TRUE;
    const bool addressesPass = m_steps.CheckAddresses(
        [this](const AddressField& field)
        {
            int32_t protocolKind = 0;
            MakeActive();
            return Steps::CheckAddress(*this, field, false, protocolKind);
        });
    // Folder names are checked once all addresses have passed, and the entry stays unchanged if
    // either check refuses.
    if (!addressesPass ||
        (HasFolders() &&
         !m_steps.CheckFolders([this] { MakeActive(); }, DefaultFolderName(TXT_UI_DEVICE_LOG_CARD_TRIGGERED_FOLDER),
                              DefaultFolderName(TXT_UI_DEVICE_LOG_CARD_CONTINUOUS_FOLDER))))
        return FALSE;
    Store();
    return TRUE;
}

void CIndividualDeviceLogSettingCFPPage::OnOK()
{
    if (m_record != nullptr && Entry() != nullptr)
        Store();
}

// The page the sheet's OK finds active is not left before it is stored: the folder names are taken
// here as on leaving. The handle of an empty option edit keeps a "none" the entry held (0, or -1, which a merged template
// also uses for a value the logs do not share), so that an untouched edit changes no log.
void CIndividualDeviceLogSettingCFPPage::Store()
{
    LogSettings* entry = Entry();
    if (entry == nullptr)
        return;
    CString trigger = Steps::TextOf(*this, IDC_OPCARD_A_ADDRESS);
    if (trigger.IsEmpty())
        trigger = UiText(TXT_UI_DEVICE_LOG_NO_TRIGGER);
    // The changes gather in a copy and reach the entry in the one assignment at the end. The
    // trigger text lies outside the entry and goes straight to the record's list.
    LogSettings copy(*entry);
    // For several logs at once m_logNumber is merely 1, the place of the merged entry, so that
    // entry keeps the number it has.
    if (m_record->m_SelectedChannel != -1)
        copy.m_LoggingNumber = static_cast<uint32_t>(m_logNumber);
    KeepFlag(copy.m_FileName1Enabled, Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_A));
    KeepFlag(copy.m_FileName2Enabled, Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_B));
    for (int i = 0; i < Options(); ++i)
        KeepFlag(copy.*kOptionWords[i].used, Steps::IsChecked(*this, kLayout.options[i].box));
    StoreTriggerText(trigger);
    for (int i = 0; i < Options(); ++i)
    {
        const OptionWords& words = kOptionWords[i];
        const AddressField& field = *kLayout.options[i].field;
        // With an empty edit, a word handle of 0xFFFFFFFF stays as it is and a handle of 25
        // becomes 0. In a tag-name project the text replaces the tag, even when empty, and the
        // handle is left alone.
        const CString text = Steps::TextOf(*this, field.edit);
        if (m_tagProject)
            copy.*words.tag = text;
        else if (!text.IsEmpty())
            copy.*words.handle = Steps::StoreAddress(*this, nullptr, field);
        else if (copy.*words.handle != words.none)
            copy.*words.handle = 0;
    }
    if (Options() == CardOutputPageSteps::kOptionCount)
    {
        copy.m_Signal1Width = static_cast<uint32_t>(m_steps.m_triggeredSelection);
        copy.m_Signal2Width = static_cast<uint32_t>(m_steps.m_continuousSelection);
    }
    // Relies on the output flags already set in the copy to decide which names to take.
    TakeFolderNames(copy);
    *entry = copy;
}

// The untyped pointer must really point to a LogSettingsTable, since the cast checks nothing. The
// page keeps this pointer and does not delete the record; the new page itself passes to the
// caller.
CPropertyPage* __cdecl CreateIndividualDeviceLogSettingCFPPage(void* record)
{
    return new CIndividualDeviceLogSettingCFPPage(static_cast<LogSettingsTable*>(record));
}
