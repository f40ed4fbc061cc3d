#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifdef SPLITFALL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/ResourceRoot.h"

namespace engine {
namespace {

// Faces are opened at this size once to learn how tall a line is per point.
constexpr int kProbePoints = 32;
// Line height per em: the usual leading of sans-serif text.
constexpr float kLeading = 1.2f;

}  // namespace

FontLibrary::FontLibrary() {
    ttfReady_ = TTF_Init() == 0;  // SDL_ttf counts its users, so each library holds one
    if (!ttfReady_) Log::error(std::string("Text disabled: SDL_ttf failed to start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    if (regular_.font) TTF_CloseFont(regular_.font);
    if (bold_.font) TTF_CloseFont(bold_.font);
    if (ttfReady_) TTF_Quit();
}

#ifdef SPLITFALL_HAVE_FONTCONFIG
// Lookups load their own fontconfig configuration and free it afterwards rather than using
// fontconfig's process-wide one, which is never freed (and shows as a leak under sanitizers).
std::optional<FontFile> FontLibrary::find(const char* pattern, char32_t sample) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontFile> out = find(config, pattern, sample);
    FcConfigDestroy(config);
    return out;
}

std::optional<FontFile> FontLibrary::find(FcConfig* config, const char* pattern, char32_t sample) {
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!query) return std::nullopt;
    FcConfigSubstitute(config, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, query, &result);
    FcPatternDestroy(query);
    if (!match) return std::nullopt;
    std::optional<FontFile> out;
    FcChar8* file = nullptr;
    FcCharSet* charset = nullptr;
    // fontconfig always answers with something; only keep it if it has the wanted glyphs.
    bool hasSample = FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
                     FcCharSetHasChar(charset, static_cast<FcChar32>(sample));
    if (hasSample && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        int index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        out = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return out;
}
#else
// Without fontconfig (Android) the assets are the only fonts.
std::optional<FontFile> FontLibrary::find(const char*, char32_t) { return std::nullopt; }
std::optional<FontFile> FontLibrary::find(FcConfig*, const char*, char32_t) { return std::nullopt; }
#endif

// A face that opened at the probe size can be drawn with.
bool FontLibrary::probe(Face& face, const std::string& where) {
    if (!face.font) {
        Log::warning("Could not open font '" + where + "': " + TTF_GetError());
        return false;
    }
    return true;
}

// SDL's file stream reads a plain file on a desktop and an APK's asset on Android alike; the
// face keeps the stream open and closes it with itself.
bool FontLibrary::openAsset(const char* resource, Face& face) {
    std::string path = ResourceRoot::pathOf(resource).string();
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (!stream) {
        Log::info("No font " + path + " in the assets: " + SDL_GetError());
        return false;
    }
    face.font = TTF_OpenFontIndexRW(stream, 1, kProbePoints, 0);
    if (!probe(face, path)) return false;
    face.origin = FontOrigin::Assets;
    return true;
}

bool FontLibrary::openFace(const FontFile& file, Face& face) {
    face.font = TTF_OpenFontIndex(file.path.c_str(), kProbePoints, file.index);
    if (!probe(face, file.path)) return false;
    face.origin = FontOrigin::Fontconfig;
    return true;
}

void FontLibrary::open() {
    opened_ = true;
    if (!ttfReady_) return;
    openAsset(kRegularFontResource, regular_);
    openAsset(kBoldFontResource, bold_);
    if (!regular_.font || !bold_.font) openFromFontconfig();
    if (!regular_.font && !bold_.font) Log::error("Text disabled: no usable font in the assets or through fontconfig.");
}

// The desktop's fallback for a face the assets lack (a resource folder without fonts/).
void FontLibrary::openFromFontconfig() {
#ifdef SPLITFALL_HAVE_FONTCONFIG
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        Log::warning("fontconfig could not load its configuration.");
        return;
    }
    // Only a font with Chinese will do: a Latin-only one would show Chinese texts as boxes.
    if (!regular_.font) {
        if (auto file = find(config, "sans-serif:lang=zh-cn", U'\u5F00')) openFace(*file, regular_);
    }
    if (!bold_.font) {
        if (auto file = find(config, "sans-serif:lang=zh-cn:weight=bold", U'\u5F00')) openFace(*file, bold_);
    }
    if (!regular_.font) Log::warning("No Chinese-capable font found; install fonts-noto-cjk to show Chinese text.");
    FcConfigDestroy(config);
#endif
}

TTF_Font* FontLibrary::faceFor(FontWeight weight) {
    if (!opened_) open();
    const Face& wanted = weight == FontWeight::Bold ? bold_ : regular_;
    const Face& other = weight == FontWeight::Bold ? regular_ : bold_;
    return wanted.font ? wanted.font : other.font;
}

const FontLibrary::Face* FontLibrary::faceOf(TTF_Font* font) const {
    if (font && font == regular_.font) return &regular_;
    if (font && font == bold_.font) return &bold_;
    return nullptr;
}

FontOrigin FontLibrary::originOf(TTF_Font* face) const {
    const Face* known = faceOf(face);
    return known ? known->origin : FontOrigin::None;
}

int FontLibrary::setLineHeight(TTF_Font* face, int pixels) {
    if (!faceOf(face)) return 0;
    // A line is kLeading ems whatever the face's own ascent and descent say: Noto Sans CJK's
    // own line (about 1.45 em, room for Chinese) would draw Latin text a fifth smaller than
    // the size it is given.
    int points = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) / kLeading)));
    TTF_SetFontSize(face, points);
    return static_cast<int>(std::lround(static_cast<float>(points) * kLeading));
}

}  // namespace engine
