#include "Records/Editor/GridFrameSettings.h"

GridFrameSettings::GridFrameSettings(const GridFrameSettings& source) : DataRecord()
{
    CopyFrom(source);
}

GridFrameSettings::~GridFrameSettings() = default;

GridFrameSettings& GridFrameSettings::CopyFrom(const GridFrameSettings& source)
{
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_Colour = source.m_Colour;
    return *this;
}

ViewValueRecord::ViewValueRecord(const ViewValueRecord& source) : DataRecord()
{
    CopyFrom(source);
}

ViewValueRecord::~ViewValueRecord() = default;

ViewValueRecord& ViewValueRecord::CopyFrom(const ViewValueRecord& source)
{
    m_Values = source.m_Values;
    return *this;
}

MainFrameValueRecord::MainFrameValueRecord(const MainFrameValueRecord& source)
{
    CopyFrom(source);
}

MainFrameValueRecord::~MainFrameValueRecord() = default;

MainFrameValueRecord& MainFrameValueRecord::CopyFrom(const MainFrameValueRecord& source)
{
    m_Values = source.m_Values;
    return *this;
}
