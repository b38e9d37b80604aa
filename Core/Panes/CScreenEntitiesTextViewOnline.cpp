// The object list's online values: while the panel shows the view's screen, the addresses and
// conditions of its rows are acquired (kind 19), rows whose condition is met are marked, and the tips
// of address and condition cells show the current values.
#include "Contracts/ConditionMonitor/ConditionMonitorMessages.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "MessageParam.h"
#include "Panes/CScreenEntitiesTextView.h"
#include "OnlineValueText.h"
#include "Records/Monitor/OnlineScreenData.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Screens/ScreenDocumentMessages.h"
#include "SlotTable.h"

namespace
{
// Runs the online side of the object list, from collecting device addresses to marking rows and
// composing tips. Starting acquisition sets m_onlineValues and refreshes the pane; that rebuild
// fills m_watched, m_triggerLinks and the watch list, which RegisterWatchLists then hands to the
// condition monitor and to data acquisition. Arriving values are copied into the items of
// m_watched, from which row marks and tips are worked out. Links hold row indexes, so they fit
// only the rebuild that made them. Stopping undoes the registration, the acquisition, the marks
// and the watched items.
constexpr int32_t kBaseScreenKind = 0;
constexpr int32_t kPopupScreenKind = 1;
constexpr int32_t kLibraryScreenKind = 2;
constexpr int32_t kNoVisibleCondition = 65;
constexpr int32_t kVisibleConditionMarker = 66;
constexpr uint16_t kWordAddress = 255;

// Conditions of these two kinds are left to the condition monitor through the watch list. The
// others get a TriggerRowLink, and their addresses are watched by the view itself.
bool IsMonitoredKind(int32_t kind)
{
    return kind == 3 || kind == 6;
}

// The address texts a condition names, in its entry order.
const CArray<TextValuesEntry, const TextValuesEntry&>& AddressEntries(const FigureTextRecord& condition,
                                                                      bool visible)
{
    return visible ? condition.m_SecondTexts : condition.m_FirstTexts;
}

// The comparison is exact, including case, so it finds an address only in the same spelling the
// condition uses. Entries of another type than TRIGGER_ENTRY_ADDRESS are passed over even when
// their text is equal.
bool NamesAddress(const FigureTextRecord& condition, bool visible, const CString& address)
{
    const auto& entries = AddressEntries(condition, visible);
    for (int index = 0; index < entries.GetSize(); ++index)
        if (entries[index].m_Values[0] == TRIGGER_ENTRY_ADDRESS && entries[index].m_Text.Compare(address) == 0)
            return true;
    return false;
}

LRESULT GetCondition(uint32_t number, FigureTextRecord& condition, bool visible)
{
    // The marker goes into the record before it is sent, so the receiver already finds it there; a
    // plain trigger request leaves the field as it was.
    if (visible)
        condition.m_SecondConditionMarker = kVisibleConditionMarker;
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, visible ? WM_TRIG_GET_CONDITION_2 : WM_TRIG_GET_CONDITION, number,
                      Ptr(condition));
}
} // namespace

void CScreenEntitiesTextView::DeleteWatchedItems()
{
    m_watched.RemoveAll();
}

// A watched address: one item per device address; a later row's item replaces an earlier one only
// when its data format reads a single word.
void CScreenEntitiesTextView::EnterAddress(const CString& address, uint32_t dataFormat, bool bitAdjustment)
{
    AddressTextRequest parsed;
    CString text = address;
    // Text that does not parse as an address is dropped here without a message. Callers can
    // therefore pass each text of a condition without sorting out the entries that are not
    // addresses.
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_ADDRESS_TEXT, Ptr(text), Ptr(parsed)) != 1)
        return;
    AddressNode node;
    node.m_DeviceNumber = parsed.m_Address.m_DeviceNumber;
    node.m_AddressNumber = parsed.m_Address.m_AddressNumber;
    node.m_BitNumber = static_cast<uint8_t>(parsed.m_Address.m_BitNumber);
    // For data format 3, bits 16 to 31 are mapped to 0 to 15 when the caller asks for it: bit 20
    // becomes bit 4, while bit 15 stays. AddressCell asks for this; the condition addresses in
    // RegisterRowForOnline do not.
    if (bitAdjustment && dataFormat == 3 && node.m_BitNumber >= 16 && node.m_BitNumber <= 31)
        node.m_BitNumber = static_cast<uint8_t>(node.m_BitNumber - 16);
    node.m_DataType = dataFormat;
    int32_t deviceFlag = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_UNIT, node.m_DeviceNumber, Ptr(deviceFlag));
    // Only the low byte of the answer becomes the station number. If the device manager leaves
    // deviceFlag alone, the station is 0.
    node.m_StationNumber = static_cast<uint8_t>(deviceFlag & 0xFF);
    const int32_t format = static_cast<int32_t>(dataFormat);
    const bool singleWord = format == 0 || format == 1 || format == 4 || format == -1;
    // The data type is set in the node before this search. With format 3, an address already found
    // keeps its first item; with format 1, the item is replaced.
    if (m_watched.Find(node) != nullptr && !singleWord)
        return;
    auto* item = new MonitorValueRecord;
    item->m_DeviceNumber = node.m_DeviceNumber;
    item->m_AddressNumber = node.m_AddressNumber;
    item->m_BitNumber = node.m_BitNumber;
    item->m_StationNumber = node.m_StationNumber;
    // The text is kept as the caller gave it and not rebuilt from the parsed numbers, because
    // NamesAddress and ComposeValueTip find items by comparing this text.
    item->m_AddressText = address;
    m_watched.RemoveKey(node);
    m_watched.SetAt(node, item);
}

// Called for a part's row before that row is written, so row is the index it is about to get. One
// row can add two links, one for its trigger and one for its visible trigger, each with only its
// own half filled in. A column that is not in the layout registers nothing.
void CScreenEntitiesTextView::RegisterRowForOnline(ObjectTextRecord& texts, int row, uint32_t reference,
                                                   std::vector<TriggerWatchEntry>& watchList)
{
    if (m_layout.HasColumnKind(OBJCOL_TRIGGER))
    {
        // Kinds 3 and 6 go to the monitor's list with the visible half left empty. Kind 0
        // registers nothing, and any other kind is watched through its addresses and a link.
        if (IsMonitoredKind(texts.m_TriggerKind))
            watchList.push_back({m_screenNumber, reference, texts.m_TriggerId, texts.m_TriggerText,
                                 texts.m_TriggerValue, 0, 0, CString(), 0});
        else if (texts.m_TriggerKind != 0)
        {
            FigureTextRecord condition;
            GetCondition(texts.m_TriggerId, condition, false);
            // The condition's addresses are watched with the data format of the row's object,
            // which becomes part of the node EnterAddress builds.
            for (int index = 0; index < condition.m_FirstTexts.GetSize(); ++index)
                EnterAddress(condition.m_FirstTexts[index].m_Text, texts.m_DataFormat, false);
            TriggerRowLink link;
            link.triggerKind = texts.m_TriggerKind;
            link.row = row;
            link.triggerNumber = texts.m_TriggerId;
            m_triggerLinks.push_back(link);
            // This changes the caller's texts before ProduceObjectRow passes them on to
            // ProduceRow, so the row is produced with the value 0.
            texts.m_TriggerValue = 0;
        }
    }
    if (!m_layout.HasColumnKind(OBJCOL_VISIBLE_TRIGGER))
        return;
    if (IsMonitoredKind(texts.m_VisibleTriggerKind))
        watchList.push_back({m_screenNumber, reference, 0, CString(), 0, 0, texts.m_VisibleTriggerId,
                             texts.m_VisibleTriggerText, texts.m_VisibleTriggerValue});
    else if (texts.m_VisibleTriggerKind != kNoVisibleCondition)
    {
        FigureTextRecord condition;
        GetCondition(texts.m_VisibleTriggerId, condition, true);
        for (int index = 0; index < condition.m_SecondTexts.GetSize(); ++index)
            EnterAddress(condition.m_SecondTexts[index].m_Text, texts.m_DataFormat, false);
        TriggerRowLink link;
        link.visibleKind = texts.m_VisibleTriggerKind;
        link.visibleNumber = texts.m_VisibleTriggerId;
        link.visibleRow = row;
        m_triggerLinks.push_back(link);
        texts.m_VisibleTriggerValue = 0;
    }
}

// Must run after the rows are produced, since both the watch list and m_watched are filled while
// they are. An earlier registration is withdrawn first, so the monitor is not left with the
// entries of the previous rebuild.
void CScreenEntitiesTextView::RegisterWatchLists(std::vector<TriggerWatchEntry>& watchList)
{
    if (m_registeredConditions)
    {
        SendToSlot(SLOT_CONDITION_MONITOR, WM_CONDMON_UNREGISTER, 0, 0);
        m_registeredConditions = FALSE;
    }
    if (!watchList.empty())
    {
        TriggerWatchList list;
        list.m_Entries = watchList;
        // The monitor gets a pointer to the live map for this call, while data acquisition below
        // gets a copy.
        list.m_Addresses = &m_watched;
        if (SendToSlot(SLOT_CONDITION_MONITOR, WM_CONDMON_REGISTER, 0, Ptr(list)) != 0)
            m_registeredConditions = TRUE;
    }
    // The addresses are sent even when there are no monitored conditions, because address cells
    // and linked conditions need values too. An empty map is sent as well, to take the place of
    // the previous set.
    ValueMapRecord copy(m_watched);
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SET_ADDRESSES, ACQUISITION_KIND_OBJECT_LIST, Ptr(copy));
}

// Does nothing when the values are already off, so it can be called repeatedly. Callers that need
// the marks or the watched items cleared in that case as well do it themselves.
void CScreenEntitiesTextView::StopOnlineValues()
{
    if (!m_onlineValues)
        return;
    if (m_registeredConditions)
    {
        SendToSlot(SLOT_CONDITION_MONITOR, WM_CONDMON_UNREGISTER, 0, 0);
        m_registeredConditions = FALSE;
    }
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_STOP_KIND, ACQUISITION_KIND_OBJECT_LIST, 0);
    m_onlineValues = FALSE;
    m_list.ClearMagentaRows();
    if (m_list.GetSafeHwnd() != nullptr)
        m_list.Invalidate(TRUE);
    DeleteWatchedItems();
}

// With lookAtAnswer, only an answer of 1 turns the values on; without it they are turned on
// whatever the library answers. When they are already on, nothing is sent and the caller's answer
// keeps its initial value.
void CScreenEntitiesTextView::StartAcquisition(bool lookAtAnswer, LRESULT* answer)
{
    if (m_onlineValues)
        return;
    const LRESULT started = SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, ACQUISITION_KIND_OBJECT_LIST, 0);
    if (answer != nullptr)
        *answer = started;
    if (lookAtAnswer && started != 1)
        return;
    // The flag has to be set before the refresh: SendMessage runs the rebuild at once, and
    // ObjectListRebuild registers addresses only if it finds m_onlineValues set.
    m_onlineValues = TRUE;
    SendMessage(WM_PANE_REFRESH, 0, 0);
}

LRESULT CScreenEntitiesTextView::OnScreenData(WPARAM, LPARAM lParam)
{
    const auto* data = ParamAs<OnlineScreenData>(lParam);
    // m_screenKind is the kind noted by the last rebuild. A library screen stops its values before
    // the data is even looked at.
    if (m_screenKind == kLibraryScreenKind)
        StopOnlineValues();
    if (m_screenKind != kBaseScreenKind || data == nullptr)
        return 0;
    // The screen number is cut to 16 bits to match the width of the number in the data. The view
    // must also be shown; otherwise the values stop.
    if (data->m_ScreenNumber == static_cast<uint16_t>(m_screenNumber) && m_shown)
        StartAcquisition(false, nullptr);
    else
        StopOnlineValues();
    return 0;
}

LRESULT CScreenEntitiesTextView::OnPopupData(WPARAM, LPARAM lParam)
{
    const auto* data = ParamAs<OnlineScreenData>(lParam);
    if (m_screenKind != kPopupScreenKind || data == nullptr)
        return 0;
    for (int slot = 0; slot < OnlineScreenData::kPopupCount; ++slot)
    {
        const uint16_t number = data->m_PopupScreenNumbers[static_cast<size_t>(slot)];
        // A number of 0 never matches. The first slot with this view's screen ends the search, and
        // the result is the library's answer, or 0 if acquisition was already running.
        if (number != 0 && number == static_cast<uint16_t>(m_screenNumber) && m_shown)
        {
            LRESULT answer = 0;
            StartAcquisition(true, &answer);
            return answer;
        }
        if (number == 0 && slot == OnlineScreenData::kPopupCount - 1)
            StopOnlineValues();
    }
    return 0;
}

LRESULT CScreenEntitiesTextView::OnOnlineResume(WPARAM, LPARAM)
{
    LRESULT answer = 0;
    StartAcquisition(true, &answer);
    return answer;
}

LRESULT CScreenEntitiesTextView::OnOnlineStopped(WPARAM, LPARAM)
{
    // StopOnlineValues returns early when the values are off, so the watched items are deleted
    // once more below to leave the map empty in either case.
    StopOnlineValues();
    m_onlineValues = FALSE;
    DeleteWatchedItems();
    return 1;
}

LRESULT CScreenEntitiesTextView::OnSetOnlineValues(WPARAM, LPARAM lParam)
{
    m_onlineValuesEnabled = lParam != 0;
    if (lParam != 0)
    {
        // Switching the values off made the library forget kind 19: it is started again, or the
        // addresses the rebuild registers would never be acquired.
        if (!m_onlineValues)
            StartAcquisition(false, nullptr);
        else
            SendMessage(WM_PANE_REFRESH, 0, 0);
        return 1;
    }
    // The marks are cleared here and not left to StopOnlineValues, which skips that step if the
    // values are already off. RDW_UPDATENOW repaints the list before the method goes on.
    m_list.ClearMagentaRows();
    if (m_list.GetSafeHwnd() != nullptr)
        ::RedrawWindow(m_list.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    StopOnlineValues();
    m_onlineValues = FALSE;
    return 1;
}

// The acquired values of the watched addresses, then the rows whose condition is met.
void CScreenEntitiesTextView::TakeOverValues(bool secondStep)
{
    ValueMapRecord acquired;
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_GET_VALUES, ACQUISITION_KIND_OBJECT_LIST, Ptr(acquired));
    for (POSITION at = acquired.m_Values.GetStartPosition(); at;)
    {
        AddressNode key;
        MonitorValueRecord* value = nullptr;
        acquired.m_Values.GetNextAssoc(at, key, value);
        // Values are matched by the whole node. A value whose address is no longer watched, for
        // instance after a rebuild, is ignored.
        MonitorValueRecord* watched = m_watched.Find(key);
        if (watched == nullptr || value == nullptr)
            continue;
        // The fields are copied into the item the view already has, so no pointer into the local
        // map outlives this call.
        watched->m_FirstWordValue = value->m_FirstWordValue;
        watched->m_SecondWordValue = value->m_SecondWordValue;
        watched->m_FirstWordValid = value->m_FirstWordValid;
        watched->m_SecondWordValid = value->m_SecondWordValid;
        watched->m_Value = value->m_Value;
    }
    // Only the first step clears the marks. The second adds to them, so a row marked for its
    // trigger stays marked while the visible conditions are taken over.
    if (!secondStep)
        m_list.ClearMagentaRows();
    if (m_registeredConditions)
    {
        ValueMapRecord copy(m_watched);
        TriggerWatchList states;
        states.m_Addresses = &copy;
        SendToSlot(SLOT_CONDITION_MONITOR, secondStep ? WM_CONDMON_GET_VISIBLE_STATES : WM_CONDMON_GET_TRIGGER_STATES,
                   static_cast<WPARAM>(m_screenNumber), Ptr(states));
        for (int row = 0; row < m_list.GetItemCount(); ++row)
        {
            const ObjectListRow* record = RowRecord(row);
            if (record == nullptr || !record->IsPartRow())
                continue;
            // The monitor's entries are joined to rows by object reference, not by row index. One
            // entry with state 1 is enough to mark the row, hence the break.
            for (const TriggerWatchEntry& entry : states.m_Entries)
                if (entry.reference == record->reference && entry.state == 1)
                {
                    m_list.AddMagentaRow(row);
                    break;
                }
        }
    }
    // Linked triggers are evaluated by the view from the values just copied, so this has to follow
    // the copying loop above.
    if (!secondStep)
        for (TriggerRowLink& link : m_triggerLinks)
            link.triggerState = TriggerStateOf(link.triggerNumber, link.triggerKind);
    for (const TriggerRowLink& link : m_triggerLinks)
    {
        if (!secondStep && link.triggerState == 1)
            m_list.AddMagentaRow(link.row);
        if (secondStep && link.visibleState == 1)
            m_list.AddMagentaRow(link.visibleRow);
    }
    m_list.Invalidate(FALSE);
}

LRESULT CScreenEntitiesTextView::OnMonitorValues(WPARAM, LPARAM)
{
    // With the values switched off, 0 is returned and nothing is touched. Otherwise the result is
    // 1, even if the list has no window yet.
    if (!m_onlineValuesEnabled)
        return 0;
    if (m_list.GetSafeHwnd() != nullptr)
        TakeOverValues(false);
    return 1;
}

LRESULT CScreenEntitiesTextView::OnMonitorValues2(WPARAM, LPARAM)
{
    if (!m_onlineValuesEnabled)
        return 0;
    if (m_list.GetSafeHwnd() != nullptr)
        TakeOverValues(true);
    return 1;
}

// A bit trigger is met when its first watched address holds the value its kind asks for.
int CScreenEntitiesTextView::TriggerStateOf(uint32_t triggerNumber, int32_t triggerKind)
{
    FigureTextRecord condition;
    GetCondition(triggerNumber, condition, false);
    // First means first in the map's own walk order, not in the condition's entry order. If no
    // watched address is named by the condition, the state is 0.
    for (POSITION at = m_watched.m_Values.GetStartPosition(); at;)
    {
        AddressNode key;
        MonitorValueRecord* item = nullptr;
        m_watched.m_Values.GetNextAssoc(at, key, item);
        if (item == nullptr || !NamesAddress(condition, false, item->m_AddressText))
            continue;
        // For kinds 1 and 4 a first word of 1 gives state 1; for kinds 2 and 5 a first word of 0
        // does. With kind 2, a word of 0 returns 1 and a word of 1 returns 0. Other kinds return
        // 0.
        if (triggerKind == 1 || triggerKind == 4)
            return item->m_FirstWordValue == 1 ? 1 : 0;
        if (triggerKind == 2 || triggerKind == 5)
            return item->m_FirstWordValue == 0 ? 1 : 0;
        return 0;
    }
    return 0;
}

LRESULT CScreenEntitiesTextView::OnFormatValue(WPARAM, LPARAM lParam)
{
    auto* request = ParamAs<GridTipRequest>(lParam);
    return request != nullptr ? ComposeValueTip(*request) : 0;
}

LRESULT CScreenEntitiesTextView::ComposeValueTip(GridTipRequest& request)
{
    const ObjectListRow* record = RowRecord(request.row);
    const int32_t kind = KindOfColumn(request.column);
    // Column 0 holds the row number and has no value tip; the same goes for rows without a record.
    if (record == nullptr || request.column < 1)
        return 0;
    const bool visible = kind == OBJCOL_VISIBLE_TRIGGER;
    const bool condition = kind == OBJCOL_TRIGGER || visible;
    if (!condition && kind != OBJCOL_ADDRESS)
        return 0;
    LRESULT result = 0;
    FigureTextRecord conditionRecord;
    if (condition)
    {
        // number goes out holding the screen number and comes back as the condition's number if
        // the monitor knows the reference. If it does not, the links are searched by row.
        int32_t number = m_screenNumber;
        const bool watched = SendToSlot(SLOT_CONDITION_MONITOR,
                                        visible ? WM_CONDMON_GET_VISIBLE_NUMBER : WM_CONDMON_GET_TRIGGER_NUMBER,
                                        record->reference, Ptr(number)) != 0;
        bool known = watched;
        if (!watched)
            for (const TriggerRowLink& link : m_triggerLinks)
                if ((visible ? link.visibleRow : link.row) == request.row)
                {
                    number = static_cast<int32_t>(visible ? link.visibleNumber : link.triggerNumber);
                    known = true;
                    result = 1;
                    break;
                }
        if (known)
            result = GetCondition(static_cast<uint32_t>(number), conditionRecord, visible);
        // A condition's tip is built from nothing, one part per address. If no condition was
        // found, conditionRecord stays empty, NamesAddress matches nothing and the text stays
        // empty.
        request.text.Empty();
    }
    bool trim = false;
    // Address cells are compared with the text as it arrived. request.text grows in the loop, so
    // comparing with it would fail once a value has been appended.
    const CString cellText = request.text;
    for (POSITION at = m_watched.m_Values.GetStartPosition(); at;)
    {
        AddressNode key;
        MonitorValueRecord* item = nullptr;
        m_watched.m_Values.GetNextAssoc(at, key, item);
        if (item == nullptr)
            continue;
        // There is no break, because a condition can name several addresses: two matching items
        // add two parts, each as address, equals sign and value.
        if (condition && NamesAddress(conditionRecord, visible, item->m_AddressText))
        {
            const int32_t type = static_cast<int32_t>(visible ? record->visibleTriggerValue : record->triggerValue);
            CString value = OnlineValueText::FormatOnlineValue(type, *item, m_modelByte);
            if (key.m_DataType == 1 && item->m_BitNumber == kWordAddress)
            {
                OnlineValueText::AppendRawHex(type, value, *item, m_modelByte);
                trim = true;
            }
            request.text += item->m_AddressText + " = " + value;
            result = 1;
        }
        else if (kind == OBJCOL_ADDRESS && item->m_AddressText.Compare(cellText) == 0)
        {
            const auto type = static_cast<int32_t>(record->dataFormat);
            CString value = OnlineValueText::FormatOnlineValue(type, *item, m_modelByte);
            if (key.m_DataType != 0 && item->m_BitNumber == kWordAddress)
            {
                OnlineValueText::AppendRawHex(type, value, *item, m_modelByte);
                trim = true;
            }
            // The text already holds the address, so only the equals sign and the value are added.
            request.text += " = " + value;
            result = 1;
        }
    }
    if (trim)
    {
        // Done only when raw hex was appended: the last comma and all that follows it is cut, so
        // "a, b," becomes "a, b".
        const int comma = request.text.ReverseFind(',');
        if (comma >= 0)
            request.text = request.text.Left(comma);
    }
    return result;
}
