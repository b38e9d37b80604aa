// The script editor's settings as the project database keeps them: the line limits it enforces, its
// font, the tab width and the colours of comments, keywords and bracketed text. The record of dialog
// code 78 (the format options), filled and stored through the project database (1128, 1134).
#pragma once
#include <windows.h>

#include <cstdint>

class ScriptEditorSettings
{
public:
    // construction
    ScriptEditorSettings();
    ScriptEditorSettings(const ScriptEditorSettings& source) : ScriptEditorSettings() { Assign(source); }
    ScriptEditorSettings& operator=(const ScriptEditorSettings& source) { return Assign(source); }
    virtual ~ScriptEditorSettings();

    // operations
    virtual ScriptEditorSettings& Assign(const ScriptEditorSettings& source);

    // attributes
    int32_t m_LineCountLimit = 0;
    int32_t m_LineLengthLimit = 0;
    LOGFONTA m_EditorFont;
    int32_t m_TabWidth = 4;
    COLORREF m_CommentColour = 0x008000;
    COLORREF m_KeywordColour = 0xFF0000;
    COLORREF m_BracketColour = 0x0000FF;
    uint32_t m_field8 = 0;
    uint32_t m_field9 = 0;
};
