/*
 * Copies a layout's seven words and its item map member by member; assigning an object to itself
 * changes nothing.
 */
#include "Records/ScreenObjects/ObjectLayoutState.h"

ObjectLayoutState::ObjectLayoutState(const ObjectLayoutState& source)
    : m_Words(source.m_Words), m_Items(source.m_Items)
{
}

ObjectLayoutState::~ObjectLayoutState() = default;

ObjectLayoutState& ObjectLayoutState::operator=(const ObjectLayoutState& source)
{
    if (&source != this)
    {
        m_Words = source.m_Words;
        m_Items = source.m_Items;
    }
    return *this;
}
