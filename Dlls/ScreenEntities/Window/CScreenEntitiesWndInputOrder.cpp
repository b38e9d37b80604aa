// The input order of the numeric and character inputs of each screen: the counters that loading and
// creating keep per screen, forgetting a screen's counters, and setting the order by clicking the
// inputs one after the other.
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
bool IsInput(int32_t typeCode)
{
    return typeCode == TYPE_NUM_INPUT || typeCode == TYPE_CHR_INPUT;
}
} // namespace

std::pair<int32_t, int32_t>& CScreenEntitiesWnd::InputOrdersOf(uint32_t screenKey)
{
    std::pair<int32_t, int32_t> existing;
    if (!m_inputOrders.Lookup(screenKey, existing))
        m_inputOrders.SetAt(screenKey, std::make_pair(-1, -1));
    return m_inputOrders[screenKey];
}

void CScreenEntitiesWnd::NumberNewInput(CScreenEntity& object, uint32_t screenKey)
{
    std::pair<int32_t, int32_t>& orders = InputOrdersOf(screenKey);
    int32_t typeCode = object.GetTypeCode();
    int32_t* counter =
        typeCode == TYPE_NUM_INPUT ? &orders.first : (typeCode == TYPE_CHR_INPUT ? &orders.second : nullptr);
    if (counter != nullptr)
        object.SetInputOrder(++*counter);
    m_numInputOrder = orders.first;
    m_chrInputOrder = orders.second;
    if (counter != nullptr)
        SendToSlot(SLOT_CORE, WM_CORE_CLEAR_VIEW_FLAG, 0, 0);
}

void CScreenEntitiesWnd::CountLoadedInput(int32_t typeCode, uint32_t screenKey)
{
    std::pair<int32_t, int32_t>& orders = InputOrdersOf(screenKey);
    if (typeCode == TYPE_NUM_INPUT)
        ++orders.first;
    else if (typeCode == TYPE_CHR_INPUT)
        ++orders.second;
    m_numInputOrder = orders.first;
    m_chrInputOrder = orders.second;
}

LRESULT CScreenEntitiesWnd::OnForgetInputOrder(WPARAM, LPARAM lParam)
{
    auto* screenKey = reinterpret_cast<const uint32_t*>(lParam);
    if (screenKey != nullptr)
        m_inputOrders.RemoveKey(*screenKey);
    return 1;
}

std::vector<std::pair<uint32_t, CScreenEntity*>> CScreenEntitiesWnd::InputsOf(const CObjectGroupList& list,
                                                                              int32_t typeCode) const
{
    std::vector<std::pair<uint32_t, CScreenEntity*>> inputs;
    for (int index = 0; index < list.GetItemCount(); ++index)
    {
        uint32_t reference = list.GetObjectReference(index);
        CScreenEntity* object = LookupObject(reference);
        if (object != nullptr && object->GetTypeCode() == typeCode)
            inputs.emplace_back(reference, object);
    }
    return inputs;
}

bool CScreenEntitiesWnd::WasClicked(uint32_t reference) const
{
    for (int index = 0; index < m_pickedReferences.GetSize(); ++index)
        if (m_pickedReferences.GetAt(index) == reference)
            return true;
    return false;
}

void CScreenEntitiesWnd::ClickInputOrder(const ScreenObjectRecord& screen, const CObjectGroupList& clicked)
{
    if (clicked.GetItemCount() != 1)
        return;
    uint32_t reference = clicked.GetObjectReference(0);
    CScreenEntity* input = LookupObject(reference);
    if (input == nullptr)
        return;
    size_t inputCount =
        InputsOf(screen.m_Objects, TYPE_NUM_INPUT).size() + InputsOf(screen.m_Objects, TYPE_CHR_INPUT).size();
    int32_t typeCode = input->GetTypeCode();
    if (typeCode != m_lastPickedType || screen.m_OwnerKey != m_pickScreenKey)
    {
        m_pickedReferences.RemoveAll();
        m_pickCount = 0;
        m_lastPickedType = typeCode;
        m_pickScreenKey = screen.m_OwnerKey;
    }
    if (!IsInput(typeCode))
        return;

    auto sameKind = InputsOf(screen.m_Objects, typeCode);
    auto count = static_cast<int>(sameKind.size());
    int oldNumber = input->GetInputOrder();
    if (count > 0 && m_pickedReferences.GetSize() >= count)
    {
        // Every input has been clicked: the one clicked again goes last, the later ones close up.
        if (oldNumber != count - 1)
        {
            for (auto& [otherReference, other] : sameKind)
                if (other != input && other->GetInputOrder() > oldNumber)
                    other->SetInputOrder(other->GetInputOrder() - 1);
            input->SetInputOrder(count - 1);
        }
    }
    else if (!WasClicked(reference))
    {
        if (oldNumber != m_pickCount)
            input->SetInputOrder(m_pickCount);
        ++m_pickCount;
        m_pickedReferences.Add(reference);
    }
    if (static_cast<size_t>(m_pickedReferences.GetSize()) >= inputCount)
        return;
    // The inputs not clicked yet that stood before the clicked one make room for it.
    for (auto& [otherReference, other] : sameKind)
        if (other != input && !WasClicked(otherReference) && other->GetInputOrder() < oldNumber)
            other->SetInputOrder(other->GetInputOrder() + 1);
}
