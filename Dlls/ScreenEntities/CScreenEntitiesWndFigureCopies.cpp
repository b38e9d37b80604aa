// The service window's figure-copy table: figures that other components hold only as records are
// created there one by one, temporary copies of listed figures are made, read and deleted there. Its
// references come from its own counter, never from the object table's.
#include <memory>

#include "CScreenEntitiesWnd.h"
#include "CScreenEntity.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "GridSnapResumed.h"
#include "KindRecordFactory.h"
#include "ObjectListWalker.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
constexpr WPARAM kFromFigureCopies = 1;

// Copies are made of figures only: the record classes of codes 0 to 13.
std::unique_ptr<ScreenObjectRecord> NewFigureRecord(int32_t typeCode)
{
    return typeCode >= TYPE_LINE && typeCode <= TYPE_TEXT ? KindRecordFactory::Create(typeCode) : nullptr;
}

bool BuildsFromRecord(int32_t typeCode)
{
    return (typeCode >= TYPE_LINE && typeCode <= TYPE_TEXT) || typeCode == TYPE_POPUP_MARKER;
}

bool IsObjectItem(int kind)
{
    return kind == ITEM_OBJECT || kind == ITEM_GROUPED_OBJECT;
}
} // namespace

LRESULT CScreenEntitiesWnd::OnCreateFigureFromRecord(WPARAM wParam, LPARAM lParam)
{
    auto* packet = reinterpret_cast<ObjectPacket*>(wParam);
    if (packet == nullptr)
        return 0;
    auto* figure = dynamic_cast<FigureRecord*>(packet->m_Record);
    if (figure == nullptr || !BuildsFromRecord(figure->m_TypeCode))
        return 0;
    if (figure->m_TypeCode == TYPE_TEXT)
        figure->m_RecordCopyFlag = 1;
    ObjectPacket own(*packet);
    uint32_t issued = m_figureCopyReferences.Next();
    if (BuildAndEnter(CREATION_LOADED, figure->m_TypeCode, 0, own, true) == nullptr)
        return 0;
    auto* reference = reinterpret_cast<int32_t*>(lParam);
    if (reference != nullptr)
        *reference = static_cast<int32_t>(issued);
    return 1;
}

uint32_t CScreenEntitiesWnd::CopyIntoFigureCopies(CScreenEntity& source)
{
    int32_t typeCode = source.GetTypeCode();
    std::unique_ptr<ScreenObjectRecord> record = NewFigureRecord(typeCode);
    if (record == nullptr || source.GetRecord(record.get()) == 0)
        return 0;
    record->m_RecordCopyFlag = 1;
    std::unique_ptr<CScreenEntity> copy(CreateByTypeCode(typeCode));
    if (copy == nullptr || copy->SetRecord(record.get()) == 0)
        return 0;
    return AddFigureCopy(copy.release());
}

LRESULT CScreenEntitiesWnd::OnCopyFigures(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return 1;
    GridSnapResumed grid;
    CObjectGroupList& list = record->m_Objects;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        if (!IsObjectItem(item.kind))
            continue;
        CScreenEntity* source = wParam == kFromFigureCopies ? LookupFigureCopy(item.reference) : LookupObject(item.reference);
        if (source == nullptr)
            continue;
        // An item that could not be copied names nothing, so that a later delete of the copies cannot
        // meet a figure copy that happens to carry the original's number.
        list.SetItemReference(item.index, CopyIntoFigureCopies(*source));
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnGetTypeCode(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return 1;
    record->m_ListTypeCodes.SetSize(record->m_Objects.GetItemCount());
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* figure = IsObjectItem(item.kind) ? LookupFigureCopy(item.reference) : nullptr;
        int32_t type = !IsObjectItem(item.kind) ? TYPE_GROUP_MARKER : figure != nullptr ? figure->GetTypeCode() : -1;
        record->m_ListTypeCodes.SetAt(item.index, static_cast<DWORD>(type));
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnGetRecords(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return 0;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* figure = IsObjectItem(item.kind) ? LookupFigureCopy(item.reference) : nullptr;
        if (figure == nullptr || item.index >= record->m_ListRecords.GetSize())
            continue;
        if (figure->GetRecord(static_cast<DataRecord*>(record->m_ListRecords.GetAt(item.index))) == 0)
            return 0;
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnDeleteListed(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return 1;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        CScreenEntity* figure = IsObjectItem(item.kind) ? LookupFigureCopy(item.reference) : nullptr;
        if (figure == nullptr)
            continue;
        int released = figure->ReleaseReferences();
        if (released == 0)
            return 0;
        m_figureCopies.RemoveKey(item.reference);
        delete figure;
        // Only the last issued number goes back: a live copy never shares its number with the next.
        m_figureCopyReferences.GiveBack(item.reference);
    }
    return 1;
}
