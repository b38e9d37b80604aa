// A record of a build's own class for a type code, made by its profile's factory (and so told the
// profile); null, with a failure, when the factory makes none of that class.
#pragma once
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "FormatProfile.h"
#include "Records/PartBases/CFileRecord.h"

namespace ProfileRecords
{
template <class Record> std::unique_ptr<Record> Made(const FormatProfile& profile, int32_t typeCode)
{
    std::unique_ptr<CFileRecord> record(profile.records.makeRecord(typeCode, 0));
    auto* made = dynamic_cast<Record*>(record.get());
    EXPECT_NE(nullptr, made) << profile.version << " " << typeCode;
    if (made != nullptr)
        record.release();
    return std::unique_ptr<Record>(made);
}
} // namespace ProfileRecords
