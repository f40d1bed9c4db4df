/*
 * Decides by the server's time when the daily gift is due again. check calls due_ at once if the
 * gift is already marked as due, and otherwise asks for the time and compares it with the last
 * opening. recordOpening clears the mark and stores a new opening time. Both share one request
 * slot, so a new request replaces an unfinished one.
 */
#include "economy/daily_clock.h"

#include <charconv>
#include <cmath>

namespace vaultmere::economy {
namespace {

constexpr double secondsPerDay = 86'400;

}  // namespace

std::optional<double> parseServerTime(std::string_view body) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = body.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = body.data() + body.find_last_not_of(blanks) + 1;
    double seconds = 0;
    const std::from_chars_result read = std::from_chars(body.data() + first, end, seconds);
    // The whole trimmed text must be one number: "1700000000" with a line break passes, "12 abc"
    // does not. from_chars also accepts "inf" and "nan", hence the last test.
    if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(seconds)) return std::nullopt;
    return seconds;
}

DailyClock::DailyClock(core::Context& context, std::function<void()> due)
    : context_(context),
      due_(std::move(due)),
      gift_Timer_checked_(context.state, "gift_Timer_checked", true),
      gift_opened_server_Time_(context.state, "gift_opened_server_Time"),
      openingUnrecorded_(context.state, "giftOpeningUnrecorded") {}

void DailyClock::check() {
    if (*gift_Timer_checked_) {
        due_();
        return;
    }
    // Another request would replace the one that is recording the opening.
    if (recording_) return;
    askServerTime([this](double now) {
        // The opening's time never arrived, so the day is counted from now instead.
        if (*openingUnrecorded_) {
            record(now);
        } else if (now - *gift_opened_server_Time_ > secondsPerDay) {
            gift_Timer_checked_.set(true);
            dueAt_ = now;
            due_();
        }
    });
}

void DailyClock::recordOpening() {
    gift_Timer_checked_.set(false);
    // The best time known is stored at once, so that a failed request cannot make the gift due again today.
    if (dueAt_) gift_opened_server_Time_.set(*dueAt_);
    // Without a time from check, the flag is saved, so a later check can finish the recording even
    // after a restart.
    openingUnrecorded_.set(!dueAt_);
    dueAt_.reset();
    context_.state.write();

    recording_ = true;
    askServerTime([this](double now) { record(now); });
}

void DailyClock::record(double seconds) {
    gift_opened_server_Time_.set(seconds);
    openingUnrecorded_.set(false);
    context_.state.write();
}

void DailyClock::askServerTime(std::function<void(double)> onTime) {
    // The id only keeps caches from answering.
    const std::string id = std::to_string(context_.platform.clock.sinceEpoch().count());
    platform::Request request{context_.settings.address("economy.timeServer", "kestrowgames/GetDate1.php?id=" + id)};
    request.onReply = [this, onTime = std::move(onTime)](const platform::Reply& reply) {
        // Taken out of the member first, because onTime may lead to a new request that fills
        // timeLoader_ again.
        const auto finished = std::move(timeLoader_);
        recording_ = false;
        if (const auto seconds = reply.ok ? parseServerTime(reply.body) : std::nullopt) {
            onTime(*seconds);
        } else {
            context_.platform.log.write("The time server gave no time");
        }
    };
    timeLoader_ = context_.platform.web.send(std::move(request));
}

}  // namespace vaultmere::economy
