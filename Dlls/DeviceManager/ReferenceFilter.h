// Decides whether the uses under one usage kind follow an address replacement, by the label the
// browser shows for them: every label (mode 0), one of the names of the request's text (modes 1 and
// 2), one fixed label text (modes 3 to 11), or only an empty label (any other mode).
#pragma once

#include "CString.h"
#include "CStringArray.h"

class ReferenceFilter
{
public:
    // Mode 0 takes every label; with names the label must equal one of them; otherwise the label
    // must equal the one text (ignoring case, an empty one included).
    static ReferenceFilter Everything();
    static ReferenceFilter OneOf(const CStringArray& names);
    static ReferenceFilter Only(const CString& label);

    bool Accepts(const CString& label) const;

private:
    bool m_everything = false;
    CStringArray m_names;
};
