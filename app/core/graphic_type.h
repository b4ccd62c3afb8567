#pragma once
// The kind of a result curve: at once the index of a node's curve, of the
// chart tab and of the results file's plot section.

namespace halvo::core {

enum GraphicType : int {
    GT_THRUST_TRANSIENT = 0,  // PlotTran
    GT_JET_SHAPE = 1,         // PlotShape
    GT_JET_PRESSURE = 2,      // PlotPres
    GT_JET_TEMPERATURE = 3,   // PlotTemp
    GT_JET_WETNESS = 4,       // PlotWetn
};

inline constexpr int kGraphicTypeCount = 5;

}  // namespace halvo::core
