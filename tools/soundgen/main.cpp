// Writes every game sound as <folder>/<name>.wav and prints its figures.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/soundgen/Sounds.h"
#include "tools/soundgen/Wav.h"

// Exits with 2 for a wrong argument count, 1 when a sound cannot be written and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error_code overload reports failure without throwing, and an existing folder is fine. If
    // the folder cannot be created, the first writeWav fails to open its file.
    std::filesystem::create_directories(folder, error);
    for (const soundgen::SoundRecipe& recipe : soundgen::recipes()) {
        soundgen::Buffer buffer = recipe.render();
        std::string path = (folder / (std::string(recipe.name) + ".wav")).string();
        // The first failure ends the run; sounds written earlier stay on disk.
        if (!soundgen::writeWav(path, buffer)) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            return 1;
        }
        soundgen::Figures f = soundgen::measure(soundgen::toPcm(buffer));
        std::printf("%-12s %6.3f s  peak %.3f  rms %.3f  clipped %zu  seam %.4f  step %.4f\n",
                    std::string(recipe.name).c_str(), f.seconds, f.peak, f.rms, f.clipped, f.seamStep,
                    f.largestStep);
    }
    return 0;
}
