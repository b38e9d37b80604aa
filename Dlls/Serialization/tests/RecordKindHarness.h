// One harness for the record kinds of every format profile: a row names the profile, the type code and
// screen kind, the field values (put into the editor record a save starts from, or into the stored
// record itself), the bytes the layout table gives and what a load gives back. A row's test makes its
// records through the profile's factory and checks the stream both ways (the store gives the bytes,
// the load of the bytes stores them again), the size, a round trip through the editor record, and a
// stream cut short at its start, its middle and its last byte, which the load refuses with an archive
// error. The goldens are the layout tables' bytes, never what our writer wrote.
//   TEST_P(RecordKindRows, ...) { RecordKindHarness::Run(GetParam(), m_services); }
#pragma once
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "RecordingWindow.h"
#include "ScriptCompilerDouble.h"
#include "ServiceDoubles.h"

class CFileRecord;
class ScreenObjectRecord;
struct FormatProfile;

// The components the records ask while they convert: the string resources, the project and its fonts,
// the device manager, the design library and the script compiler; a row that needs the design library
// to answer otherwise scripts the representation window and registers it in the design library's place.
struct RecordKindServices
{
    ServiceDoubles services;
    DeviceManagerDouble devices{services.m_process};
    DesignDoubles designs{services.m_process};
    ScriptCompilerDouble scripts{services.m_process};
    RecordingWindow representation;
};

struct RecordKindRow
{
    std::string name; // the test's name: format, kind, screen
    const FormatProfile* profile;
    int32_t typeCode;
    int32_t screenKind;
    // Whether the factory's records are of the kind's own classes.
    std::function<bool(const CFileRecord&)> isRecordClass;
    std::function<bool(const ScreenObjectRecord&)> isEditorClass;
    // The field values: the services the row needs, then the editor record a save starts from, or the
    // stored record itself.
    std::function<void(RecordKindServices&)> setUp = nullptr;
    std::function<void(RecordKindServices&, ScreenObjectRecord&)> fillEditor = nullptr;
    std::function<void(CFileRecord&)> fillRecord = nullptr;
    std::function<std::string()> expectedBytes = nullptr;
    uint32_t expectedSize = 0; // the size the layout table gives; 0: the bytes' length alone
    // Before the load is given back: the values its document sets on the loaded record, and the values
    // of the editor record that the layout does not store and a load keeps.
    std::function<void(CFileRecord& loaded)> placeLoaded = nullptr;
    std::function<void(ScreenObjectRecord& back)> presetBack = nullptr;
    // What the load gives back, against the editor record the save started from.
    std::function<void(RecordKindServices&, const ScreenObjectRecord& given, ScreenObjectRecord& back)>
        checkBack = nullptr;
    // Whether the record saved from the editor record the load gave back stores the same bytes; a row
    // that fills the stored record itself, with bytes no editor record carries, says no.
    bool storesBackAlike = true;
    // Further checks of the loaded record against the bytes.
    std::function<void(const CFileRecord& loaded, const std::string& bytes)> checkLoaded = nullptr;
    // A kind of a format that is only read (2.60 and older): the row's bytes are loaded, never made
    // by a save, and a store writes nothing; the row fills no editor record and its given one is empty.
    bool loadsOnly = false;
};

// A failing row is named by its name, not by its bytes.
void PrintTo(const RecordKindRow& row, std::ostream* out);

namespace RecordKindHarness
{
void Run(const RecordKindRow& row, RecordKindServices& services);
// The cuts of a stream that a load must refuse: none of it, half of it, all but its last byte.
std::vector<size_t> CutsOf(size_t size);

template <class Record> bool IsRecordClass(const CFileRecord& record)
{
    return dynamic_cast<const Record*>(&record) != nullptr;
}
template <class Editor> bool IsEditorClass(const ScreenObjectRecord& record)
{
    return dynamic_cast<const Editor*>(&record) != nullptr;
}
// A filler or check over the kind's own editor and stored record classes.
template <class Editor>
std::function<void(RecordKindServices&, ScreenObjectRecord&)>
FillEditor(std::function<void(RecordKindServices&, Editor&)> fill)
{
    return [fill](RecordKindServices& services, ScreenObjectRecord& record)
    { fill(services, dynamic_cast<Editor&>(record)); };
}
template <class Record> std::function<void(CFileRecord&)> FillRecord(std::function<void(Record&)> fill)
{
    return [fill](CFileRecord& record) { fill(dynamic_cast<Record&>(record)); };
}
template <class Editor>
std::function<void(RecordKindServices&, const ScreenObjectRecord&, ScreenObjectRecord&)>
CheckBack(std::function<void(RecordKindServices&, const Editor& given, Editor& back)> check)
{
    return [check](RecordKindServices& services, const ScreenObjectRecord& given, ScreenObjectRecord& back)
    { check(services, dynamic_cast<const Editor&>(given), dynamic_cast<Editor&>(back)); };
}
template <class Record> std::function<void(CFileRecord&)> PlaceLoaded(std::function<void(Record&)> place)
{
    return [place](CFileRecord& record) { place(dynamic_cast<Record&>(record)); };
}
template <class Editor>
std::function<void(ScreenObjectRecord&)> PresetBack(std::function<void(Editor&)> preset)
{
    return [preset](ScreenObjectRecord& record) { preset(dynamic_cast<Editor&>(record)); };
}
// The rows' names as test names.
std::string NameOf(const RecordKindRow& row);
} // namespace RecordKindHarness
