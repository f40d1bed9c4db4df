// An X server of the design size, with no monitor, for running the real game.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>

#include "desktop/bitmap.h"
#include "support/game.h"
#include "support/process.h"

namespace vaultmere::test {

inline std::string gameProgram() {
    return std::filesystem::canonical("/proc/self/exe").replace_filename("vaultmere");
}

class VirtualDisplay {
public:
    static constexpr int width = 1280;
    static constexpr int height = 720;
    static constexpr std::uint32_t colourBits = 0xFFFFFF;

    VirtualDisplay() {
        // The server picks a free number and prints it on a line, perhaps among warnings.
        const bool started = eventually([this] {
            std::istringstream lines(server_.output());
            for (std::string line; std::getline(lines, line) && !lines.eof();) {
                if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) name_ = ":" + line;
            }
            return !name_.empty();
        });
        if (!started) throw std::runtime_error("Xvfb did not start: " + server_.output());
    }

    /// The command, made to run on this display and without sound.
    std::vector<std::string> command(std::vector<std::string> words) const {
        words.insert(words.begin(), {"env", "DISPLAY=" + name_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
        return words;
    }

    /// The command that runs the real program on the files and settings of a game that is not itself launched.
    std::vector<std::string> command(Game& installation) const {
        installation.write("settings.json", toText(installation.settings));
        return command(
            {gameProgram(), "--storage", installation.folder(), "--settings", installation.folder() / "settings.json"});
    }

    void xdotool(std::vector<std::string> words) const {
        words.insert(words.begin(), "xdotool");
        Process tool(command(std::move(words)));
        if (tool.exitCode() != 0) throw std::runtime_error("xdotool failed: " + tool.output());
    }

    void click(Point point) const {
        xdotool(
            {"mousemove", std::to_string(std::lround(point.x)), std::to_string(std::lround(point.y)), "click", "1"});
    }

    /// Rows of 0x??RRGGBB.
    std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> pixels(std::size_t{width} * height);
        const auto bytes = static_cast<std::streamsize>(pixels.size() * sizeof(std::uint32_t));
        std::ifstream dump(folder_.path() / "Xvfb_screen0", std::ios::binary);
        dump.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(pixels.data()), bytes);
        return pixels;
    }

    std::uint32_t colourAt(Point point) const {
        return pixels().at(std::lround(point.y) * width + std::lround(point.x)) & colourBits;
    }

    /// Whether it shows this picture inside the box, give or take a glint.
    bool shows(const desktop::Bitmap& expected, const Rect& box) const {
        const auto actual = pixels();
        const auto wanted = expected.pixels();
        int different = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y) {
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
                const int index = y * width + x;
                if (((actual.at(index) ^ wanted[index]) & colourBits) != 0) ++different;
            }
        }
        constexpr float allowedShare = 0.05F;
        return static_cast<float>(different) < box.width * box.height * allowedShare;
    }

private:
    driver::TemporaryFolder folder_;
    Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset",
                     "-nocursor", "-fbdir", folder_.path()}};
    std::string name_;
};

}  // namespace vaultmere::test
