// vaultmere-backend: prints its address on the first line, and serves until it is interrupted.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "backend/routes.h"

// The try block spans the whole function, so a port that is taken ends in one line on standard
// error and exit code 1.
int main(int argc, char** argv) try {
    std::string folder = ".";
    int port = 0;
    bool verbose = false;
    CLI::App app("The development backend of Vaultmere, on loopback.");
    app.add_option("--folder", folder, "The level files and promotions to serve")->check(CLI::ExistingDirectory);
    app.add_option("--port", port, "The port to listen on (default: a free one)")->check(CLI::Range(0, 65535));
    app.add_flag("--verbose", verbose, "List the requests on standard error");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Asking for help counts as a success here. Real mistakes in the arguments are other
        // exceptions and fall through to the outer handler.
        return app.exit(help);
    }

    // Blocked before the server's threads start, so that only sigwait hears them.
    sigset_t quit;
    sigemptyset(&quit);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&quit, signal);
    // New threads inherit this mask. Unblocked, a signal would kill the process before the server
    // could stop.
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);

    namespace backend = vaultmere::backend;
    backend::Server server(port);
    backend::addRoutes(server, folder);
    if (verbose) server.observe([](const backend::Request& in) { std::cerr << in.method << ' ' << in.path << '\n'; });
    // The flush matters when the output is a pipe: a parent process can read the address while the
    // server runs.
    std::cout << server.address() << std::endl;

    int received = 0;
    sigwait(&quit, &received);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "vaultmere-backend: " << error.what() << '\n';
    return 1;
}
