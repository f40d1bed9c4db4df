// vaultmere-pack: bakes and checks a source folder.
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/bake.h"
#include "pack/catalogs.h"

int main(int argc, char** argv) {
    using namespace vaultmere::pack;

    std::string folder;
    std::string output;
    std::string kit = VAULTMERE_KIT;
    std::string cache = VAULTMERE_BAKE_CACHE;
    bool draft = false;

    CLI::App app("Bakes a folder of SVG and YAML into a package.");
    app.require_subcommand(1);
    app.fallthrough();
    app.add_option("--kit", kit, "The shared kit")->check(CLI::ExistingDirectory);
    app.add_option("--cache", cache, "Where rendered sprites are kept");

    auto* bakeCommand = app.add_subcommand("bake", "Write the package");
    bakeCommand->add_option("folder", folder)->required()->check(CLI::ExistingDirectory);
    bakeCommand->add_option("output", output)->required();
    bakeCommand->add_flag("--draft", draft, "Let English stand in for missing translations");
    bakeCommand->callback([&] { writeFile(output, bake(Sources(folder, kit), cache, draft)); });

    auto* textsCommand = app.add_subcommand("texts", "Bring the folder's .po files up to date");
    textsCommand->add_option("folder", folder)->required()->check(CLI::ExistingDirectory);
    textsCommand->callback([&] { updateCatalogs(Sources(folder, kit).texts, fs::path(folder) / "po"); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
