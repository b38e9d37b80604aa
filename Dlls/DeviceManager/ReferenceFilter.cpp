/*
 * Builds a filter through one of three factories and tests labels against it: the
 * accept-everything flag is looked at first, then the name list, so a filter left at its defaults
 * accepts nothing.
 */
#include "ReferenceFilter.h"

ReferenceFilter ReferenceFilter::Everything()
{
    ReferenceFilter filter;
    filter.m_everything = true;
    return filter;
}

ReferenceFilter ReferenceFilter::OneOf(const CStringArray& names)
{
    ReferenceFilter filter;
    filter.m_names = names;
    return filter;
}

ReferenceFilter ReferenceFilter::Only(const CString& label)
{
    ReferenceFilter filter;
    filter.m_names.Add(label);
    return filter;
}

bool ReferenceFilter::Accepts(const CString& label) const
{
    if (m_everything)
        return true;
    for (int i = 0; i < m_names.GetSize(); ++i)
    {
        if (label.CompareNoCase(m_names[i]) == 0)
            return true;
    }
    return false;
}
