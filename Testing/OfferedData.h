// A data object that a test makes, as another program's drag or clipboard would offer it: one block
// under one clipboard format, read through a COleDataObject. Drops are fed with these, since the
// platform's drag loop runs a loop of its own.
#pragma once
#include <string>

#include "COleDataObject.h"
#include "COleDataSource.h"

// A moveable block of exactly the bytes; the caller (or the data source it is cached in) owns it.
HGLOBAL GlobalBlockOf(const std::string& bytes);
std::string BytesOfGlobalBlock(HGLOBAL block);

class OfferedData
{
public:
    // The source takes the block.
    OfferedData(CLIPFORMAT format, HGLOBAL block);
    OfferedData(CLIPFORMAT format, const std::string& bytes) : OfferedData(format, GlobalBlockOf(bytes)) {}
    ~OfferedData();
    OfferedData(const OfferedData&) = delete;
    OfferedData& operator=(const OfferedData&) = delete;

    COleDataObject* Data() { return &m_data; }

private:
    COleDataSource* m_source;
    COleDataObject m_data;
};
