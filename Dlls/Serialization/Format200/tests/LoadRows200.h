// A harness row of a format-2.00 record kind (RecordKindHarness): loaded from the layout table's bytes
// through the 2.00 profile, never stored, its size the layout's.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Format200/Serializer200Builds.h"
#include "RecordKindHarness.h"
#include "Records/PartBases/CFileRecord.h"

template <class Stored, class Editor>
RecordKindRow LoadRow200(const std::string& name, int32_t typeCode, std::string bytes, uint32_t layoutSize)
{
    RecordKindRow row{"Format200_" + name,
                      &ser200::kBrax200Profile,
                      typeCode,
                      0,
                      RecordKindHarness::IsRecordClass<Stored>,
                      RecordKindHarness::IsEditorClass<Editor>};
    row.loadsOnly = true;
    row.expectedBytes = [bytes] { return bytes; };
    row.expectedSize = layoutSize;
    // the document makes the editor record of the kind code the loaded record tells
    row.checkLoaded = [typeCode](const CFileRecord& loaded, const std::string&)
    { EXPECT_EQ(typeCode, loaded.GetKindCode()); };
    return row;
}

// The row with a check of the editor record its load fills: its type code and what the branch decides.
template <class Stored, class Editor>
RecordKindRow CheckedLoadRow200(const std::string& name, int32_t typeCode, const std::string& bytes, uint32_t size,
                                std::function<void(Editor&)> check)
{
    RecordKindRow row = LoadRow200<Stored, Editor>(name, typeCode, bytes, size);
    row.checkBack = RecordKindHarness::CheckBack<Editor>(
        [typeCode, check](RecordKindServices&, const Editor&, Editor& back)
        {
            EXPECT_EQ(typeCode, back.m_TypeCode);
            check(back);
        });
    return row;
}

// A text's length less its remainder by 4, as the layouts count their padded texts.
inline uint32_t Trunc4(const std::string& text)
{
    return static_cast<uint32_t>(text.size() - text.size() % 4);
}
