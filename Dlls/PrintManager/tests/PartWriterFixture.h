// The fixture of the part writers' tests: the report fixture with a device-manager double that names
// address handle h "A<h>" (and does not know handle 99), and short builders of expected calls.
#pragma once

#include <string>
#include <vector>

#include "ReportFixture.h"

using CallList = std::vector<std::string>;

// PrintTextIdValue(id,"value",column)
std::string Row(int textId, const std::string& value, int column);
// PrintTextIdValue(id,"T<text>",column): a row whose value is a report text.
std::string TextRow(int textId, int valueTextId, int column);
// PrintTextIdLine(id,0)
std::string Heading(int textId);
// The frame's opening: the title, a rule, the table.
CallList Frame(int titleTextId);
CallList Joined(std::initializer_list<CallList> parts);
// The calls before the first one that starts with the prefix (all when none does).
CallList Before(const CallList& calls, const std::string& prefix);
// The calls from the first one that starts with the prefix (none when none does).
CallList From(const CallList& calls, const std::string& prefix);

class PartWriterFixture : public ReportFixture
{
protected:
    PartWriterFixture();

    RecordingWindow m_devices;
};
