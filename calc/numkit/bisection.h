#pragma once
// Bisection of a bracket around the one point where a falling function
// crosses a level.

namespace halvo::numkit {

// The ends of a bracket: the function lies above the level at `below` and
// at or under it at `above`.
struct Bracket {
    double below;
    double above;
};

// Halves `bracket` until no double lies between its ends, at most 64 times
// (which leaves any bracket of doubles at the rounding of its crossing),
// keeping `falling` above `level` at the lower end and at or under it at
// the upper end.
template <class Function>
Bracket bisectFalling(const Function& falling, double level, Bracket bracket) {
    constexpr int kHalvings = 64;
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = 0.5 * (bracket.below + bracket.above);
        if (middle <= bracket.below || middle >= bracket.above) break;
        (falling(middle) > level ? bracket.below : bracket.above) = middle;
    }
    return bracket;
}

}  // namespace halvo::numkit
