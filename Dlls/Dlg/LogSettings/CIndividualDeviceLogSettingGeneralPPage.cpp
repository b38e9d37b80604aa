/*
 * Runs the page that edits one channel of a log settings table, or a template merged from several
 * selected channels. OnInitDialog loads the entry and its parallel text lists into the controls,
 * and the On... handlers then keep dependent controls in step as boxes and radios change. Most
 * input stays in the controls until OnApply has checked it and OnOK stores it through StoreSingle
 * or StoreTemplate. The item format, the event format and the item reset of "not in use" go into
 * the entry at once, and OnKillActive stores the use, the source and the channel number when the
 * page is left.
 */
#include "LogSettings/CIndividualDeviceLogSettingGeneralPPage.h"

#include <commctrl.h>

#include "LogSettings/CIndividualDeviceLogSettingPSheet.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDeviceLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "LogSettings/DeviceLogPageSteps.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

// Creating the page by its runtime class needs the constructor without arguments below.
IMPLEMENT_DYNCREATE(CIndividualDeviceLogSettingGeneralPPage, CPropertyPage)

using Steps = GeneralPageSteps;
using LogSteps = DeviceLogPageSteps;
using Sheet = CIndividualDeviceLogSettingPSheet;

namespace
{
// The table's per-channel text lists that this page edits.
constexpr int kSourceTexts = 0;
// These numbers index m_TextLists, where each list holds one text per channel at the channel's
// number minus one. Index 2 is not touched by this page.
constexpr int kEventTexts = 1;
constexpr int kFirstWordTexts = 3;
constexpr uint32_t kNone = 0xFFFFFFFFu; // -1: not set, or differing among merged channels

// Device manager request kinds of the fields.
constexpr int kSourceKind = 6;
constexpr int kEventBitKind = 5;
constexpr int kEventWordKind = 6;
// The word, count and percent kinds serve browsing and checking here. The handles of the count,
// the second word and the percent are registered under the series' own kinds instead, see
// StoreAddresses.
constexpr int kWordKind = 2;
constexpr int kCountKind = 4;
constexpr int kPercentKind = 4;
constexpr int kBitKind = 5;

// Runs parallel to m_edits: OnInitDialog subclasses the control at index i with m_edits[i], so
// both must keep the same length of seven.
constexpr int kImeEdits[7] = {IDC_DEVLOG_SOURCE,          IDC_DEVLOG_FIRST_WORD_ADDRESS,
                              IDC_DEVLOG_COUNT_ADDRESS,   IDC_DEVLOG_SECOND_WORD_ADDRESS,
                              IDC_DEVLOG_PERCENT_ADDRESS, IDC_DEVLOG_EVENT_ADDRESS,
                              IDC_DEVLOG_BIT_ADDRESS};

// Everything a channel not in use leaves disabled.
constexpr int kSettingControls[] = {IDC_DEVLOG_FIXED_PERIOD,
                                    IDC_DEVLOG_EVENT_BIT,
                                    IDC_DEVLOG_EVENT_WORD,
                                    IDC_DEVLOG_PERIOD,
                                    IDC_DEVLOG_PERIOD_SPIN,
                                    IDC_DEVLOG_SOURCE_BROWSE,
                                    IDC_DEVLOG_EVENT_BROWSE,
                                    IDC_DEVLOG_FIRST_WORD_BROWSE,
                                    IDC_DEVLOG_COUNT_BROWSE,
                                    IDC_DEVLOG_SECOND_WORD_BROWSE,
                                    IDC_DEVLOG_PERCENT_BROWSE,
                                    IDC_DEVLOG_COUNT_LABEL_5197,
                                    IDC_DEVLOG_COUNT_VALUE,
                                    IDC_DEVLOG_COUNT_LABEL_5198,
                                    IDC_DEVLOG_PERCENT_LABEL_5206,
                                    IDC_DEVLOG_PERCENT_VALUE,
                                    IDC_DEVLOG_PERCENT_LABEL_5207,
                                    IDC_DEVLOG_FIRST_WORD,
                                    IDC_DEVLOG_COUNT,
                                    IDC_DEVLOG_SECOND_WORD,
                                    IDC_DEVLOG_PERCENT,
                                    IDC_DEVLOG_BIT,
                                    IDC_DEVLOG_SOURCE,
                                    IDC_DEVLOG_ITEM_FORMAT,
                                    IDC_DEVLOG_EVENT_ADDRESS,
                                    IDC_DEVLOG_FIRST_WORD_ADDRESS,
                                    IDC_DEVLOG_COUNT_ADDRESS,
                                    IDC_DEVLOG_SECOND_WORD_ADDRESS,
                                    IDC_DEVLOG_PERCENT_ADDRESS,
                                    IDC_DEVLOG_BIT_ADDRESS,
                                    IDC_DEVLOG_BIT_BROWSE};

CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

// The entry holds its switches as 32-bit numbers rather than bools, because a merged template also
// needs kNone in them.
uint32_t Flag(bool on)
{
    return on ? 1u : 0u;
}

// The combo index is the stored value itself: 0 is one word, 1 is two words. Anything above 1,
// kNone included, selects entry 0, so the order of the two strings must not change.
void FillFormatCombo(CWnd& page, int combo, uint32_t selected)
{
    HWND box = ::GetDlgItem(page.GetSafeHwnd(), combo);
    ::SendMessageA(box, CB_RESETCONTENT, 0, 0);
    ::SendMessageA(box, CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(TXT_UI_TREND_ONE_WORD))));
    ::SendMessageA(box, CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(TXT_UI_TREND_TWO_WORDS))));
    ::SendMessageA(box, CB_SETCURSEL, selected <= 1 ? selected : 0, 0);
}

// Gives -1 (CB_ERR) when nothing is selected. Callers test for a negative value before they store
// it, or it would turn into kNone in an unsigned field.
int Selection(CWnd& page, int combo)
{
    return static_cast<int>(::SendDlgItemMessageA(page.GetSafeHwnd(), combo, CB_GETCURSEL, 0, 0));
}

// An index of -1 clears the selection. CB_SETCURSEL sends no CBN_SELCHANGE, so a selection made by
// code does not run OnItemFormat or StoreEventFormat.
void Select(CWnd& page, int combo, int index)
{
    ::SendDlgItemMessageA(page.GetSafeHwnd(), combo, CB_SETCURSEL, index, 0);
}

// Setting the text of an edit raises EN_CHANGE just as typing does. For the channel edit this
// leads to OnNumberTyped, which is why loading is guarded by m_loading.
void SetText(CWnd& page, int id, LPCSTR text)
{
    ::SetDlgItemTextA(page.GetSafeHwnd(), id, text);
}

void Empty(CWnd& page, std::initializer_list<int> ids)
{
    for (int id : ids)
        SetText(page, id, "");
}
} // namespace

CIndividualDeviceLogSettingGeneralPPage::CIndividualDeviceLogSettingGeneralPPage()
    : CPropertyPage(IDD_SEVA_DEVLOG_GENERAL)
{
}

// Reads the channel number to open with from the table before a window exists. A null record is
// accepted; the other methods test for it.
CIndividualDeviceLogSettingGeneralPPage::CIndividualDeviceLogSettingGeneralPPage(LogSettingsTable* record)
    : CPropertyPage(IDD_SEVA_DEVLOG_GENERAL), m_record(record)
{
    if (record != nullptr)
        m_number = Sheet::ShownNumberOf(*record);
}

CIndividualDeviceLogSettingGeneralPPage::~CIndividualDeviceLogSettingGeneralPPage() = default;

// A selected channel of -1 marks the table as a merged template of several channels. Storing a
// real number in m_SelectedChannel would end that state, so the methods that write it do so just
// for a single channel.
bool CIndividualDeviceLogSettingGeneralPPage::Several() const
{
    return m_record != nullptr && m_record->m_SelectedChannel == -1;
}

// Looks the entry up on each call instead of keeping a pointer, since m_number follows what the
// user types. The result can be null, and callers test for that before they use it.
LogSettings* CIndividualDeviceLogSettingGeneralPPage::Channel() const
{
    return m_record != nullptr ? Sheet::ChannelOf(*m_record, Several() ? -1 : m_number) : nullptr;
}

bool CIndividualDeviceLogSettingGeneralPPage::IsInUseChosen() const
{
    // While the window exists the radio button decides, even if its choice is not stored yet.
    // Before that the stored code answers, where 0 means in use and 1 not in use.
    if (GetSafeHwnd() != nullptr)
        return ::IsDlgButtonChecked(m_hWnd, IDC_DEVLOG_IN_USE) == BST_CHECKED;
    const LogSettings* channel = Channel();
    return channel != nullptr && channel->m_LoggingCode == 0;
}

// The index of the checked radio is also the value stored in m_SamplingMethod: 0 fixed period, 1
// event bit, 2 event word. With none checked it is -1, which the store methods take as "keep the
// old method". It reads the controls, so the window must exist.
int CIndividualDeviceLogSettingGeneralPPage::ChosenMethod() const
{
    const int radios[3] = {IDC_DEVLOG_FIXED_PERIOD, IDC_DEVLOG_EVENT_BIT, IDC_DEVLOG_EVENT_WORD};
    for (int method = 0; method < 3; ++method)
        if (::IsDlgButtonChecked(m_hWnd, radios[method]) == BST_CHECKED)
            return method;
    return -1;
}

BOOL CIndividualDeviceLogSettingGeneralPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // An edit missing from the dialog template is skipped; its m_edits member then stays without a
    // window.
    for (int i = 0; i < 7; ++i)
        if (HWND edit = ::GetDlgItem(m_hWnd, kImeEdits[i]))
            m_edits[i].SubclassWindow(edit);
    LogSettings* channel = Channel();
    // Tested before anything below dereferences the record or the channel. ShowNotUsed gets false
    // because there is no entry whose items could be reset.
    if (m_record == nullptr || channel == nullptr)
    {
        // A damaged table: nothing to edit, nothing to store.
        ShowNotUsed(false);
        Steps::Enable(*this, {IDC_DEVLOG_IN_USE, IDC_DEVLOG_NOT_IN_USE}, false);
        return TRUE;
    }
    // Held until the end of loading, because the texts set below raise EN_CHANGE on the channel
    // edit and OnNumberTyped would load a channel in the middle of the setup.
    m_loading = true;
    // The text limits below cap the digits that can be typed, for example three for the percent so
    // that 100 fits. They do not enforce the range: 999 can still be typed and is refused in
    // OnApply.
    Steps::SetSpinRange(*this, IDC_DEVLOG_CHANNEL_SPIN, 1, Sheet::ChannelsOf(*m_record));
    ::SendDlgItemMessageA(m_hWnd, IDC_DEVLOG_COUNT_VALUE, EM_LIMITTEXT, 5, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_DEVLOG_PERCENT_VALUE, EM_LIMITTEXT, 3, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_DEVLOG_CHANNEL, EM_LIMITTEXT, 2, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_DEVLOG_PERIOD, EM_LIMITTEXT, 4, 0);
    Steps::SetSpinRange(*this, IDC_DEVLOG_COUNT_SPIN, 1, kMostCount);
    Steps::SetSpinRange(*this, IDC_DEVLOG_PERCENT_SPIN, 1, 100);
    Steps::SetSpinRange(*this, IDC_DEVLOG_PERIOD_SPIN, 1, kMostPeriod);
    FillFormatCombo(*this, IDC_DEVLOG_ITEM_FORMAT, channel->m_SourceOption);
    FillFormatCombo(*this, IDC_DEVLOG_EVENT_FORMAT, channel->m_PeriodOption);
    if (Several())
    {
        // A merged template has no channel number of its own, so the number stays blank and cannot
        // be changed.
        SetText(*this, IDC_DEVLOG_CHANNEL, "");
        Steps::Enable(*this, {IDC_DEVLOG_CHANNEL, IDC_DEVLOG_CHANNEL_SPIN}, false);
    }
    else
        SetText(*this, IDC_DEVLOG_CHANNEL, Number(m_number));
    GeneralPageSteps::ApplyImeSetting(
        {&m_edits[0], &m_edits[1], &m_edits[2], &m_edits[3], &m_edits[4], &m_edits[5], &m_edits[6]});
    // Must come before LoadChannel: the address fields are filled according to m_tagMode, either
    // from the stored text or from the registered handle.
    const DeviceLogPageSteps::Project project = LogSteps::FetchProject();
    m_protocolKind = project.protocolKind;
    m_tagMode = project.tagMode;
    // The merged template is read at index 0 of the entries and text lists, the same place
    // StoreTemplate writes its texts to. A single channel 3 is read at index 2.
    LoadChannel(Several() ? 0 : m_number - 1);
    ShowCopyLogDataControls();
    // Controls the series does not offer are hidden after loading, so the hiding does not depend
    // on what the channel holds.
    if (!Options())
        Steps::Show(*this, {IDC_DEVLOG_SECOND_WORD, IDC_DEVLOG_SECOND_WORD_ADDRESS, IDC_DEVLOG_SECOND_WORD_BROWSE,
                            IDC_DEVLOG_BIT, IDC_DEVLOG_BIT_ADDRESS, IDC_DEVLOG_BIT_BROWSE, IDC_DEVLOG_ITEM_FORMAT},
                    false);
    if (!DataFormats())
        Steps::Show(*this, {IDC_DEVLOG_ITEM_FORMAT}, false);
    // Taken after the loading, so these are the texts as displayed, including presets and fields
    // emptied by an unchecked box. StoreTemplateOptions compares with them to tell whether the
    // user changed a value.
    m_shownCount = Steps::TextOf(*this, IDC_DEVLOG_COUNT_VALUE);
    m_shownPercent = Steps::TextOf(*this, IDC_DEVLOG_PERCENT_VALUE);
    m_loading = false;
    return TRUE;
}

// The channel's use, method and texts; in use, the enables of its method.
void CIndividualDeviceLogSettingGeneralPPage::LoadChannel(int index)
{
    // Returns with the controls as they were if the index is outside the entries, so the
    // references below are valid.
    if (index < 0 || index >= m_record->m_Entries.GetSize())
        return;
    const LogSettings& channel = m_record->m_Entries[index];
    // Two separate tests rather than one negated: channels merged with differing use hold kNone,
    // and then neither radio is checked.
    const bool inUse = channel.m_LoggingCode == 0;
    const bool notInUse = channel.m_LoggingCode == 1;
    Steps::Check(*this, IDC_DEVLOG_IN_USE, inUse);
    Steps::Check(*this, IDC_DEVLOG_NOT_IN_USE, notInUse);
    // The cast turns kNone into -1, which matches none of the three radios, so differing methods
    // show no choice.
    const int method = static_cast<int32_t>(channel.m_SamplingMethod);
    Steps::Check(*this, IDC_DEVLOG_FIXED_PERIOD, method == 0);
    Steps::Check(*this, IDC_DEVLOG_EVENT_BIT, method == 1);
    Steps::Check(*this, IDC_DEVLOG_EVENT_WORD, method == 2);
    SetText(*this, IDC_DEVLOG_SOURCE, LogSteps::ListText(m_record->m_TextLists[kSourceTexts], index));
    SetText(*this, IDC_DEVLOG_FIRST_WORD_ADDRESS,
            LogSteps::ListText(m_record->m_TextLists[kFirstWordTexts], index));
    // Runs for unused channels too; the branch below then clears what an unused channel must not
    // show.
    LoadOptions(channel);
    if (!inUse)
    {
        // ShowNotUsed is avoided for a merged template because it checks "not in use". With
        // differing channels both radios have to stay as set above, or storing would switch off
        // the whole selection.
        if (Several())
        {
            Empty(*this, {IDC_DEVLOG_SOURCE, IDC_DEVLOG_PERIOD, IDC_DEVLOG_EVENT_ADDRESS,
                          IDC_DEVLOG_FIRST_WORD_ADDRESS});
            Steps::Check(*this, IDC_DEVLOG_FIXED_PERIOD, false);
            Steps::Check(*this, IDC_DEVLOG_EVENT_BIT, false);
            Steps::Check(*this, IDC_DEVLOG_EVENT_WORD, false);
            Steps::Check(*this, IDC_DEVLOG_FIRST_WORD, false);
            Steps::Check(*this, IDC_DEVLOG_SECOND_WORD, false);
            Steps::Enable(*this,
                          {IDC_DEVLOG_FIXED_PERIOD, IDC_DEVLOG_EVENT_BIT, IDC_DEVLOG_EVENT_WORD,
                           IDC_DEVLOG_PERIOD, IDC_DEVLOG_PERIOD_SPIN, IDC_DEVLOG_SOURCE_BROWSE,
                           IDC_DEVLOG_EVENT_BROWSE, IDC_DEVLOG_FIRST_WORD_BROWSE, IDC_DEVLOG_FIRST_WORD,
                           IDC_DEVLOG_ITEM_FORMAT, IDC_DEVLOG_SOURCE, IDC_DEVLOG_EVENT_ADDRESS,
                           IDC_DEVLOG_FIRST_WORD_ADDRESS, IDC_DEVLOG_BIT},
                          false);
            // a build without the formats leaves the second word's check to the user here too
            Steps::Enable(*this, {IDC_DEVLOG_SECOND_WORD}, !DialogLibraryState::Series().deviceLogDataFormats);
            // No selection rather than entry 0, since showing one word would claim a format the
            // merged channels may not share.
            Select(*this, IDC_DEVLOG_ITEM_FORMAT, -1);
            ShowEventFormat(false);
        }
        else
            ShowNotUsed(false); // opening a channel never resets its items
        return;
    }
    // The event address, its browse button and the period are left out here, as their state
    // depends on the method and is set further down.
    Steps::Enable(*this,
                  {IDC_DEVLOG_FIXED_PERIOD, IDC_DEVLOG_EVENT_BIT, IDC_DEVLOG_EVENT_WORD,
                   IDC_DEVLOG_PERIOD_SPIN, IDC_DEVLOG_SOURCE_BROWSE, IDC_DEVLOG_SOURCE,
                   IDC_DEVLOG_ITEM_FORMAT, IDC_DEVLOG_FIRST_WORD, IDC_DEVLOG_SECOND_WORD, IDC_DEVLOG_BIT},
                  true);
    Select(*this, IDC_DEVLOG_ITEM_FORMAT,
           channel.m_SourceOption <= 1 ? static_cast<int>(channel.m_SourceOption) : 0);
    // The period is filled for method 0 and the event address for the other methods; the two
    // enables below open just the field that belongs to the method. A period of kNone is shown as
    // 1.
    if (method != 0)
        SetText(*this, IDC_DEVLOG_EVENT_ADDRESS,
                LogSteps::ListText(m_record->m_TextLists[kEventTexts], index));
    else
        SetText(*this, IDC_DEVLOG_PERIOD,
                channel.m_SamplingPeriod == kNone ? CString("1")
                                                  : Number(static_cast<long>(channel.m_SamplingPeriod)));
    Steps::Enable(*this, {IDC_DEVLOG_PERIOD}, method == 0);
    Steps::Enable(*this, {IDC_DEVLOG_EVENT_BROWSE, IDC_DEVLOG_EVENT_ADDRESS}, method == 1 || method == 2);
    ShowEventFormat(method == 2);
    Steps::Enable(*this, {IDC_DEVLOG_EVENT_FORMAT}, method == 2);
    if (method == 2)
        Select(*this, IDC_DEVLOG_EVENT_FORMAT,
               channel.m_PeriodOption <= 1 ? static_cast<int>(channel.m_PeriodOption) : 0);
    // These handlers treat a checked box as on only while it is enabled, so they have to run after
    // the enabling above.
    OnFirstWord();
    OnSecondWord();
    OnBit();
}

// The five option boxes, the count and percent and the addresses of the channel.
// Without the series' options their boxes stay unchecked, so that nothing of theirs is checked or kept.
void CIndividualDeviceLogSettingGeneralPPage::LoadOptions(const LogSettings& channel)
{
    const bool options = Options();
    // Compared with 1 instead of tested for nonzero: kNone, which means differing among the merged
    // channels, must show as unchecked.
    Steps::Check(*this, IDC_DEVLOG_FIRST_WORD, channel.m_Control1Enabled == 1);
    Steps::Check(*this, IDC_DEVLOG_COUNT, options && channel.m_Control3Enabled == 1);
    Steps::Check(*this, IDC_DEVLOG_SECOND_WORD, options && channel.m_Control2Enabled == 1);
    Steps::Check(*this, IDC_DEVLOG_PERCENT, options && channel.m_Control4Enabled == 1);
    Steps::Check(*this, IDC_DEVLOG_BIT, options && channel.m_GroupBitEnabled == 1);
    // As signed numbers kNone becomes -1, which the next lines replace with presets: a count of -1
    // shows 1, and a percent outside 1 to 100 shows 90. A percent of 0 or 150 therefore also shows
    // 90, while 75 is shown as it is.
    const int32_t count = static_cast<int32_t>(channel.m_Control3Value);
    const int32_t percent = static_cast<int32_t>(channel.m_Control4Value);
    SetText(*this, IDC_DEVLOG_COUNT_VALUE, count == -1 ? CString("1") : Number(count));
    SetText(*this, IDC_DEVLOG_PERCENT_VALUE, percent < 1 || percent > 100 ? CString("90") : Number(percent));
    LogSteps::ShowField(*this, IDC_DEVLOG_COUNT_ADDRESS, channel.m_Control3Tag, channel.m_ExtraAddressText1,
                        m_tagMode);
    LogSteps::ShowField(*this, IDC_DEVLOG_SECOND_WORD_ADDRESS, channel.m_Control2Tag,
                        channel.m_ExtraAddressText2, m_tagMode);
    LogSteps::ShowField(*this, IDC_DEVLOG_PERCENT_ADDRESS, channel.m_Control4Tag, channel.m_ExtraAddressText3,
                        m_tagMode);
    // The bit address is shown just for a bit that is on; the other addresses are filled first and
    // cleared by their handlers below when their box is off.
    if (channel.m_GroupBitEnabled == 1)
        LogSteps::ShowField(*this, IDC_DEVLOG_BIT_ADDRESS, channel.m_GroupBitTag, channel.m_ExtraAddressText9,
                            m_tagMode);
    else
        SetText(*this, IDC_DEVLOG_BIT_ADDRESS, "");
    // The order matters: OnFirstWord enables or disables the count box that OnCount tests, and
    // OnSecondWord does the same with the percent box for OnPercent. False keeps OnPercent from
    // replacing the loaded percent with the preset.
    OnFirstWord();
    OnCount();
    OnSecondWord();
    OnPercent(false);
    OnBit();
}

// Puts the page into the state of an unused channel. With resetItems false only the controls
// change; with true the channel's item list is also cut back to one default item at once, without
// waiting for apply. Loading passes false, so looking at an unused channel leaves its items
// intact.
void CIndividualDeviceLogSettingGeneralPPage::ShowNotUsed(bool resetItems)
{
    Empty(*this,
          {IDC_DEVLOG_SOURCE, IDC_DEVLOG_PERIOD, IDC_DEVLOG_EVENT_ADDRESS, IDC_DEVLOG_FIRST_WORD_ADDRESS,
           IDC_DEVLOG_COUNT_ADDRESS, IDC_DEVLOG_SECOND_WORD_ADDRESS, IDC_DEVLOG_PERCENT_ADDRESS,
           IDC_DEVLOG_BIT_ADDRESS, IDC_DEVLOG_COUNT_VALUE, IDC_DEVLOG_PERCENT_VALUE});
    Select(*this, IDC_DEVLOG_ITEM_FORMAT, 0);
    Select(*this, IDC_DEVLOG_EVENT_FORMAT, 0);
    Steps::Check(*this, IDC_DEVLOG_IN_USE, false);
    Steps::Check(*this, IDC_DEVLOG_NOT_IN_USE, true);
    for (int radio :
         {IDC_DEVLOG_FIXED_PERIOD, IDC_DEVLOG_EVENT_BIT, IDC_DEVLOG_EVENT_WORD, IDC_DEVLOG_FIRST_WORD,
          IDC_DEVLOG_COUNT, IDC_DEVLOG_SECOND_WORD, IDC_DEVLOG_PERCENT, IDC_DEVLOG_BIT})
        Steps::Check(*this, radio, false);
    // The two use radios are not in this list, so they keep their state and the channel can be
    // switched on again.
    for (int id : kSettingControls)
        Steps::Enable(*this, {id}, false);
    ShowEventFormat(false);
    if (resetItems)
        ApplyItemFormat(0);
}

// Loads the typed channel with each change of the number. What was entered for the channel shown
// before is not stored here.
void CIndividualDeviceLogSettingGeneralPPage::OnNumberTyped()
{
    if (m_loading || Several() || m_record == nullptr)
        return;
    // An empty edit is the normal state halfway through retyping a number, so the display and
    // m_number stay as they were.
    if (LogSteps::IsEmpty(*this, IDC_DEVLOG_CHANNEL))
        return;
    m_number = LogSteps::NumberAt(*this, IDC_DEVLOG_CHANNEL);
    m_loading = true;
    // A number outside the table shows as an unused channel but stays in m_number, so the page
    // does not go on editing the previous channel. OnApply refuses it later.
    if (m_number < 1 || m_number > Sheet::ChannelsOf(*m_record))
        ShowNotUsed(false);
    else
        LoadChannel(m_number - 1);
    m_loading = false;
}

// Sets up a channel that was just switched on: a fixed period of 1, empty addresses and no
// options. These are changes to the controls; the entry gets them when they are stored.
void CIndividualDeviceLogSettingGeneralPPage::OnUseChannel()
{
    Empty(*this, {IDC_DEVLOG_SOURCE, IDC_DEVLOG_EVENT_ADDRESS, IDC_DEVLOG_FIRST_WORD_ADDRESS});
    SetText(*this, IDC_DEVLOG_PERIOD, "1");
    Steps::Enable(*this, {IDC_DEVLOG_FIXED_PERIOD, IDC_DEVLOG_EVENT_BIT, IDC_DEVLOG_EVENT_WORD}, true);
    Steps::Check(*this, IDC_DEVLOG_FIXED_PERIOD, true);
    Steps::Check(*this, IDC_DEVLOG_EVENT_BIT, false);
    Steps::Check(*this, IDC_DEVLOG_EVENT_WORD, false);
    Steps::Enable(
        *this,
        {IDC_DEVLOG_FIRST_WORD_BROWSE, IDC_DEVLOG_PERIOD, IDC_DEVLOG_PERIOD_SPIN, IDC_DEVLOG_SOURCE_BROWSE},
        true);
    for (int box : {IDC_DEVLOG_FIRST_WORD, IDC_DEVLOG_SECOND_WORD, IDC_DEVLOG_COUNT, IDC_DEVLOG_PERCENT,
                    IDC_DEVLOG_BIT})
    {
        // Enabled before the handlers below run, because they read a disabled box as off. With the
        // boxes unchecked, OnFirstWord and OnSecondWord then disable the dependent count and
        // percent boxes again.
        Steps::Enable(*this, {box}, true);
        Steps::Check(*this, box, false);
    }
    Steps::Enable(
        *this,
        {IDC_DEVLOG_SOURCE, IDC_DEVLOG_ITEM_FORMAT, IDC_DEVLOG_FIRST_WORD_ADDRESS, IDC_DEVLOG_BIT_ADDRESS},
        true);
    Steps::Enable(*this, {IDC_DEVLOG_EVENT_ADDRESS, IDC_DEVLOG_EVENT_BROWSE}, false);
    ShowEventFormat(false);
    // A merged template may have arrived here with no selection; a channel in use needs one of the
    // two formats.
    if (Selection(*this, IDC_DEVLOG_ITEM_FORMAT) < 0)
        Select(*this, IDC_DEVLOG_ITEM_FORMAT, 0);
    OnFirstWord();
    OnCount();
    OnSecondWord();
    OnPercent(false);
    OnBit();
}

// Reacts to a click on a method radio. The period belongs to method 0, the event address to 1 and
// 2, and the event format to 2 alone.
void CIndividualDeviceLogSettingGeneralPPage::OnMethod(int method)
{
    Steps::Enable(*this, {IDC_DEVLOG_PERIOD}, method == 0);
    Steps::Enable(*this, {IDC_DEVLOG_EVENT_BROWSE, IDC_DEVLOG_EVENT_ADDRESS}, method != 0);
    ShowEventFormat(method == 2);
    Steps::Enable(*this, {IDC_DEVLOG_EVENT_FORMAT}, method == 2);
    // This changes the combo and not the entry. The 0 reaches m_PeriodOption through
    // StoreEventFormat when the page is left.
    if (method != 2)
        Select(*this, IDC_DEVLOG_EVENT_FORMAT, 0);
    // Cleared on each click because a bit address and a word address are checked under different
    // kinds, 5 and 6, so an address typed for one method should not carry over to the other.
    SetText(*this, IDC_DEVLOG_EVENT_ADDRESS, "");
    if (method == 0)
        SetText(*this, IDC_DEVLOG_PERIOD, "1");
}

// The count depends on the first word: switching the first word off clears its address and also
// unchecks, clears and disables the count. When it is on, just the count box is opened here; the
// count's own fields are left to OnCount.
void CIndividualDeviceLogSettingGeneralPPage::OnFirstWord()
{
    const bool on =
        Steps::IsChecked(*this, IDC_DEVLOG_FIRST_WORD) && Steps::IsEnabled(*this, IDC_DEVLOG_FIRST_WORD);
    Steps::Enable(*this, {IDC_DEVLOG_FIRST_WORD_BROWSE, IDC_DEVLOG_FIRST_WORD_ADDRESS, IDC_DEVLOG_COUNT}, on);
    if (on)
        return;
    SetText(*this, IDC_DEVLOG_FIRST_WORD_ADDRESS, "");
    Steps::Enable(*this,
                  {IDC_DEVLOG_COUNT_VALUE, IDC_DEVLOG_COUNT_LABEL_5197, IDC_DEVLOG_COUNT_LABEL_5198,
                   IDC_DEVLOG_COUNT_ADDRESS, IDC_DEVLOG_COUNT_BROWSE, IDC_DEVLOG_COUNT_SPIN},
                  false);
    SetText(*this, IDC_DEVLOG_COUNT_ADDRESS, "");
    Steps::Check(*this, IDC_DEVLOG_COUNT, false);
}

// Needs the count box's enabled state to be current, so it runs after OnFirstWord wherever both
// are called. The typed count stays in its edit when the box goes off; the address is cleared.
void CIndividualDeviceLogSettingGeneralPPage::OnCount()
{
    const bool on = Steps::IsChecked(*this, IDC_DEVLOG_COUNT) && Steps::IsEnabled(*this, IDC_DEVLOG_COUNT);
    Steps::Enable(*this,
                  {IDC_DEVLOG_COUNT_VALUE, IDC_DEVLOG_COUNT_LABEL_5197, IDC_DEVLOG_COUNT_LABEL_5198,
                   IDC_DEVLOG_COUNT_ADDRESS, IDC_DEVLOG_COUNT_BROWSE, IDC_DEVLOG_COUNT_SPIN},
                  on);
    if (!on)
        SetText(*this, IDC_DEVLOG_COUNT_ADDRESS, "");
}

// The second word carries the percent in the same way as the first word carries the count.
// Switching it off empties the percent value too, so a percent switched on later starts from the
// preset of OnPercent.
void CIndividualDeviceLogSettingGeneralPPage::OnSecondWord()
{
    const bool on =
        Steps::IsChecked(*this, IDC_DEVLOG_SECOND_WORD) && Steps::IsEnabled(*this, IDC_DEVLOG_SECOND_WORD);
    Steps::Enable(*this, {IDC_DEVLOG_SECOND_WORD_BROWSE, IDC_DEVLOG_SECOND_WORD_ADDRESS, IDC_DEVLOG_PERCENT},
                  on);
    if (on)
        return;
    Empty(*this, {IDC_DEVLOG_PERCENT_VALUE, IDC_DEVLOG_PERCENT_ADDRESS, IDC_DEVLOG_SECOND_WORD_ADDRESS});
    Steps::Enable(*this,
                  {IDC_DEVLOG_PERCENT_LABEL_5206, IDC_DEVLOG_PERCENT_LABEL_5207, IDC_DEVLOG_PERCENT_VALUE,
                   IDC_DEVLOG_PERCENT_ADDRESS, IDC_DEVLOG_PERCENT_BROWSE, IDC_DEVLOG_PERCENT_SPIN},
                  false);
    Steps::Check(*this, IDC_DEVLOG_PERCENT, false);
}

// A click puts the preset 90 into the percent; opening the page keeps the channel's own.
void CIndividualDeviceLogSettingGeneralPPage::OnPercent(bool userClick)
{
    const bool on =
        Steps::IsChecked(*this, IDC_DEVLOG_PERCENT) && Steps::IsEnabled(*this, IDC_DEVLOG_PERCENT);
    Steps::Enable(*this,
                  {IDC_DEVLOG_PERCENT_LABEL_5206, IDC_DEVLOG_PERCENT_LABEL_5207, IDC_DEVLOG_PERCENT_VALUE,
                   IDC_DEVLOG_PERCENT_ADDRESS, IDC_DEVLOG_PERCENT_BROWSE, IDC_DEVLOG_PERCENT_SPIN},
                  on);
    // The preset goes in for either direction of the click; when the box went off, the next step
    // empties it again.
    if (userClick)
        SetText(*this, IDC_DEVLOG_PERCENT_VALUE, "90");
    if (!on && userClick)
        Empty(*this, {IDC_DEVLOG_PERCENT_VALUE, IDC_DEVLOG_PERCENT_ADDRESS});
}

// Also empties the address when the box is off. OnApply relies on the edit being enabled just
// while the bit is on.
void CIndividualDeviceLogSettingGeneralPPage::OnBit()
{
    const bool on = Steps::IsChecked(*this, IDC_DEVLOG_BIT) && Steps::IsEnabled(*this, IDC_DEVLOG_BIT);
    Steps::Enable(*this, {IDC_DEVLOG_BIT_ADDRESS, IDC_DEVLOG_BIT_BROWSE}, on);
    if (!on)
        SetText(*this, IDC_DEVLOG_BIT_ADDRESS, "");
}

void CIndividualDeviceLogSettingGeneralPPage::ShowCopyLogDataControls()
{
    // The count and the percent need both the series' options and a detail mode of 1 in the table.
    // They are hidden, not unchecked, so the values loaded for them are still stored.
    const bool shown = Options() && m_record != nullptr && m_record->m_DetailMode == 1;
    Steps::Show(*this,
                {IDC_DEVLOG_COUNT, IDC_DEVLOG_COUNT_SPIN, IDC_DEVLOG_COUNT_VALUE, IDC_DEVLOG_COUNT_LABEL_5197,
                 IDC_DEVLOG_COUNT_LABEL_5198, IDC_DEVLOG_COUNT_ADDRESS, IDC_DEVLOG_COUNT_BROWSE,
                 IDC_DEVLOG_PERCENT, IDC_DEVLOG_PERCENT_VALUE, IDC_DEVLOG_PERCENT_SPIN,
                 IDC_DEVLOG_PERCENT_LABEL_5206, IDC_DEVLOG_PERCENT_LABEL_5207, IDC_DEVLOG_PERCENT_ADDRESS,
                 IDC_DEVLOG_PERCENT_BROWSE},
                shown);
}

void CIndividualDeviceLogSettingGeneralPPage::Browse(int edit, int kind, int browseFlag)
{
    const AddressField field = {edit, 0, kind, browseFlag};
    m_protocolKind = Steps::Browse(*this, nullptr, field);
}

// Writes the format straight into the entry and rebuilds the item list around it, since existing
// items were laid out for the other width. For format 1 the single item gets data type 2 and
// source option 1; for format 0 both are 0. Titles go back to the default label as well.
void CIndividualDeviceLogSettingGeneralPPage::ApplyItemFormat(int format)
{
    LogSettings* channel = Channel();
    if (channel == nullptr)
        return;
    channel->m_NumericColumnNames = 0;
    channel->m_TitleNumber = 1;
    channel->m_ItemCount = 1;
    channel->m_TitleText = UiText(TXT_UI_LOG_LABEL);
    // An empty list gets a fresh item first; the SetSize then drops the items after the first,
    // which keeps its other settings.
    if (channel->m_LogItems.GetSize() == 0)
        channel->m_LogItems.Add(LogItemSetting());
    channel->m_LogItems.SetSize(1);
    channel->m_LogItems[0].m_ItemDataType = format == 1 ? 2 : 0;
    channel->m_LogItems[0].m_SourceOptionCopy = format == 1 ? 1 : 0;
    channel->m_SourceOption = static_cast<uint32_t>(format);
    // Notes that the item list was replaced. Refusing the question in OnItemFormat sets it back to
    // 0.
    m_ItemListReset = 1;
}

// A channel number outside the table changes no channel: the choice goes back.
void CIndividualDeviceLogSettingGeneralPPage::OnItemFormat()
{
    const int format = Selection(*this, IDC_DEVLOG_ITEM_FORMAT);
    LogSettings* channel = Channel();
    if (format < 0 || m_loading)
        return;
    if (channel == nullptr)
    {
        Select(*this, IDC_DEVLOG_ITEM_FORMAT, 0);
        return;
    }
    // Picking the format the channel already has must not throw its items away.
    if (static_cast<uint32_t>(format) == channel->m_SourceOption)
        return;
    // With no source, one item, no numeric column names and the default title there is nothing to
    // lose, so the format changes without a question. Otherwise the user has to agree to the reset
    // first.
    const bool untouched = LogSteps::IsEmpty(*this, IDC_DEVLOG_SOURCE) && channel->m_ItemCount == 1 &&
                           channel->m_NumericColumnNames == 0 &&
                           channel->m_TitleText == UiText(TXT_UI_LOG_LABEL);
    if (untouched || AfxShowMessageBox(m_hWnd, UiText(TXT_UI_TREND_WIDTH_QUESTION), nullptr,
                                       MB_YESNO | MB_ICONEXCLAMATION, 0) == IDYES)
    {
        ApplyItemFormat(format);
        return;
    }
    // The combo has two entries, so taking the choice back means picking the other one: a refused
    // 1 returns to 0.
    Select(*this, IDC_DEVLOG_ITEM_FORMAT, format == 1 ? 0 : 1);
    m_ItemListReset = 0;
}

void CIndividualDeviceLogSettingGeneralPPage::StoreEventFormat()
{
    const int format = Selection(*this, IDC_DEVLOG_EVENT_FORMAT);
    LogSettings* channel = Channel();
    // No selection or no channel leaves the stored format alone, so a -1 from the combo never
    // lands in the entry.
    if (format >= 0 && channel != nullptr)
        channel->m_PeriodOption = static_cast<uint32_t>(format);
}

// Handles the channel number, the two format combos and the clicks; other notifications go to the
// base class. The tests on the notification code come first because the switch below looks at the
// control id alone.
BOOL CIndividualDeviceLogSettingGeneralPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == EN_CHANGE && id == IDC_DEVLOG_CHANNEL)
    {
        OnNumberTyped();
        return TRUE;
    }
    if (code == CBN_SELCHANGE)
    {
        if (id == IDC_DEVLOG_ITEM_FORMAT)
            OnItemFormat();
        else if (id == IDC_DEVLOG_EVENT_FORMAT)
            StoreEventFormat();
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CPropertyPage::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_DEVLOG_IN_USE:
        OnUseChannel();
        break;
    case IDC_DEVLOG_NOT_IN_USE:
        // Passes true: here the user has really switched the channel off, so its items are reset
        // in the entry at once.
        ShowNotUsed(true);
        Steps::Enable(*this, {IDC_DEVLOG_IN_USE, IDC_DEVLOG_NOT_IN_USE}, true);
        break;
    case IDC_DEVLOG_FIXED_PERIOD:
        OnMethod(0);
        break;
    case IDC_DEVLOG_EVENT_BIT:
        OnMethod(1);
        break;
    case IDC_DEVLOG_EVENT_WORD:
        OnMethod(2);
        break;
    case IDC_DEVLOG_FIRST_WORD:
        // OnFirstWord opens or closes the count box, and OnCount then sets the count's fields to
        // match. Calling them the other way round would work with the old state of the box.
        OnFirstWord();
        OnCount();
        break;
    case IDC_DEVLOG_COUNT:
        OnCount();
        break;
    case IDC_DEVLOG_SECOND_WORD:
        OnSecondWord();
        // False because the click was on the second word; the preset 90 is for a click on the
        // percent box itself.
        OnPercent(false);
        break;
    case IDC_DEVLOG_PERCENT:
        OnPercent(true);
        break;
    case IDC_DEVLOG_BIT:
        OnBit();
        break;
    case IDC_DEVLOG_SOURCE_BROWSE:
        Browse(IDC_DEVLOG_SOURCE, kSourceKind, 0);
        break;
    case IDC_DEVLOG_EVENT_BROWSE:
        // The kind of address offered follows the event method. With a fixed period or no method
        // there is no event address to browse for.
        if (ChosenMethod() == 1 || ChosenMethod() == 2)
            Browse(IDC_DEVLOG_EVENT_ADDRESS, ChosenMethod() == 1 ? kEventBitKind : kEventWordKind, 1);
        break;
    case IDC_DEVLOG_FIRST_WORD_BROWSE:
        Browse(IDC_DEVLOG_FIRST_WORD_ADDRESS, kWordKind, 0);
        break;
    case IDC_DEVLOG_SECOND_WORD_BROWSE:
        Browse(IDC_DEVLOG_SECOND_WORD_ADDRESS, kWordKind, 0);
        break;
    case IDC_DEVLOG_COUNT_BROWSE:
        Browse(IDC_DEVLOG_COUNT_ADDRESS, kCountKind, 1);
        break;
    case IDC_DEVLOG_PERCENT_BROWSE:
        Browse(IDC_DEVLOG_PERCENT_ADDRESS, kPercentKind, 1);
        break;
    case IDC_DEVLOG_BIT_BROWSE:
        Browse(IDC_DEVLOG_BIT_ADDRESS, kBitKind, 1);
        break;
    default:
        return CPropertyPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

// A number outside the table stores nothing: neither the event format nor the source.
BOOL CIndividualDeviceLogSettingGeneralPPage::OnKillActive()
{
    if (m_record == nullptr)
        return TRUE;
    if (!Several())
    {
        // Read from the edit again, so the values below go to the channel whose number is
        // displayed now.
        m_number = LogSteps::NumberAt(*this, IDC_DEVLOG_CHANNEL);
        if (m_number < 1 || m_number > Sheet::ChannelsOf(*m_record))
            return TRUE;
    }
    LogSettings* channel = Channel();
    if (channel == nullptr)
        return TRUE;
    StoreEventFormat();
    const int index = Several() ? 0 : m_number - 1;
    // An empty source does not overwrite the stored text here. For a single channel StoreSingle
    // writes the empty text on apply; a merged template keeps the old one.
    const CString source = Steps::TextOf(*this, IDC_DEVLOG_SOURCE);
    if (!source.IsEmpty())
        LogSteps::SetListText(m_record->m_TextLists[kSourceTexts], index, source);
    // If neither radio is checked, as with channels of differing use, the stored code is kept.
    if (Steps::IsChecked(*this, IDC_DEVLOG_IN_USE))
        channel->m_LoggingCode = 0;
    else if (Steps::IsChecked(*this, IDC_DEVLOG_NOT_IN_USE))
        channel->m_LoggingCode = 1;
    // This is where the page writes the source's registered handle; OnOK stores just the source
    // text.
    if (channel->m_LoggingCode == 0)
        channel->m_SourceTag = LogSteps::RegisterField(*this, IDC_DEVLOG_SOURCE, kSourceKind);
    // A merged template must keep its -1, or Several would turn false and the page would treat it
    // as one channel.
    if (!Several())
        m_record->m_SelectedChannel = m_number;
    // Leaving the page is never refused here; the checks wait for OnApply.
    return TRUE;
}

BOOL CIndividualDeviceLogSettingGeneralPPage::CheckAddress(int edit, int kind)
{
    // The project is asked for its protocol kind at each check instead of relying on the value
    // read when the page opened.
    return LogSteps::CheckField(*this, edit, kind, LogSteps::FetchProject().protocolKind);
}

// An enabled edit: filled, it takes the address check; empty, it fails while its box is checked.
BOOL CIndividualDeviceLogSettingGeneralPPage::CheckRequiredAddress(int edit, int kind, int box)
{
    // The box handlers disable the address edits of options that are off, so a disabled edit has
    // nothing to check.
    if (!Steps::IsEnabled(*this, edit))
        return TRUE;
    if (!LogSteps::IsEmpty(*this, edit))
        return CheckAddress(edit, kind);
    // For a merged template an empty address can mean that the channels have different ones, so it
    // passes even with its box checked.
    if (Several() || !Steps::IsChecked(*this, box))
        return TRUE;
    return CheckAddress(edit, kind); // refuses the empty text with its message
}

// The enabling address: where the series lets a channel whose enabling address was on pass, an empty
// edit is not refused for it.
BOOL CIndividualDeviceLogSettingGeneralPPage::CheckEnablingAddress()
{
    // Tests the stored switch, not the box on the page: OnOK has not run yet, so this is the state
    // from before the current edits.
    const LogSettings* channel = Channel();
    if (DialogLibraryState::Series().deviceLogEnablingPassValue && channel != nullptr &&
        channel->m_Control1Enabled == 1 && LogSteps::IsEmpty(*this, IDC_DEVLOG_FIRST_WORD_ADDRESS))
        return TRUE;
    return CheckRequiredAddress(IDC_DEVLOG_FIRST_WORD_ADDRESS, kWordKind, IDC_DEVLOG_FIRST_WORD);
}

// The period has to lie between 1 and kMostPeriod. A typed 0 is accepted as an exception while the
// stored period is still kNone.
BOOL CIndividualDeviceLogSettingGeneralPPage::CheckPeriod()
{
    const bool empty = LogSteps::IsEmpty(*this, IDC_DEVLOG_PERIOD);
    const int value = LogSteps::NumberAt(*this, IDC_DEVLOG_PERIOD);
    const LogSettings* channel = Channel();
    if (empty && ChosenMethod() == -1)
        return TRUE;
    if (!empty && value == 0 && channel != nullptr && channel->m_SamplingPeriod == kNone)
        return TRUE;
    return LogSteps::CheckNumber(*this, IDC_DEVLOG_PERIOD, 1, kMostPeriod, TXT_MSG_DEVLOG_PERIOD_RANGE, true);
}

// Runs the checks one after the other and stores nothing from the controls until they have passed;
// the one exception is a confirmed large count. Returning FALSE keeps the sheet open, and the
// first failed check ends the run.
BOOL CIndividualDeviceLogSettingGeneralPPage::OnApply()
{
    if (m_record == nullptr || GetSafeHwnd() == nullptr)
        return CPropertyPage::OnApply();
    const int channels = Sheet::ChannelsOf(*m_record);
    // Comes first because the later steps fetch the channel by this number. A merged template has
    // no number to check.
    if (!Several() &&
        !LogSteps::CheckNumber(*this, IDC_DEVLOG_CHANNEL, 1, channels, TXT_MSG_VALUE_RANGE_FORMAT, true))
        return FALSE;
    if (Channel() == nullptr)
        return FALSE;
    // A merged template's empty text stands for texts that differ among the channels: it is kept.
    const bool keepsEmpty = Several();
    if (Steps::IsEnabled(*this, IDC_DEVLOG_SOURCE) &&
        !(keepsEmpty && LogSteps::IsEmpty(*this, IDC_DEVLOG_SOURCE)) &&
        !CheckAddress(IDC_DEVLOG_SOURCE, kSourceKind))
        return FALSE;
    // The period and the event address matter just for a channel in use. With no method chosen,
    // neither is checked.
    if (Steps::IsChecked(*this, IDC_DEVLOG_IN_USE))
    {
        const int method = ChosenMethod();
        if (method == 0 && !CheckPeriod())
            return FALSE;
        if ((method == 1 || method == 2) &&
            !(keepsEmpty && LogSteps::IsEmpty(*this, IDC_DEVLOG_EVENT_ADDRESS)) &&
            !CheckAddress(IDC_DEVLOG_EVENT_ADDRESS, method == 1 ? kEventBitKind : kEventWordKind))
            return FALSE;
    }
    if (!CheckEnablingAddress() ||
        !CheckRequiredAddress(IDC_DEVLOG_COUNT_ADDRESS, kCountKind, IDC_DEVLOG_COUNT) ||
        !CheckRequiredAddress(IDC_DEVLOG_SECOND_WORD_ADDRESS, kWordKind, IDC_DEVLOG_SECOND_WORD) ||
        !CheckRequiredAddress(IDC_DEVLOG_PERCENT_ADDRESS, kPercentKind, IDC_DEVLOG_PERCENT))
        return FALSE;
    // Checked by the box and not by the edit's state, so a percent that is switched off may stay
    // empty.
    if (Steps::IsChecked(*this, IDC_DEVLOG_PERCENT) &&
        !LogSteps::CheckNumber(*this, IDC_DEVLOG_PERCENT_VALUE, 1, 100, TXT_MSG_VALUE_RANGE_FORMAT, true))
        return FALSE;
    if (Steps::IsChecked(*this, IDC_DEVLOG_COUNT))
    {
        if (!LogSteps::CheckNumber(*this, IDC_DEVLOG_COUNT_VALUE, 1, kMostCount, TXT_MSG_VALUE_RANGE_FORMAT,
                                   true))
            return FALSE;
        ProjectSettingsBundle bundle;
        const int count = LogSteps::NumberAt(*this, IDC_DEVLOG_COUNT_VALUE);
        // The typed count is compared with the project's sample count only if the project manager
        // answers with 1; without an answer no question is asked. With a sample count of 300, a
        // count of 500 asks and 300 does not.
        if (SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle)) ==
                1 &&
            count > bundle.m_Settings.m_LogSampleCount)
        {
            if (AfxShowMessageBox(m_hWnd, UiText(TXT_UI_DEVLOG_COUNT_QUESTION), nullptr,
                                  MB_OKCANCEL | MB_ICONEXCLAMATION, 0) != IDOK)
            {
                Steps::FocusAndSelect(*this, IDC_DEVLOG_COUNT_VALUE);
                return FALSE;
            }
            // Writes the confirmed count directly. For a merged template this matters:
            // StoreTemplateOptions skips a count whose text equals the one first shown, so an
            // agreed but unchanged count would not be stored there.
            Channel()->m_Control3Value = static_cast<uint32_t>(count);
        }
    }
    // OnBit enables this edit only while the bit box is on, so its enabled state stands for the
    // box here.
    if (Steps::IsEnabled(*this, IDC_DEVLOG_BIT_ADDRESS) &&
        !(keepsEmpty && LogSteps::IsEmpty(*this, IDC_DEVLOG_BIT_ADDRESS)) &&
        !CheckAddress(IDC_DEVLOG_BIT_ADDRESS, kBitKind))
        return FALSE;
    // Called directly because this path does not go through the base OnApply, which would
    // otherwise make the call that stores the values.
    OnOK();
    return TRUE;
}

// Stores without checking anything, so OnApply has to pass first. Values are read from the
// controls, hence the test for a window.
void CIndividualDeviceLogSettingGeneralPPage::OnOK()
{
    LogSettings* channel = Channel();
    if (GetSafeHwnd() != nullptr && channel != nullptr)
    {
        if (Several())
            StoreTemplate(*channel);
        else
            StoreSingle(*channel, m_number);
    }
    CPropertyPage::OnOK();
}

// Count, second word and percent: each registered under the series' kind for it (the Seva build's
// those they are checked with), and only when its edit holds a text.
void CIndividualDeviceLogSettingGeneralPPage::StoreAddresses(LogSettings& channel)
{
    // Three kinds in the order count, second word, percent. The fields below must keep that order,
    // which differs from the numbering of the m_Control members they point to.
    const int* kinds = DialogLibraryState::Series().deviceLogOptionKinds;
    struct Field
    {
        // Pointers to members let one loop serve three options: handle takes the registered
        // address, tag the address as text.
        int edit;
        int kind;
        uint32_t LogSettings::*handle;
        CString LogSettings::*tag;
    };
    const Field fields[3] = {{IDC_DEVLOG_COUNT_ADDRESS, kinds[0], &LogSettings::m_Control3Tag,
                              &LogSettings::m_ExtraAddressText1},
                             {IDC_DEVLOG_SECOND_WORD_ADDRESS, kinds[1], &LogSettings::m_Control2Tag,
                              &LogSettings::m_ExtraAddressText2},
                             {IDC_DEVLOG_PERCENT_ADDRESS, kinds[2], &LogSettings::m_Control4Tag,
                              &LogSettings::m_ExtraAddressText3}};
    for (const Field& field : fields)
    {
        // An empty edit leaves the stored address in place. The option's enabled flag says whether
        // it applies, and loading clears the display of an address whose box is off.
        if (LogSteps::IsEmpty(*this, field.edit))
            continue;
        // The project's mode decides which of the two members is written; the other one keeps its
        // old content.
        if (m_tagMode)
            channel.*field.tag = Steps::TextOf(*this, field.edit);
        else
            channel.*field.handle = LogSteps::RegisterField(*this, field.edit, field.kind);
    }
}

// Stores a single channel completely: unlike the merged path it also writes empty texts, so
// clearing an address clears it in the table. The number counts from 1 and the lists from 0, so
// channel 3 goes to index 2.
void CIndividualDeviceLogSettingGeneralPPage::StoreSingle(LogSettings& channel, int number)
{
    m_record->m_SelectedChannel = number;
    channel.m_LoggingNumber = static_cast<uint32_t>(number);
    const int index = number - 1;
    LogSteps::SetListText(m_record->m_TextLists[kSourceTexts], index,
                          Steps::TextOf(*this, IDC_DEVLOG_SOURCE));
    LogSteps::SetListText(m_record->m_TextLists[kEventTexts], index,
                          Steps::TextOf(*this, IDC_DEVLOG_EVENT_ADDRESS));
    LogSteps::SetListText(m_record->m_TextLists[kFirstWordTexts], index,
                          Steps::TextOf(*this, IDC_DEVLOG_FIRST_WORD_ADDRESS));
    // The stored code is 1 for not in use, so it is taken from that radio and is 0 for a channel
    // in use.
    channel.m_LoggingCode = Flag(Steps::IsChecked(*this, IDC_DEVLOG_NOT_IN_USE));
    // A channel not in use chooses no method: it keeps the one it had.
    if (ChosenMethod() != -1)
        channel.m_SamplingMethod = static_cast<uint32_t>(ChosenMethod());
    channel.m_SamplingPeriod = static_cast<uint32_t>(LogSteps::NumberAt(*this, IDC_DEVLOG_PERIOD));
    channel.m_Control1Enabled = Flag(Steps::IsChecked(*this, IDC_DEVLOG_FIRST_WORD));
    // Without the options LoadOptions left their boxes unchecked. Storing those would switch off
    // settings the user never saw, so the entry keeps them.
    if (Options())
        StoreSingleOptions(channel);
}

void CIndividualDeviceLogSettingGeneralPPage::StoreSingleOptions(LogSettings& channel)
{
    channel.m_Control3Enabled = Flag(Steps::IsChecked(*this, IDC_DEVLOG_COUNT));
    channel.m_Control2Enabled = Flag(Steps::IsChecked(*this, IDC_DEVLOG_SECOND_WORD));
    channel.m_Control4Enabled = Flag(Steps::IsChecked(*this, IDC_DEVLOG_PERCENT));
    channel.m_GroupBitEnabled = Flag(Steps::IsChecked(*this, IDC_DEVLOG_BIT));
    channel.m_Control4Value = static_cast<uint32_t>(LogSteps::NumberAt(*this, IDC_DEVLOG_PERCENT_VALUE));
    channel.m_Control3Value = static_cast<uint32_t>(LogSteps::NumberAt(*this, IDC_DEVLOG_COUNT_VALUE));
    StoreAddresses(channel);
    // The bit differs from the options in StoreAddresses: switching it off clears both its handle
    // and its text.
    if (channel.m_GroupBitEnabled == 1)
    {
        if (m_tagMode)
            channel.m_ExtraAddressText9 = Steps::TextOf(*this, IDC_DEVLOG_BIT_ADDRESS);
        else
            channel.m_GroupBitTag = LogSteps::RegisterField(*this, IDC_DEVLOG_BIT_ADDRESS, kBitKind);
    }
    else
    {
        channel.m_GroupBitTag = 0;
        channel.m_ExtraAddressText9.Empty();
    }
}

// The merged template takes only what the user set; everything else keeps its -1 (or its merged value),
// so that the channel list leaves those settings of every selected channel as they were.
void CIndividualDeviceLogSettingGeneralPPage::StoreTemplate(LogSettings& channel)
{
    const int texts[3][2] = {{IDC_DEVLOG_SOURCE, kSourceTexts},
                             {IDC_DEVLOG_EVENT_ADDRESS, kEventTexts},
                             {IDC_DEVLOG_FIRST_WORD_ADDRESS, kFirstWordTexts}};
    // The template's texts sit at index 0. An empty edit is skipped, because it can stand for
    // texts that differ.
    for (const auto& text : texts)
        if (!LogSteps::IsEmpty(*this, text[0]))
            LogSteps::SetListText(m_record->m_TextLists[text[1]], 0, Steps::TextOf(*this, text[0]));
    if (Steps::IsChecked(*this, IDC_DEVLOG_IN_USE))
        channel.m_LoggingCode = 0;
    else if (Steps::IsChecked(*this, IDC_DEVLOG_NOT_IN_USE))
        channel.m_LoggingCode = 1;
    if (ChosenMethod() != -1)
        channel.m_SamplingMethod = static_cast<uint32_t>(ChosenMethod());
    if (!LogSteps::IsEmpty(*this, IDC_DEVLOG_PERIOD))
        channel.m_SamplingPeriod = static_cast<uint32_t>(LogSteps::NumberAt(*this, IDC_DEVLOG_PERIOD));
    // A checked box stores 1, and an unchecked one stores 0 only where the template held 1, which
    // means the user cleared it. A template value of kNone also shows as unchecked, and it stays
    // kNone, so the differing channels are not all switched off.
    const std::pair<int, uint32_t LogSettings::*> boxes[4] = {
        {IDC_DEVLOG_FIRST_WORD, &LogSettings::m_Control1Enabled},
        {IDC_DEVLOG_COUNT, &LogSettings::m_Control3Enabled},
        {IDC_DEVLOG_SECOND_WORD, &LogSettings::m_Control2Enabled},
        {IDC_DEVLOG_PERCENT, &LogSettings::m_Control4Enabled}};
    for (const auto& box : boxes)
        if (box.first != IDC_DEVLOG_FIRST_WORD && !Options())
            continue;
        else if (Steps::IsChecked(*this, box.first))
            channel.*box.second = 1;
        else if (channel.*box.second == 1)
            channel.*box.second = 0;
    if (Options())
        StoreTemplateOptions(channel);
}

void CIndividualDeviceLogSettingGeneralPPage::StoreTemplateOptions(LogSettings& channel)
{
    // Stored only if the text differs from the one first shown. Example: with the second word off
    // the percent was shown empty; checking the second word and the percent puts 90 in, which
    // differs and is stored. An untouched edit leaves the merged value alone.
    if (Steps::TextOf(*this, IDC_DEVLOG_PERCENT_VALUE) != m_shownPercent)
        channel.m_Control4Value = static_cast<uint32_t>(LogSteps::NumberAt(*this, IDC_DEVLOG_PERCENT_VALUE));
    if (Steps::TextOf(*this, IDC_DEVLOG_COUNT_VALUE) != m_shownCount)
        channel.m_Control3Value = static_cast<uint32_t>(LogSteps::NumberAt(*this, IDC_DEVLOG_COUNT_VALUE));
    StoreAddresses(channel);
    if (Steps::IsChecked(*this, IDC_DEVLOG_BIT))
    {
        channel.m_GroupBitEnabled = 1;
        if (m_tagMode)
            channel.m_ExtraAddressText9 = Steps::TextOf(*this, IDC_DEVLOG_BIT_ADDRESS);
        else
            channel.m_GroupBitTag = LogSteps::RegisterField(*this, IDC_DEVLOG_BIT_ADDRESS, kBitKind);
    }
    else if (channel.m_GroupBitEnabled == 1)
    {
        channel.m_GroupBitEnabled = 0;
        channel.m_GroupBitTag = 0;
        channel.m_ExtraAddressText9.Empty();
    }
}

bool CIndividualDeviceLogSettingGeneralPPage::Options()
{
    return DialogLibraryState::Series().deviceLogOptions;
}

// The formats need both series switches, so a series without options has no formats either.
bool CIndividualDeviceLogSettingGeneralPPage::DataFormats()
{
    return Options() && DialogLibraryState::Series().deviceLogDataFormats;
}

// Callers say whether the method wants the event format; the series has the last word, so it stays
// hidden where data formats are not offered.
void CIndividualDeviceLogSettingGeneralPPage::ShowEventFormat(bool shown)
{
    Steps::Show(*this, {IDC_DEVLOG_EVENT_FORMAT_LABEL, IDC_DEVLOG_EVENT_FORMAT}, shown && DataFormats());
}

// The cast is not checked, so record must point to a LogSettingsTable or be null. The page is
// created with new and handed over to the caller.
CPropertyPage* __cdecl CreateIndividualDeviceLogSettingGeneralPPage(void* record)
{
    return new CIndividualDeviceLogSettingGeneralPPage(static_cast<LogSettingsTable*>(record));
}
