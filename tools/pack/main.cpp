// vaultmere-pack: bakes and checks a source folder.
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/bake.h"
#include "pack/catalogs.h"
#include "pack/pictures.h"
#include "pack/signing.h"

namespace {

std::shared_ptr<const vaultmere::package::Package> openPackage(const std::string& file) {
    const auto opened = vaultmere::package::Package::open(vaultmere::pack::readFile(file));
    // Puts the file's name before the reason, since main prints nothing but the exception's text.
    if (!opened) throw std::runtime_error(file + ": " + opened.reason());
    return *opened;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vaultmere::pack;

    // The options write into these variables during parsing, and the callbacks read them by
    // reference. Commands can share one, such as output, because a single run accepts exactly one
    // command.
    std::string folder;
    std::string output;
    std::string kit = VAULTMERE_KIT;
    std::string cache = VAULTMERE_BAKE_CACHE;
    bool draft = false;
    std::string package;
    std::string privateKey;
    Look look;

    CLI::App app("Bakes a folder of SVG and YAML into a package.");
    app.require_subcommand(1);
    // Lets --kit and --cache also be given after the command's name.
    app.fallthrough();
    app.add_option("--kit", kit, "The shared kit")->check(CLI::ExistingDirectory);
    app.add_option("--cache", cache, "Where rendered sprites are kept");

    auto* bakeCommand = app.add_subcommand("bake", "Write the package");
    bakeCommand->add_option("folder", folder)->required()->check(CLI::ExistingDirectory);
    bakeCommand->add_option("output", output)->required();
    bakeCommand->add_flag("--draft", draft,
                          "Let English stand in for missing translations; only warn of bad touch areas");
    // The callback runs inside app.parse, once the options are filled in. The bake finishes before
    // writeFile is called, so a bake that throws leaves an existing output file as it was.
    bakeCommand->callback([&] { writeFile(output, bake(Sources(folder, kit), cache, draft)); });

    auto* textsCommand = app.add_subcommand("texts", "Bring the folder's .po files up to date");
    textsCommand->add_option("folder", folder)->required()->check(CLI::ExistingDirectory);
    // Only the texts of the sources are used, so this command needs neither the cache nor the
    // draft flag.
    textsCommand->callback([&] { updateCatalogs(Sources(folder, kit).texts, fs::path(folder) / "po"); });

    auto* keysCommand = app.add_subcommand("keys", "Make a key pair for signing promotions");
    keysCommand->add_option("private", privateKey)->required();
    keysCommand->add_option("public", output)->required();
    keysCommand->callback([&] { makeKeys(privateKey, output); });

    auto* signCommand = app.add_subcommand("sign", "Sign a promotion package");
    signCommand->add_option("package", package)->required()->check(CLI::ExistingFile);
    signCommand->add_option("private", privateKey)->required()->check(CLI::ExistingFile);
    signCommand->add_option("output", output)->required();
    // The package is read and signed before writeFile starts, so a failure in either leaves the
    // output untouched.
    signCommand->callback([&] { writeFile(output, sign(readFile(package), privateKey)); });

    // Sets up what sheet and show have in common and returns the command, so that the caller can
    // add its options and callback.
    const auto addPictureCommand = [&](const char* name, const char* description) {
        auto* command = app.add_subcommand(name, description);
        command->add_option("package", package)->required()->check(CLI::ExistingFile);
        command->add_option("png", output)->required();
        command->add_option("--locale", look.locale, "The language of the texts, such as ja");
        return command;
    };
    addPictureCommand("sheet", "Draw all the full-screen symbols of a package on one sheet")->callback([&] {
        // The temporary pointer keeps the package alive until the end of this statement, thus for
        // the whole drawing.
        writeContactSheet(*openPackage(package), look.locale, output);
    });

    auto* showCommand = addPictureCommand("show", "Draw one symbol of a package");
    showCommand->add_option("symbol", look.symbol)->required();
    // Takes the words after the symbol's name, and there may be several or none.
    showCommand->add_option("states", look.states, "CLIP=STATE; the clip . is the symbol itself");
    // The delimiter lets one option carry several names, so "--show a,b" adds both a and b.
    showCommand->add_option("--show", look.shown, "Hidden or conditional clips to show")->delimiter(',');
    showCommand->add_option("--hide", look.hidden, "Clips to hide")->delimiter(',');
    showCommand->add_flag("--areas", look.outlineTouchAreas, "Outline the touch areas");
    showCommand->callback([&] { writePicture(*openPackage(package), look, output); });

    // Both the parsing and the command's work happen in this call, so faults of either kind arrive
    // here.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // ParseError derives from std::exception and must be caught first. CLI11 also throws it
        // for --help, where exit prints the help and returns 0.
        return app.exit(error);
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
