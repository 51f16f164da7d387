// Font mapping: the Windows faces the program names go to look-alikes from Debian's font packages,
// anything else to fontconfig's best match.
#include "gdi/font_face.h"
#include "gdi/raster_face.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace w32::gdi {
namespace {

// The classic dialog face and the system font are bitmap fonts; fonts-wine ships free ones in the
// same format: sserife.fon, "MS Sans Serif" at 8, 10 and 12 points (also the face the real platform
// substitutes for "MS Shell Dlg"), and vgasys.fon, "System" at 10 points, bold.
struct RasterFace {
  const char *windowsFace;
  const char *file;
};
constexpr RasterFace kRasterFaces[] = {
    {"MS Sans Serif", "sserife.fon"}, {"MS Shell Dlg", "sserife.fon"}, {"System", "vgasys.fon"}};

// Where fonts-wine installs its fonts; KOLVANE_WINE_FONTS names another folder (one without them
// gives the outline substitutes below). Read for each font realised, which is once per font object.
std::string RasterFontFolder() {
  const char *env = std::getenv("KOLVANE_WINE_FONTS");
  return env ? env : "/usr/share/wine/fonts";
}

struct Substitute {
  const char *windowsFace;
  const char *family;
};
// Without the bitmap fonts: Liberation Sans shares Arial's metrics, the closest to the classic
// dialog faces. Comic Neue is drawn after Comic Sans.
constexpr Substitute kSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans"},  {"MS Shell Dlg", "Liberation Sans"},
    {"MS Shell Dlg 2", "Liberation Sans"}, {"Microsoft Sans Serif", "Liberation Sans"},
    {"System", "Liberation Sans"},         {"Comic Sans MS", "Comic Neue"},
};

bool EqualNoCase(const char *a, const char *b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

int FcWeightOf(LONG w) {
  if (w <= 0) return FC_WEIGHT_REGULAR;
  if (w < 250) return FC_WEIGHT_EXTRALIGHT;
  if (w < 350) return FC_WEIGHT_LIGHT;
  if (w < 450) return FC_WEIGHT_REGULAR;
  if (w < 550) return FC_WEIGHT_MEDIUM;
  if (w < 650) return FC_WEIGHT_DEMIBOLD;
  if (w < 750) return FC_WEIGHT_BOLD;
  return FC_WEIGHT_BLACK;
}

bool Locate(const char *family, LONG weight, bool italic, FaceRequest &out) {
  // Released at exit so that leak checkers see fontconfig's caches freed.
  static bool ok = [] {
    bool fine = FcInit();
    if (fine) std::atexit([] { FcFini(); });
    return fine;
  }();
  if (!ok) return false;
  FcPattern *pat = FcPatternCreate();
  if (!pat) return false;
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
  FcPatternAddInteger(pat, FC_WEIGHT, FcWeightOf(weight));
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  FcPattern *match = FcFontMatch(nullptr, pat, &res);
  FcPatternDestroy(pat);
  if (!match) return false;
  FcChar8 *file = nullptr;
  int index = 0, gotWeight = FC_WEIGHT_REGULAR, gotSlant = FC_SLANT_ROMAN;
  bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
  if (found) {
    out.file = reinterpret_cast<const char *>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &gotWeight);
    FcPatternGetInteger(match, FC_SLANT, 0, &gotSlant);
    out.index = index;
    out.synthBold = FcWeightOf(weight) >= FC_WEIGHT_DEMIBOLD && gotWeight < FC_WEIGHT_DEMIBOLD;
    out.synthItalic = italic && gotSlant == FC_SLANT_ROMAN;
  }
  FcPatternDestroy(match);
  return found;
}

// Fontconfig's answer depends only on the family, the weight class and the slant asked for, and
// its configuration does not change while the program runs: each question is asked once.
bool LocateCached(const char *family, LONG weight, bool italic, FaceRequest &out) {
  struct Answer {
    bool found = false;
    FaceRequest req;
  };
  static std::map<std::tuple<std::string, int, bool>, Answer> answers;
  auto key = std::make_tuple(std::string(family), FcWeightOf(weight), italic);
  auto it = answers.find(key);
  if (it == answers.end()) {
    Answer a;
    a.found = Locate(family, weight, italic, a.req);
    it = answers.emplace(std::move(key), a).first;
  }
  if (it->second.found) out = it->second.req;
  return it->second.found;
}

// A face is shared by the fonts realised on it and goes with the last of them: it holds its
// glyphs, megabytes each at the largest sizes, and a program making fonts of ever new sizes kept
// every face it had used. The faces asked for lately are kept a while longer, so that a font made
// again (a label font rebuilt for a new style, or back in an earlier one) finds its face open and
// its glyphs ready: the last four whatever they hold, and up to 32 while together they hold under
// 2 MB of glyphs. Opening a face and hinting a label's glyphs takes longer than a paint.
std::shared_ptr<FontFace> SharedFace(const FaceRequest &req) {
  constexpr size_t kKeptLonger = 4, kMostKept = 32;
  constexpr size_t kKeptBytes = 2u << 20;
  static std::map<FaceRequest, std::weak_ptr<FontFace>> faces;
  static std::deque<std::shared_ptr<FontFace>> lately; // newest last
  std::shared_ptr<FontFace> f;
  if (auto it = faces.find(req); it != faces.end()) f = it->second.lock();
  if (!f) {
    f = FontFace::Open(req);
    if (!f) return nullptr;
    if (faces.size() >= 64) std::erase_if(faces, [](const auto &entry) { return entry.second.expired(); });
    faces[req] = f;
  }
  if (auto kept = std::find(lately.begin(), lately.end(), f); kept != lately.end()) lately.erase(kept);
  lately.push_back(f);
  // From the newest back: the first few always, then while the glyphs held stay under the budget.
  size_t held = 0, kept = 0;
  for (auto it = lately.rbegin(); it != lately.rend(); ++it, ++kept) {
    held += (*it)->GlyphBytes();
    if (kept >= kMostKept || (kept >= kKeptLonger && held > kKeptBytes)) break;
  }
  lately.erase(lately.begin(), lately.end() - std::ptrdiff_t(kept));
  return f;
}

// The sizes of each bitmap font file, read once.
const std::vector<RasterSize> &RasterSizesCached(const std::string &file) {
  static std::map<std::string, std::vector<RasterSize>> sizes;
  auto it = sizes.find(file);
  if (it == sizes.end()) it = sizes.emplace(file, RasterSizesOf(file)).first;
  return it->second;
}

// The bitmap face for a classic face name, at the size the real platform's rules give; nullptr when
// the name is another face's or its font file is missing or unreadable.
std::shared_ptr<FontFace> MapRasterFont(const char *face, const LOGFONTA &lf) {
  const RasterFace *raster = nullptr;
  for (const RasterFace &r : kRasterFaces)
    if (EqualNoCase(face, r.windowsFace)) raster = &r;
  if (!raster) return nullptr;
  FaceRequest req;
  req.file = RasterFontFolder() + "/" + raster->file;
  std::optional<RasterChoice> size = ChooseRasterSize(RasterSizesCached(req.file), lf.lfHeight);
  if (!size) return nullptr;
  req.raster = true;
  req.index = size->index;
  req.scale = size->scale;
  // Emboldened only where the size itself is lighter than asked.
  req.synthBold = FcWeightOf(lf.lfWeight) >= FC_WEIGHT_DEMIBOLD && FcWeightOf(size->weight) < FC_WEIGHT_DEMIBOLD;
  req.synthItalic = lf.lfItalic != 0;
  return SharedFace(req);
}

} // namespace

std::shared_ptr<FontFace> MapFont(const LOGFONTA &lf) {
  char face[LF_FACESIZE + 1] = {};
  std::memcpy(face, lf.lfFaceName, LF_FACESIZE); // the name need not be terminated
  if (std::shared_ptr<FontFace> raster = MapRasterFont(face, lf)) return raster;
  const char *family = face[0] ? face : "sans-serif";
  for (const Substitute &s : kSubstitutes)
    if (EqualNoCase(face, s.windowsFace)) family = s.family;

  FaceRequest req;
  if (!LocateCached(family, lf.lfWeight, lf.lfItalic != 0, req)) return nullptr;
  // Negative heights give the character (em) height, positive ones the cell height, 0 a default.
  int64_t h = lf.lfHeight;
  if (h == 0) h = -12;
  h = std::clamp<int64_t>(h, -2048, 2048);
  if (h < 0)
    req.em26_6 = long(-h * 64);
  else
    req.cellHeight = long(h);

  return SharedFace(req);
}

} // namespace w32::gdi
