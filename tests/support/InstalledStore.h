#pragma once
// A device store in a temporary folder, installed behind PlayerPrefs for one test.
#include <memory>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

class InstalledStore {
public:
    InstalledStore() { reopen(); }
    ~InstalledStore() { engine::PlayerPrefs::Install(nullptr); }
    InstalledStore(const InstalledStore&) = delete;
    InstalledStore& operator=(const InstalledStore&) = delete;

    // Closes the store, dropping unsaved writes as a stopped application would, and opens
    // it again from its file.
    void reopen() {
        engine::PlayerPrefs::Install(nullptr);
        store_.reset();
        store_ = std::make_unique<engine::KeyValueStore>(folder_.path());
        engine::PlayerPrefs::Install(store_.get());
    }
    // Closes the store (its writer thread ends) until the next reopen, as before a fork: a
    // process with threads cannot safely start new ones in its forked child.
    void close() {
        engine::PlayerPrefs::Install(nullptr);
        store_.reset();
    }
    engine::KeyValueStore& store() { return *store_; }
    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    TempFolder folder_;
    std::unique_ptr<engine::KeyValueStore> store_;
};

}  // namespace testing_support
