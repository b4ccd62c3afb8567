#pragma once
// The line appearance of a node's curves: style, thickness and marker packed
// in one word, a colour and the antialiasing flag.

#include <array>
#include <cstdint>

namespace halvo::core {

// A colour as 0x00BBGGRR, the form stored in project files.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) | (static_cast<COLORREF>(blue) << 16);
}

namespace Helper {

class CItemLineParam {
public:
    // The automatic colours, in the order the automatic line look uses them.
    static constexpr std::array<COLORREF, 14> m_ColorsArray{
        RGB(255, 0, 0),   RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(145, 0, 185), RGB(255, 185, 0),
        RGB(0, 185, 145), RGB(120, 0, 0),   RGB(0, 120, 0),   RGB(0, 0, 120),   RGB(64, 0, 128),
        RGB(128, 64, 0),  RGB(0, 128, 108), RGB(200, 200, 0), RGB(255, 0, 128)};

    CItemLineParam() = default;
    CItemLineParam(const CItemLineParam&) = default;
    CItemLineParam& operator=(const CItemLineParam&) = default;
    virtual ~CItemLineParam() = default;

    // Bits 0-3 of the word.
    unsigned style() const { return m_bits & 0xFu; }
    // Bits 8-11.
    unsigned thickness() const { return (m_bits >> 8) & 0xFu; }
    // Bits 16-31.
    unsigned marker() const { return m_bits >> 16; }
    COLORREF color() const { return m_color; }
    bool isAntialias() const { return m_antialias; }
    std::uint32_t bitsDescriptionStyles() const { return m_bits; }

    // The field setters replace their whole field (bits 0-7, 8-15, 16-31);
    // the argument is expected to fit it.
    void setStyle(unsigned style) { m_bits = (m_bits & ~0xFFu) | (style & 0xFFu); }
    void setThickness(unsigned thickness) { m_bits = (m_bits & ~0xFF00u) | ((thickness & 0xFFu) << 8); }
    void setMarker(unsigned marker) { m_bits = (m_bits & 0xFFFFu) | (marker << 16); }
    void setColor(COLORREF color) { m_color = color; }
    void setAntialias(bool antialias) { m_antialias = antialias; }
    void setBitsDescriptionStyles(std::uint32_t bits) { m_bits = bits; }
    void disableAntialias() { m_antialias = false; }

    // The automatic look number `index` (a node's uid minus 1): one of
    // 5 styles x 8 markers x 14 colours, thickness 2 for the first 560 and 3
    // for the next. The antialias flag is left as it is. Always true.
    bool initialize(int index);

    bool operator==(const CItemLineParam& other) const = default;

private:
    std::uint32_t m_bits = 0xFFFFFFFFu;
    COLORREF m_color = 0;
    bool m_antialias = true;
};

}  // namespace Helper
}  // namespace halvo::core
