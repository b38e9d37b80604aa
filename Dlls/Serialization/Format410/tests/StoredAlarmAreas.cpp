#include "StoredAlarmAreas.h"

#include <cstring>
#include <memory>

#include "CArchive.h"
#include "CArchiveException.h"
#include "CFile.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/Alarms/CAlarmListDisplayFileRecord.h"
#include "Records/Alarms/CAlarmLogFileRecord.h"
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CPrintCommandFileRecord.h"
#include "Records/ChartsAndGraphs/CMeterFileRecord.h"
#include "Records/InputsAndDisplays/CPotentioMeterFileRecord.h"
#include "Records/LampsAndSwitches/CSelectorSwitchFileRecord.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace StoredAlarmAreas
{
namespace
{
// The header's double word at byte 36 is the part index's offset, the one at byte 44 the offset after
// the index's end mark.
constexpr size_t kIndexOffsetAt = 36;
constexpr size_t kAfterIndexAt = 44;

template <class Value> bool Peek(const std::string& bytes, size_t at, Value& value)
{
    if (at > bytes.size() || bytes.size() - at < sizeof value)
        return false;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return true;
}

// Every format's alarm records derive from the landed ones, whose blocks they read.
template <class Record> Part AreasOf(const CFileRecord& loaded, int32_t typeCode)
{
    const auto& record = static_cast<const Record&>(loaded);
    return {typeCode, record.m_Display.m_ListArea[2], record.m_Display.m_ListArea[3],
            record.m_Anchor[0] + record.m_Design.m_Width - 1,
            record.m_Anchor[1] + record.m_Design.m_Height - 1};
}

constexpr int32_t kPotentiometer = 506;

// The meter tests the far corner of its text area, the potentiometer that of its main area, the selector
// switch that of its face; the editor has the rectangle each gives it.
Part MeterAreas(const CFileRecord& loaded)
{
    const auto& meter = static_cast<const CMeterFileRecord&>(loaded);
    return {TYPE_METER, meter.m_TextArea.m_Area[2], meter.m_TextArea.m_Area[3],
            meter.m_Anchor[0] + meter.m_Design.m_Width - 1, meter.m_Anchor[1] + meter.m_Design.m_Height - 1};
}

Part PotentiometerAreas(const CFileRecord& loaded)
{
    const auto& potentiometer = static_cast<const CPotentioMeterFileRecord&>(loaded);
    PotentioMeterRecord extent;
    potentiometer.RectangleToEditor(extent);
    return {kPotentiometer, potentiometer.m_Anchor[0] + potentiometer.m_Face.m_Right,
            potentiometer.m_Anchor[1] + potentiometer.m_Face.m_Bottom, extent.m_EndPoint.x, extent.m_EndPoint.y};
}

Part SelectorAreas(const CFileRecord& loaded)
{
    const auto& selector = static_cast<const CSelectorSwitchFileRecord&>(loaded);
    SelectorSwitchRecord extent;
    selector.RectangleToEditor(extent);
    const SelectorTailBlock& tail = selector.m_Tail;
    return {TYPE_SELECTOR_SWITCH, selector.m_Anchor[0] + tail.m_FaceLeft + tail.m_FaceWidth - 1,
            selector.m_Anchor[1] + tail.m_FaceTop + tail.m_FaceHeight - 1, extent.m_EndPoint.x, extent.m_EndPoint.y};
}

// A print button has the editor's rectangle of its button's size at its anchor, a print command one of
// 20 x 20; neither record tests it in a rebuild.
Part PrintPartAreas(const CFileRecord& loaded, int32_t typeCode, int32_t width, int32_t height)
{
    const auto& part = static_cast<const CPartFileRecord&>(loaded);
    const int32_t right = part.m_Anchor[0] + width, bottom = part.m_Anchor[1] + height;
    return {typeCode, right, bottom, right, bottom, false};
}

Part PrintButtonAreas(const CFileRecord& loaded)
{
    const auto& button = static_cast<const CButtonFileRecord&>(loaded);
    return PrintPartAreas(loaded, TYPE_PRINT_BUTTON, button.m_ButtonGeometry.m_Width, button.m_ButtonGeometry.m_Height);
}

Part PrintCommandAreas(const CFileRecord& loaded)
{
    constexpr int32_t kSize = CPrintCommandFileRecord::kCommandSize;
    return PrintPartAreas(loaded, TYPE_PRINT_COMMAND, kSize, kSize);
}

// The areas of the kinds a rebuild does not test by their extent, none for another kind.
Part (*AreasOfKind(int32_t typeCode))(const CFileRecord&)
{
    switch (typeCode)
    {
    case TYPE_ALARM_LIST_DISPLAY:
        return [](const CFileRecord& record) { return AreasOf<CAlarmListDisplayFileRecord>(record, TYPE_ALARM_LIST_DISPLAY); };
    case TYPE_ALARM_LOG:
        return [](const CFileRecord& record) { return AreasOf<CAlarmLogFileRecord>(record, TYPE_ALARM_LOG); };
    case TYPE_METER:
        return &MeterAreas;
    case kPotentiometer:
        return &PotentiometerAreas;
    case TYPE_SELECTOR_SWITCH:
        return &SelectorAreas;
    case TYPE_PRINT_BUTTON:
        return &PrintButtonAreas;
    case TYPE_PRINT_COMMAND:
        return &PrintCommandAreas;
    default:
        return nullptr;
    }
}

std::string FileBytes(CFile& file)
{
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    if (!bytes.empty() && file.Read(&bytes[0], static_cast<UINT>(bytes.size())) != bytes.size())
        return std::string();
    return bytes;
}

// The record the entry names, read from its place in the file; false when it does not read.
bool ReadRecord(CFile& file, const ObjectIndexEntry& entry, CFileRecord& record)
{
    try
    {
        file.Seek(static_cast<LONG>(entry.m_Family.m_Position), CFile::begin);
        CArchive archive(&file, CArchive::load);
        record.Serialize(archive);
    }
    catch (CArchiveException* error)
    {
        error->Delete();
        return false;
    }
    static_cast<CPartFileRecord&>(record).SetAnchorPair(entry);
    return true;
}

// Each part index entry of the file's bytes with its type code, in index order, until visit answers
// false; false when the index does not read or a visit failed.
template <class Visit> bool WalkIndex(const std::string& bytes, const IndexLayout& layout, Visit visit)
{
    uint32_t first = 0, after = 0;
    if (!Peek(bytes, kIndexOffsetAt, first) || !Peek(bytes, kAfterIndexAt, after) ||
        after < first + layout.endMarkSize || after > bytes.size())
        return false;
    for (uint32_t at = first; at + sizeof(ObjectIndexEntry) <= after - layout.endMarkSize;
         at += sizeof(ObjectIndexEntry))
    {
        ObjectIndexEntry entry;
        uint8_t headLength = 0;
        uint8_t kindPart[3] = {};
        if (!Peek(bytes, at, entry) || !Peek(bytes, entry.m_Class.m_Position, headLength) ||
            !Peek(bytes, entry.m_Class.m_Position + headLength, kindPart))
            return false;
        const int32_t typeCode = layout.typeCode(entry.m_Family.m_Category, entry.m_Class.m_Category, kindPart);
        if (!visit(entry, typeCode))
            return false;
    }
    return true;
}
} // namespace

bool Read(const std::string& path, std::vector<Part>& parts)
{
    return Read(path, parts, ser410::CRecordFactory::Format410());
}

bool Read(const std::string& path, std::vector<Part>& parts, const ::CRecordFactory& records,
          const IndexLayout& layout)
{
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead))
        return false;
    return WalkIndex(FileBytes(file), layout,
                     [&](const ObjectIndexEntry& entry, int32_t typeCode)
                     {
                         const auto areas = AreasOfKind(typeCode);
                         if (areas == nullptr)
                             return true;
                         std::unique_ptr<CFileRecord> record(records.CreateRecord(typeCode, 0));
                         if (record == nullptr || !ReadRecord(file, entry, *record))
                             return false;
                         parts.push_back(areas(*record));
                         return true;
                     });
}

bool ReadKinds(const std::string& path, std::vector<int32_t>& kinds, const IndexLayout& layout)
{
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead))
        return false;
    return WalkIndex(FileBytes(file), layout,
                     [&](const ObjectIndexEntry&, int32_t typeCode)
                     {
                         kinds.push_back(typeCode);
                         return true;
                     });
}
} // namespace StoredAlarmAreas
