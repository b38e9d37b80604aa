#include "LibraryObjectKinds.h"

#include "CCompositeEntity.h"
#include "CScreenEntity.h"
#include "FigureFactory.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
template <int32_t Code> CScreenEntity* NewFigure()
{
    return CreateFigure(Code, CREATION_PLACED, nullptr);
}

template <int32_t Code> CScreenEntity* FigureFromRecord(int32_t creationMode, DataRecord* record)
{
    return CreateFigure(Code, creationMode, record);
}

// The popup-screen marker exists only with the record of its popup screen and owner.
CScreenEntity* CompositeFromRecord(int32_t creationMode, DataRecord* record)
{
    const auto* child = dynamic_cast<const ChildObjectRecord*>(record);
    return child != nullptr ? new CCompositeEntity(creationMode, *child) : nullptr;
}

template <int32_t Code> ScreenObjectKind FigureKind()
{
    return {Code, &NewFigure<Code>, &FigureFromRecord<Code>};
}
} // namespace

std::vector<ScreenObjectKind> LibraryObjectKinds()
{
    // The drawing figures and the popup-screen marker; the parts enter as their classes are built,
    // until then their codes make nothing.
    std::vector<ScreenObjectKind> kinds = {FigureKind<0>(), FigureKind<1>(),  FigureKind<2>(),  FigureKind<3>(),
                                           FigureKind<4>(), FigureKind<5>(),  FigureKind<6>(),  FigureKind<7>(),
                                           FigureKind<8>(), FigureKind<9>(),  FigureKind<10>(), FigureKind<11>(),
                                           FigureKind<12>(), FigureKind<13>(), FigureKind<14>()};
    kinds.push_back({TYPE_POPUP_MARKER, nullptr, &CompositeFromRecord});
    return kinds;
}
