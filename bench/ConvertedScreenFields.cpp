#include "ConvertedScreenFields.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "Contracts/ProjectManager/CsvOptions.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ConversionFieldRules.h"
#include "EditorRecordFields.h"
#include "FieldsTheFormatsKeepApart.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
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

// ITEM_GROUP_BEGIN or ITEM_GROUP_END for a group's marker, ITEM_OBJECT for an object.
int MarkerKind(const CObjectGroupList& list, int index)
{
    CObjectGroupItem item(0, 0, CString());
    int kind = ITEM_OBJECT;
    list.GetMarkerKind(index, item, kind);
    return kind;
}

void CompareObjects(const ScreenFileRequest& older, const ScreenFileRequest& current, std::vector<std::string>& found)
{
    const int count = older.m_Objects.GetItemCount();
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
        // The fields the rules keep apart by the 4.10 record alone are taken away one by one; those the
        // two formats keep apart by both records count only when the rest differs otherwise.
        const std::vector<std::string> fields = ConversionFieldRules::Unexplained(
            *a, EditorRecordFields::Differences(*a, *b), ConvertedScreenFields::Rules());
        std::string joined;
        for (const std::string& field : fields)
            joined += field + "; ";
        if (joined == FormatRules410::FieldsTheFormatsKeepApart(*a, *b))
            continue;
        for (const std::string& field : fields)
            found.push_back(place + field);
    }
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
        {
            size_t at = 0;
            while (at < a.size() && at < b.size() && a[at] == b[at])
                ++at;
            found.push_back(place + "differs from byte " + std::to_string(at));
        }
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

const std::vector<ConversionFieldRules::Rule>& Rules()
{
    static const std::vector<ConversionFieldRules::Rule> kRules = [] {
        std::vector<ConversionFieldRules::Rule> rules;
        for (const auto* list : {&ConversionFieldRules::OperationRules()})
            rules.insert(rules.end(), list->begin(), list->end());
        return rules;
    }();
    return kRules;
}

std::vector<std::string> Differences(const ScreenFileRequest& screen, const std::string& olderFile,
                                     const std::string& tableFolder, int expectedObjects)
{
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
        CompareObjects(older, current, found);
        if (!tableFolder.empty())
            CompareTextTables(older, current, tableFolder, found);
    }
    Release(older);
    Release(current);
    return found;
}
} // namespace ConvertedScreenFields
