#pragma once
// The fonts text is drawn with: one family that covers Latin and Chinese (Noto Sans CJK SC) in a
// regular and a bold weight. Both are read from the resource root's fonts/ through SDL's file
// streams (on Android straight from the APK's assets); on a desktop a face missing there is
// looked up through fontconfig instead. A weight with no face of its own is drawn with the
// other one. Faces open on first use; each library holds one SDL_ttf session.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/DrawList.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;
struct _FcConfig;
typedef struct _FcConfig FcConfig;

namespace engine {

// Where a face was opened from.
enum class FontOrigin { None, Assets, Fontconfig };

// The resource root's font files: the game's own, cut down to the characters its texts use.
inline constexpr const char* kRegularFontResource = "fonts/NotoSansCJK-Regular.otf";
inline constexpr const char* kBoldFontResource = "fonts/NotoSansCJK-Bold.otf";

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

    // The face text of this weight is drawn with. Null (logged once) when no font could be opened.
    TTF_Font* faceFor(FontWeight weight = FontWeight::Regular);
    // Sizes `face` so a line of it is about `pixels` tall at a leading of 1.2 ems (its em is
    // pixels / 1.2); returns that line height after rounding to whole points.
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
        FontOrigin origin = FontOrigin::None;
    };
    void open();
    void openFromFontconfig();
    bool openAsset(const char* resource, Face& face);
    bool openFace(const FontFile& file, Face& face);
    bool probe(Face& face, const std::string& where);
    const Face* faceOf(TTF_Font* font) const;

    bool ttfReady_ = false;
    bool opened_ = false;
    Face regular_;
    Face bold_;
};

}  // namespace engine
