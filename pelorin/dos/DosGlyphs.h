// The 8 x 16 glyphs of the PC character set (code page 437), one byte a pixel row with the
// leftmost pixel in the high bit. The table is generated at build time from a console font.
#pragma once

#include <array>
#include <cstdint>

namespace pelorin {

using Glyph = std::array<std::uint8_t, 16>;
using GlyphTable = std::array<Glyph, 256>;

const GlyphTable& pcGlyphs();

}  // namespace pelorin
