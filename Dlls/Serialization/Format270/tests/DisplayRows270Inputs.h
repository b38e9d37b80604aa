// The format-2.70 rows of the record-kind harness for the alarm log, the bar graph, the calendar, the
// inputs and the numeric display: each mode, screen and count variant with the bytes its layout table
// gives.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "FormatProfile.h"
#include "RecordKindHarness.h"

namespace DisplayRows270Inputs
{
std::vector<RecordKindRow> Rows();

// A part of its golden over a profile's factory, saved from the editor's record the design double lays
// out and numbered as the first part, on a base or a library screen; what the golden leaves out reads
// back as the record held it. The older formats whose parts share the 2.70 layouts make their rows so.
template <class Stored, class Editor>
RecordKindRow GoldenPartRow(const std::string& name, const FormatProfile& profile, int32_t typeCode,
                            int32_t screenKind, void (*fill)(Editor&, DeviceManagerDouble&),
                            std::function<std::string()> golden, void (*check)(const Editor& given, Editor& back))
{
    using namespace RecordKindHarness;
    RecordKindRow row{name, &profile, typeCode, screenKind, IsRecordClass<Stored>, IsEditorClass<Editor>};
    row.setUp = [](RecordKindServices& services) {
        services.services.m_colourTexts = {{3, "003"}, {5, "005"}, {7, "007"}};
    };
    row.fillEditor = FillEditor<Editor>([fill](RecordKindServices& services, Editor& editor)
                                        { fill(editor, services.devices); });
    row.fillRecord = FillRecord<Stored>(
        [](Stored& stored)
        {
            stored.m_PartHeader.m_Head.m_Number = 1;
            stored.m_Head.m_Head.m_Number = 1;
        });
    row.expectedBytes = std::move(golden);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.checkBack = CheckBack<Editor>([check](RecordKindServices&, const Editor& given, Editor& back)
                                      { check(given, back); });
    // the part's numbers come from a document, which a lone save from the editor's record does not give
    row.storesBackAlike = false;
    return row;
}
} // namespace DisplayRows270Inputs
