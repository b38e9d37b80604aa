/*
 * Starts the settings with a zeroed font and copies them field by field.
 */
#include "Records/Scripts/ScriptEditorSettings.h"

#include <cstring>

ScriptEditorSettings::ScriptEditorSettings()
{
    // LOGFONTA has no member initializers, so without this its fields would hold indeterminate
    // values.
    std::memset(&m_EditorFont, 0, sizeof m_EditorFont);
}

ScriptEditorSettings::~ScriptEditorSettings() = default;

ScriptEditorSettings& ScriptEditorSettings::Assign(const ScriptEditorSettings& source)
{
    if (&source == this)
        return *this;
    // Copy construction and assignment both end in this list, so a field added to the class must
    // be added here too.
    m_LineLengthLimit = source.m_LineLengthLimit;
    m_LineCountLimit = source.m_LineCountLimit;
    m_EditorFont = source.m_EditorFont;
    m_TabWidth = source.m_TabWidth;
    m_CommentColour = source.m_CommentColour;
    m_KeywordColour = source.m_KeywordColour;
    m_BracketColour = source.m_BracketColour;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    return *this;
}
