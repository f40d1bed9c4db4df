// Private storage in which one chosen operation goes wrong.
#pragma once

#include <functional>

#include "platform/storage.h"

namespace vaultmere::test {

enum class Fault {
    Error,  ///< That operation fails, and the later ones work.
    Kill,   ///< Neither it nor any later one reaches the disk.
};

class FaultyStorage : public platform::Storage {
public:
    static constexpr int never = -1;

    std::function<void()> beforeOperation;

    platform::Storage& over(platform::Storage& files) {
        files_ = &files;
        return *this;
    }

    /// Operations are counted from 0, starting now.
    void plan(Fault fault, int operation) {
        fault_ = fault;
        faulty_ = operation;
        count_ = 0;
        struck_.clear();
    }
    int operations() const { return count_; }
    /// The operation that went wrong; empty if none has.
    const std::string& struck() const { return struck_; }

    /// Looking for a missing file is not counted: a fault would give the same answer.
    bool exists(const std::string& name) const override { return files_->exists(name) && works("look for " + name); }
    std::optional<std::string> read(const std::string& name) const override {
        return works("read " + name) ? files_->read(name) : std::nullopt;
    }
    bool write(const std::string& name, std::string_view bytes) override {
        return works("write " + name) && files_->write(name, bytes);
    }
    void remove(const std::string& name) override {
        if (works("remove " + name)) files_->remove(name);
    }
    bool keepCopy(const std::string& name, const std::string& copy) override {
        return works("copy " + name + " to " + copy) && files_->keepCopy(name, copy);
    }
    bool rename(const std::string& from, const std::string& to) override {
        return works("rename " + from + " to " + to) && files_->rename(from, to);
    }
    std::optional<std::string> readBundled(const std::string& name) const override { return files_->readBundled(name); }

private:
    bool works(const std::string& operation) const {
        if (beforeOperation) beforeOperation();
        if (count_++ != faulty_) return fault_ == Fault::Error || struck_.empty();
        struck_ = operation;
        return false;
    }

    platform::Storage* files_ = nullptr;
    Fault fault_ = Fault::Error;
    int faulty_ = never;
    mutable int count_ = 0;
    mutable std::string struck_;
};

}  // namespace vaultmere::test
