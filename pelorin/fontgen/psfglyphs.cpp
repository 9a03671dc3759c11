// Build-time tool: turns an 8 x 16 PC console font (PSF version 1 or 2, already unpacked)
// into a compiled-in table of the 256 glyphs of code page 437.
//
//   psfglyphs <font.psf> <output.cpp>
//
// Glyphs are picked through the font's Unicode table: for each code of code page 437 the
// Unicode character it shows is looked up in the font, so the table holds the PC character
// set whatever order the font keeps its glyphs in. A font without a Unicode table is taken to
// be in code page 437 order. The printable ASCII characters and the four symbols the programs
// draw (the house shape, the intersection sign, infinity and the square root) must be in the
// font, or the tool fails and the build stops; any other missing glyph is left blank.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Code page 437: the Unicode character shown for each code (0 shows as a blank).
constexpr std::array<std::uint16_t, 256> kCodePage437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

bool required(int code) { return (code >= 32 && code <= 127) || code == 236 || code == 239 || code == 251; }

struct Font {
  int glyphCount = 0;
  int bytesPerGlyph = 0;
  int width = 0;
  int height = 0;
  std::size_t glyphOffset = 0;
  std::map<std::uint32_t, int> glyphOf;  // Unicode character -> glyph index (first mapping)
  bool hasTable = false;
};

std::uint32_t le32(const std::vector<unsigned char>& d, std::size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (std::uint32_t(d[at + 3]) << 24);
}

// A PSF1 Unicode table: per glyph, 16-bit little-endian characters, 0xFFFE starting the
// combining sequences (skipped), 0xFFFF ending the glyph's entry.
bool readTable1(const std::vector<unsigned char>& d, std::size_t at, Font& font) {
  int glyph = 0;
  bool inSequence = false;
  while (glyph < font.glyphCount && at + 1 < d.size()) {
    std::uint32_t u = d[at] | (d[at + 1] << 8);
    at += 2;
    if (u == 0xFFFF) {
      ++glyph;
      inSequence = false;
    } else if (u == 0xFFFE) {
      inSequence = true;
    } else if (!inSequence) {
      font.glyphOf.emplace(u, glyph);
    }
  }
  return glyph == font.glyphCount;
}

// A PSF2 Unicode table: per glyph, UTF-8 characters, 0xFE starting the sequences, 0xFF
// ending the glyph's entry.
bool readTable2(const std::vector<unsigned char>& d, std::size_t at, Font& font) {
  int glyph = 0;
  bool inSequence = false;
  while (glyph < font.glyphCount && at < d.size()) {
    unsigned char c = d[at];
    if (c == 0xFF) {
      ++glyph;
      inSequence = false;
      ++at;
      continue;
    }
    if (c == 0xFE) {
      inSequence = true;
      ++at;
      continue;
    }
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || at + extra >= d.size()) return false;
    std::uint32_t u = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) u = (u << 6) | (d[at + k] & 0x3F);
    at += extra + 1;
    if (!inSequence) font.glyphOf.emplace(u, glyph);
  }
  return glyph == font.glyphCount;
}

bool readFont(const std::vector<unsigned char>& d, Font& font, std::string& why) {
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    const int mode = d[2];
    font.glyphCount = (mode & 0x01) ? 512 : 256;
    font.bytesPerGlyph = d[3];
    font.width = 8;
    font.height = d[3];
    font.glyphOffset = 4;
    font.hasTable = (mode & 0x06) != 0;
    const std::size_t tableAt = font.glyphOffset + std::size_t(font.glyphCount) * font.bytesPerGlyph;
    if (d.size() < tableAt) return why = "the file is shorter than its glyphs", false;
    if (font.hasTable && !readTable1(d, tableAt, font)) return why = "its Unicode table is cut short", false;
    return true;
  }
  if (d.size() >= 32 && le32(d, 0) == 0x864AB572u) {
    const std::uint32_t headerSize = le32(d, 8), flags = le32(d, 12);
    font.glyphCount = int(le32(d, 16));
    font.bytesPerGlyph = int(le32(d, 20));
    font.height = int(le32(d, 24));
    font.width = int(le32(d, 28));
    font.glyphOffset = headerSize;
    font.hasTable = (flags & 1) != 0;
    if (font.glyphCount <= 0 || font.glyphCount > 65536 || font.bytesPerGlyph <= 0)
      return why = "its header is not sound", false;
    const std::size_t tableAt = font.glyphOffset + std::size_t(font.glyphCount) * font.bytesPerGlyph;
    if (d.size() < tableAt) return why = "the file is shorter than its glyphs", false;
    if (font.hasTable && !readTable2(d, tableAt, font)) return why = "its Unicode table is not sound", false;
    return true;
  }
  why = "it is not a PSF console font";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: psfglyphs <font.psf> <output.cpp>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Font font;
  std::string why;
  if (!in.eof() && in.fail()) why = "it cannot be read";
  if (!why.empty() || !readFont(data, font, why)) {
    std::fprintf(stderr, "psfglyphs: %s: %s.\n", argv[1], why.c_str());
    return 1;
  }
  if (font.width != 8 || font.height != 16 || font.bytesPerGlyph != 16) {
    std::fprintf(stderr, "psfglyphs: %s: the glyphs are %d x %d, not 8 x 16.\n", argv[1], font.width,
                 font.height);
    return 1;
  }

  std::array<std::array<unsigned char, 16>, 256> glyphs{};
  int missing = 0;
  for (int code = 0; code < 256; ++code) {
    int index = -1;
    if (code == 0) continue;  // code 0 shows as a blank
    if (font.hasTable) {
      auto it = font.glyphOf.find(kCodePage437[code]);
      if (it != font.glyphOf.end()) index = it->second;
    } else if (font.glyphCount >= 256) {
      index = code;
    }
    if (index < 0) {
      if (required(code)) {
        std::fprintf(stderr, "psfglyphs: %s has no glyph for U+%04X (code %d).\n", argv[1],
                     unsigned(kCodePage437[code]), code);
        ++missing;
      }
      continue;
    }
    for (int r = 0; r < 16; ++r) glyphs[code][r] = data[font.glyphOffset + std::size_t(index) * 16 + r];
  }
  if (missing > 0) return 1;

  std::string out;
  out += "// Generated at build time from the console font " + std::string(argv[1]) + "; do not edit.\n";
  out += "#include \"pelorin/dos/DosGlyphs.h\"\n\nnamespace pelorin {\n\n";
  out += "const GlyphTable& pcGlyphs() {\n  static const GlyphTable table = {{\n";
  char buf[16];
  for (int code = 0; code < 256; ++code) {
    out += "      {{";
    for (int r = 0; r < 16; ++r) {
      std::snprintf(buf, sizeof buf, "0x%02X%s", unsigned(glyphs[code][r]), r < 15 ? ", " : "");
      out += buf;
    }
    out += "}},\n";
  }
  out += "  }};\n  return table;\n}\n\n}  // namespace pelorin\n";

  std::FILE* f = std::fopen(argv[2], "wb");
  if (!f) {
    std::fprintf(stderr, "psfglyphs: cannot write %s.\n", argv[2]);
    return 1;
  }
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  if (std::fclose(f) != 0 || !ok) {
    std::fprintf(stderr, "psfglyphs: cannot write %s.\n", argv[2]);
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
