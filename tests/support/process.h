// Another program, run for as long as this object lives.
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/files.h"
#include "driver/temporary_folder.h"

namespace vaultmere::test {

/// Waits, in real time, for something that another process does. False if it does not happen.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds step = std::chrono::milliseconds(20)) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(step);
    }
    return true;
}

class Process {
public:
    explicit Process(std::vector<std::string> command) {
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const int output = ::open(outputFile().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);

        id_ = ::fork();
        if (id_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(output, STDOUT_FILENO);
            ::dup2(output, STDERR_FILENO);
            ::execvp(arguments.front(), arguments.data());
            ::_exit(notFound);
        }
        ::close(output);
        if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        signal(SIGTERM);
        if (exitCode()) return;
        signal(SIGKILL);
        exitCode();
    }

    pid_t id() const { return id_; }
    void signal(int number) const {
        if (!status_) ::kill(id_, number);
    }

    /// Waits for its end. Nothing if it goes on running, or if a signal killed it.
    std::optional<int> exitCode() {
        eventually([this] {
            int status = 0;
            if (!status_ && ::waitpid(id_, &status, WNOHANG) == id_) status_ = status;
            return status_.has_value();
        });
        if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
        return WEXITSTATUS(*status_);
    }

    /// What it has written so far, to standard output and error.
    std::string output() const { return desktop::readFile(outputFile()).value_or(""); }

private:
    static constexpr int notFound = 127;

    std::filesystem::path outputFile() const { return folder_.path() / "output"; }

    driver::TemporaryFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace vaultmere::test
