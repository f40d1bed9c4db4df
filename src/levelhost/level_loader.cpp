/*
 * Brings a level from its source to the loaded hook while the clip shows a door or a progress bar.
 * A built-in level waits for the door's animation, a stored one for a short delay, and any other
 * is downloaded first; all three ways end in read. The timers and taps of an attempt live in
 * attempt_, which is cleared when loading starts over, fails or stops, so that nothing left from
 * one attempt fires into the next.
 */
#include "levelhost/level_loader.h"

namespace vaultmere::levelhost {
namespace {

using namespace std::chrono_literals;

// Counted from showLoading, as slowLoading is, so a retry starts both waits again.
constexpr auto homeRevealDelay = 1600ms;
constexpr auto slowLoading = 25s;
constexpr auto leaveDelay = 500ms;
/// Lets the page be drawn before the package is read, which holds up the event thread.
constexpr auto readDelay = 50ms;

}  // namespace

LevelLoader::LevelLoader(core::Context& context, LevelFiles& files, Hooks hooks)
    : context_(context),
      files_(files),
      hooks_(std::move(hooks)),
      clip_(context.library.make("gamePage")),
      attempt_(context.stage) {}

void LevelLoader::start(int level) {
    level_ = level;
    clip_->show();
    clip_->at("LoaderBar1").setVisible(builtIn(level_));
    showLoading();
    chooseSource();
}

void LevelLoader::stop() {
    attempt_.clear();
    download_.reset();
    clip_->hide();
}

void LevelLoader::showLoading() {
    // A retry comes through here too, so this also undoes showError: the failure texts and the
    // refresh button go, and the progress returns to 0.
    attempt_.clear();
    for (const char* part : {"txtInfo1", "txtDamaged", "refresBtn", "Homebtn", "weak"}) clip_->at(part).hide();
    clip_->at("loadTxt").show();
    showProgress(0);
    attempt_.after(homeRevealDelay, [this] { clip_->at("Homebtn").show(); });
    attempt_.after(slowLoading, [this] { clip_->at("weak").show(); });
    attempt_.onTap(clip_->at("Homebtn"), [this] { goHome(); });
}

void LevelLoader::chooseSource() {
    context_.state.put("adsshow", true);
    if (builtIn(level_)) {
        stage::Clip& door = clip_->at("LoaderBar1");
        attempt_.onState(door, door.lastState(), [this] { read(); });
        door.play(2);
    } else if (files_.stored(level_)) {
        attempt_.after(readDelay, [this] { read(); });
    } else {
        download();
    }
}

void LevelLoader::download() {
    const auto ended = [this](LevelDownload::Outcome outcome) {
        download_.reset();
        if (outcome == LevelDownload::Outcome::Failed) return showError([this] { download(); });
        hooks_.downloaded(level_, outcome);
        // Read at once, before the version check can find the file outdated and delete it.
        read();
    };
    download_.emplace(context_, files_, level_, ended, [this](int percent) { showProgress(percent); });
}

void LevelLoader::read() {
    const auto level = files_.open(level_);
    if (!level) {
        context_.platform.log.write(levelFileName(level_) + " is no level: " + level.reason());
        // A level inside the application cannot be fetched again, so no connection would help.
        return showError([this] { attempt_.after(readDelay, [this] { read(); }); }, builtIn(level_));
    }
    // Runs before the hook, so the picture, its timers and its Home button are gone by the time
    // the level is handed over.
    stop();
    hooks_.loaded(*level);
}

// The percentage doubles as the number of the bar's state. The bar hides for a built-in level,
// which has the door instead, and on reaching its last state: with 100 states, 99 still shows and
// 100 hides it.
void LevelLoader::showProgress(int percent) {
    stage::Clip& bar = clip_->at("LoaderBar");
    bar.goTo(percent);
    bar.setVisible(!builtIn(level_) && percent < bar.lastState());
}

void LevelLoader::showError(std::function<void()> retry, bool damaged) {
    // Without this the slow-loading timer could still bring up "weak" over the error. It also
    // takes the Home tap away, which is why that is wired again below.
    attempt_.clear();
    clip_->at(damaged ? "txtDamaged" : "txtInfo1").show();
    for (const char* part : {"refresBtn", "Homebtn"}) clip_->at(part).show();
    for (const char* part : {"loadTxt", "LoaderBar", "weak"}) clip_->at(part).hide();
    attempt_.onTap(clip_->at("Homebtn"), [this] { goHome(); });
    attempt_.onTap(clip_->at("refresBtn"), [this, retry = std::move(retry)] {
        context_.sounds.click();
        showLoading();
        retry();
    });
}

void LevelLoader::goHome() {
    context_.sounds.playTitleMusic();
    context_.sounds.click();
    // Takes away the Home and refresh taps and the loading timers, so only one departure is timed
    // and nothing else happens during leaveDelay.
    attempt_.clear();
    download_.reset();
    // The file may be why the player gave up; the next opening downloads it afresh.
    files_.removeFile(level_);
    clip_->at("LoaderBar").goTo(1);
    clip_->at("LoaderBar1").goTo(1);
    attempt_.after(leaveDelay, [this] { context_.screens.goTo(core::Screen::LevelSelect); });
}

}  // namespace vaultmere::levelhost
