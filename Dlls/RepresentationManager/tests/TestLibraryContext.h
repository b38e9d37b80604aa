// The drawing state of the design tests: a library context of the test's own (its current library,
// the extent of the library and of its categories, the series table) and drawing settings, both
// installed for the test and put back afterwards.
#pragma once
#include <map>

#include "CDesignShape.h"
#include "DesignLibraryContext.h"
#include "Records/Editor/EditorViewOptions.h"
#include "SevaRepresentationSeries.h"

class TestLibraryContext : public DesignLibraryContext
{
public:
    TestLibraryContext() : m_previousContext(s_current), m_previousSettings(CDesignShape::s_drawSettings)
    {
        s_current = this;
        CDesignShape::s_drawSettings = &m_settings;
    }
    ~TestLibraryContext() override
    {
        s_current = m_previousContext;
        CDesignShape::s_drawSettings = m_previousSettings;
    }
    const CString* CurrentLibraryName() const override { return &m_name; }
    CString GetDesignGroupName() const override { return m_group; }
    std::pair<int32_t, int32_t> LookupLibraryExtent(const CString&) const override { return m_extent; }
    SIZE LibraryCategorySize(const CString&, uint16_t code) const override
    {
        auto found = m_categorySizes.find(code);
        return found != m_categorySizes.end() ? found->second : SIZE{0, 0};
    }
    const RepresentationSeries& Series() const override { return *m_series; }

    CString m_name = "CBTN_VWQ4";
    CString m_group = "Default";
    std::pair<int32_t, int32_t> m_extent = {20, 10};
    std::map<uint16_t, SIZE> m_categorySizes;
    const RepresentationSeries* m_series = &SevaRepresentationSeries();
    EditorViewOptions m_settings;

private:
    DesignLibraryContext* m_previousContext;
    EditorViewOptions* m_previousSettings;
};
