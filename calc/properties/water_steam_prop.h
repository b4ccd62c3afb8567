#pragma once
// The single entry point of the water and steam property library.
//
// PHASE: 0 implicit (the region follows from the inputs), 1 liquid, 2 steam,
// 3 wet steam. ICODE names the given variables (1 T, 2 P, 4 S, 5 H, 6 X; one
// digit: that variable on the saturation line, two digits: the given pair):
// 1, 2, 4, 5, 16, 21, 24, 25, 26, 46, 56. Pressures absolute in Pa,
// temperatures in degC, specific quantities per kg. ITRANS 0 sets VISC and
// COND to 0.0; 1 computes VISC, COND and SIGMA; any other value touches none
// of them. IERR is 0 or the error code; the message block goes to unit IUNIT.
// Outputs that the selected path does not compute keep the caller's values;
// after an error no output may be used.

namespace halvo::properties {

void WATERSTEAMPROP(const int& PHASE, const int& ICODE, double& X, double& P, double& T, double& G,
                    double& F, double& V, double& U, double& S, double& H, double& CP, double& CV,
                    double& W, const int& ITRANS, double& VISC, double& COND, double& SIGMA,
                    int& IERR, const int& IUNIT);

}  // namespace halvo::properties
