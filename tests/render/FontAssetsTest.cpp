// The fonts come from the resource root's fonts/, not from the system: with an empty fontconfig
// configuration (a phone has none) Latin and Chinese text still draw, every text of the
// language tables has its glyphs in the cut-down fonts, and on a desktop fontconfig stands in
// for a font the resource folder lacks.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/Resources.h"
#include "engine/render/FontLibrary.h"
#include "settings/LocalizationTable.h"
#include "settings/LocalizationText.h"
#include "tests/render/RenderScene.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using testing_support::kBackground;

using testing_support::ScopedEnv;

namespace {

// fontconfig reading a configuration that names no font folder: it finds no font at all.
class EmptyFontconfig {
public:
    EmptyFontconfig() {
        std::ofstream(folder_.path() / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    }

private:
    testing_support::TempFolder folder_;
    ScopedEnv file_{"FONTCONFIG_FILE", (folder_.path() / "fonts.conf").c_str()};
    ScopedEnv cache_{"XDG_CACHE_HOME", folder_.path().c_str()};
};

std::size_t inkedPixels(const OffscreenBackend& backend) {
    std::size_t count = 0;
    for (int y = 0; y < testing_support::kSmallOutput.height; ++y) {
        for (int x = 0; x < testing_support::kSmallOutput.width; ++x) {
            if (!(backend.pixel(x, y) == kBackground)) ++count;
        }
    }
    return count;
}

// The codepoints of a UTF-8 text (the tables are valid UTF-8).
std::u32string codepoints(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

TEST(FontAssets, TextDrawsWithAnEmptyFontconfig) {
    EmptyFontconfig empty;
    ASSERT_FALSE(FontLibrary::find("DejaVu Sans", U'A')) << "the empty configuration still finds fonts";
    testing_support::QuietLog quiet;
    OffscreenBackend backend(testing_support::kSmallOutput);
    CameraView view;
    view.background = testing_support::toColor(kBackground);
    for (const char* text : {"Start", "开始游戏"}) {
        DrawList list;
        TextItem item;
        item.text = text;
        item.space = DrawSpace::Screen;
        item.position = {160.0f, 90.0f};
        item.height = 32.0f;
        list.add(item);
        backend.render(list, view);
        EXPECT_GT(inkedPixels(backend), 150u) << text;
    }
}

TEST(FontAssets, BothFacesOpenFromTheAssetsWithAnEmptyFontconfig) {
    EmptyFontconfig empty;
    FontLibrary fonts;
    TTF_Font* latin = fonts.faceFor("Start");
    TTF_Font* chinese = fonts.faceFor("开始游戏");
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(chinese, nullptr);
    EXPECT_NE(latin, chinese);
    EXPECT_EQ(fonts.originOf(latin), FontOrigin::Assets);
    EXPECT_EQ(fonts.originOf(chinese), FontOrigin::Assets);
    EXPECT_EQ(fonts.originOf(nullptr), FontOrigin::None);
}

// Every text of every language table is drawn by one face that has all its glyphs: the fonts
// were cut down to a set of characters that misses none of them.
TEST(FontAssets, TheCutDownFontsCoverEveryTableText) {
    FontLibrary fonts;
    std::vector<std::string> tables = Resources::list("Localization", ".txt");
    ASSERT_GE(tables.size(), 2u);
    for (const std::string& name : tables) {
        std::optional<std::string> text = Resources::loadText(name, ".txt");
        ASSERT_TRUE(text) << name;
        LocalizationTable table;
        readLocalizationText(*text, table);
        ASSERT_GT(table.size(), 50u) << name;
        for (const auto& [key, value] : table.entries()) {
            TTF_Font* face = fonts.faceFor(value);
            ASSERT_NE(face, nullptr) << key;
            EXPECT_EQ(fonts.originOf(face), FontOrigin::Assets) << key;
            for (char32_t c : codepoints(value)) {
                if (c < 0x20) continue;
                EXPECT_TRUE(TTF_GlyphIsProvided32(face, c)) << name << " " << key << ": U+" << std::hex << int(c);
            }
        }
    }
}

TEST(FontAssets, FontconfigStandsInForFontsTheResourceFolderLacks) {
    if (!FontLibrary::find("DejaVu Sans", U'A') || !FontLibrary::find("sans-serif:lang=zh-cn", U'\u5F00')) {
        GTEST_SKIP() << "this desktop's fontconfig has no DejaVu Sans or Chinese font";
    }
    testing_support::TempFolder folder;
    testing_support::QuietLog quiet;
    std::filesystem::path saved = Resources::root();
    Resources::setRoot(folder.path());
    {
        FontLibrary fonts;
        TTF_Font* latin = fonts.faceFor("Start");
        TTF_Font* chinese = fonts.faceFor("开始游戏");
        ASSERT_NE(latin, nullptr);
        ASSERT_NE(chinese, nullptr);
        EXPECT_EQ(fonts.originOf(latin), FontOrigin::Fontconfig);
        EXPECT_EQ(fonts.originOf(chinese), FontOrigin::Fontconfig);
    }
    Resources::setRoot(saved);
}

}  // namespace
