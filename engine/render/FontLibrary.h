#pragma once
// The fonts text is drawn with: a Latin face (DejaVu Sans) for plain text and a CJK-capable face
// (WenQuanYi Micro Hei) for anything the Latin face lacks, such as Chinese. Both are read from
// the resource root's fonts/ through SDL's file streams (on Android straight from the APK's
// assets); on a desktop a face missing there is looked up through fontconfig instead. Faces
// open on first use; each library holds one SDL_ttf session.
#include <optional>
#include <string>
#include <string_view>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;
struct _FcConfig;
typedef struct _FcConfig FcConfig;

namespace engine {

// Where a face was opened from.
enum class FontOrigin { None, Assets, Fontconfig };

// The resource root's font files: the game's own, cut down to the characters its texts use.
inline constexpr const char* kLatinFontResource = "fonts/DejaVuSans.ttf";
inline constexpr const char* kCjkFontResource = "fonts/WenQuanYiMicroHei.ttf";

struct FontFile {
    std::string path;
    int index = 0;  // face index inside a collection (.ttc)
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face that shows every character of `utf8`: the Latin face when it covers them all,
    // else the CJK face. Null (logged once) when no font could be opened.
    TTF_Font* faceFor(std::string_view utf8);
    // Sizes `face` so its line height is about `pixels`; returns the resulting line height.
    int setLineHeight(TTF_Font* face, int pixels);
    // Where a face of this library came from; None for a face it does not hold.
    FontOrigin originOf(TTF_Font* face) const;

    // The best font file for a fontconfig pattern, if that font has the `sample` character.
    static std::optional<FontFile> find(const char* pattern, char32_t sample);
    // The same with a fontconfig configuration already loaded.
    static std::optional<FontFile> find(FcConfig* config, const char* pattern, char32_t sample);

private:
    struct Face {
        TTF_Font* font = nullptr;
        float heightPerPoint = 1.0f;
        FontOrigin origin = FontOrigin::None;
    };
    void open();
    void openFromFontconfig();
    bool openAsset(const char* resource, Face& face);
    bool openFace(const FontFile& file, Face& face);
    bool probe(Face& face, const std::string& where);
    bool covers(TTF_Font* face, std::string_view utf8) const;
    const Face* faceOf(TTF_Font* font) const;

    bool ttfReady_ = false;
    bool opened_ = false;
    Face latin_;
    Face cjk_;
};

}  // namespace engine
