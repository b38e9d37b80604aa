#include "Records/ScreenObjects/DesignRectList.h"

void DesignRectItem::Clear()
{
    *this = DesignRectItem();
}

void DesignRectItem::Assign(const DesignRectItem& source)
{
    *this = source;
}

DesignRectList::~DesignRectList() = default;

DesignRectList& DesignRectList::CopyFrom(const DesignRectList& source)
{
    return *this = source;
}
