// Web requests that nobody needs to cancel one by one: they end with their reply, or with their owner.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>

#include "platform/web.h"

namespace vaultmere::core {

class Requests {
public:
    using OnReply = std::function<void(const platform::Reply&)>;

    explicit Requests(platform::Web& web) : web_(web) {}

    void get(std::string url, OnReply onReply) { post(std::move(url), {}, std::move(onReply)); }

    void post(std::string url, platform::Form form, OnReply onReply = {}) {
        const auto slot = transfers_.emplace(transfers_.end());
        *slot = web_.send(
            {std::move(url), std::move(form), [this, slot, onReply = std::move(onReply)](const platform::Reply& reply) {
                 const auto finished = std::move(*slot);
                 transfers_.erase(slot);
                 if (onReply) onReply(reply);
             }});
    }

private:
    platform::Web& web_;
    std::list<std::unique_ptr<platform::Transfer>> transfers_;
};

}  // namespace vaultmere::core
