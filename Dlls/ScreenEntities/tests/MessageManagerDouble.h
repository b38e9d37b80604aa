// The message manager in SLOT_MESSAGE_MANAGER: answers the message request with a copy of the texts
// and fonts the test keeps by number (an unknown number answers 0 and leaves the record alone), counts
// the object references taken and given back (refusing the numbers the test names, renumbering as the
// test says), hands its messages out as a table of one language and takes changed ones back, and
// answers the message browser's pick with the test's answer and number.
#pragma once
#include <cstdint>
#include <map>
#include <set>

#include "Records/Messages/TextFontRecord.h"
#include "SlotDouble.h"

class MessageManagerDouble : public SlotDouble
{
public:
    explicit MessageManagerDouble(ComponentSlotTable& table);

    // A message in a panel font.
    void AddMessage(int32_t number, const char* text, int32_t fontNumber, COLORREF colour);
    // A message with a Windows font of its own.
    void AddMessageWithFont(int32_t number, const char* text, COLORREF colour, const MessageFont& font);
    const TextFontRecord* Message(int32_t number) const;

    // references
    void RefuseAdd(int32_t number) { m_refusedAdds.insert(number); }
    void RefuseRelease(int32_t number) { m_refusedReleases.insert(number); }
    void Renumber(int32_t from, int32_t to) { m_renumbered[from] = to; }
    int References(int32_t number) const;

    // the browser's pick: the answer and the number it chooses; the number it was offered
    void SetPick(LRESULT answer, int32_t chosen)
    {
        m_pickAnswer = answer;
        m_pickNumber = chosen;
    }
    int32_t OfferedNumber() const { return m_offered; }
    int Imports() const { return m_imports; }
    int Stores() const { return m_stores; }

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT AddReference(int32_t number, LPARAM record);
    LRESULT ReleaseReference(int32_t number);
    LRESULT Pick(LPARAM request);
    LRESULT ExportTable(LPARAM list) const;
    LRESULT ImportTable(LPARAM list);
    LRESULT Metrics(int32_t number, LPARAM metrics) const;

    std::map<int32_t, TextFontRecord> m_messages;
    std::map<int32_t, int> m_references;
    std::set<int32_t> m_refusedAdds;
    std::set<int32_t> m_refusedReleases;
    std::map<int32_t, int32_t> m_renumbered;
    LRESULT m_pickAnswer = 0;
    int32_t m_pickNumber = 0;
    int32_t m_offered = 0;
    int m_imports = 0;
    int m_stores = 0;
};
