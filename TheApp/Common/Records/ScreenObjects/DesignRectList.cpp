#include "Records/ScreenObjects/DesignRectList.h"

void DesignRectItem::Clear()
{
    *this = DesignRectItem();
}

void DesignRectItem::Assign(const DesignRectItem& source)
{
    *this = source;
}

DesignRectList::DesignRectList(const DesignRectList& source) : DataRecord()
{
    CopyFrom(source);
}

DesignRectList::~DesignRectList() = default;

DesignRectList& DesignRectList::CopyFrom(const DesignRectList& source)
{
    if (&source == this)
        return *this;
    m_Items.SetSize(source.m_Items.GetSize());
    for (int i = 0; i < source.m_Items.GetSize(); ++i)
        m_Items[i].Assign(source.m_Items[i]);
    return *this;
}
