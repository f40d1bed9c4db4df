// The game's 25 languages, in the order that saved games count them from 1.
#pragma once

#include <array>
#include <string_view>

namespace vaultmere::package {

struct Language {
    std::string_view name;    ///< As it is saved, odd spellings included.
    std::string_view locale;  ///< Names its .po files.
};

inline constexpr std::array<Language, 25> languages{{
    {"english", "en"},
    {"arabic", "ar"},
    {"danish", "da"},
    {"french", "fr"},
    {"german", "de"},
    {"greek", "el"},
    {"italian", "it"},
    {"japanese", "ja"},
    {"korean", "ko"},
    {"malay", "ms"},
    {"polish", "pl"},
    {"portuguese", "pt"},
    {"russian", "ru"},
    {"spanish", "es"},
    {"swedish", "sv"},
    {"turkish", "tr"},
    {"vietnamese", "vi"},
    {"Chinesesimplified", "zh_CN"},
    {"Chinesetraditional", "zh_TW"},
    {"dutch", "nl"},
    {"czech", "cs"},
    {"hindi", "hi"},
    {"thailand", "th"},
    {"hungarian", "hu"},
    {"indonesia", "id"},
}};

}  // namespace vaultmere::package
