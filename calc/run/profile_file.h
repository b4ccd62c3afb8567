#pragma once
// Writers of the jet profile file: one section per node with a target, the
// jet's section table, the profile of every section and the profile at the
// target, in SI units (excess pressures in Pa).

#include <string_view>

#include "calc/models/jet_grid.h"
#include "calc/models/jet_sections.h"

namespace halvo::run {

// Circular and annular jets. `force` holds the force of each section,
// `targetSection` is NCORE, the section at the target distance.
void WRPLOAX(int unit, std::string_view noderup, int targetSection, const models::JetSections& jet,
             const models::JetArray& force);

// The target sections of the plane jet: coordinate along the axis normal to
// the pipe axis and the profiles across the sheet (NTRG x NRAD grids).
struct PlaneTargetGrid {
    models::JetArray Z_PLN;
    models::SectionGrid W_PLN, P_PLN, T_PLN, WET_PLN;
};

// The plane jet: `jet` holds the half-widths in the radius arrays.
void WRPLOPL(int unit, std::string_view noderup, int targetSection, const models::JetSections& jet,
             const models::JetArray& force, const PlaneTargetGrid& target);

}  // namespace halvo::run
