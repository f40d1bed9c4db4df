// The clock, sound, links and log of a game without a window: they only report what is asked of them.
#pragma once

#include "desktop/event_sink.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "stage/stage.h"

namespace vaultmere::driver {

/// A calendar that runs with the stage's time.
class StageClock final : public platform::Clock {
public:
    StageClock(const stage::Stage& stage, std::chrono::milliseconds start) : stage_(stage), atLaunch_(start) {}

    std::chrono::milliseconds sinceEpoch() const override { return atLaunch_ + stage_.now(); }
    void set(std::chrono::milliseconds sinceEpoch) { atLaunch_ = sinceEpoch - stage_.now(); }

private:
    const stage::Stage& stage_;
    std::chrono::milliseconds atLaunch_;
};

/// Reports `sound` with a name, a volume and whether it is music, and `silence` when the music or all sound stops.
class RecordingAudio final : public platform::Audio {
public:
    RecordingAudio(const stage::Stage& stage, const desktop::EventSink& events) : stage_(stage), events_(events) {}

    EffectId playEffect(const std::shared_ptr<const platform::Sound>& sound, float volume) override {
        if (sound) events_.report("sound", {{"name", sound->name}, {"volume", volume}, {"music", false}});
        return ++lastEffect_;
    }
    void stopEffect(EffectId /*effect*/) override {}

    void playMusic(const std::shared_ptr<const platform::Sound>& sound, float volume,
                   std::chrono::milliseconds from) override {
        if (!sound) return;
        events_.report("sound", {{"name", sound->name}, {"volume", volume}, {"music", true}, {"from", from.count()}});
        music_ = sound->name;
        position_ = from;
        since_ = stage_.now();
    }
    std::chrono::milliseconds musicPosition() const override {
        return music_.empty() ? position_ : position_ + stage_.now() - since_;
    }
    void stopMusic() override { silence("music"); }
    void stopAll() override { silence("all"); }

    /// The name of the music that is playing; empty if none is.
    const std::string& music() const { return music_; }

private:
    void silence(const char* what) {
        events_.report("silence", {{"of", what}});
        position_ = musicPosition();
        music_.clear();
    }

    const stage::Stage& stage_;
    const desktop::EventSink& events_;
    EffectId lastEffect_ = 0;
    std::string music_;
    std::chrono::milliseconds position_{0};
    stage::Duration since_{0};
};

class RecordingLog final : public platform::Log {
public:
    explicit RecordingLog(const desktop::EventSink& events) : events_(events) {}

    void write(std::string_view message) override { events_.report("log", {{"message", message}}); }

private:
    const desktop::EventSink& events_;
};

class RecordingLinks final : public platform::Links {
public:
    explicit RecordingLinks(const desktop::EventSink& events) : events_(events) {}

    void open(const std::string& url) override {
        if (url.empty()) {
            events_.report("log", {{"message", "no address is set for this link"}});
        } else {
            events_.report("link", {{"url", url}});
        }
    }

private:
    const desktop::EventSink& events_;
};

}  // namespace vaultmere::driver
