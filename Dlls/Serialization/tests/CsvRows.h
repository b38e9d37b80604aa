// One CSV row for the block tests: written by the blocks, or given as text, with a reader on it.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CCsvFile.h"
#include "TempFolder.h"

namespace CsvRows
{
inline void Write(TempFolder& folder, const std::function<void(CCsvFile&)>& write, CCsvFile& reader)
{
    const std::string path = folder.File("row.csv");
    {
        CCsvFile writer;
        writer.SetSeparator(",");
        ASSERT_TRUE(writer.OpenForWrite(path.c_str()));
        write(writer);
        writer.WriteLineEnd();
    }
    reader.SetSeparator(",");
    ASSERT_TRUE(reader.OpenForRead(path.c_str()));
}

inline void Load(TempFolder& folder, const std::string& row, CCsvFile& reader)
{
    reader.SetSeparator(",");
    ASSERT_TRUE(reader.OpenForRead(folder.Write("in.csv", row + "\r\n").c_str()));
}
} // namespace CsvRows
