#include "calc/models/property_call.h"

#include "calc/properties/water_steam_prop.h"

namespace halvo::models {

PropertyState waterSteam(const PropertyInput& input, std::int32_t unit) {
    PropertyState state;
    state.P = input.P;
    state.T = input.T;
    state.S = input.S;
    double dryness = 0.0, gibbs = 0.0, helmholtz = 0.0, energy = 0.0, cp = 0.0, cv = 0.0, sound = 0.0;
    double conductivity = 0.0, tension = 0.0;
    int ierr = 0;
    const int itrans = input.transport ? 1 : 0;
    const int iunit = unit;
    properties::WATERSTEAMPROP(input.phase, input.icode, dryness, state.P, state.T, gibbs, helmholtz, state.V,
                               energy, state.S, state.H, cp, cv, sound, itrans, state.VISC, conductivity, tension,
                               ierr, iunit);
    state.IERR = ierr;
    return state;
}

}  // namespace halvo::models
