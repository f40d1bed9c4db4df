/*
 * Opens the SDL window and copies the compositor's picture to it. Video starts SDL before the
 * window is made and, as the first member, shuts it down last. show asks the compositor for the
 * changed boxes and copies those, or the whole picture after an expose. The other methods set the
 * cursor, turn mouse positions into design coordinates and give the time between frames.
 */
#include "desktop/window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vaultmere::desktop {
namespace {

constexpr const char* title = "Vaultmere";
constexpr PixelSize firstSize{static_cast<int>(designArea.width), static_cast<int>(designArea.height)};
constexpr PixelSize smallestSize{firstSize.width / 4, firstSize.height / 4};
constexpr int usualRefreshRate = 60;
constexpr int bitsPerPixel = 32;

[[noreturn]] void fail() {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

SDL_Rect toSdl(const Rect& box) {
    return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
            static_cast<int>(box.height)};
}

}  // namespace

// The hints up to the driver's come before SDL_InitSubSystem, which reads the driver hint to pick
// one. The framebuffer hint can wait, since it counts when the first window surface is made, but
// it needs the driver's name.
Window::Video::Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The first finger arrives as the mouse, and further fingers are ignored.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // Left to choose, SDL falls back on drivers that show nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
    }

    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // X11 takes finished pixels through shared memory; loading OpenGL for that would double the start-up and the
    // memory.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL turns text input on with the video system on desktops, and it would otherwise stay on.
    SDL_StopTextInput();
}

Window::Window()
    : window_(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, firstSize.width, firstSize.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    if (!window_) fail();
    SDL_SetWindowMinimumSize(window_.get(), smallestSize.width, smallestSize.height);
    // This may fail and leave hand_ empty; showHand then keeps to the default cursor.
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

void Window::show(stage::Stage& stage) {
    // Fetched for each frame, because a resize makes the earlier surface invalid.
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    if (!screen) fail();
    std::vector<Rect> changes = compositor_.frame(stage, {screen->w, screen->h});
    const Bitmap& picture = compositor_.picture();
    // A new window starts out exposed, so its first frame is copied whole.
    if (std::exchange(exposed_, false)) changes = {picture.size().rect()};
    if (changes.empty() || picture.empty()) return;

    // This surface borrows the picture's pixels without copying them, so it must not outlive this
    // call. The XRGB format ignores the alpha byte, so the blit is a plain copy.
    const Owned<SDL_Surface, SDL_FreeSurface> source(SDL_CreateRGBSurfaceWithFormatFrom(
        picture.pixels().data(), screen->w, screen->h, bitsPerPixel, picture.bytesPerRow(), SDL_PIXELFORMAT_XRGB8888));
    std::vector<SDL_Rect> boxes(changes.size());
    std::transform(changes.begin(), changes.end(), boxes.begin(), toSdl);
    // Each box is taken by value because SDL_BlitSurface writes the clipped rectangle back into
    // its argument, and the update below needs the boxes as they were.
    for (SDL_Rect box : boxes) SDL_BlitSurface(source.get(), &box, screen, &box);
    SDL_UpdateWindowSurfaceRects(window_.get(), boxes.data(), static_cast<int>(boxes.size()));
}

void Window::showHand(bool hand) {
    SDL_Cursor* wanted = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

// Uses the window's size in SDL's window units, as mouse events do, and not the surface's pixels,
// which can be more on a high-density screen. The middle of the window gives the middle of the
// design area at any size.
Point Window::toDesign(int x, int y) const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return {static_cast<float>(x) * designArea.width / size.rect().width,
            static_cast<float>(y) * designArea.height / size.rect().height};
}

std::chrono::microseconds Window::refreshPeriod() const {
    // Zeroed, so that a failed query reads as an unknown rate. The usual 60 then gives 1,000,000 /
    // 60 = 16,666 microseconds.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return std::chrono::microseconds(std::chrono::seconds(1)) /
           (mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate);
}

}  // namespace vaultmere::desktop
