#include "calc/numkit/sort.h"

#include <algorithm>
#include <cmath>

#include "calc/numkit/kit_status.h"

namespace halvo::numkit {

void DSVRGN(int n, std::span<const double> ra, std::span<double> rb) {
    const auto size = static_cast<std::size_t>(n);
    if (n < 0 || ra.size() < size || rb.size() < size) {
        setLastStatus({kTerminal, 1});
        return;
    }
    if (ra.data() != rb.data()) std::copy_n(ra.begin(), size, rb.begin());
    // NaN compares false with everything; ordering it last keeps the comparison a strict
    // weak order, as std::sort requires.
    std::sort(rb.begin(), rb.begin() + n, [](double a, double b) {
        if (std::isnan(a)) return false;
        if (std::isnan(b)) return true;
        return a < b;
    });
    setLastStatus({});
}

}  // namespace halvo::numkit
