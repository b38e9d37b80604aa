// The rows of a round-trip table: one member of a record, a value other than its default as its sheet
// leaves it, and the member read back as text, so that a failure names the member and both values.
// An address member takes the text the device browser gives; the device manager registers it, and
// the member is read back as the device manager names its handle, which a reopened project makes anew.
// A row may name the series whose layout stores no such member, with that layout: there the member
// is expected back at its default, and the row says so instead of being left out.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "CString.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "SlotTable.h"

namespace RecordMemberRows
{
// A series whose layout stores no such member, and the layout that leaves it out.
struct NotStored
{
    const char* series;
    const char* layout;
};

template <class Record> struct MemberRow
{
    const char* name;
    std::function<void(Record&)> set;
    std::function<std::string(Record&)> read;
    std::vector<NotStored> notStored;

    // The layout of the series that stores no such member; null where the series stores it.
    const char* LayoutWithout(const std::string& series) const
    {
        for (const NotStored& row : notStored)
            if (series == row.series)
                return row.layout;
        return nullptr;
    }
};

inline std::string AsText(const CString& value)
{
    return "\"" + std::string(static_cast<LPCSTR>(value)) + "\"";
}
template <size_t N> std::string AsText(const char (&value)[N])
{
    return "\"" + std::string(value, strnlen(value, N)) + "\"";
}
inline std::string AsText(double value)
{
    return std::to_string(value);
}
template <class Value> std::enable_if_t<std::is_integral_v<Value>, std::string> AsText(Value value)
{
    return std::to_string(static_cast<int64_t>(value));
}
template <class Value, size_t N> std::string AsText(const std::array<Value, N>& values)
{
    std::string text;
    for (const Value& value : values)
        text += (text.empty() ? "" : ",") + AsText(value);
    return "{" + text + "}";
}

// The handle the device manager registers for an address text, as a page takes the browser's choice;
// 0 for a text the pages refuse (a number the device does not offer), which the device manager would
// register but the project's next open drops, so that such a row fails at the sheet's OK and names no
// loss.
inline uint32_t RegisteredAddress(const char* text)
{
    AddressTextRequest request;
    request.m_AddressText = text;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_VALIDATE_ADDRESS, 0, reinterpret_cast<LPARAM>(&request)) != 1)
        return 0;
    uint32_t handle = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_AND_REGISTER, reinterpret_cast<WPARAM>(&request),
               reinterpret_cast<LPARAM>(&handle));
    return handle;
}
inline std::string AddressName(uint32_t handle)
{
    if (handle == 0)
        return "no address";
    CString text;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    return AsText(text);
}

template <class Record, class Get, class Value>
MemberRow<Record> Member(const char* name, Get get, Value value, std::vector<NotStored> notStored = {})
{
    return {name, [get, value](Record& record) { get(record) = value; },
            [get](Record& record) { return AsText(get(record)); }, std::move(notStored)};
}
template <class Record, class Get>
MemberRow<Record> Address(const char* name, Get get, const char* text, std::vector<NotStored> notStored = {})
{
    return {name, [get, text](Record& record) { get(record) = RegisteredAddress(text); },
            [get](Record& record) { return AddressName(get(record)); }, std::move(notStored)};
}
template <class Record, class Get, size_t N>
MemberRow<Record> Chars(const char* name, Get get, const char (&text)[N],
                        std::vector<NotStored> notStored = {})
{
    return {name, [get, &text](Record& record) { lstrcpynA(get(record), text, sizeof get(record)); },
            [get](Record& record) { return AsText(get(record)); }, std::move(notStored)};
}
} // namespace RecordMemberRows

// A row for a member reached from the record (a path such as m_Font.m_LogFont.lfFaceName), named by
// it; the rows of a part kind are rows of the parts record, each reading its member from the kind.
#define MEMBER_ROW(Record, path, ...)                                                                        \
    RecordMemberRows::Member<Record>(                                                                        \
        #path, [](Record & r) -> auto& { return r.path; }, __VA_ARGS__)
#define PART_ROW(Kind, path, ...)                                                                            \
    RecordMemberRows::Member<PartsRecord>(                                                                   \
        #path, [](PartsRecord & r) -> auto& { return static_cast<Kind&>(r).path; }, __VA_ARGS__)
#define PART_ADDRESS_ROW(Kind, path, ...)                                                                    \
    RecordMemberRows::Address<PartsRecord>(                                                                  \
        #path, [](PartsRecord & r) -> auto& { return static_cast<Kind&>(r).path; }, __VA_ARGS__)
#define PART_CHARS_ROW(Kind, path, ...)                                                                      \
    RecordMemberRows::Chars<PartsRecord>(                                                                    \
        #path, [](PartsRecord & r) -> auto& { return static_cast<Kind&>(r).path; }, __VA_ARGS__)
#define ADDRESS_ROW(Record, path, ...)                                                                       \
    RecordMemberRows::Address<Record>(                                                                       \
        #path, [](Record & r) -> auto& { return r.path; }, __VA_ARGS__)
