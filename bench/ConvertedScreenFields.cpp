#include "ConvertedScreenFields.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/CsvOptions.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "ConversionFieldRules.h"
#include "ConvertedTextAnchors.h"
#include "EditorRecordFields.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "UiText.h"
#include "Screens/CScreenDocBase.h"
#include "SlotTable.h"

namespace
{
constexpr WPARAM kVersionSerializer = 'V';
constexpr int32_t kGroupMarker = 15;

// The screen's objects as one serializer reads them from the file; false when it does not load.
bool Load(int slot, WPARAM letter, const ScreenFileRequest& screen, const std::string& file, ScreenFileRequest& loaded)
{
    loaded = screen;
    loaded.m_Objects.RemoveAll();
    loaded.m_Objects.SetLayout(CScreenDocBase::ListLayout());
    loaded.m_FilePath = file.c_str();
    return SendToSlot(slot, WM_SER_LOAD_SCREEN, letter, reinterpret_cast<LPARAM>(&loaded)) == 1;
}

void Release(ScreenFileRequest& loaded)
{
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&loaded.m_Objects));
    loaded.m_Objects.RemoveAll();
}

int32_t TypeOf(uint32_t reference)
{
    int32_t type = -1;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_OBJECT_TYPE, reinterpret_cast<WPARAM>(&reference),
               reinterpret_cast<LPARAM>(&type));
    return type;
}

// The object's editor record, of the class its type code makes; null when none is made or read.
std::unique_ptr<FigureRecord> RecordOf(uint32_t reference, int32_t type)
{
    std::unique_ptr<FigureRecord> record(
        dynamic_cast<FigureRecord*>(ser410::CRecordFactory::Format410().CreateEditorRecord(type)));
    if (record == nullptr ||
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(record.get())) != 1)
        return nullptr;
    return record;
}

// The trigger conditions' text of a condition number (the first or the second of a part's two);
// "(none)" for no number, "(unknown number)" when the conditions do not know it.
std::string ConditionText(uint32_t number, bool second)
{
    if (number == 0)
        return "(none)";
    CString text;
    if (SendToSlot(SLOT_TRIGGER_CONDITIONS, second ? WM_TRIG_GET_TEXT_2 : WM_TRIG_GET_TEXT, number,
                   reinterpret_cast<LPARAM>(&text)) != 1)
        return "(unknown number)";
    return static_cast<LPCSTR>(text);
}

// The plain comparison's fields ("byte N a/b") but those of the bytes from first to before last.
void DropBytes(std::vector<std::string>& fields, size_t first, size_t last)
{
    std::vector<std::string> kept;
    for (const std::string& field : fields)
    {
        size_t at = 0;
        if (field.compare(0, 5, "byte ") == 0 && sscanf(field.c_str() + 5, "%zu", &at) == 1 && at >= first && at < last)
            continue;
        kept.push_back(field);
    }
    fields = kept;
}

// A part's trigger conditions by their text: a condition number is the trigger conditions' registration
// of the moment, and each load registers the conditions it reads anew. The raw bytes of both numbers
// leave the plain comparison ("byte N a/b"); a differing text is a difference of its own.
void CompareConditions(FigureRecord& older, FigureRecord& current, const std::string& place,
                               std::vector<std::string>& fields, std::vector<std::string>& found)
{
    auto* a = dynamic_cast<PartsRecord*>(&older);
    auto* b = dynamic_cast<PartsRecord*>(&current);
    if (a == nullptr || b == nullptr)
        return;
    const auto* base = reinterpret_cast<const unsigned char*>(a);
    const auto* handles = reinterpret_cast<const unsigned char*>(a->m_Trigger.m_ConditionNumbers.data());
    const auto first = static_cast<size_t>(handles - base);
    const size_t last = first + sizeof a->m_Trigger.m_ConditionNumbers;
    DropBytes(fields, first, last);
    for (size_t i = 0; i < a->m_Trigger.m_ConditionNumbers.size(); ++i)
    {
        const std::string older410 = ConditionText(a->m_Trigger.m_ConditionNumbers[i], i == 1);
        const std::string converted = ConditionText(b->m_Trigger.m_ConditionNumbers[i], i == 1);
        if (older410 != converted)
            found.push_back(place + "condition " + std::to_string(i + 1) + " \"" + older410 + "\" / \"" +
                            converted + "\"");
    }
}

// The addresses a part's conversion expressions name, by their texts: a handle is the device manager's
// registration of the moment, which each load makes in the order it reads the addresses. The raw
// bytes of the lists leave the plain comparison ("byte N a/b").
void CompareExpressionAddresses(FigureRecord& older, FigureRecord& current, const std::string& place,
                                std::vector<std::string>& fields, std::vector<std::string>& found)
{
    auto* a = dynamic_cast<PartsRecord*>(&older);
    auto* b = dynamic_cast<PartsRecord*>(&current);
    if (a == nullptr || b == nullptr)
        return;
    const auto first = static_cast<size_t>(reinterpret_cast<const unsigned char*>(a->m_ConditionTagHandles.data()) -
                                           reinterpret_cast<const unsigned char*>(a));
    DropBytes(fields, first, first + sizeof a->m_ConditionTagHandles);
    for (size_t i = 0; i < a->m_ConditionTagHandles.size(); ++i)
    {
        const std::string older410 = ConvertedScreenFields::AddressTexts(a->m_ConditionTagHandles[i]);
        const std::string converted = ConvertedScreenFields::AddressTexts(b->m_ConditionTagHandles[i]);
        if (older410 != converted)
            found.push_back(place + "expression " + std::to_string(i + 1) + " addresses \"" + older410 +
                            "\" / \"" + converted + "\"");
    }
}

// An input of the screen: its place, its item and the number each load gives it.
struct PlacedInput
{
    CPoint place;
    int item = 0;
    int32_t older = -1;
    int32_t converted = -1;
};

int32_t* InputOrderOf(FigureRecord& record)
{
    if (auto* numeric = dynamic_cast<NumInputRecord*>(&record))
        return &numeric->m_InputOrder;
    if (auto* character = dynamic_cast<ChrInputRecord*>(&record))
        return &character->m_InputOrder;
    return nullptr;
}

// A save numbers the inputs anew by their places, while a load gives an input stored without a
// number the next of its kind in file order: the raw bytes of the number leave the plain comparison
// ("byte N a/b"), and the input joins its kind's list for CompareInputOrders.
void TakeInputOrder(FigureRecord& older, FigureRecord& current, int item, std::vector<std::string>& fields,
                    std::vector<PlacedInput>& inputs)
{
    int32_t* a = InputOrderOf(older);
    int32_t* b = InputOrderOf(current);
    if (a == nullptr || b == nullptr)
        return;
    const auto first = static_cast<size_t>(reinterpret_cast<const unsigned char*>(a) -
                                           reinterpret_cast<const unsigned char*>(&older));
    const size_t last = first + sizeof *a;
    DropBytes(fields, first, last);
    inputs.push_back({older.m_StartPoint, item, *a, *b});
}

// The converted file's input numbers of one kind are those a save gives the 4.10 load's inputs: in rows
// (y, then x) or columns (x, then y) from 0, or the loaded numbers where the screen numbers none.
void CompareInputOrders(std::vector<PlacedInput> inputs, uint32_t mode, int32_t type, std::vector<std::string>& found)
{
    constexpr uint32_t kRows = 1, kNoNumbering = 2;
    std::stable_sort(inputs.begin(), inputs.end(),
                     [mode](const PlacedInput& p, const PlacedInput& q)
                     {
                         return mode == kRows ? std::make_pair(p.place.y, p.place.x) < std::make_pair(q.place.y, q.place.x)
                                              : std::make_pair(p.place.x, p.place.y) < std::make_pair(q.place.x, q.place.y);
                     });
    for (size_t rank = 0; rank < inputs.size(); ++rank)
    {
        const PlacedInput& input = inputs[rank];
        const int32_t expected = mode == kNoNumbering ? input.older : static_cast<int32_t>(rank);
        if (input.converted != expected)
            found.push_back("object " + std::to_string(input.item) + " type " + std::to_string(type) +
                            ": input order " + std::to_string(input.converted) + ", a save by places gives " +
                            std::to_string(expected));
    }
}

// ITEM_GROUP_BEGIN or ITEM_GROUP_END for a group's marker, ITEM_OBJECT for an object.
int MarkerKind(const CObjectGroupList& list, int index)
{
    CObjectGroupItem item(0, 0, CString());
    int kind = ITEM_OBJECT;
    list.GetMarkerKind(index, item, kind);
    return kind;
}

// The handle of the address a part of the kind shows or sets: each kind keeps it in its own member.
template <class Record> uint32_t HandleOf(FigureRecord& record, uint32_t& (Record::*member)())
{
    auto* part = dynamic_cast<Record*>(&record);
    return part == nullptr ? 0 : (part->*member)();
}

uint32_t MainAddressHandle(FigureRecord& record, int32_t type)
{
    switch (type)
    {
    case TYPE_CALENDAR: return HandleOf<CalendarRecord>(record, &CalendarRecord::ClockAddress);
    case TYPE_CHR_INPUT: return HandleOf<ChrInputRecord>(record, &ChrInputRecord::InputAddressHandle);
    case TYPE_NUM_DISPLAY: return HandleOf<NumDisplayRecord>(record, &NumDisplayRecord::Address3138);
    case TYPE_POTENTIO_METER: return HandleOf<PotentioMeterRecord>(record, &PotentioMeterRecord::AddressHandle);
    case TYPE_BIT_BUTTON: return HandleOf<BitButtonRecord>(record, &BitButtonRecord::TargetAddressHandle);
    case TYPE_BIT_COMMAND: return HandleOf<BitCommandRecord>(record, &BitCommandRecord::TargetAddressHandle);
    case TYPE_WORD_BUTTON: return HandleOf<WordButtonRecord>(record, &WordButtonRecord::DestinationAddress);
    case TYPE_WORD_COMMAND: return HandleOf<WordCommandRecord>(record, &WordCommandRecord::DestinationAddress);
    case TYPE_MULTI_LAMP: return HandleOf<MultiLampRecord>(record, &MultiLampRecord::Address3128);
    default: return HandleOf<PartsRecord>(record, &PartsRecord::MainAddressHandle);
    }
}

// The device manager's text of the part's main address; "(none)" when it holds no handle, "(unknown
// handle)" when the device manager does not know it.
std::string MainAddressText(FigureRecord& record, int32_t type)
{
    const uint32_t handle = MainAddressHandle(record, type);
    if (handle == 0)
        return "(none)";
    CString text;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text)) != 1)
        return "(unknown handle)";
    return static_cast<LPCSTR>(text);
}

void CompareMainAddress(FigureRecord& older, FigureRecord& current, int32_t type, const std::string& expected,
                        const std::string& place, std::vector<std::string>& found)
{
    const std::string a = MainAddressText(older, type);
    const std::string b = MainAddressText(current, type);
    if (a != expected || b != expected)
        found.push_back(place + "main address \"" + a + "\" / \"" + b + "\", the 4.10 file's \"" + expected + "\"");
}

// A calendar of an alarm (kind 1 or 2) with no part of its alarm time chosen: its alarm page refuses
// OK, so no older editor keeps one.
bool AlarmWithoutItsTime(FigureRecord& record, int32_t type)
{
    constexpr int kAlarmTimeParts = 7;
    if (type != TYPE_CALENDAR)
        return false;
    const auto& calendar = static_cast<const CalendarRecord&>(record);
    if (calendar.m_CalendarKind == 0)
        return false;
    for (int item = 0; item < kAlarmTimeParts; ++item)
        if (calendar.ItemUseFlag(item) != 0)
            return false;
    return true;
}

void CompareObjects(const ScreenFileRequest& older, const ScreenFileRequest& current,
                    const ConvertedScreenFields::Expected& expected, std::vector<std::string>& found)
{
    const std::map<int32_t, std::string>& mainAddresses = expected.mainAddresses;
    ConvertedExpressions expressions(expected.rebuiltExpressions);
    ConvertedTextAnchors anchors(expected.ownTextsSwitch);
    const int count = older.m_Objects.GetItemCount();
    std::map<int32_t, std::vector<PlacedInput>> inputs;
    if (count != current.m_Objects.GetItemCount())
    {
        found.push_back("objects " + std::to_string(count) + " / " + std::to_string(current.m_Objects.GetItemCount()));
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        const uint32_t first = older.m_Objects.GetObjectReference(i);
        const uint32_t second = current.m_Objects.GetObjectReference(i);
        const std::string item = "item " + std::to_string(i) + ": ";
        // A group's begin and end markers stand where their objects do, of one kind in both lists.
        const int olderKind = MarkerKind(older.m_Objects, i);
        const int currentKind = MarkerKind(current.m_Objects, i);
        if (olderKind != ITEM_OBJECT || currentKind != ITEM_OBJECT)
        {
            if (olderKind != currentKind)
                found.push_back(item + "item kind " + std::to_string(olderKind) + " / " + std::to_string(currentKind));
            continue;
        }
        const int32_t type = TypeOf(first);
        const std::string place = "object " + std::to_string(i) + " type " + std::to_string(type) + ": ";
        if (type != TypeOf(second))
        {
            found.push_back(place + "type " + std::to_string(TypeOf(second)));
            continue;
        }
        if (type == kGroupMarker)
            continue;
        const std::unique_ptr<FigureRecord> a = RecordOf(first, type);
        const std::unique_ptr<FigureRecord> b = RecordOf(second, type);
        if (a == nullptr || b == nullptr)
        {
            found.push_back(place + "no record");
            continue;
        }
        const auto address = mainAddresses.find(type);
        if (address != mainAddresses.end())
            CompareMainAddress(*a, *b, type, address->second, place, found);
        if (AlarmWithoutItsTime(*b, type))
            found.push_back(place + "an alarm without a part of its alarm time");
        expressions.Take(*a, *b, place, found);
        if (!expected.ownTextsSwitch.empty())
            anchors.Take(*b);
        // The fields the two formats keep apart by their rules are taken away one by one.
        std::vector<std::string> fields =
            ConversionFieldRules::Unexplained(*a, *b, EditorRecordFields::Differences(*a, *b));
        CompareConditions(*a, *b, place, fields, found);
        CompareExpressionAddresses(*a, *b, place, fields, found);
        TakeInputOrder(*a, *b, i, fields, inputs[type]);
        for (const std::string& field : fields)
            found.push_back(place + field);
    }
    for (const auto& [type, placed] : inputs)
        CompareInputOrders(placed, older.m_InputFormat, type, found);
    expressions.Finish(found);
    if (!expected.ownTextsSwitch.empty())
        anchors.Finish(std::string(static_cast<LPCSTR>(current.m_FilePath)), found);
}

// The screen's text table in the format (0 to 2) as the version serializer writes it of the loaded
// screen; empty when it is not written.
std::string TextTable(ScreenFileRequest& loaded, int format, const std::string& path)
{
    CsvOptions table;
    table.m_Path = path.c_str();
    table.m_Category = format;
    table.m_Separator = ",";
    if (SendToSlot(SLOT_SERIALIZER, WM_SER_EXPORT_TEXT_FILE, reinterpret_cast<WPARAM>(&table),
                   reinterpret_cast<LPARAM>(&loaded)) != 1)
        return std::string();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A row's first cells: its number, the object's name and its kind.
std::string RowHead(const std::string& line)
{
    size_t at = 0;
    for (int cell = 0; cell < 5 && at != std::string::npos; ++cell)
        at = line.find(',', at == 0 ? 0 : at + 1);
    return line.substr(0, at);
}

std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');)
        cells.push_back(cell);
    return cells;
}

// The field rule "multi button first action name" in a main table: a group's first operation row, right
// after the group's own row (its name in cell 2), names the group in the current format (cell 1) where
// the older one names the operation; every other cell of the two rows agrees.
bool FirstOperationNamesTheGroup(const std::vector<std::string>& a, const std::vector<std::string>& b, size_t line)
{
    if (line == 0 || a[line - 1] != b[line - 1])
        return false;
    const std::vector<std::string> older = Cells(a[line]), converted = Cells(b[line]), group = Cells(b[line - 1]);
    if (older.size() != converted.size() || older.size() < 2 || group.size() < 3 || converted[1] != group[2])
        return false;
    for (size_t cell = 0; cell < older.size(); ++cell)
        if (cell != 1 && older[cell] != converted[cell])
            return false;
    return true;
}

constexpr int kDesignTable = 2;

// The field rule "multi lamp design kind" in the design table: the one cell that differs is the design,
// which the older row leaves empty for the unset kind (-1) and the converted row names as the library's.
bool UnsetDesignReadAsLibrary(const std::string& older, const std::string& converted)
{
    constexpr int32_t kDesignFromLibrary = 0;
    const std::vector<std::string> a = Cells(older), b = Cells(converted);
    if (a.size() != b.size())
        return false;
    size_t differing = 0;
    for (size_t cell = 0; cell < a.size(); ++cell)
    {
        if (a[cell] == b[cell])
            continue;
        if (++differing > 1 || !a[cell].empty() ||
            b[cell] != static_cast<LPCSTR>(CPartFileRecord::DesignTypeText(kDesignFromLibrary)))
            return false;
    }
    return differing == 1;
}

// The field rule "alarm part design numbers of formats 2.00 and 2.90" in the design table: the one cell that differs is
// an alarm log's design, the title of the older row's and of none in the converted row.
bool AlarmLogDesignNotCarried(const std::string& older, const std::string& converted)
{
    constexpr UINT kAlarmLogKindText = 20028;
    CString kind, label;
    FetchUiText(kAlarmLogKindText, kind);
    FetchUiText(TXT_UI_SER_LABEL_DESIGN, label);
    const std::vector<std::string> a = Cells(older), b = Cells(converted);
    if (a.size() != b.size() || std::find(a.begin(), a.end(), static_cast<LPCSTR>(kind)) == a.end())
        return false;
    size_t differing = 0;
    for (size_t cell = 0; cell < a.size(); ++cell)
        if (a[cell] != b[cell] && (++differing > 1 || cell == 0 || a[cell - 1] != static_cast<LPCSTR>(label)))
            return false;
    return differing == 1;
}

// The cells of two rows that differ, each "cell N older/converted".
std::string DifferingCells(const std::string& older, const std::string& converted)
{
    const std::vector<std::string> a = Cells(older), b = Cells(converted);
    std::string texts;
    for (size_t cell = 0; cell < a.size() || cell < b.size(); ++cell)
    {
        const std::string x = cell < a.size() ? a[cell] : "(none)", y = cell < b.size() ? b[cell] : "(none)";
        if (x != y)
            texts += "; cell " + std::to_string(cell) + " " + x + "/" + y;
    }
    return texts;
}

// Each row that differs, named by its head as the older table has it, with the cells that differ.
void CompareTableLines(const std::vector<std::string>& a, const std::vector<std::string>& b, int format,
                       const std::string& place, std::vector<std::string>& found)
{
    if (a.size() != b.size())
        found.push_back(place + "lines " + std::to_string(a.size()) + " / " + std::to_string(b.size()));
    for (size_t line = 0; line < a.size() && line < b.size(); ++line)
        if (a[line] != b[line] && !FirstOperationNamesTheGroup(a, b, line) &&
            !(format == kDesignTable &&
              (UnsetDesignReadAsLibrary(a[line], b[line]) || AlarmLogDesignNotCarried(a[line], b[line]))))
            found.push_back(place + "line " + std::to_string(line + 1) + " differs: " + RowHead(a[line]) +
                            DifferingCells(a[line], b[line]));
}

void CompareTextTables(ScreenFileRequest& older, ScreenFileRequest& current, const std::string& folder,
                       std::vector<std::string>& found)
{
    constexpr int kTableFormats = 3;
    for (int format = 0; format < kTableFormats; ++format)
    {
        const std::string suffix = std::to_string(format) + ".csv";
        const std::string a = TextTable(older, format, folder + "older" + suffix);
        const std::string b = TextTable(current, format, folder + "converted" + suffix);
        const std::string place = "text table " + std::to_string(format) + ": ";
        if (a.empty() || b.empty())
            found.push_back(place + "not written");
        else if (a != b)
            CompareTableLines(Lines(a), Lines(b), format, place, found);
    }
}
} // namespace

namespace ConvertedScreenFields
{
bool CheckOlder(const ScreenFileRequest& screen, const std::string& olderFile, ObjectListsRecord& check)
{
    constexpr uint32_t kCheckScreenRect = 171;
    ScreenFileRequest older;
    if (!Load(SLOT_SERIALIZER, kVersionSerializer, screen, olderFile, older))
        return false;
    // The objects check themselves as the editor's frame has them do before a save.
    ScreenObjectRecord request;
    request.m_Objects = older.m_Objects;
    request.m_OwnerKey = older.m_OwnerKey;
    request.m_Operation = kCheckScreenRect;
    check = ObjectListsRecord();
    check.ScreenWidth() = static_cast<uint32_t>(older.ScreenWidth());
    check.ScreenHeight() = static_cast<uint32_t>(older.ScreenHeight());
    const bool checked = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_NOTIFY_OBJECT, reinterpret_cast<WPARAM>(&request),
                                    reinterpret_cast<LPARAM>(&check)) != 0;
    request.m_Objects.RemoveAll();
    Release(older);
    return checked;
}

std::string AddressTexts(const CDWordArray& handles)
{
    std::string texts;
    for (INT_PTR i = 0; i < handles.GetSize(); ++i)
    {
        CString text = "(unknown handle)";
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handles[i], reinterpret_cast<LPARAM>(&text));
        texts += (i > 0 ? ", " : "") + std::string(static_cast<LPCSTR>(text));
    }
    return texts;
}

std::vector<std::string> Differences(const ScreenFileRequest& screen, const std::string& olderFile,
                                     const std::string& tableFolder, int expectedObjects,
                                     const std::map<int32_t, std::string>& mainAddresses)
{
    Expected expected;
    expected.objects = expectedObjects;
    expected.mainAddresses = mainAddresses;
    return Differences(screen, olderFile, tableFolder, expected);
}

std::vector<std::string> Differences(const ScreenFileRequest& screen, const std::string& olderFile,
                                     const std::string& tableFolder, const Expected& expected)
{
    const int expectedObjects = expected.objects;
    std::vector<std::string> found;
    ScreenFileRequest older;
    ScreenFileRequest current;
    const bool olderLoaded = Load(SLOT_SERIALIZER, kVersionSerializer, screen, olderFile, older);
    const bool currentLoaded =
        Load(SLOT_CURRENT_SERIALIZER, 0, screen, std::string(static_cast<LPCSTR>(screen.m_FilePath)), current);
    if (!olderLoaded)
        found.push_back("unreadable " + olderFile);
    if (!currentLoaded)
        found.push_back("unreadable " + std::string(static_cast<LPCSTR>(screen.m_FilePath)));
    if (olderLoaded && expectedObjects >= 0 && older.m_Objects.GetObjectCount() != expectedObjects)
        found.push_back("objects of the older file " + std::to_string(older.m_Objects.GetObjectCount()) + ", generated " +
                        std::to_string(expectedObjects));
    if (olderLoaded && currentLoaded)
    {
        CompareObjects(older, current, expected, found);
        if (!tableFolder.empty())
            CompareTextTables(older, current, tableFolder, found);
    }
    Release(older);
    Release(current);
    return found;
}
} // namespace ConvertedScreenFields
