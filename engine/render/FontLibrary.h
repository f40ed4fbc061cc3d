#pragma once
// The fonts text is drawn with, found through fontconfig: a Latin face (DejaVu Sans) for
// plain text and a CJK-capable face (WenQuanYi Micro Hei) for anything the Latin face lacks,
// such as Chinese. Faces open on first use; each library holds one SDL_ttf session.
#include <optional>
#include <string>
#include <string_view>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;
struct _FcConfig;
typedef struct _FcConfig FcConfig;

namespace engine {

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

    // The best font file for a fontconfig pattern, if that font has the `sample` character.
    static std::optional<FontFile> find(const char* pattern, char32_t sample);
    // The same with a fontconfig configuration already loaded.
    static std::optional<FontFile> find(FcConfig* config, const char* pattern, char32_t sample);

private:
    struct Face {
        TTF_Font* font = nullptr;
        float heightPerPoint = 1.0f;
    };
    void open();
    bool openFace(const FontFile& file, Face& face);
    bool covers(TTF_Font* face, std::string_view utf8) const;
    const Face* faceOf(TTF_Font* font) const;

    bool ttfReady_ = false;
    bool opened_ = false;
    Face latin_;
    Face cjk_;
};

}  // namespace engine
