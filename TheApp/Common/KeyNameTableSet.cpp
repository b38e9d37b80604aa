#include "KeyNameTableSet.h"

#include <iterator>

namespace
{
// The keys of every table, in entry order: digits, letters, punctuation, the control keys, the
// characters of the upper half, the function keys, then the rest of the upper half.
constexpr KeyCodeRange kKeyCodes[] = {
    {48, 57},       {65, 90},       {97, 122},      {33, 47},       {58, 64},       {91, 96},
    {123, 126},     {65415, 65415}, {65416, 65416}, {65412, 65412}, {65407, 65407}, {13, 13},
    {32, 32},       {177, 220},     {166, 166},     {221, 221},     {167, 175},     {222, 222},
    {223, 223},     {176, 176},     {161, 165},     {65409, 65409}, {65408, 65408}, {65413, 65413},
    {65414, 65414}, {65522, 65522}, {65523, 65523}, {65458, 65458}, {65459, 65459}, {65456, 65456},
    {65460, 65465}, {8, 8},         {65417, 65417}, {65466, 65466}, {128, 160},     {224, 255},
};

// The character codes each set cannot show.
constexpr KeyCodeRange kExcludedOfSet2[] = {{128, 160}, {173, 173}};
constexpr KeyCodeRange kExcludedOfSet6[] = {{129, 129}, {131, 131}, {136, 136},
                                            {144, 144}, {152, 152}, {160, 160}};
constexpr KeyCodeRange kExcludedOfSet8[] = {{152, 152}, {160, 160}};

constexpr int32_t kFirstTableId = 1023;
constexpr uint32_t kFirstMessageText = 65290;

constexpr KeyNameTableLayout Layout(const KeyCodeRange* excluded, size_t excludedCount)
{
    return KeyNameTableLayout{kFirstTableId,        kFirstMessageText, kKeyCodes,
                              std::size(kKeyCodes), excluded,          excludedCount};
}

struct NumberedLayout
{
    int number;
    KeyNameTableLayout layout;
};

constexpr NumberedLayout kLayouts[] = {
    {1, Layout(nullptr, 0)},
    {2, Layout(kExcludedOfSet2, std::size(kExcludedOfSet2))},
    {6, Layout(kExcludedOfSet6, std::size(kExcludedOfSet6))},
    {7, Layout(nullptr, 0)},
    {8, Layout(kExcludedOfSet8, std::size(kExcludedOfSet8))},
};
} // namespace

KeyNameTableSet& KeyNameTableSet::Instance()
{
    static KeyNameTableSet set;
    return set;
}

const KeyNameTableLayout* KeyNameTableSet::LayoutOf(int number)
{
    for (const NumberedLayout& entry : kLayouts)
        if (entry.number == number)
            return &entry.layout;
    return nullptr;
}

CString KeyNameTableSet::GetKeyText(uint32_t keyCode)
{
    const KeyNameTable* table = SelectedTable();
    return table != nullptr ? table->GetKeyText(keyCode) : CString();
}

void KeyNameTableSet::Initialize()
{
    if (IsInitialized())
        return;
    for (const NumberedLayout& entry : kLayouts)
        m_tables[entry.number] = std::make_unique<KeyNameTable>(entry.layout);
}

void KeyNameTableSet::Release()
{
    m_tables.clear();
    m_built = false;
}

const KeyNameTable* KeyNameTableSet::SelectedTable()
{
    if (!m_built)
        BuildTables();
    const auto found = m_tables.find(m_selected);
    return found == m_tables.end() ? nullptr : found->second.get();
}

void KeyNameTableSet::BuildTables()
{
    Initialize();
    for (auto& numbered : m_tables)
        numbered.second->Build();
    m_built = true;
}
