/*
 * Repeats a web request on a timer and reports its result only when that differs from the last
 * one.
 */
#include "services/connectivity_monitor.h"

namespace vaultmere::services {

void ConnectivityMonitor::start() {
    // probe_ stays set between requests, so it marks the monitor as running until stop().
    if (!probe_) probe();
}

void ConnectivityMonitor::stop() {
    scope_.clear();
    probe_.reset();
    available_.reset();
}

void ConnectivityMonitor::probe() {
    probe_ = context_.platform.web.send({.url = context_.settings.text("network.probe"),
                                         .onReply = [this](const platform::Reply& reply) { report(reply.ok); }});
}

void ConnectivityMonitor::report(bool available) {
    // A setting of 0 or less becomes one second.
    const std::chrono::seconds interval{std::max(context_.settings.number("network.probeIntervalSeconds"), 1)};
    scope_.after(interval, [this] { probe(); });
    // After stop() available_ is empty, which differs from both true and false, so the next result
    // is reported.
    if (std::exchange(available_, available) != available) onStatus_(available);
}

}  // namespace vaultmere::services
