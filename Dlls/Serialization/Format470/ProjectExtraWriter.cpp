#include "Format470/ProjectExtraWriter.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Format470/ProjectExtraLayout.h"
#include "Format470/ProjectFileAddress.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/TypedSettingValues.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kNoneMinusOne = 0xFFFFFFFFu;

// A handle names an address only when the device manager knows it; the two values that mean none
// are kept as they are.
ProjectExtraLayout::StoredAddress StoredExtraAddress(uint32_t handle)
{
    ProjectExtraLayout::StoredAddress stored = {};
    DeviceAddress address;
    if (handle != 0 && handle != kNoneMinusOne &&
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&address)) != 0)
    {
        stored.named = 1;
        stored.address =
            ProjectFileAddress::StoreSideFileAddress(handle, ProjectExtraLayout::AddressSeries());
        return stored;
    }
    stored.address.number = handle == kNoneMinusOne ? kNoneMinusOne : 0;
    return stored;
}

void AppendExtraBytes(std::string& bytes, const void* data, size_t size)
{
    bytes.append(static_cast<const char*>(data), size);
}

template <class Number> void AppendExtraNumber(std::string& bytes, Number value)
{
    AppendExtraBytes(bytes, &value, sizeof value);
}

void AppendExtraText(std::string& bytes, const CString& text)
{
    AppendExtraNumber(bytes, static_cast<uint32_t>(text.GetLength()));
    AppendExtraBytes(bytes, static_cast<LPCSTR>(text), static_cast<size_t>(text.GetLength()));
}
} // namespace

void ProjectExtraWriter::Word(uint16_t id, const void* data, size_t size)
{
    const ProjectExtraLayout::WordHead head = {id, static_cast<uint32_t>(size)};
    AppendExtraBytes(m_bytes, &head, sizeof head);
    AppendExtraBytes(m_bytes, data, size);
}

void ProjectExtraWriter::Value(uint16_t id, const CString& text)
{
    Word(id, static_cast<LPCSTR>(text), static_cast<size_t>(text.GetLength()));
}

void ProjectExtraWriter::Addresses(uint16_t id, const uint32_t* handles, size_t count)
{
    std::string bytes;
    for (size_t i = 0; i < count; ++i)
    {
        const ProjectExtraLayout::StoredAddress stored = StoredExtraAddress(handles[i]);
        AppendExtraBytes(bytes, &stored, sizeof stored);
    }
    Word(id, bytes.data(), bytes.size());
}

// The count, then each item: its kind (-1 for an empty place), name and two bounds; the values are the
// communication settings file's.
void ProjectExtraWriter::Items(uint16_t id, const RecordPointerList& items)
{
    std::string bytes;
    const auto count = static_cast<uint32_t>(items.m_Settings.GetSize());
    AppendExtraNumber(bytes, count);
    for (int i = 0; i < items.m_Settings.GetSize(); ++i)
    {
        const auto* item = static_cast<const TypedSetting*>(items.m_Settings.GetAt(i));
        AppendExtraNumber(bytes, item != nullptr ? item->m_Kind : int32_t{-1});
        if (item == nullptr)
            continue;
        AppendExtraText(bytes, item->m_Name);
        AppendExtraNumber(bytes, TypedSettingValues::LowerBoundOf(*item));
        AppendExtraNumber(bytes, TypedSettingValues::UpperBoundOf(*item));
    }
    Word(id, bytes.data(), bytes.size());
}

// The count, then each name: its block and channel (16-bit each) and its text.
void ProjectExtraWriter::Names(uint16_t id, const std::vector<RecipeChannelName>& names)
{
    std::string bytes;
    AppendExtraNumber(bytes, static_cast<uint32_t>(names.size()));
    for (const RecipeChannelName& entry : names)
    {
        AppendExtraNumber(bytes, entry.block);
        AppendExtraNumber(bytes, entry.channel);
        AppendExtraText(bytes, entry.name);
    }
    Word(id, bytes.data(), bytes.size());
}
