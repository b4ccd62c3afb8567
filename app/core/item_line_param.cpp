#include "app/core/item_line_param.h"

namespace halvo::core::Helper {
namespace {

constexpr int kMarkerCount = 8;
constexpr int kColorCount = static_cast<int>(CItemLineParam::m_ColorsArray.size());
constexpr int kLooksPerStyle = kMarkerCount * kColorCount;  // 112
constexpr int kLookCount = 5 * kLooksPerStyle;              // 560

}  // namespace

bool CItemLineParam::initialize(int index) {
    if (index < 0) index = 0;
    const bool firstRound = index < kLookCount;
    const int k = firstRound ? index : index - kLookCount;
    const auto style = static_cast<unsigned>(k / kLooksPerStyle);
    const auto marker = static_cast<unsigned>((k % kLooksPerStyle) / kColorCount);
    const unsigned thickness = firstRound ? 2u : 3u;
    m_bits = marker * 65536u + thickness * 256u + style;
    m_color = m_ColorsArray[static_cast<std::size_t>(k % kColorCount)];
    return true;
}

}  // namespace halvo::core::Helper
