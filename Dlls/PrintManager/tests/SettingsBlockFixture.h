// The print context of the system settings tests: the report fixture with a device-manager double that
// gives address handle h the text "A<h>" (and refuses handle 0), and the calls of one framed block.
#pragma once

#include <string>
#include <vector>

#include "ReportFixture.h"

class SettingsBlockFixture : public ReportFixture
{
protected:
    SettingsBlockFixture();

    // The calls of the block titled titleId after its frame (title, rule, BeginTable) up to its EndTable.
    static std::vector<std::string> Block(int titleId);
    // The calls from the block's title to the end of the journal.
    static std::vector<std::string> From(int titleId);
    static bool Printed(const std::string& call);
    static void ClearJournal();
    // The string resources answer textId with this text, every other report text as before.
    void UseText(int textId, const char* text);

    // The journal text of a row: Row(12, "T100", 1) is PrintTextIdValue(12,"T100",1).
    static std::string Row(int textId, const std::string& value, int column);
    static std::string LabelRow(const std::string& label, const std::string& value, int column);
    static std::string Line(int textId, int indent);
    static std::string T(int textId) { return TextOf(textId); }
    static std::string A(uint32_t handle) { return "A" + std::to_string(handle); }

    RecordingWindow m_devices;
};
