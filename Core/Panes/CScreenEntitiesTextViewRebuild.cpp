// The object list's rebuild: one row per figure, part and group marker of the shown sections, in the
// document's drawing order, each cell and tip from the object's texts; the rows of the last rebuild
// are reused in place, and a cell is written only when its text changed.
#include <map>
#include <unordered_set>

#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "Panes/CScreenEntitiesTextView.h"
#include "Panes/ListDrawingPause.h"
#include "Panes/ObjectListRebuild.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Screens/CScreenDocBase.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// Rebuilds the object list's rows from the document and keeps rows, records and document entries
// in step. Rebuild creates an ObjectListRebuild, whose Run drops the rows of vanished objects,
// walks section 0 for figures and section 1 for parts, and deletes what is left over at the end.
// Each row's texts and tips are gathered first and then written over an existing row or into a new
// one. While online values are on, the same walk collects the addresses and conditions that are
// registered after the rows are done. The row index leads to a document entry through
// m_rowEntries, which the selection methods use.
constexpr int32_t kCompositeObject = 16;
constexpr unsigned kValueModeKindText = 5227;
// The marker rows' texts.
constexpr unsigned kFigureGroupBeginText = 253;
constexpr unsigned kFigureGroupEndText = 254;
constexpr unsigned kMarkedGroupKindText = 255;
constexpr unsigned kUnnamedPartGroupText = 463;
constexpr unsigned kPartGroupBeginText = 464;
constexpr unsigned kPartGroupEndText = 465;

CString MessageText(unsigned number)
{
    CString text;
    FetchMessageText(number, text);
    return text;
}

// Gives an empty name or kind one blank, so that ProduceObjectRow does not leave such a cell empty
// even at depth 0.
CString OrSpace(const CString& text)
{
    return text.IsEmpty() ? CString(" ") : text;
}
} // namespace

// The document's object list must exist, since it is dereferenced here; Rebuild checks this
// beforehand. The marker texts are fetched once, because the walk may need them for many rows.
ObjectListRebuild::ObjectListRebuild(CScreenEntitiesTextView& view, CScreenDocBase& document,
                                     ListDrawingPause& pause)
    : m_view(view), m_pause(pause), m_objects(*document.GetObjectList())
{
    int32_t online = 0;
    SendToSlot(SLOT_ONLINE, WM_ONLINE_IS_ACTIVE, 0, Ptr(online));
    m_onlineActive = online == 1;
    // Being online is not enough to register addresses: the view's own values must be on too.
    // m_onlineActive alone already changes which tips the cells get.
    m_registering = m_onlineActive && view.m_onlineValues;
    FetchUiText(kValueModeKindText, m_valueModeKind);
    m_figureBegin = MessageText(kFigureGroupBeginText);
    m_figureEnd = MessageText(kFigureGroupEndText);
    m_markedKind = MessageText(kMarkedGroupKindText);
    m_unnamedGroup = MessageText(kUnnamedPartGroupText);
    m_partBegin = MessageText(kPartGroupBeginText);
    m_partEnd = MessageText(kPartGroupEndText);
}

void ObjectListRebuild::Run()
{
    // Vanished rows go first, so that the rows that remain line up with the new contents and fewer
    // cells have to be written.
    RemoveVanishedRows();
    const bool figures = m_view.ShowsFigures() != FALSE;
    if (figures)
        ProduceSection(0);
    // m_row now equals the number of figure rows, which is the index of the first part row: with
    // three figure rows it is 3. Without figures the value is -1.
    m_view.m_list.m_markedRow = figures ? m_row : -1;
    if (m_view.ShowsParts())
        ProduceSection(1);
    MarkSpecialFontCells();
    // m_row is the number of rows produced. If the list is longer, the rest are leftovers: with 10
    // rows before and 7 now, rows 7 to 9 are deleted.
    if (m_row < m_view.m_list.GetItemCount())
    {
        m_pause.Hold();
        m_view.DeleteRowsFrom(m_row);
    }
}

// (the list's references are gathered once: a lookup per row would grow with the square of the rows)
void ObjectListRebuild::RemoveVanishedRows()
{
    std::unordered_set<uint32_t> held;
    for (int index = 0; index < m_objects.GetItemCount(); ++index)
    {
        CObjectGroupItem item;
        m_objects.GetAt(index, item);
        held.insert(item.GetReference());
    }
    CTextViewGridCtrl& list = m_view.m_list;
    // Runs from the last row up, because deleting a row moves the later ones down by one and a
    // forward loop would skip some.
    for (int row = list.GetItemCount() - 1; row >= 0; --row)
    {
        const ObjectListRow* record = m_view.RowRecord(row);
        // Rows without a record are left alone; WriteRow gives them a record if they are reused.
        if (record != nullptr && held.count(record->reference) == 0)
        {
            m_pause.Hold();
            m_view.DeleteRow(row);
        }
    }
}

void ObjectListRebuild::ProduceSection(uint32_t section)
{
    // A document with fewer sections simply yields no rows for the missing one.
    if (section >= m_objects.GetSectionCount())
        return;
    const int first = m_objects.GetSectionStart(section);
    const int end = first + m_objects.GetSectionSize(section);
    int depth = 0;
    for (int entry = first; entry < end; ++entry)
    {
        CObjectGroupItem item;
        int kind = ITEM_OBJECT;
        m_objects.GetMarkerKind(entry, item, kind); // (the walk counts the levels itself)
        ObjectTextRecord texts;
        if (kind == ITEM_GROUP_BEGIN)
            MarkerTexts(texts, item, section, true, depth++);
        else if (kind == ITEM_GROUP_END)
            MarkerTexts(texts, item, section, false, --depth);
        else
        {
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_OBJECT, item.GetReference(), Ptr(texts));
            // Composite objects get no row and no place in m_rowEntries, so entry numbers can run
            // ahead of row numbers.
            if (texts.m_TypeCode == kCompositeObject)
                continue;
            ProduceObjectRow(texts, item.GetReference(), section, depth, entry);
            continue;
        }
        // Only group markers get here, as both object paths have already continued.
        ProduceRow(texts, item.GetReference(), section, entry, kind);
    }
}

void ObjectListRebuild::MarkerTexts(ObjectTextRecord& texts, const CObjectGroupItem& item, uint32_t section,
                                    bool begin, int depth) const
{
    const bool marked = item.GetValue() != 0;
    texts.m_TypeCode = begin ? (marked ? kMarkedGroupBeginRow : kGroupBeginRow)
                             : (marked ? kMarkedGroupEndRow : kGroupEndRow);
    // Two blanks per level, so depth 2 gives four. A negative depth, from an end marker without a
    // begin, counts as 0.
    const CString indentation(' ', 2 * (depth < 0 ? 0 : depth));
    if (section == 0)
        texts.m_Name = indentation + (begin ? m_figureBegin : m_figureEnd);
    else
    {
        // Only part groups show a name of their own, with a substitute text if it is empty; figure
        // groups have just the begin or end text.
        const CString name = item.GetName().IsEmpty() ? m_unnamedGroup : item.GetName();
        texts.m_Name = indentation + name + ": " + (begin ? m_partBegin : m_partEnd);
    }
    texts.m_KindName = marked ? indentation + m_markedKind : CString(" ");
}

void ObjectListRebuild::ProduceObjectRow(ObjectTextRecord& texts, uint32_t reference, uint32_t section, int depth,
                                         int entry)
{
    // Registration comes before ProduceRow because it may set trigger values in texts to 0, and
    // because m_row still is the index this row will get.
    if (section == 1 && m_registering)
        m_view.RegisterRowForOnline(texts, m_row, reference, m_watchList);
    const CString indentation(' ', 2 * depth);
    texts.m_Name = indentation + OrSpace(texts.m_Name);
    texts.m_KindName = indentation + OrSpace(texts.m_KindName);
    ProduceRow(texts, reference, section, entry, ITEM_OBJECT);
}

CString ObjectListRebuild::AddressCell(const ObjectTextRecord& texts, uint32_t section)
{
    const bool valueMode = texts.m_KindName.CompareNoCase(m_valueModeKind) == 0 && texts.m_ValueMode == 2;
    // The address is entered as a side effect of making the cell, so part addresses are watched
    // only while the address column is shown. Bit adjustment is on here, unlike for condition
    // addresses.
    if (section == 1 && m_registering && !texts.m_AddressText.IsEmpty())
        m_view.EnterAddress(texts.m_AddressText, texts.m_DataFormat, true);
    if (!valueMode)
        return texts.m_AddressText;
    CString value;
    value.Format("%d", static_cast<int>(texts.m_Value));
    return value;
}

// ProduceRow passes text and tip in empty, so a kind without a case, or a branch that sets
// nothing, leaves the cell blank. The address tip and the trigger columns are filled for parts
// only.
void ObjectListRebuild::CellOfKind(int32_t kind, const ObjectTextRecord& texts, uint32_t reference, uint32_t section,
                                   CString& text, CString& tip)
{
    const bool part = section == 1;
    switch (kind)
    {
    case OBJCOL_NAME:
        text = texts.m_Name;
        tip = texts.m_Tip;
        break;
    case OBJCOL_KIND:
        text = texts.m_KindName;
        tip = texts.m_Tip;
        break;
    case OBJCOL_ADDRESS:
        text = AddressCell(texts, section);
        // While online, the tip is the bare address text. AddressCell enters the same string as
        // the watched item's text, and ComposeValueTip compares with that when it adds the value.
        tip = !part ? CString() : m_onlineActive ? texts.m_AddressText : texts.m_AddressTip;
        break;
    case OBJCOL_TRIGGER_TYPE:
        text = part ? texts.m_TriggerTypeText : CString();
        tip = part ? texts.m_TriggerTip : CString();
        break;
    case OBJCOL_TRIGGER:
        text = part ? texts.m_TriggerText : CString();
        tip = !part ? CString() : m_onlineActive ? texts.m_TriggerText : texts.m_TriggerTip;
        break;
    case OBJCOL_VISIBLE_TRIGGER_TYPE:
        text = part ? texts.m_VisibleTriggerTypeText : CString();
        tip = part ? texts.m_VisibleTriggerTip : CString();
        break;
    case OBJCOL_VISIBLE_TRIGGER:
        text = part ? texts.m_VisibleTriggerText : CString();
        tip = !part ? CString() : m_onlineActive ? texts.m_VisibleTriggerText : texts.m_VisibleTriggerTip;
        break;
    case OBJCOL_MESSAGE_NUMBER:
        text = texts.m_MessageNumberText;
        tip = texts.m_MessageText;
        break;
    case OBJCOL_TEXT:
        text = texts.m_DisplayText;
        break;
    case OBJCOL_SECURITY_1:
    case OBJCOL_SECURITY_2:
        // The security texts are shown only if the object's list option is answered with 1. The
        // query is sent only for parts and only when one of these columns is visible.
        if (part && SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_OPTION, reference, 0) == 1)
            text = kind == OBJCOL_SECURITY_1 ? texts.m_Security1Text : texts.m_Security2Text;
        break;
    default:
        break;
    }
}

void ObjectListRebuild::ProduceRow(const ObjectTextRecord& texts, uint32_t reference, uint32_t section, int entry,
                                   int itemKind)
{
    // One more than the visible columns, because column 0 holds the row number, which counts from
    // 1.
    const int columns = m_view.m_layout.VisibleCount() + 1;
    m_texts.assign(static_cast<size_t>(columns), CString());
    m_tips.assign(static_cast<size_t>(columns), CString());
    m_texts[0].Format("%ld", static_cast<long>(m_row + 1));
    m_tips[0] = texts.m_Tip;
    for (int column = 1; column < columns; ++column)
        CellOfKind(m_view.KindOfColumn(column), texts, reference, section, m_texts[column], m_tips[column]);
    // Group markers keep tips only for the row number, name and kind; the remaining columns have
    // nothing to explain.
    if (itemKind == ITEM_GROUP_BEGIN || itemKind == ITEM_GROUP_END)
        for (int column = 1; column < columns; ++column)
            if (m_view.KindOfColumn(column) != OBJCOL_NAME && m_view.KindOfColumn(column) != OBJCOL_KIND)
                m_tips[column].Empty();
    WriteRow(ObjectListRow(reference, texts, static_cast<uint16_t>(section)));
    // The push and the increment belong together: the vector's index is the row, so a row written
    // without its entry would shift the mapping for all later rows.
    m_view.m_rowEntries.push_back(entry);
    ++m_row;
}

// A reused row keeps its record, which takes the new contents: setting a row's data makes the list
// notify and redraw the row, as costly as the rest of the row together.
void ObjectListRebuild::WriteRow(const ObjectListRow& contents)
{
    CTextViewGridCtrl& list = m_view.m_list;
    const int columns = static_cast<int>(m_texts.size());
    // Stays null for a new row, and also for an existing row that has no record; both get a new
    // record below.
    ObjectListRow* reused = m_row < list.GetItemCount() ? m_view.RowRecord(m_row) : nullptr;
    if (m_row < list.GetItemCount())
    {
        // Reading a cell and comparing it spares the write, and the note to the pause, when the
        // text is unchanged.
        for (int column = 0; column < columns; ++column)
            if (list.GetItemText(m_row, column).Compare(m_texts[column]) != 0)
            {
                m_pause.NoteCellWrite();
                list.SetItemText(m_row, column, m_texts[column]);
            }
    }
    else
    {
        m_pause.Hold();
        list.InsertItem(m_row, m_texts[0]);
        // Cells of a newly inserted row are empty, so empty texts need no write.
        for (int column = 1; column < columns; ++column)
            if (!m_texts[column].IsEmpty())
                list.SetItemText(m_row, column, m_texts[column]);
    }
    // A new record belongs to the row through its item data until DeleteRow frees it. Overwriting
    // the old record in place keeps the pointer valid and avoids a second allocation.
    if (reused != nullptr)
        *reused = contents;
    else
        list.SetItemData(m_row, reinterpret_cast<DWORD_PTR>(new ObjectListRow(contents)));
    for (int column = 0; column < columns; ++column)
        list.SetCellText(m_row, column, m_tips[column]);
}

void ObjectListRebuild::MarkSpecialFontCells()
{
    CTextViewGridCtrl& list = m_view.m_list;
    // Cleared before the column check, so that hiding either column also removes the marks of the
    // last rebuild. The text cell is marked when the message number cell of the same row is not
    // empty.
    list.ClearContextFontCells();
    const int messageColumn = m_view.m_layout.ListColumnOf(OBJCOL_MESSAGE_NUMBER);
    const int textColumn = m_view.m_layout.ListColumnOf(OBJCOL_TEXT);
    if (messageColumn == -1 || textColumn == -1)
        return;
    for (int row = 0; row < m_row; ++row)
        if (!list.GetItemText(row, messageColumn).IsEmpty())
            list.AddContextFontCell(row, textColumn);
}

// --- the view's side

void CScreenEntitiesTextView::Rebuild()
{
    CScreenDocBase* document = Document();
    // Until the view is initialised, shown and has a document with an object list, the rows and
    // the registrations stay as they are.
    if (!m_initialised || !m_shown || document == nullptr || document->GetObjectList() == nullptr)
        return;
    m_screenNumber = document->GetScreenNumber();
    // Links carry row indexes of the previous rebuild and watched items its addresses; both are
    // filled afresh while the rows are produced, so they must be emptied first.
    if (m_onlineValues)
    {
        DeleteWatchedItems();
        m_triggerLinks.clear();
    }
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_MODEL_BYTE, 0, Ptr(m_modelByte));
    m_rowEntries.clear();
    // Declared before rebuild, which keeps a reference to it, so it is also destroyed after it.
    ListDrawingPause pause(m_list);
    ObjectListRebuild rebuild(*this, *document, pause);
    if (!ShowsFigures() && !ShowsParts())
        DeleteAllRows();
    else
    {
        // The list draws once, after the rows; the cells' fonts may have changed without a write.
        rebuild.Run();
        // Needs the complete m_rowEntries, so it has to follow Run, and it stays inside the pause
        // so that its changes are drawn together with the rows.
        RestoreSelection();
        pause.End();
        m_list.Invalidate(FALSE);
        m_list.EnsureLastSelectedVisible();
    }
    // OnScreenData and OnPopupData use this kind to decide whether a message concerns the view.
    m_screenKind = document->GetScreenRecord().ScreenKind();
    // Comes last because the watch list and m_watched are complete only now. If both sections are
    // hidden, empty lists are registered, which replaces the previous ones.
    if (rebuild.Registering())
        RegisterWatchLists(rebuild.WatchList());
}

LRESULT CScreenEntitiesTextView::OnPaneRefresh(WPARAM, LPARAM)
{
    EnsureInitialised();
    Rebuild();
    return 1;
}

void CScreenEntitiesTextView::DeleteRow(int row)
{
    // The record is freed by hand, and the item data is set to 0 before the item goes, so nothing
    // that runs during the deletion can read a freed record. Deleting a null record does nothing.
    delete RowRecord(row);
    m_list.SetItemData(row, 0);
    m_list.DeleteItem(row);
}

void CScreenEntitiesTextView::DeleteRowsFrom(int first)
{
    // Goes from the end so that the indexes still to be deleted do not move. m_rowEntries is left
    // alone, because Run calls this when it already describes the new rows.
    for (int row = m_list.GetItemCount() - 1; row >= first; --row)
        DeleteRow(row);
}

void CScreenEntitiesTextView::DeleteAllRows()
{
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    DeleteRowsFrom(0);
    m_rowEntries.clear();
}

CString CScreenEntitiesTextView::CellText(int row, int column) const
{
    // A row or column outside the list gives an empty string.
    if (row < 0 || row >= m_list.GetItemCount() || column < 0 || column >= m_list.m_header.GetItemCount())
        return CString();
    return m_list.GetItemText(row, column);
}

// --- rows and entries

int CScreenEntitiesTextView::EntryOfRow(int row) const
{
    // -1 stands for a row without a document entry, which SelectedEntries leaves out.
    if (row < 0 || row >= static_cast<int>(m_rowEntries.size()))
        return -1;
    return m_rowEntries[static_cast<size_t>(row)];
}

void CScreenEntitiesTextView::SelectedEntries(CDWordArray& entries) const
{
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    // Entries are appended in row order, and the array is not emptied first, so the caller decides
    // what it holds beforehand.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row != -1; row = m_list.GetNextItem(row, LVNI_SELECTED))
        if (EntryOfRow(row) != -1)
            entries.Add(static_cast<DWORD>(EntryOfRow(row)));
}

// The document's selection as rows: each selected object, or the outermost group holding it.
void CScreenEntitiesTextView::RestoreSelection()
{
    CScreenDocBase* document = Document();
    if (document == nullptr || document->GetObjectList() == nullptr || m_list.GetSafeHwnd() == nullptr)
        return;
    // The reverse of m_rowEntries: with entries 0, 2 and 3 in the rows, entry 2 leads to row 1.
    std::map<int, int> rowOfEntry;
    for (size_t row = 0; row < m_rowEntries.size(); ++row)
        rowOfEntry[m_rowEntries[row]] = static_cast<int>(row);
    CDWordArray indices;
    document->GetObjectList()->GetTopLevelIndices(document->GetSelection(), indices);
    // Index -1 addresses all items at once, so the old selection is gone before the new one is
    // set.
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    CDWordArray shown;
    for (int index = 0; index < indices.GetSize(); ++index)
    {
        auto found = rowOfEntry.find(static_cast<int>(indices[index]));
        // An entry may have no row, for example if its section is hidden. It is skipped and also
        // kept out of shown, so the move buttons are updated only for what is selected in the
        // list.
        if (found == rowOfEntry.end())
            continue;
        m_list.SetItemState(found->second, LVIS_SELECTED, LVIS_SELECTED);
        shown.Add(indices[index]);
    }
    UpdateMoveButtons(shown);
}
