// The document of the structure diagram window: the diagram of the current screen (the screens that
// lead to it, those it leads to and its overlay screens), filled by the project manager.
#pragma once
#include <memory>

#include "Screens/CDocumentEx.h"
#include "Records/Screens/StructureDiagramRecord.h"

class CSevaStructureDiagramDoc : public CDocumentEx
{
    DECLARE_DYNCREATE(CSevaStructureDiagramDoc)
public:
    CSevaStructureDiagramDoc() = default;

    // attributes
    // Null until the first screen was loaded.
    StructureDiagramRecord* GetDiagram() const { return m_diagram.get(); }

    // operations
    // Centres the diagram on the screen: the project manager's answer, 1 when the views were rebuilt.
    int LoadScreen(const StructureDiagramEntry& screen);
    // Every entry and the current screen with the record's screen key take its values; overlay
    // screens get their label "number" or "number name" again.
    void UpdateScreen(const ScreenFileRequest& record);

private:
    std::unique_ptr<StructureDiagramRecord> m_diagram;
};
