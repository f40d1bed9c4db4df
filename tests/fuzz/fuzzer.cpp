// libFuzzer's way in. The environment variable FUZZ_TARGET names the target; scripts/fuzz sets it.
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "fuzz/targets.h"

namespace {

vaultmere::fuzz::Target chosenTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    const auto targets = vaultmere::fuzz::targets();
    if (const auto found = targets.find(name == nullptr ? "" : name); found != targets.end()) return found->second;
    std::cerr << "FUZZ_TARGET must name a folder of tests/fuzz/inputs\n";
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vaultmere::fuzz::Target target = chosenTarget();
    target(std::string(data, data + size));
    return 0;
}
