#include "ColumnMenuButton.h"

ColumnMenuButton::ColumnMenuButton(int controlId, int menuId, const CUIntArray& bitmapIds, CWnd* owner)
    : m_ControlId(controlId), m_MenuId(menuId), m_BitmapIds(bitmapIds), m_Owner(owner)
{
}

ColumnMenuButton::ColumnMenuButton(int controlId, int menuId, CWnd* owner)
    : m_ControlId(controlId), m_MenuId(menuId), m_Owner(owner)
{
}

ColumnMenuButton::ColumnMenuButton(const ColumnMenuButton& other)
    : m_ControlId(other.m_ControlId), m_MenuId(other.m_MenuId), m_BitmapIds(other.m_BitmapIds),
      m_Owner(other.m_Owner)
{
}

ColumnMenuButton& ColumnMenuButton::operator=(const ColumnMenuButton& other)
{
    m_ControlId = other.m_ControlId;
    m_MenuId = other.m_MenuId;
    m_BitmapIds = other.m_BitmapIds;
    m_Owner = other.m_Owner;
    return *this;
}
