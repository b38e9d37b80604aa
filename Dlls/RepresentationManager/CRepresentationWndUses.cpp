// Design uses: how many parts draw each design, counted per component design as the parts report
// them, so that a saved project lists every design it uses. The side file keeps design numbers in 16
// bits, so no larger number is ever counted.
#include <vector>

#include "CComplexDesign.h"
#include "CDWordArray.h"
#include "CRepresentationWnd.h"

namespace
{
constexpr uint32_t kLargestStoredNumber = 65535;
constexpr int32_t kNoType = -1;
} // namespace

std::vector<uint32_t> CRepresentationWnd::ComponentDesignNumbers(uint32_t designNumber, int32_t typeCode)
{
    std::vector<uint32_t> numbers;
    const CString* library = FindTypeLibrary(typeCode);
    const CPartDesign* design =
        library != nullptr && m_designLibraries != nullptr
            ? m_designLibraries->FindDesign(*library, static_cast<int32_t>(designNumber))
            : nullptr;
    if (design == nullptr)
        return numbers;
    if (!design->IsComplex())
    {
        numbers.push_back(static_cast<uint32_t>(design->Number()));
        return numbers;
    }
    const auto* complex = static_cast<const CComplexDesign*>(design);
    if (complex->ListLayer() != nullptr)
        numbers.push_back(static_cast<uint32_t>(complex->ListLayer()->Number()));
    for (int slot = 0; slot < complex->ItemCapacity(); ++slot)
        if (const CSwitchShape* item = complex->ItemAt(slot))
            if (item->KeyDesign() != nullptr)
                numbers.push_back(static_cast<uint32_t>(item->KeyDesign()->Number()));
    return numbers;
}

void CRepresentationWnd::MarkProjectModified()
{
    if (m_projectModifiedFrozen != 1)
        m_projectModified = 1;
}

LRESULT CRepresentationWnd::OnAddDesignUse(WPARAM wParam, LPARAM lParam)
{
    const auto number = static_cast<uint32_t>(wParam);
    const auto type = static_cast<int32_t>(lParam);
    if (type == kNoType || number > kLargestStoredNumber)
        return 0;
    if (m_batchMode == 0)
        MarkProjectModified();
    DesignUseEntry* use = nullptr;
    if (m_designUses.Lookup(number, use))
    {
        // Kinds number their designs each in their own library: a part whose library does not hold
        // this number draws another design, or none, and counts toward no use here. Taking its type
        // would leave the use without an exchange record, and its release would find nothing to
        // count down.
        if (FindExchangeDesign(number, type) == nullptr)
            return 1;
        use->TypeCode = type;
        if (m_batchMode == 0)
            ++use->UseCount;
        return 1;
    }
    if (m_batchMode != 0)
        return 1;
    for (uint32_t component : ComponentDesignNumbers(number, type))
    {
        if (component > kLargestStoredNumber)
            continue;
        if (!m_designUses.Lookup(component, use))
        {
            use = new DesignUseEntry;
            m_designUses.SetAt(component, use);
        }
        use->TypeCode = type;
        ++use->UseCount;
    }
    return 1;
}

// A count that reaches 0 or below (a release without a use) frees its entry, so no negative count is
// ever saved.
LRESULT CRepresentationWnd::OnRemoveDesignUse(WPARAM wParam, LPARAM lParam)
{
    const auto type = static_cast<int32_t>(lParam);
    if (type == kNoType)
        return 0;
    LRESULT found = 0;
    for (uint32_t component : ComponentDesignNumbers(static_cast<uint32_t>(wParam), type))
    {
        DesignUseEntry* use = nullptr;
        if (!m_designUses.Lookup(component, use))
            continue;
        if (m_batchMode == 0)
            --use->UseCount;
        if (use->UseCount <= 0)
        {
            delete use;
            m_designUses.RemoveKey(component);
        }
        MarkProjectModified();
        found = 1;
    }
    return found;
}

LRESULT CRepresentationWnd::OnListUsedDesigns(WPARAM wParam, LPARAM lParam)
{
    auto* numbers = reinterpret_cast<CDWordArray*>(wParam);
    if (numbers == nullptr || lParam == 0)
        return 0;
    POSITION position = m_designUses.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t number = 0;
        DesignUseEntry* use = nullptr;
        m_designUses.GetNextAssoc(position, number, use);
        numbers->Add(number);
    }
    return 1;
}
