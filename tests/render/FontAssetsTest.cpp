// The fonts come from the resource root's fonts/, not from the system: with an empty fontconfig
// configuration (a phone has none) Latin and Chinese text still draw in both weights, every
// text of the language tables has its glyphs in both cut-down faces, and on a desktop
// fontconfig stands in for a font the resource folder lacks.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
    ASSERT_FALSE(FontLibrary::find("sans-serif", U'A')) << "the empty configuration still finds fonts";
    testing_support::QuietLog quiet;
    OffscreenBackend backend(testing_support::kSmallOutput);
    CameraView view;
    view.background = testing_support::toColor(kBackground);
    for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        for (const char* text : {"Start", "开始游戏"}) {
            DrawList list;
            TextItem item;
            item.text = text;
            item.space = DrawSpace::Screen;
            item.position = {160.0f, 90.0f};
            item.height = 32.0f;
            item.weight = weight;
            list.add(item);
            backend.render(list, view);
            EXPECT_GT(inkedPixels(backend), 150u) << text;
        }
    }
}

// Bold is its own face, and it lays down more ink than regular for the same text.
TEST(FontAssets, BoldDrawsHeavierThanRegular) {
    testing_support::QuietLog quiet;
    OffscreenBackend backend(testing_support::kSmallOutput);
    CameraView view;
    view.background = testing_support::toColor(kBackground);
    auto ink = [&](const char* text, FontWeight weight) {
        DrawList list;
        TextItem item;
        item.text = text;
        item.position = {160.0f, 90.0f};
        item.height = 40.0f;
        item.weight = weight;
        list.add(item);
        backend.render(list, view);
        return inkedPixels(backend);
    };
    for (const char* text : {"Start 1234", "开始游戏"}) {
        EXPECT_GT(ink(text, FontWeight::Bold), ink(text, FontWeight::Regular) * 11 / 10) << text;
    }
}

TEST(FontAssets, BothWeightsOpenFromTheAssetsWithAnEmptyFontconfig) {
    EmptyFontconfig empty;
    FontLibrary fonts;
    TTF_Font* regular = fonts.faceFor(FontWeight::Regular);
    TTF_Font* bold = fonts.faceFor(FontWeight::Bold);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(regular, bold);
    EXPECT_EQ(fonts.originOf(regular), FontOrigin::Assets);
    EXPECT_EQ(fonts.originOf(bold), FontOrigin::Assets);
    EXPECT_EQ(fonts.originOf(nullptr), FontOrigin::None);
    EXPECT_STREQ(TTF_FontFaceFamilyName(regular), TTF_FontFaceFamilyName(bold)) << "one family in two weights";
}

// The whole point of cutting the fonts down: the shipped faces stay small.
TEST(FontAssets, TheCutDownFacesStaySmall) {
    for (const char* resource : {kRegularFontResource, kBoldFontResource}) {
        std::filesystem::path path = Resources::root() / resource;
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << resource;
        EXPECT_LT(std::filesystem::file_size(path), 1024u * 1024u) << resource;
    }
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
        for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
            TTF_Font* face = fonts.faceFor(weight);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(fonts.originOf(face), FontOrigin::Assets);
            for (const auto& [key, value] : table.entries()) {
                for (char32_t c : codepoints(value)) {
                    if (c < 0x20) continue;
                    EXPECT_TRUE(TTF_GlyphIsProvided32(face, c)) << name << " " << key << ": U+" << std::hex << int(c);
                }
            }
        }
    }
}

TEST(FontAssets, FontconfigStandsInForFontsTheResourceFolderLacks) {
    if (!FontLibrary::find("sans-serif:lang=zh-cn", U'\u5F00')) {
        GTEST_SKIP() << "this desktop's fontconfig has no Chinese font";
    }
    testing_support::TempFolder folder;
    testing_support::QuietLog quiet;
    std::filesystem::path saved = Resources::root();
    Resources::setRoot(folder.path());
    {
        FontLibrary fonts;
        for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
            TTF_Font* face = fonts.faceFor(weight);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(fonts.originOf(face), FontOrigin::Fontconfig);
            EXPECT_TRUE(TTF_GlyphIsProvided32(face, U'\u5F00'));
        }
    }
    Resources::setRoot(saved);
}

}  // namespace
