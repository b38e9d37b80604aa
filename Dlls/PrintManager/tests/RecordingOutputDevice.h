// An output device that writes nothing and lists every call with its arguments, one text per call
// ("PrintTextIdValue(3195,\"10,20\",0)"), so a writer's output is checked as a table of expected calls.
#pragma once

#include <string>
#include <vector>

#include "COutputDevice.h"

class RecordingOutputDevice : public COutputDevice
{
public:
    // attributes
    const std::vector<std::string>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }
    // What GetFontHeight answers.
    void SetFontHeight(int height) { m_FontHeight = height; }

    // operations
    int BeginDocument(PrintSettings* settings) override;
    int EndDocument() override;
    int PrintTextIdValueInFont(int textId, const CString& value, LOGFONTA font, int column) override;
    int PrintTextIdValueInFace(int textId, const CString& value, const CString& faceName, int column,
                               int charset) override;
    int PrintLabelValueInFace(const CString& label, const CString& value, const CString& faceName, int column,
                              int charset) override;
    int PrintTextIdValue(int textId, const CString& value, int column) override;
    int PrintLabelValue(const CString& label, const CString& value, int column) override;
    int PrintTextIdLine(int textId, int indent) override;
    int PrintTextLine(const CString& text, int indent) override;
    int DrawPicture(HBITMAP bitmap, float zoom, int alignment) override;
    int DrawBitmap(HBITMAP bitmap, CDC* source, const SIZE* bitmapSize, const SIZE* drawSize,
                   int alignment) override;
    int DrawRule(int kind) override;
    int BeginTable() override;
    int EndTable() override;
    int GetFontHeight() override;
    int NewLines(int count) override;
    int NewPage() override;

    // What BeginDocument answers (1 unless a test says otherwise).
    static int s_beginAnswer;
    // What EndDocument answers (1 unless a test says otherwise).
    static int s_endAnswer;
    // Every call of every recording device, so a job's calls outlive the device it destroyed.
    static std::vector<std::string>& Journal();

private:
    void Record(const std::string& call)
    {
        m_calls.push_back(call);
        Journal().push_back(call);
    }

    std::vector<std::string> m_calls;
};

// Quotes a text for a call listing.
std::string Quoted(const CString& text);
