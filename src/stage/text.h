// A text with its translations.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace vaultmere::stage {

class Text {
public:
    using Translations = std::map<std::string, std::string>;  ///< By locale.

    Text() = default;
    /// Reads the same in every language, as a number does.
    Text(std::string literal) : source_(std::move(literal)) {}  // NOLINT(google-explicit-constructor)
    Text(std::string english, std::shared_ptr<const Translations> translations)
        : source_(std::move(english)), translations_(std::move(translations)) {}

    const std::string& in(const std::string& locale) const {
        if (!translations_) return source_;
        const auto found = translations_->find(locale);
        return found == translations_->end() ? source_ : found->second;
    }

    friend bool operator==(const Text&, const Text&) = default;

private:
    std::string source_;
    std::shared_ptr<const Translations> translations_;
};

}  // namespace vaultmere::stage
